/*
 * Enters the results of the statistics into the project and tells the views what a batch
 * replacement touched. The line statistics take out the quotas of the earlier run and build new
 * ones under the bills they match by code, while the steel statistics look for the earlier row of
 * each result and renew its amount. Both turn amounts into formula texts through QuantityText and
 * flag the rows they make as AutoStat, by which the next run knows them again. The first bill or
 * row that was served becomes the node the command works on.
 */
#include "platform/commands/result_commands.h"

#include "platform/foundation/data_convert.h"
#include "platform/libraries/line_statistics.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/field_names.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project_info.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/resources.h"
#include "platform/model/rows.h"
#include "platform/model/wastage.h"

#include <set>
#include <unordered_set>

using namespace VrQdProjectLib;

namespace {

ProjectEdit::Nodes RecordsAmong(ProjectEdit::Nodes nodes)
{
    std::erase_if(nodes, [](const IBillNode* node) { return !dynamic_cast<const IWastNode*>(node); });
    return nodes;
}

// What an earlier run of the statistics put there from that entry.
template <class Row, class List>
Row* FindAutoStatRow(const List& list, const CStatSteelRatItem& result)
{
    for (auto* row : list) {
        // Flag, code and library must all agree, so a row typed in by hand or taken from another
        // library is not overwritten.
        if (row->IsAutoStat() && row->GetLibraryCode() == result.code && row->GetLibraryName() == result.library)
            return dynamic_cast<Row*>(row);
    }
    return nullptr;
}

CString QuantityText(const IBillNode& row, double amount)
{
    CString formula = trelvo::commkit::DataConvert::Float2Text(amount);
    // The row takes part in the conversion, so a text made for one row must not be used for
    // another.
    bill::toolkit::CPrjInfoToolkit::ConvertByJlUnit(&row, formula);
    return formula;
}

// Fills a new row, or gives an earlier one the new amount.
template <class Row>
Row* PutRow(ProjectEdit& edit, IBillManager& list, Row* earlier, std::unique_ptr<Row> made, double amount)
{
    if (earlier) {
        const CString formula = QuantityText(*earlier, amount);
        // An equal text makes no edit; the steel statistics rely on this to notice a run that
        // changed nothing.
        if (formula != earlier->GetFormula())
            edit.Edit(*earlier, WastageEditEnum::Formula, formula);
        return earlier;
    }
    // There was neither an earlier row nor a library entry to make one from.
    if (!made)
        return nullptr;
    // The new row is filled directly and not through the edit, because it is not in the project
    // yet; its insertion covers these values too.
    made->SetText(WastageEditEnum::Formula, QuantityText(*made, amount));
    made->Set(WastageEditEnum::AutoStat, true);
    return &edit.Insert(list, list.GetCount(), std::move(made));
}

// Keeps the order of the sources. Without any it gives an empty list and not null, so callers may
// dereference the answer unasked.
std::unique_ptr<IStatSourceList> SourcesOf(const std::vector<BillGroupwareLib::StatSource>& sources)
{
    using enum StatSourceEnum;
    auto list = std::make_unique<IStatSourceList>();
    for (const BillGroupwareLib::StatSource& source : sources) {
        IStatSourceRecord& record = list->Add();
        record.Set(ComponentType, source.componentType);
        record.Set(ComponentNumber, source.componentNumber);
        record.Set(ComponentName, source.componentName);
        record.Set(MaterialNumber, source.materialNumber);
        record.Set(MaterialName, source.materialName);
        record.Set(Quantity, source.quantity);
    }
    return list;
}

} // namespace

CCmd_InputGroupWareResult::CCmd_InputGroupWareResult(IBillProject& project, IItemLayerManager& page,
                                                     const BillGroupwareLib::CStatResultList& results, Library*,
                                                     Library* rations)
    : ProjectCommand(u"统计工程量"), project_(project), page_(page),
      results_(std::make_unique<BillGroupwareLib::CStatResultList>(results)), rations_(rations)
{}

// Defaulted here because the header only declares CStatResultList, and the unique_ptr needs the
// complete type to delete it.
CCmd_InputGroupWareResult::~CCmd_InputGroupWareResult() = default;

