// Which objects of a completed command go into the audit revision, by the command's class.
#include "frame/command_kind.h"
#include "frame/revision_tracking.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/bill_detail_commands.h"
#include "platform/commands/input_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/other_editor_commands.h"
#include "platform/commands/quantity_commands.h"
#include "platform/commands/ration_commands.h"
#include "platform/commands/resource_commands.h"
#include "platform/commands/result_commands.h"
#include "platform/commands/setting_commands.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using trelvo::commkit::CommandBase;

namespace {

using enum RevisionKind;
using Project = const IBillProject*;
using Objects = std::optional<RevisedObjects>;

// ---- Collectors

bool WasAddedAfterTender(const IBillNode* node)
{
    const auto* layer = dynamic_cast<const IItemLayerNode*>(node);
    // The phase is that of the layer itself, not of the project. A null node, a bill or a record
    // gives false.
    return layer && (layer->GetPhase() == bpPhaseTypeEnum::Settlement || layer->GetPhase() == bpPhaseTypeEnum::Audit);
}

// Day work counts, and against a contract so does equipment; all other consumption is the bidder's own affair.
bool Qualifies(const IBillNode* node, Project project)
{
    const auto* record = dynamic_cast<const IWastNode*>(node);
    // A day-work record passes whatever its resource type. An equipment record on another page
    // passes only if the project test is false, and a record of any other type there fails. Bills
    // and layers fail at the cast, so callers that want them must admit them separately.
    return record &&
           (record->GetBillItemType() == bpBillItemTypeEnum::DayWork ||
            (record->GetResType() == bpResTypeEnum::Equipment && !BillProjectIsTouBiaoPhaseOrSGTType(project)));
}

// The kind of an entry is read only when the whole result is Several, see RevisedObjects::KindOf.
// Collectors for lines with a single kind can therefore leave the default, while those for a
// Several line must give each entry its own kind.
template <class Range>
void Append(XDObjectInfos& entries, const Range& nodes, RevisionKind kind = Several)
{
    for (IBillNode* node : nodes)
        entries.push_back({.node = node, .kind = kind});
}

// A layer of the contract stays when it is deleted, so only its contents count.
void CollectRevisionLayerNodes(IItemLayerNode& layer, XDObjectInfos& entries)
{
    if (WasAddedAfterTender(&layer))
        entries.push_back({.node = &layer});
    // Bills are entered without the records below them; loose records are entered only where the
    // layer holds no bills.
    if (layer.HoldsBills())
        Append(entries, layer.GetBills());
    else
        Append(entries, layer.GetWastages());
    // Each child is judged by its own phase, so a later layer under a contract layer is still
    // entered.
    for (IItemLayerNode* child : layer.GetChildLayers())
        CollectRevisionLayerNodes(*child, entries);
}

void CollectCostRecordTree(ICostTableRecord& record, XDObjectInfos& entries)
{
    // The record goes in before its children, whatever its type.
    entries.push_back({.node = &record});
    for (ICostTableRecord* child : record.GetChildren())
        CollectCostRecordTree(*child, entries);
}

// Keeps the entries for which the test is true, in their order. The list is taken by value, so a
// collector's result can be filtered in place without touching the command's own list.
template <class Test>
XDObjectInfos Those(XDObjectInfos entries, Test counts)
{
    std::erase_if(entries, [&](const XDObjectInfo& entry) { return !counts(entry.node); });
    return entries;
}

// ---- What a line of the table takes from its command

XDObjectInfos Nothing(const ProjectCommand&, Project) { return {}; }

// Takes the list that the command itself kept. On a Several line the kinds in that list are the
// ones that reach the revision.
XDObjectInfos OwnEntries(const ProjectCommand& command, Project) { return command.GetXDInfoArray(); }

XDObjectInfos OperatedNode(const ProjectCommand& command, Project)
{
    // Without an operated node the list is empty, so that no entry with a null node gets out.
    return command.GetOperNode() ? XDObjectInfos{{.node = command.GetOperNode()}} : XDObjectInfos();
}

XDObjectInfos InsertedNodes(const ProjectCommand& command, Project)
{
    XDObjectInfos entries;
    Append(entries, command.GetInsertedNodes());
    return entries;
}

XDObjectInfos RemovedNodes(const ProjectCommand& command, Project)
{
    XDObjectInfos entries;
    Append(entries, command.GetRemovedNodes());
    return entries;
}

XDObjectInfos LayerTree(const ProjectCommand& command, Project)
{
    XDObjectInfos entries;
    // The cast also covers a null node, which leaves the list empty.
    if (auto* layer = dynamic_cast<IItemLayerNode*>(command.GetOperNode()))
        CollectRevisionLayerNodes(*layer, entries);
    return entries;
}

XDObjectInfos AddedLayerTree(const ProjectCommand& command, Project project)
{
    // The root decides for the whole tree. If the pasted layer is of an earlier phase, nothing
    // below it is entered either, not even its bills; LayerTree alone would enter those.
    return WasAddedAfterTender(command.GetOperNode()) ? LayerTree(command, project) : XDObjectInfos();
}

XDObjectInfos AddedLayer(const ProjectCommand& command, Project project)
{
    // Yields one entry or none. Unlike AddedLayerTree, it does not look at the contents of the
    // layer.
    return Those(OperatedNode(command, project), WasAddedAfterTender);
}

XDObjectInfos CostTree(const ProjectCommand& command, Project)
{
    XDObjectInfos entries;
    if (auto* record = dynamic_cast<ICostTableRecord*>(command.GetOperNode()))
        CollectCostRecordTree(*record, entries);
    return entries;
}

XDObjectInfos ReplacedLayers(const ProjectCommand& command, Project)
{
    // The cast is unchecked and relies on the table, where this collector stands only on the line
    // of this class.
    const auto& use = static_cast<const Cmd_UseItemLayerNodeTemplate&>(command);
    XDObjectInfos entries;
    // The old layers go first, so deletions precede insertions. The pairs hold pointers, which
    // avoids copying the lists.
    for (const auto& [layers, kind] :
         {std::pair(&use.GetOldLayerList(), Deletion), {&use.GetNewLayerList(), Insertion}}) {
        for (IItemLayerNode* layer : *layers) {
            // Only the bills directly on a listed layer are entered, ahead of the layer itself;
            // child layers are not walked here.
            Append(entries, layer->GetBills(), kind);
            entries.push_back({.node = layer, .kind = kind});
        }
    }
    return entries;
}

XDObjectInfos ReplacedCostRecords(const ProjectCommand& command, Project)
{
    XDObjectInfos entries;
    // The line in the table is Several, so each entry must carry its kind: removed records as
    // Deletion, inserted ones as Insertion.
    Append(entries, command.GetRemovedNodes(), Deletion);
    Append(entries, command.GetInsertedNodes(), Insertion);
    return entries;
}

template <class Test>
XDObjectInfos DeletedBillsWithRecords(const ProjectCommand& command, Test counts)
{
    // Starts from the entries of the command and adds the records of the deleted bills, which go
    // with their bills.
    XDObjectInfos entries = command.GetXDInfoArray();
    // The unchecked cast needs every command that comes here to be a CCmd_BatchDeleteItemBillNode
    // or derived from it. That includes the settlement command that DeletedSettlementBills serves.
    for (const IItemBillNode* bill : static_cast<const CCmd_BatchDeleteItemBillNode&>(command).GetOperArray()) {
        for (IWastNode* record : bill->GetWastages()) {
            // A record that was already deleted on its own is left out, or its deletion would be
            // entered again with the bill.
            if (!record->IsDeleted() && counts(*record))
                entries.push_back({.node = record, .kind = Deletion});
        }
    }
    return entries;
}

XDObjectInfos DeletedSettlementBills(const ProjectCommand& command, Project)
{
    return DeletedBillsWithRecords(
        command, [](const IWastNode& record) { return record.GetResType() == bpResTypeEnum::Equipment; });
}

XDObjectInfos DeletedBills(const ProjectCommand& command, Project project)
{
    // The project is asked once and the answer holds for every record: either all undeleted
    // records are added or none is.
    return DeletedBillsWithRecords(command, [all = BillProjectIsHnGSTOBILL(project)](const IWastNode&) { return all; });
}

XDObjectInfos GuidedInput(const ProjectCommand& command, Project project)
{
    // Qualifies rejects bills, so the second test is what lets the inserted bills through; records
    // still have to qualify.
    return Those(InsertedNodes(command, project), [project](const IBillNode* node) {
        return Qualifies(node, project) || dynamic_cast<const IItemBillNode*>(node);
    });
}

XDObjectInfos InsertedRecord(const ProjectCommand& command, Project project)
{
    return Those(OperatedNode(command, project), [project](const IBillNode* node) {
        return Qualifies(node, project) || BillProjectIsHnGSTOBILL(project);
    });
}

XDObjectInfos PastedRecords(const ProjectCommand& command, Project project)
{
    // In a converted project every pasted node counts; the answer is captured once instead of
    // being asked for each node.
    return Those(InsertedNodes(command, project), [project, all = IsConvertedEstimate(project)](const IBillNode* node) {
        return all || Qualifies(node, project);
    });
}

XDObjectInfos QualifyingEntries(const ProjectCommand& command, Project project)
{
    return Those(command.GetXDInfoArray(), [project](const IBillNode* node) { return Qualifies(node, project); });
}

XDObjectInfos ModifiedRecord(const ProjectCommand& command, Project project)
{
    // A converted project takes the command's list unfiltered. The batch command uses
    // QualifyingEntries directly and so filters in those projects too.
    return IsConvertedEstimate(project) ? command.GetXDInfoArray() : QualifyingEntries(command, project);
}

XDObjectInfos EmptiedRows(const ProjectCommand& command, Project project)
{
    // Rows that are not consumption records pass untested, which is the difference from
    // QualifyingEntries.
    return Those(command.GetXDInfoArray(), [project](const IBillNode* node) {
        return !dynamic_cast<const IWastNode*>(node) || Qualifies(node, project);
    });
}

XDObjectInfos LibraryInput(const ProjectCommand& command, Project project)
{
    // Three outcomes: an ordinary project keeps the qualifying records, a converted one keeps
    // every inserted node, and a converted one of the OverheadLine style keeps nothing. Projects
    // for which BillProjectIsGSTOBILL holds do not get here, since ClassifyRevisionCommand answers
    // for them first.
    if (!BillProjectIsHnGSTOBILL(project)) {
        return Those(InsertedNodes(command, project),
                     [project](const IBillNode* node) { return Qualifies(node, project); });
    }
    const bool isOverheadLine = project->GetOption().GetStyle() == bpBillPrjStyleEnum::OverheadLine;
    return isOverheadLine ? XDObjectInfos() : InsertedNodes(command, project);
}

// ---- The table. The first line that matches decides, so a derived class stands before its base.

struct Line {
    // Plain function pointers keep the table constexpr. A collector therefore cannot capture
    // anything and gets the project as an argument.
    bool (*matches)(const CommandBase*);
    // Holds for all entries of the line, unless it is Several, which defers to the kind of each
    // entry.
    RevisionKind kind;
    XDObjectInfos (*entriesOf)(const ProjectCommand&, Project);
};

// Shortens the table: one pointer to the test for a whole group of classes.
template <class... Classes>
constexpr bool (*Of)(const CommandBase*) = IsCommandOfType<Classes...>;

// Were CCmd_BatchDeleteItemBillNode to stand before CCmd_JSBatchDeleteItemBillNode, settlement
// deletions would go to DeletedBills and lose their equipment records in ordinary projects. A
// command without a line is not recorded. A line with Nothing still matches, so its command gives
// a result with no entries rather than no result.
constexpr Line kLines[] = {
    // Item layers.
    {Of<CCmd_PasteItemLayerNode>, Insertion, AddedLayerTree},
    {Of<Cmd_UseItemLayerNodeTemplate>, Several, ReplacedLayers},
    {Of<CCmd_InsertItemLayerNode>, Insertion, AddedLayer},
    {Of<CCmd_ModifyItemLayerNode, CCmd_BatchModifyItemLayerNode>, Modification, OwnEntries},
    {Of<CCmd_DeleteItemLayerNode>, Deletion, LayerTree},

    // Bills.
    {Of<CCmd_InputBillResource, CCmd_BatchPasteItemBillNode, CCmd_InsertUserDefineBillNode>, Insertion, InsertedNodes},
    {Of<CCmd_InputBillDirectResource>, Insertion, GuidedInput},
    {Of<CCmd_ModifyItemBillNode, CCmd_BatchModifyItemBillNode>, Modification, OwnEntries},
    {Of<CCmd_CutItemBillNode>, Deletion, OperatedNode},
    {Of<CCmd_JSBatchDeleteItemBillNode>, Several, DeletedSettlementBills},
    {Of<CCmd_BatchDeleteItemBillNode>, Several, DeletedBills},
    {Of<CCmd_BatchRecoverDeleteBillNode, Cmd_UserBillRuleTemplate>, Several, OwnEntries},

    // Consumption.
    {Of<CCmd_InsertWastageNode>, Insertion, InsertedRecord},
    {Of<CCmd_BatchPasteWastageNode>, Insertion, PastedRecords},
    {Of<CCmd_ModifyWastageNode>, Modification, ModifiedRecord},
    {Of<CCmd_BatchModifyWastageNode>, Modification, QualifyingEntries},
    {Of<CCmd_InputQuantityWastResource>, Insertion, LibraryInput},
    {Of<CCmd_EmptyQuantity>, Modification, EmptiedRows},
    {Of<CCmd_BatchDeleteWastageNode, CCmd_DeleteQuantity, CCmd_ConfirmDeleteQuantity, CCmd_InputSteelRatStatResult,
        CCmd_BatchReplaceWastNode, CCmd_AutoModifyWastageNode, CCmd_InputGSResource, CCmd_ModifyProjectInfo>,
     Several, OwnEntries},
    {Of<CCmd_DeleteWastageCount, CCmd_BatchDeleteWastageCount, CCmd_ModifyRcjWastNode, CCmd_DeleteRcjWastNode,
        CCmd_ReplaceRcjWastNode, CCmd_BatchSetWastageNode, CCmd_BatchRebackRation, CCmd_RecoverDeleteWastNode>,
     Modification, OwnEntries},

    // Characteristics and work contents.
    {Of<CCmd_InsertCharaterRecord, CCmd_BatchPasteCharaterRecord, CCmd_InsertContentRecord,
        CCmd_BatchPasteContentRecord>,
     Insertion, InsertedNodes},
    {Of<CCmd_BatchDeleteCharaterRecord, CCmd_BatchDeleteContentRecord>, Deletion, RemovedNodes},
    {Of<CCmd_ModifyCharaterRecord, CCmd_BatchModifyCharaterRecord, CCmd_ModifyContentRecord,
        CCmd_BatchModifyContentRecord>,
     Modification, OwnEntries},

    // Cost tables, fee tables and the resource analysis, which other editors change.
    {Of<CCmd_UserCostTableRecordTemplate>, Several, ReplacedCostRecords},
    {Of<CCmd_PasteCostTableRecord, CCmd_PasteReckonRecord>, Insertion, CostTree},
    {Of<CCmd_DeleteCostTableRecord, CCmd_DeleteReckonRecord>, Deletion, CostTree},
    {Of<CCmd_PasteFormulaCostTableRecord, CCmd_DeleteFormulaCostTableRecord>, Several, Nothing},
    {Of<CCmd_ModifyFormulaCostTableRecord, CCmd_MoveLeftOrRightFormulaCostTableRecord>, Modification, Nothing},
    {Of<CCmd_InsertCostTableRecord, CCmd_InsertReckonTable, CCmd_InsertReckonRecord, CCmd_InsertFormulaCostTableRecord>,
     Insertion, OperatedNode},
    {Of<CCmd_CutCostTableRecord, CCmd_DeleteReckonTable>, Deletion, OperatedNode},
    {Of<CCmd_BatchModifyCostRecord, CCmd_ModifyCostTableRecord, CCmd_ClearCostTableRecord,
        CCmd_BatchModifyCostTableRecord, CCmd_ModifyReckonTable, CCmd_ModifyReckonRecord, CCmd_ClearReckonRecord,
        CCmd_ClearFormulaCostTableRecord, CCmd_ModifyAnalysisRcjNode, CCmd_ModifyAnalysisRcjDisNode,
        CCmd_BatchModifyAnalysisRcjNode>,
     Modification, OwnEntries},
};

} // namespace

