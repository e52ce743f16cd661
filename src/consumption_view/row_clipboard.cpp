/*
 * Decides which rows of the list may be copied, cut or pasted, and builds the command that does
 * it. Copying stores the nodes under a type text made of a page prefix and a suffix for the kind
 * of row; pasting reads that text back into a Contents, on which both the permission test and the
 * command builder branch. A cut takes its rows from RowDeletion, so it obeys the deletion rules as
 * well as the copying ones. PasteOn does not repeat the permissions of CanPasteOn, so with a
 * target row CanPasteOn has to be asked first.
 */
#include "consumption_view/row_clipboard.h"

#include "consumption_view/check_phase.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/row_deletion.h"
#include "frame/row_edits.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/editing/node_adapters.h"
#include "platform/foundation/prefetch.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using std::make_unique;
using trelvo::commkit::CommandPtr;

namespace {

const RegisterConcern<RowClipboard> kRegistration;

// The one group of a measures page that takes new layers after the tender.
constexpr char16_t kAddedDuringWorksGroup[] = u"施工过程增列项目";

// The commands of this class use this clipboard. Copy, CanPasteOn and PasteOn take theirs as a
// parameter instead, so that another caller can apply the same rules to a different one.
CClipboardDataManager& EditClipboard() { return GetRowClipboard(ClipboardUse::Edit); }

// What a clipboard holds for a page. Rows of another trade or kind of project count as nothing.
struct Contents {
    Contents(const CClipboardDataManager& clipboard, const IBillProject& project, bpBillItemTypeEnum page)
        : item(clipboard.GetLastDataItem().get())
    {
        const CString type = clipboard.GetLastDataItemType();
        // Without the page's prefix all four flags stay false, and each of the tests below then
        // refuses the paste.
        if (!type.Contains(GetClipboardTypePrefix(project, page)))
            return;
        // Layers and bills may only move between projects of the same bill standard. Records are
        // accepted whatever the standard.
        const bool sameStandard = type.Contains(project.GetOption().GetBillStandard());
        layer = sameStandard && type.Contains(kLayerClipboardSuffix);
        bills = sameStandard && type.Contains(kBillClipboardSuffix);
        records = type.Contains(kRecordClipboardSuffix);
        subRecords = type.Contains(kSubRecordClipboardSuffix);
    }

    // A record with a parent takes only sub-records beside it, because what is pasted there
    // becomes part of the same parent.
    bool FitsBeside(const IWastNode& record) const { return record.GetParentRecord() ? subRecords : records; }

    // Equipment is no part of a bill's unit price, so it may go where that price is held.
    bool IsEquipmentOnlyBatchItem() const
    {
        // A single row of another kind in the batch is enough to fail this, since the batch is
        // pasted as a whole.
        return std::ranges::all_of(item->GetResTypeList(),
                                   [](bpResTypeEnum kind) { return kind == bpResTypeEnum::Equipment; });
    }

