/*
 * Gathers what a scope consumes into rows, one for all equal uses, and later spreads the choice
 * made on a row over those uses again. UseCollector walks the layers, bills or groups and hands
 * each record to AddLine or AddGoods; these get a row from RowIndex and add the record and its
 * quantity to it. Finish has to come last, because it removes headings and reorders rows. The rows
 * keep plain pointers to the records, so the records must outlive them.
 */
#include "dialogs/replace_rows.h"

#include "platform/foundation/text.h"
#include "platform/model/groupware.h"
#include "platform/model/item_layer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

using namespace VrQdProjectLib;

namespace {

// Prices count as equal when they agree to six decimals.
double Millionths(double price) { return std::round(price * 1e6); }

// Rounding both prices, rather than testing their difference, keeps this in step with the hash key
// in RowIndex: equal prices always share a key. 12.3456781 and 12.3456784 both give 12345678 and
// match; 12.3456786 gives 12345679 and does not.
bool IsSamePrice(double a, double b) { return Millionths(a) == Millionths(b); }

// The split records must match too, position by position, because the sub-rows of a shared row
// pair them by position. The counts are compared first, so that each index taken from one list
// also exists in the other.
bool IsSameLine(const IWastRatRcjRecord& a, const IWastRatRcjRecord& b)
{
    const IWastDisList& splitOfA = a.GetSplitRecords();
    const IWastDisList& splitOfB = b.GetSplitRecords();
    if (!IsSameResource(a, b) || a.IsCommercialConcrete() != b.IsCommercialConcrete() ||
        splitOfA.GetCount() != splitOfB.GetCount())
        return false;
    for (const IWastDisRecord* split : splitOfA) {
        if (!IsSameResource(*split, *splitOfB.GetAt(split->GetIndex())))
            return false;
    }
    return true;
}

// Deleted parts are left out here, so they neither keep two goods from matching nor take up a
// sub-row position.
std::vector<IWastNode*> PresentSubRecords(const IWastNode& record)
{
    std::vector<IWastNode*> records;
    for (IWastNode* part : record.ReadSubRecords()) {
        if (!part->IsDeleted())
            records.push_back(part);
    }
    return records;
}

bool IsSameGoods(const IWastNode* a, const IWastNode* b)
{
    return a->GetResType() == b->GetResType() && a->GetCode() == b->GetCode() && a->GetName() == b->GetName() &&
           a->GetSpec() == b->GetSpec() && a->GetUnit() == b->GetUnit() &&
           IsSamePrice(a->GetBudgetPrice(), b->GetBudgetPrice()) &&
           IsSamePrice(a->GetBudgetPriceWithTax(), b->GetBudgetPriceWithTax());
}

void AddUse(ReplaceRow& row, IBillNode& record, double quantity)
{
    row.uses.push_back(&record);
    row.quantity += quantity;
}

// The first use of a row brings its sub-rows, and those of the later ones are paired with them in order.
ReplaceRow& SubRow(ReplaceRow& row, size_t position)
{
    // AddChild appends, so a missing position must be the next free one; callers therefore go
    // through the parts in ascending order from 0. The label is copied because the component
    // column shows it for sub-rows as well.
    ReplaceRow& subRow = row.GetChild(position) ? *row.GetChild(position) : row.AddChild();
    subRow.label = row.label;
    return subRow;
}

// Finds the row of a use without looking at the rows of other codes, names or prices.
class RowIndex {
public:
    // Returns a matching row under this parent or adds an empty one. The caller must add a use to
    // a new row before the next call, since later searches dereference its first record.
    template <class Record, class Matches>
    ReplaceRow& RowOf(ReplaceRow& parent, const Record& record, Matches matches)
    {
        const std::hash<CString> hash;
        // The key may use only fields that the match also compares, or equal uses would end up
        // under different keys. A collision does no harm, as the match still decides.
        const size_t key = (hash(record.GetCode()) * 31 + hash(record.GetName())) * 31 +
                           std::hash<double>()(Millionths(record.GetBudgetPrice()));
        std::vector<ReplaceRow*>& rows = rows_[key];
        for (ReplaceRow* row : rows) {
            // One index serves all the lists. The parent is tested first, which also makes the
            // cast valid: rows under one parent hold one type of record.
            if (row->parent == &parent && matches(*row, static_cast<const Record&>(*row->GetRecord())))
                return *row;
        }
        // The stored pointer stays good while the list grows, because each row is allocated on its
        // own and only its owning pointer moves.
        return *rows.emplace_back(&parent.AddChild());
    }

private:
    std::unordered_map<size_t, std::vector<ReplaceRow*>> rows_;
};

// GetNextSiblingNode steps from index to index + 1, so stale indices after an erase or a sort
// would make the tree skip or repeat rows.
void Renumber(ReplaceRow& parent)
{
    size_t index = 0;
    for (const auto& row : parent.children)
        row->index = index++;
}

// Every row sorted here needs at least one use, since the code is read from the first. Rows with
// equal codes stay in the order in which they were found.
template <class Record>
void SortByCode(ReplaceRow& parent)
{
    std::ranges::stable_sort(parent.children, [](const auto& a, const auto& b) {
        return trelvo::commkit::CompareNatural(static_cast<const Record*>(a->GetRecord())->GetCode(),
                                               static_cast<const Record*>(b->GetRecord())->GetCode()) < 0;
    });
    Renumber(parent);
}

class UseCollector {
public:
    explicit UseCollector(ReplaceRows& rows) : rows_(rows)
    {
        // The headings are made up front to fix their order, whichever kind turns up first. Finish
        // drops those that stay empty.
        for (const auto kind : {bpResTypeEnum::Labour, bpResTypeEnum::Material, bpResTypeEnum::Machine}) {
            ReplaceRow& heading = rows_.resources.AddChild();
            heading.label = bpResTypeEnumToText(kind);
            heading.expanded = true;
            headings_[kind] = &heading;
        }
    }