bool IsGsBillRevisionCommand(const CommandBase& command)
{
    // This list only admits a command; its kind and entries still come from a line of kLines.
    // Commands on layers and bills are absent, so deleting a layer in such a project gives no
    // result.
    return IsCommandOfType<CCmd_ModifyAnalysisRcjNode, CCmd_ModifyAnalysisRcjDisNode, CCmd_BatchModifyAnalysisRcjNode,
                           CCmd_ModifyRcjWastNode, CCmd_DeleteRcjWastNode, CCmd_ReplaceRcjWastNode,
                           CCmd_ModifyWastageNode, CCmd_BatchModifyWastageNode, CCmd_BatchDeleteWastageNode,
                           CCmd_BatchSetWastageNode, CCmd_BatchReplaceWastNode, CCmd_BatchRebackRation,
                           CCmd_DeleteWastageCount, CCmd_BatchDeleteWastageCount, CCmd_AutoModifyWastageNode,
                           CCmd_RecoverDeleteWastNode, CCmd_MatConverEquipNode, CCmd_InputGSResource,
                           CCmd_InputQuantityWastResource, CCmd_BatchPasteWastageNode>(&command);
}

Objects ClassifyRevisionCommand(const CommandBase& command, const IBillProject* project)
{
    const bool isFromEstimate = BillProjectIsGSTOBILL(project);
    const Line* line = std::ranges::find_if(kLines, [&](const Line& candidate) { return candidate.matches(&command); });
    // The end test must come first, because line may be dereferenced only after a match.
    if (line == std::end(kLines) || (isFromEstimate && !IsGsBillRevisionCommand(command)))
        return std::nullopt;

    // The cast is valid only after a match, since the classes in the table are project commands
    // while the argument may be any CommandBase.
    const auto& change = static_cast<const ProjectCommand&>(command);
    // Measured against the estimate, every record that is entered counts.
    if (isFromEstimate && IsCommandOfType<CCmd_InputQuantityWastResource>(&command))
        return RevisedObjects{Modification, change.GetXDInfoArray()};
    // An ordinary CCmd_InputQuantityWastResource ends here as Insertion with the entries of
    // LibraryInput. In a project from an estimate, the branch above reports the same command as
    // Modification with its unfiltered list.
    return RevisedObjects{line->kind, line->entriesOf(change, project)};
}