    // Not owned: the item belongs to the clipboard. CanPasteOn and PasteOn each build a fresh
    // Contents and drop it on return, so it never outlives a change of the clipboard.
    const CBatchClipboardDataItem* item;
    bool layer = false;
    bool bills = false;
    bool records = false;
    bool subRecords = false;
};

// Whether a copied layer may be put next to this one. Outside the measures pages only day work
// allows it.
bool TakesLayersBeside(const IItemLayerNode& layer)
{
    const IBillProject* project = layer.GetProject();
    if (BillProjectIsZBTOTBBJ(project) && IsDZBSImport(project, &layer))
        return false;
    const bpBillItemTypeEnum page = layer.GetBillItemType();
    if (!IsMeasuresPage(page))
        return page == bpBillItemTypeEnum::DayWork;
    // The group is recognised by its exact name, so under any other name it takes no layers here.
    return BillProjectIsTouBiaoPhaseOrSGTType(project) ||
           GetUnableRootItemLayerNode(&layer)->GetName() == kAddedDuringWorksGroup;
}

// Tells layers that hold records from those that hold bills, which in turn hold the records. The
// permission test and the command builder both ask this, and must go on doing so to agree on what
// a layer takes.
bool HoldsRecordsDirectly(const IItemLayerNode& layer)
{
    const bpBillItemTypeEnum page = layer.GetBillItemType();
    return page == bpBillItemTypeEnum::DayWork || (!IsMeasuresPage(page) && BillProjectIsDEJJ(layer.GetProject()));
}

bool CanPasteOnItemLayer(const IItemLayerNode& layer, const Contents& contents)
{
    if (contents.layer)
        return TakesLayersBeside(layer);
    // Only a layer at the lowest level takes bills or records; one with child layers takes
    // neither.
    return !layer.HasChildLayers() && (HoldsRecordsDirectly(layer) ? contents.records : contents.bills);
}

// Bills go beside the target and records go inside it, so the two have separate conditions: the
// release flag matters to bills, the lock and the lump sum to records.
bool CanPasteOnItemBill(const IItemBillNode& bill, const Contents& contents)
{
    const IBillProject* project = bill.GetProject();
    if (contents.bills) {
        return !bill.HasReleaseFlag() || IsTradeMeasuresPage(bill.GetBillItemType()) ||
               !BillProjectIsImportReleaseDZBS(project);
    }
    if (!contents.records || bill.HasLumpSumFee() || (BillProjectIsQKJYsPhase(project) && bill.IsFromEarlierPhase()))
        return false;
    return !bill.IsLocked() || contents.IsEquipmentOnlyBatchItem();
}

bool CanPasteOnWastage(const IWastNode& record, const Contents& contents)
{
    // A held record does not refuse everything: it narrows what may be pasted beside it to
    // equipment.
    const bool held = record.IsLocked() ||
                      (BillProjectIsSGTPhase(record.GetProject()) && record.GetPhase() == bpPhaseTypeEnum::Tender);
    return contents.FitsBeside(record) && (!held || contents.IsEquipmentOnlyBatchItem());
}

CommandPtr PasteOnItemLayer(IItemLayerNode& layer, const Contents& contents, const CClipboardDataManager& clipboard)
{
    const bpBillItemTypeEnum page = layer.GetBillItemType();
    const bool dayWork = page == bpBillItemTypeEnum::DayWork;
    if (contents.layer && (dayWork || IsMeasuresPage(page)))
        return make_unique<CCmd_PasteItemLayerNode>(*layer.GetContainingManager(), &layer, clipboard);
    // The null stands where a neighbouring record would be given: the target is the layer itself,
    // so there is none.
    if (contents.records && HoldsRecordsDirectly(layer))
        return make_unique<CCmd_BatchPasteWastageNode>(layer.GetWastages(), nullptr, clipboard);
    // Layers under day work hold records and no bills, so bills find no place there, just as
    // CanPasteOnItemLayer refuses them.
    if (!contents.bills || dayWork)
        return nullptr;
    if (IsMeasuresPage(page))
        return make_unique<CCmd_BatchPasteItemBillNode>(layer, nullptr, clipboard);
    return NewPasteBillsCommand(layer, nullptr, clipboard);
}

// Records go into the bill's own list. Bills go into the layer that holds the target, with the
// target as their neighbour.
CommandPtr PasteOnItemBill(IItemBillNode& bill, const Contents& contents, const CClipboardDataManager& clipboard)
{
    if (contents.records)
        return make_unique<CCmd_BatchPasteWastageNode>(bill.GetWastages(), nullptr, clipboard);
    return contents.bills ? NewPasteBillsCommand(*bill.GetItemLayer(), &bill, clipboard) : nullptr;
}

// Such a bill stays in its place, marked deleted, so to the audit revision its cut is a deletion.
bool IsAgreed(const IItemBillNode& bill)
{
    const IBillProject* project = bill.GetProject();
    // While the project is in the tender phase or of the SGT type, the release flag shows what was
    // agreed; afterwards the phase in which the bill arose shows it.
    if (BillProjectIsTouBiaoPhaseOrSGTType(project) ? bill.HasReleaseFlag()
                                                    : bill.GetPhase() == bpPhaseTypeEnum::Tender)
        return true;
    return BillProjectIsShenHePhase(project) && bill.GetPhase() == bpPhaseTypeEnum::Settlement;
}

// The array must hold at least one bill, because the first one selects the command.
CommandPtr CutItemBills(const BillArray& bills, const CString& type)
{
    if (IsAgreed(*bills.front())) {
        // The delete command is given no clipboard, so the rows are copied here. The clipboard
        // therefore changes as soon as the command is built, before it is executed.
        EditClipboard().Copy(type, AsNodes(bills));
        return make_unique<CCmd_BatchDeleteItemBillNode>(u"剪切清单", bills);
    }
    if (UsesSettlementForm(bills.front()->GetProject()))
        return make_unique<CCmd_JSBatchCutItemBillNode>(EditClipboard(), type, bills);
    return make_unique<CCmd_BatchCutItemBillNode>(EditClipboard(), type, bills);
}

// A plain material can be a sub-record; in a maintenance project, a plain part.
bool CanBeSubRecord(const IBillNode* node, bool keepsParts)
{
    const bool suits = keepsParts ? dynamic_cast<const IWastEquipNode*>(node) != nullptr
                                  : dynamic_cast<const IWastMatNode*>(node) != nullptr;
    // The cast is reached only after one of the two dynamic casts has succeeded. A record with
    // sub-records of its own is refused, as it would otherwise add a further level.
    return suits && !static_cast<const IWastNode*>(node)->HasSubRecords();
}

} // namespace