    void AddLayer(const IItemLayerNode& layer)
    {
        for (const IItemBillNode* bill : layer.GetBills())
            AddBill(*bill);
        // The layer's own records count only when it is not one that holds bills; the child layers
        // are visited in either case.
        if (!layer.HoldsBills())
            AddRecords(layer.GetWastages(), false);
        for (const IItemLayerNode* child : layer.GetChildLayers())
            AddLayer(*child);
    }

    void AddBill(const IItemBillNode& bill)
    {
        // A locked bill contributes its equipment and nothing else.
        if (!bill.IsDeleted())
            AddRecords(bill.GetWastages(), bill.IsLocked());
    }

    // A group with groups below it counts only through those.
    void AddGroup(const BillGroupwareLib::IGroupwareCatalog& group)
    {
        for (const BillGroupwareLib::IGroupwareCatalog* child : group.GetChildCatalogs())
            AddGroup(*child);
        if (!group.GetChildCatalogs().IsEmpty())
            return;
        for (const BillGroupwareLib::IGroupwareItem* component : group.GetItems()) {
            // The group name becomes part of what makes a row, so one material used in two groups
            // gets two rows.
            for (IWastNode* material : component->GetMaterials())
                AddGoods(rows_.materials, *material, group.GetName());
        }
    }

    // Nothing may be added afterwards, as headings_ can then point to erased headings. Sub-rows
    // are not sorted: their position ties them to the parts of each use.
    void Finish()
    {
        std::erase_if(rows_.resources.children, [](const auto& heading) { return heading->children.empty(); });
        Renumber(rows_.resources);
        for (const auto& heading : rows_.resources.children)
            SortByCode<ResourceRecord>(*heading);
        SortByCode<IWastNode>(rows_.materials);
        SortByCode<IWastNode>(rows_.equipment);
    }

private:
    void AddRecords(const IWastageManager& records, bool equipmentOnly)
    {
        for (IWastNode* record : records) {
            const bpResTypeEnum kind = record->GetResType();
            if (kind == bpResTypeEnum::Equipment)
                AddGoods(rows_.equipment, *record);
            else if (kind == bpResTypeEnum::MainMaterial && !equipmentOnly)
                AddGoods(rows_.materials, *record);
            else if (IsRationKind(kind) && !equipmentOnly)
                AddRation(static_cast<const IWastRatNode&>(*record));
        }
    }

    void AddRation(const IWastRatNode& ration)
    {
        if (ration.IsDeleted())
            return;
        for (IWastRatRcjRecord* line : ration.GetResources()) {
            // Lines of a kind without a heading and unpriced lines are skipped. Consumption is per
            // unit of the quota: 0.5 with a quota quantity of 20 adds 10.
            if (const auto heading = headings_.find(line->GetResType());
                heading != headings_.end() && !line->IsUnpriced())
                AddLine(*heading->second, *line, line->GetConsumption() * ration.GetQuantity());
        }
        for (IWastNode* record : ration.ReadSubRecords()) {
            if (record->GetResType() == bpResTypeEnum::MainMaterial)
                AddGoods(rows_.materials, *record);
        }
    }

