/*
 * Turns each finished or undone command into entries of the project's revision record.
 * RecordCommandRevisions first checks that the page is recorded, then, for a converted estimate,
 * retires entries of records that the command removed or restored, and only then adds new ones.
 * The new text of each modified field is kept per command, because an undo needs it after the node
 * has gone back to its old text. An undo is recorded as well, with insertion and deletion
 * exchanged.
 */
#include "consumption_view/revision_recorder.h"

#include "consumption_view/consumption_context.h"
#include "frame/command_kind.h"
#include "frame/revision_tracking.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/result_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using trelvo::commkit::CommandBase;
using trelvo::commkit::Completion;

namespace {

const RegisterConcern<RevisionRecorder> kRegistration;

using Nodes = ProjectEdit::Nodes;

// The conversion from the estimate gave its records a category; those without one were added since.
bool HasRevisionText(const IWastNode& record) { return !record.GetCategory().IsEmpty(); }

// A part of a main material that the estimate itself priced, which goes with the material when it is deleted.
bool IsFromEstimate(const IWastNode& record)
{
    // Stricter than HasRevisionText: any category passes there, but only these two here.
    const CString& category = record.GetCategory();
    return category == u"概算" || category == u"预算";
}

// Takes a browser or an array, whatever yields bills. Deleted bills contribute nothing.
template <class Bills>
Nodes RecordsOf(const Bills& bills)
{
    Nodes records;
    for (const IItemBillNode* bill : bills) {
        for (IWastNode* record : bill->GetWastages()) {
            if (!bill->IsDeleted())
                records.push_back(record);
        }
    }
    return records;
}

// A main material with one part marked 概算 and one without a category gives two nodes, the material
// and the first part. Only direct parts are looked at.
Nodes WithPartsFromEstimate(const WastageArray& records)
{
    Nodes nodes = AsNodes(records);
    for (const IWastNode* record : records) {
        for (IWastNode* part : record->ReadSubRecords()) {
            if (record->GetResType() == bpResTypeEnum::MainMaterial && IsFromEstimate(*part))
                nodes.push_back(part);
        }
    }
    return nodes;
}

// Those whose entries no longer hold once the command has run. A quota that is changed in place keeps its own.
Nodes RecordsLostBy(const CommandBase& command)
{
    // The first type that matches decides. The cast relies on this command's node being a layer,
    // which is then searched for all its bills.
    if (const auto* layer = dynamic_cast<const CCmd_DeleteItemLayerNode*>(&command))
        return RecordsOf(CItemBillBrowser(static_cast<IItemLayerNode*>(layer->GetOperNode())));
    if (const auto* bills = dynamic_cast<const CCmd_BatchDeleteItemBillNode*>(&command))
        return RecordsOf(bills->GetOperArray());
    if (const auto* records = dynamic_cast<const CCmd_BatchDeleteWastageNode*>(&command))
        return WithPartsFromEstimate(records->GetSelNodes());
    // A recovery belongs here too: once a record is back, the entry about its deletion is no
    // longer true.
    if (const auto* recovery = dynamic_cast<const CCmd_RecoverDeleteWastNode*>(&command))
        return recovery->GetModifiedNodes();
    if (const auto* replacement = dynamic_cast<const CCmd_BatchReplaceWastNode*>(&command))
        return replacement->GetUndoOperArray();
    if (const auto* conversion = dynamic_cast<const CCmd_MatConverEquipNode*>(&command))
        return {conversion->GetOldMatNode()};
    if (const auto* statistics = dynamic_cast<const CCmd_InputGroupWareResult*>(&command))
        return statistics->GetRemovedWastageArray();
    // Any other command leaves existing entries alone.
    return {};
}

// Those that its undo takes away again.
Nodes RecordsBroughtBy(const CommandBase& command)
{
    if (const auto* paste = dynamic_cast<const CCmd_BatchPasteItemBillNode*>(&command))
        return RecordsOf(paste->GetOperArray());
    const auto* replacement = dynamic_cast<const CCmd_BatchReplaceWastNode*>(&command);
    return replacement ? replacement->GetDoOperArray() : Nodes();
}

// What only the bill's attribute view edits. Every field of it counts.
bool DescribesBill(const XDObjectInfo& entry)
{
    using enum WastageEditEnum;
    const WastageEditEnum field = TextToWastageEditEnum(entry.fieldName);
    const bool isText = field == WorkText || field == RuleText || field == Annotation;
    return dynamic_cast<const BillDetailRecord*>(entry.node) ||
           (isText && dynamic_cast<const IItemBillNode*>(entry.node));
}

// A modification has no opposite kind and stays one; its direction shows in the values instead.
RevisionKind Reversed(RevisionKind kind)
{
    using enum RevisionKind;
    return kind == Insertion ? Deletion : kind == Deletion ? Insertion : kind;
}

} // namespace