void RowClipboard::AddCommands(ConsumptionCommands& commands)
{
    // One passing row enables the command, and the rows that fail are filtered out when it runs.
    // The inner lambda holds the test by value because it is called long after this function has
    // returned.
    const auto onSomeRow = [&](bool (RowClipboard::*test)(const Row*) const) {
        return commands.KeptForSelection(
            [this, test] { return std::ranges::any_of(context_.Selection().rows, std::bind_front(test, this)); });
    };
    commands.Add(CommandId::Copy, onSomeRow(&RowClipboard::CanCopyRow), [this] { CopySelected(); });
    commands.Add(CommandId::Cut, onSomeRow(&RowClipboard::CanCutRow), [this] {
        if (CommandPtr cut = NewCutCommand())
            context_.Execute(std::move(cut));
    });
    // Not kept for the selection like the two conditions above, since the answer also depends on
    // what the clipboard holds at the moment.
    const auto canPaste = [this] { return CanPasteOn(*context_.FocusedNode(), EditClipboard()); };
    commands.Add(CommandId::Paste, canPaste, [this] { Paste(); });
}

// The first node settles the kind for the whole batch, so the nodes must not be empty or mixed.
CString RowClipboard::GetClipboardTypeOfNodes(const Nodes& nodes) const
{
    const IBillProject& project = *context_.Project();
    const CString prefix = GetClipboardTypePrefix(project, context_.Page());
    if (dynamic_cast<const IItemLayerNode*>(nodes.front()))
        return prefix + project.GetOption().GetBillStandard() + kLayerClipboardSuffix;
    if (dynamic_cast<const IItemBillNode*>(nodes.front()))
        return GetBillClipboardType(project, context_.Page());
    const bool keepsParts = project.GetOption().KeepsParts();
    // Every record must qualify. Three plain materials are typed as sub-records, but if one of the
    // three has sub-records itself, all three are typed as records.
    const bool sub =
        std::ranges::all_of(nodes, [=](const IBillNode* node) { return CanBeSubRecord(node, keepsParts); });
    return prefix + (sub ? kSubRecordClipboardSuffix : kRecordClipboardSuffix);
}

bool RowClipboard::IsCopyable(const IBillNode& node) const
{
    // What a quota is made of goes only with the quota.
    if (const IWastNode* record = node.AsConsumptionRecord();
        record && record->GetParentRecord() && record->GetParentRecord()->GetResType() == bpResTypeEnum::Ration)
        return false;
    // Of a released bill only the measures may be rearranged.
    return IsTradeMeasuresPage(context_.Page()) || !BillProjectIsImportReleaseDZBS(context_.Project());
}

bool RowClipboard::CanCopyRow(const Row* row) const
{
    const IBillNode* node = NodeOfRow(row);
    return node && IsCopyable(*node) && context_.IsCommandAllowedOnRow(row, CommandId::Copy);
}

void RowClipboard::Copy(const Nodes& nodes, CClipboardDataManager& clipboard) const
{
    clipboard.Copy(GetClipboardTypeOfNodes(nodes), nodes);
}