bool CCmd_InputGroupWareResult::Apply(ProjectEdit& edit)
{
    // The results name the texts of the components and materials where the records keep them; the command does not
    // keep them past this one run, over which the records stay as they are.
    const std::unique_ptr<const BillGroupwareLib::CStatResultList> results = std::move(results_);
    // The move above leaves results_ null, so a second run would end here, before any edit.
    if (!results || results->IsEmpty())
        return false;
    std::vector<IBillNode*> nodes;
    page_.Enumerate(nodes);
    // When a code occurs twice among the nodes, try_emplace keeps the first bill, and the results
    // go to that one.
    std::map<CString, IItemBillNode*> bills;
    for (IBillNode* node : nodes)
        if (auto* bill = dynamic_cast<IItemBillNode*>(node))
            bills.try_emplace(bill->GetCode(), bill);
    // What the earlier run made, and the quotas that a result brings again, typed in or not, so that none counts twice.
    std::map<const IItemBillNode*, std::set<CString>> resulting;
    for (const BillGroupwareLib::StatBillResult& result : results->Results())
        if (const auto found = bills.find(result.billCode); found != bills.end())
            for (const BillGroupwareLib::StatRationResult& ration : result.rations)
                resulting[found->second].insert(ration.code);
    Nodes earlier;
    for (IBillNode* node : nodes) {
        const auto* ration = dynamic_cast<const IWastRatNode*>(node);
        // Only quotas that have no parent record are candidates for removal.
        if (!ration || ration->GetParentRecord())
            continue;
        // If a result brings quota X to bill A, an X typed in under A goes, while one typed in
        // under B stays unless a result brings it there too. A quota flagged AutoStat goes even
        // when no result names its bill.
        const auto codes = resulting.find(ration->GetBill());
        if (ration->IsAutoStat() || (codes != resulting.end() && codes->second.contains(ration->GetCode())))
            earlier.push_back(node);
    }
    edit.Remove(earlier);

    IBillNode* first = nullptr;
    for (const BillGroupwareLib::StatBillResult& result : results->Results()) {
        const auto found = bills.find(result.billCode);
        // A result whose bill is not on the page is passed over together with its quotas.
        if (found == bills.end())
            continue;
        IItemBillNode& bill = *found->second;
        const CString formula = QuantityText(bill, result.quantity);
        if (formula != bill.GetFormula())
            edit.Edit(bill, WastageEditEnum::Formula, formula);
        edit.Store(bill, WastageEditEnum::AutoStat, CString(kYes));
        edit.ReplaceContents(bill.GetStatSources(), SourcesOf(result.sources));
        for (const BillGroupwareLib::StatRationResult& made : result.rations) {
            // Without a ration library no quota is made, but the bill has already got its quantity
            // and sources.
            const KqResLib::IResourceItem* item = rations_ ? rations_->FindItemByCode(made.code) : nullptr;
            std::unique_ptr<IWastNode> ration = item ? NewWastNodeFromLibrary(*rations_, item->id, &project_) : nullptr;
            if (!ration)
                continue;
            ration->SetText(WastageEditEnum::Formula, QuantityText(*ration, made.quantity));
            ration->Set(WastageEditEnum::AutoStat, true);
            ration->GetStatSources().ExchangeContents(*SourcesOf(made.sources));
            // The cast gives null for an entry that is no quota. The materials are added while the
            // quota is still outside the project, so they go in with it and need no insertion of
            // their own.
            if (const auto* quota = dynamic_cast<const IWastRatNode*>(ration.get())) {
                for (const IWastRatRcjRecord* line : quota->GetResources())
                    if (line->IsUnpriced())
                        ration->GetSubRecords().Append(NewMaterialForUnpricedLine(*line, &project_));
            }
            edit.Insert(bill.GetWastages(), bill.GetWastages().GetCount(), std::move(ration));
        }
        if (!first)
            first = &bill;
    }
    WorkOn(first);
    return first != nullptr;
}