void RevisionRecorder::RecordCommandRevisions(const CommandBase& command, Completion completion)
{
    if (!IsRecording())
        return;
    const bool undone = completion == Completion::Undone;
    // Must come before new entries are added, or an entry just made for one of these records would
    // be retired with the old ones.
    if (IsConvertedEstimate(context_.Project()))
        RetireEntriesOfLostRecords(command, undone);
    const std::optional<RevisedObjects> revised = ClassifyRevisionCommand(command, context_.Project());
    if (!revised)
        return;

    // The key is the command's address, so the texts saved when it ran are found again at its
    // undo. Any completion other than an undo starts afresh, which keeps a repeated run from
    // mixing with older texts.
    FieldValues& results = results_[&command];
    if (!undone)
        results.clear();
    for (const XDObjectInfo& entry : revised->entries) {
        const RevisionKind kind = revised->KindOf(entry);
        if (!Counts(entry, kind))
            continue;
        RevisionChange change{entry.fieldName, entry.oldValue, entry.showsValue};
        // If a field goes from 5 to 8, the run stores 8 from the node. At the undo the node no
        // longer shows it, so the entry takes 8 from here.
        if (kind == RevisionKind::Modification && !undone)
            results[{entry.node, entry.fieldName}] = entry.node->GetText(entry.fieldName);
        else if (const auto result = results.find({entry.node, entry.fieldName}); result != results.end())
            change.value = result->second;
        context_.GetXDShenHeManager().AddRevisionEntry(undone ? Reversed(kind) : kind, entry.node, change);
    }
    // The texts have served their purpose, and a later command at the same address must not find
    // them.
    if (undone)
        results_.erase(&command);
}

bool RevisionRecorder::IsRecording() const
{
    const IBillProject* project = context_.Project();
    const bpBillItemTypeEnum page = context_.Page();
    if (!IsConvertedEstimate(project))
        return bill::toolkit::CPrjXDToolkit::CheckProjectExportXD(project);
    // RemovalMeasures is left out of the measures pages here, so in a HnGSTOBILL project it is
    // recorded while the others are not.
    const bool isMeasures = IsMeasuresPage(page) && page != bpBillItemTypeEnum::RemovalMeasures;
    return page != bpBillItemTypeEnum::DayWork && !(isMeasures && BillProjectIsHnGSTOBILL(project));
}

// The order carries meaning: fields that describe a bill are settled before the rules about
// records, which would reject them because their node is not a record.
bool RevisionRecorder::Counts(const XDObjectInfo& entry, RevisionKind kind) const
{
    const IBillProject* project = context_.Project();
    const IBillOption& option = project->GetOption();
    const bool isFromEstimate = BillProjectIsGSTOBILL(project);
    const bool isRegional = BillProjectIsHnGSTOBILL(project);
    if (isRegional && dynamic_cast<const IBillCharRecord*>(entry.node))
        return false;
    if (DescribesBill(entry))
        return isRegional || bill::toolkit::CPrjXDToolkit::CheckProjectExportXD(project);
    // In these projects only a record with a category, directly under a bill, counts. Bills,
    // layers and parts of a material drop out.
    if (isFromEstimate || (isRegional && option.GetStyle() == bpBillPrjStyleEnum::OverheadLine)) {
        const auto* record = dynamic_cast<const IWastNode*>(entry.node);
        if (!record || !HasRevisionText(*record) || !dynamic_cast<const IItemBillNode*>(record->GetParent()))
            return false;
    }
    // Insertions and deletions are done here; the phase and field checks below apply to
    // modifications alone.
    if (kind != RevisionKind::Modification)
        return true;
    // In the Tender phase with audit round 0, modifications are passed over unless the project
    // comes from an estimate. From round 1 on, the field itself decides.
    const bool awaitsAudit = option.GetPhase() == bpPhaseTypeEnum::Tender && option.GetAuditRound() == 0;
    return (isFromEstimate || !awaitsAudit) &&
           IsRevisionTrackedField(entry.node, option.GetPhase(), entry.fieldName, project);
}

void RevisionRecorder::RetireEntriesOfLostRecords(const CommandBase& command, bool undone)
{
    IXDShenHeManager& revisions = context_.GetXDShenHeManager();
    // An undo works on both sides: records that return get their former entry back, then those the
    // command had brought have theirs retired below. A replacement needs both steps.
    if (undone) {
        for (const IBillNode* record : RecordsLostBy(command))
            revisions.UndoRevisionEntry(record);
    }
    for (const IBillNode* record : undone ? RecordsBroughtBy(command) : RecordsLostBy(command)) {
        // A record without an entry is normal and is skipped.
        if (IRevisionRecord* entry = revisions.FindRevisionEntry(record))
            revisions.UpdateRevisionEntry(entry);
    }
}