RowClipboard::Nodes RowClipboard::CopyableOf(const Nodes& nodes) const
{
    // The rows of a large selection lie in no cache, so each is asked for some way ahead of its turn.
    Nodes copyable;
    copyable.reserve(nodes.size());
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        trelvo::PrefetchAhead(nodes, index);
        if (IsCopyable(*nodes[index]))
            copyable.push_back(nodes[index]);
    }
    return copyable;
}

// The rows that may not be copied stay out, as they do from a drag.
void RowClipboard::CopySelected() const
{
    // When nothing may be copied, the clipboard keeps its former contents.
    if (const Nodes nodes = CopyableOf(context_.Selection().nodes); !nodes.empty())
        Copy(nodes, EditClipboard());
}

bool RowClipboard::CanCutRow(const Row* row) const
{
    // A cut removes and copies, so both must be allowed. CanDeleteRow comes first and refuses a
    // row without a node, which lets the phase test dereference the node.
    return context_.Get<RowDeletion>().CanDeleteRow(row) && CanCopyRow(row) &&
           (!BillProjectIsQKJYsPhase(context_.Project()) || CanCutInPhase(*NodeOfRow(row)));
}

CommandPtr RowClipboard::NewCutCommand() const
{
    // Two filters in turn: rows that may not be removed, then rows that may not be copied. A row
    // has to pass both to be cut.
    const Nodes nodes = CopyableOf(context_.Get<RowDeletion>().GetRemovableSelection(CommandId::Cut));
    if (nodes.empty())
        return nullptr;
    const CString type = GetClipboardTypeOfNodes(CopyableOf(context_.Selection().nodes));
    // The command takes a single layer, so only the first one is cut.
    if (auto* layer = dynamic_cast<IItemLayerNode*>(nodes.front()))
        return CheckLayerMayGo(*layer) ? make_unique<CCmd_CutItemLayerNode>(EditClipboard(), type, *layer) : nullptr;
    if (dynamic_cast<IItemBillNode*>(nodes.front()))
        return CutItemBills(NodesAs<IItemBillNode>(nodes), type);
    const WastageArray records = NodesAs<IWastNode>(nodes);
    // This check tells the user the reason itself when it refuses, so null is enough for the
    // caller.
    return CanRemoveCompositeChildren(records) ? make_unique<CCmd_BatchCutWastageNode>(EditClipboard(), type, records)
                                               : nullptr;
}

bool RowClipboard::CanPasteOn(const IBillNode& target, const CClipboardDataManager& clipboard) const
{
    const Contents contents(clipboard, *context_.Project(), context_.Page());
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(&target))
        return CanPasteOnItemLayer(*layer, contents);
    if (const auto* bill = dynamic_cast<const IItemBillNode*>(&target))
        return CanPasteOnItemBill(*bill, contents);
    return CanPasteOnWastage(static_cast<const IWastNode&>(target), contents);
}

CommandPtr RowClipboard::PasteOn(IBillNode* target, const CClipboardDataManager& clipboard) const
{
    const Contents contents(clipboard, *context_.Project(), context_.Page());
    if (auto* layer = dynamic_cast<IItemLayerNode*>(target))
        return PasteOnItemLayer(*layer, contents, clipboard);
    if (auto* bill = dynamic_cast<IItemBillNode*>(target))
        return PasteOnItemBill(*bill, contents, clipboard);
    if (auto* record = dynamic_cast<IWastNode*>(target)) {
        return contents.FitsBeside(*record)
                   ? make_unique<CCmd_BatchPasteWastageNode>(*record->GetOwnerManager(), record, clipboard)
                   : nullptr;
    }
    // Without a target row only layers have a place. They go to the top level, with the last layer
    // there as their neighbour, on pages that shape their own layers.
    IItemLayerManager* top = context_.RootManager();
    return top && contents.layer && ShapesOwnLayers(context_.Page())
               ? make_unique<CCmd_PasteItemLayerNode>(*top, top->GetLast(), clipboard)
               : nullptr;
}

void RowClipboard::Paste()
{
    IBillNode* target = context_.FocusedNode();
    // The permission test needs a target. With no focused row it is left out, and PasteOn alone
    // decides whether there is a place.
    if (target && !CanPasteOn(*target, EditClipboard()))
        return;
    if (CommandPtr paste = PasteOn(target, EditClipboard()))
        context_.Execute(std::move(paste));
}
