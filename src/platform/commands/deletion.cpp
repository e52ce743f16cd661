#include "platform/commands/deletion.h"

#include "platform/commands/copies.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>
#include <unordered_set>

using namespace VrQdProjectLib;
using namespace bill::toolkit;

namespace {

bool MustStay(const EstimateRow& row) { return row.HasReleaseFlag() || row.IsFromEarlierPhase(); }

bool MustStay(const IBillNode* node)
{
    const auto* layer = dynamic_cast<const IItemLayerNode*>(node);
    // An auditor may take out a layer that the settlement added, once it is empty.
    if (layer && layer->GetPhase() != bpPhaseTypeEnum::Tender)
        return layer->HasReleaseFlag();
    const auto* row = dynamic_cast<const EstimateRow*>(node);
    return row && MustStay(*row);
}

bool LiesUnder(const IWastNode& record, const std::unordered_set<const IWastNode*>& records)
{
    const IWastNode* parent = record.GetParentRecord();
    return parent && (records.contains(parent) || LiesUnder(*parent, records));
}

// A sub-record with a quantity of its own would otherwise go on costing money.
void EmptyWithSubRecords(ProjectEdit& edit, IWastNode& record)
{
    EmptyQuantity(edit, record);
    if (record.IsComposite() || !record.HasSubRecords())
        return;
    for (IWastNode* part : record.GetSubRecords()) {
        if (!FollowsParentQuantity(*part))
            EmptyWithSubRecords(edit, *part);
    }
}

// Those that the layer, and the layers below it, hold without a bill.
std::vector<IWastNode*> RecordsOfLayers(IItemLayerNode& layer)
{
    std::vector<IWastNode*> records;
    for (const IItemLayerNode* holder : WithLayersBelow(layer)) {
        for (IWastNode* record : holder->GetWastages())
            records.push_back(record);
    }
    return records;
}

} // namespace

void SetDeletedMark(ProjectEdit& edit, EstimateRow& row, bool deleted)
{
    if (row.IsDeleted() == deleted)
        return;
    edit.Edit(row, WastageEditEnum::Deleted, trelvo::commkit::DataConvert::Bool2Text(deleted));
    // It tells in which phase the row was deleted, and that it can be brought back.
    edit.SetProperty(row, Property::kDeleteState,
                     deleted ? bpPhaseTypeEnumToText(row.GetProject()->GetPhase()) : CString());
}

void EmptyQuantity(ProjectEdit& edit, EstimateRow& row)
{
    edit.Edit(row, WastageEditEnum::Quantity, {});
    edit.SetProperty(row, Property::kTypedFormula, {});
}

void DeleteBills(ProjectEdit& edit, const std::vector<IItemBillNode*>& bills)
{
    ProjectEdit::Nodes removed;
    for (IItemBillNode* bill : bills) {
        if (MustStay(*bill))
            SetDeletedMark(edit, *bill, true);
        else
            removed.push_back(bill);
    }
    edit.Remove(removed);
}

void DeleteRecords(ProjectEdit& edit, const std::vector<IWastNode*>& records)
{
    if (records.empty())
        return;
    const IBillProject* project = records.front()->GetProject();
    const bool marksDeleted = !CPrjInfoToolkit::BillProjectIsTouBiaoPhaseOrSGTType(project);

    // One look at each record answers all questions, its place in its list among them: a large project holds far more
    // of them than the cache does.
    std::vector<char> mayGo(records.size());
    std::vector<ProjectEdit::Placed> removed;
    removed.reserve(records.size());
    // These take their sub-records with them.
    std::unordered_set<const IWastNode*> parents;
    for (size_t i = 0; i < records.size(); ++i) {
        // The way up to the project starts at the record's list.
        PrefetchChangesAhead(i, records.size(), [&records](std::size_t at) { return records[at]; });
        mayGo[i] = CToolKit::IsWastageCanDeleteOrCut(records[i], project);
        if (mayGo[i])
            removed.push_back(ProjectEdit::PlaceOf(*records[i]));
        if (records[i]->HasSubRecords() && (marksDeleted || mayGo[i]))
            parents.insert(records[i]);
    }

    // Those that may go stand in `removed` in the records' order; the ones that go with a parent leave it.
    size_t kept = 0;
    size_t going = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        IWastNode& record = *records[i];
        if (!parents.empty() && LiesUnder(record, parents)) {
            going += mayGo[i] ? 1 : 0;
            continue;
        }
        if (mayGo[i])
            removed[kept++] = removed[going++];
        else if (marksDeleted)
            SetDeletedMark(edit, record, true);
        else
            EmptyWithSubRecords(edit, record);
    }
    removed.resize(kept);
    edit.Remove(std::move(removed));
}

void DeleteLayer(ProjectEdit& edit, IItemLayerNode& layer)
{
    if (std::ranges::none_of(WithAllBelow(layer), [](const IBillNode* node) { return MustStay(node); })) {
        edit.Remove({&layer});
        return;
    }
    DeleteBills(edit, CItemBillBrowser(&layer).GetItems());
    DeleteRecords(edit, RecordsOfLayers(layer));
}

void MarkContentsDeleted(ProjectEdit& edit, IItemLayerNode& layer)
{
    for (IItemBillNode* bill : CItemBillBrowser(&layer))
        SetDeletedMark(edit, *bill, true);
    for (IWastNode* record : RecordsOfLayers(layer))
        SetDeletedMark(edit, *record, true);
}

RecoverCommand::RecoverCommand(CString title, Nodes rows) : ProjectCommand(std::move(title)), rows_(std::move(rows))
{
    WorkOn(rows_.empty() ? nullptr : rows_.front());
}

bool RecoverCommand::Apply(ProjectEdit& edit)
{
    for (IBillNode* row : rows_)
        SetDeletedMark(edit, static_cast<EstimateRow&>(*row), false);
    return !GetXDInfoArray().empty();
}