    void AddLine(ReplaceRow& heading, IWastRatRcjRecord& line, double quantity)
    {
        ReplaceRow& row = index_.RowOf(
            heading, line, [&](const ReplaceRow&, const IWastRatRcjRecord& first) { return IsSameLine(first, line); });
        AddUse(row, line, quantity);
        if (line.IsPricedBySplit()) {
            // A split's consumption is per unit of its line, so it is multiplied by the line's
            // total: 0.4 of a line quantity of 10 adds 4.
            for (IWastDisRecord* split : line.GetSplitRecords())
                AddUse(SubRow(row, split->GetIndex()), *split, split->GetConsumption() * quantity);
        }
    }

    // Goods share a row only if their component, their own data and all their present parts agree
    // in order. The parts bring their own quantities, which are not multiplied by that of the
    // record.
    void AddGoods(ReplaceRow& list, IWastNode& record, const CString& component = {})
    {
        if (record.IsDeleted())
            return;
        const std::vector<IWastNode*> parts = PresentSubRecords(record);
        ReplaceRow& row = index_.RowOf(list, record, [&](const ReplaceRow& known, const IWastNode& first) {
            return known.label == component && IsSameGoods(&first, &record) &&
                   std::ranges::equal(PresentSubRecords(first), parts, IsSameGoods);
        });
        // This has to precede the sub-rows, which copy the label.
        row.label = component;
        AddUse(row, record, record.GetQuantity());
        for (size_t position = 0; position < parts.size(); ++position)
            AddUse(SubRow(row, position), *parts[position], parts[position]->GetQuantity());
    }

    ReplaceRows& rows_;
    std::unordered_map<bpResTypeEnum, ReplaceRow*> headings_;
    RowIndex index_;
};

// Emits one entry for each use, all with the row's replacement. Record must be a type that the
// uses of this row really have, as the cast is unchecked.
template <class Record, class Infos>
void AppendUses(const ReplaceRow& row, Infos& infos)
{
    if (row.replacement.ChangesAnything()) {
        for (IBillNode* use : row.uses)
            infos.push_back({static_cast<Record*>(use), row.replacement});
    }
}

// What a replaced row was made of goes with it, whatever was chosen for those sub-rows.
template <class Record, class Infos>
void AppendChoices(const ReplaceRow& parent, Infos& rows, Infos& subRows)
{
    for (const auto& row : parent.children) {
        AppendUses<Record>(*row, rows);
        // A row without a chosen entry, even if it has a factor, still passes on the choices made
        // for its sub-rows.
        if (!row->replacement.HasEntry()) {
            for (const auto& subRow : row->children)
                AppendUses<Record>(*subRow, subRows);
        }
    }
}

} // namespace

bool IsSameResource(const ResourceRecord& a, const ResourceRecord& b)
{
    return a.GetResType() == b.GetResType() && a.GetCode() == b.GetCode() && a.GetName() == b.GetName() &&
           a.GetUnit() == b.GetUnit() && IsSamePrice(a.GetBudgetPrice(), b.GetBudgetPrice());
}

// The child points back to this row, so a row that has children must stay at its address.
ReplaceRow& ReplaceRow::AddChild()
{
    ReplaceRow& child = *children.emplace_back(std::make_unique<ReplaceRow>());
    child.parent = this;
    child.index = children.size() - 1;
    return child;
}

// A scope that is neither a layer nor a bill leaves all three lists empty.
ReplaceRows::ReplaceRows(const IBillNode& scope)
{
    UseCollector collector(*this);
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(&scope))
        collector.AddLayer(*layer);
    else if (const auto* bill = dynamic_cast<const IItemBillNode*>(&scope))
        collector.AddBill(*bill);
    collector.Finish();
}

ReplaceRows::ReplaceRows(const BillGroupwareLib::IGroupwareCatalog& group)
{
    UseCollector collector(*this);
    collector.AddGroup(group);
    collector.Finish();
}

ReplaceResults ReplaceRows::CollectResults() const
{
    ReplaceResults results;
    for (const auto& heading : resources.children)
        AppendChoices<ResourceRecord>(*heading, results.lines, results.splitRecords);
    // Goods and their parts go into the same result list, whereas lines and split records are kept
    // apart.
    AppendChoices<IWastNode>(materials, results.materials, results.materials);
    AppendChoices<IWastNode>(equipment, results.equipment, results.equipment);
    return results;
}