// The two library lists are kept as plain pointers and read in Apply, so they must live until
// then; either may be null.
CCmd_InputSteelRatStatResult::CCmd_InputSteelRatStatResult(IBillProject& project, CStatSteelRatItems results,
                                                           Libraries bills, Libraries rations, bpBillItemTypeEnum page,
                                                           bool wholeProject)
    : ProjectCommand(u"统计钢筋量"), project_(project), results_(std::move(results)), bills_(bills), rations_(rations),
      page_(page), wholeProject_(wholeProject)
{}

IWastNode* CCmd_InputSteelRatStatResult::PutRation(ProjectEdit& edit, IWastageManager& list,
                                                   const CStatSteelRatItem& result)
{
    std::unique_ptr<IWastNode> made;
    auto* earlier = FindAutoStatRow<IWastNode>(list, result);
    // The library is asked only when no earlier row exists, so such a row gets its new amount even
    // if the entry is gone from the library.
    if (!earlier && rations_) {
        if (const auto entry = rations_->FindByCode(result.code, result.library))
            made = NewWastNodeFromLibrary(*entry.library, entry.item->id, &project_);
    }
    return PutRow(edit, list, earlier, std::move(made), result.amount);
}

bool CCmd_InputSteelRatStatResult::Apply(ProjectEdit& edit)
{
    IBillNode* first = nullptr;
    IItemLayerNode* layer = nullptr;
    IItemBillNode* bill = nullptr;
    for (const CStatSteelRatItem& result : results_) {
        // The order of the results matters, since a quota belongs to the last bill before it in
        // the same layer. With bill, quota, quota for layer A and then a quota for layer B, the
        // first two quotas go under the bill and the last into B itself, if B has no bills. A
        // layer that comes up again later starts without a bill.
        if (result.node != layer) {
            layer = result.node;
            bill = nullptr;
        }
        // Only a layer without child layers takes rows.
        if (!layer || layer->HasChildLayers())
            continue;
        IBillNode* put = nullptr;
        if (result.kind == CStatSteelRatItem::kBill) {
            std::unique_ptr<IItemBillNode> made;
            auto* earlier = FindAutoStatRow<IItemBillNode>(layer->GetBills(), result);
            // An earlier bill is renewed in any case, but a new one is not put into a layer that
            // holds quotas or materials directly.
            if (!earlier && bills_ && !layer->HoldsWastages()) {
                if (const auto entry = bills_->FindByCode(result.code, result.library))
                    made = NewBillFromLibrary(*entry.library, entry.item->id, &project_);
            }
            // When nothing comes of the bill, this sets it to null as well, so that the quotas
            // after it do not land under the bill before.
            put = bill = PutRow(edit, layer->GetBills(), earlier, std::move(made), result.amount);
        } else if (bill) {
            // A quota without a bill goes straight into the layer only while that has no bills;
            // otherwise it is passed over.
            put = PutRation(edit, bill->GetWastages(), result);
        } else if (layer->GetBillCount() == 0) {
            put = PutRation(edit, layer->GetWastages(), result);
        }
        // Stays null until a row was really served; an earlier row whose amount was still right
        // counts as well.
        if (!first)
            first = put;
    }
    WorkOn(first);
    // A run that found everything as it was is no undo step.
    return first != nullptr && !edit.GetEntries().empty();
}

ProjectEdit::Nodes CCmd_BatchReplaceWastNode::GetRatOperArray() const
{
    Nodes rations;
    std::unordered_set<const IBillNode*> seen;
    for (const XDObjectInfo& entry : GetXDInfoArray()) {
        // Main materials and equipment fail the cast and bring no quota.
        IBillNode* ration =
            dynamic_cast<const ResourceRecord*>(entry.node) ? entry.node->FindEnclosing<IWastRatNode>() : nullptr;
        // Lines from quotas A, B and A give A and B, in the order of their first appearance.
        if (ration && seen.insert(ration).second)
            rations.push_back(ration);
    }
    return rations;
}

ProjectEdit::Nodes CCmd_BatchReplaceWastNode::GetDoOperArray() const { return RecordsAmong(GetInsertedNodes()); }

ProjectEdit::Nodes CCmd_BatchReplaceWastNode::GetUndoOperArray() const { return RecordsAmong(GetRemovedNodes()); }
