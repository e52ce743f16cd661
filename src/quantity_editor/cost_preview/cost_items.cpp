/*
 * Adds up the fees of the bills and layers under a node, separately for each fee table. Tables are
 * registered with AddTable before Collect, because amounts for an unregistered one are dropped.
 * Collect walks down from the node and hands FeeSums::Add cost items, each a row, the phase whose
 * fees apply and a weight. Add lets every Fee of the table value the item, and the sums are read
 * once the walk is done.
 */
#include "quantity_editor/cost_preview/cost_items.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/project.h"

using namespace VrQdProjectLib;
using Phase = bpPhaseTypeEnum;

namespace {

constexpr std::u16string_view kUnitPriceFee = u"综合单价";
constexpr std::u16string_view kLayerTotalFee = u"合计";
constexpr double kPerCent = 100;

// Relies on the order in which BillKind declares its values: a kind inserted between these two
// would count as adjusted.
bool IsPriceAdjusted(BillKind kind)
{
    return kind >= BillKind::LabourAdjusted && kind <= BillKind::ProvisionalAdjusted;
}

// The contract's fees of a classified bill are whole amounts, of which a quantity takes its share.
double ShareOfContract(const IItemBillNode& bill, double quantity)
{
    // A quantity of 80 against a contract of 100 gives 0.8. Without a contract quantity the share
    // is 0, which avoids a division by zero and makes the fees at this weight 0.
    const double contract = bill.GetContractQuantity();
    return trelvo::commkit::DataConvert::FloatEqual(contract, 0) ? 0 : quantity / contract;
}

// One fee of a table, with the keys under which rows have it.
class Fee {
public:
    explicit Fee(std::u16string_view name)
        : tenderKey_(CString(u"@工程取费.") + name), settlementKey_(CString(u"结算") + tenderKey_),
          isUnitPrice_(name == kUnitPriceFee)
    {}

    // To the fen, as the list shows each bill, so that the two add up alike.
    double AmountOf(const FareCostItem& item) const
    {
        // A bill whose prices were adjusted is paid at its present unit price, whatever its contract's fees were.
        if (isUnitPrice_ && item.phase == Phase::Tender && item.bill && IsPriceAdjusted(item.bill->GetKind()))
            return RoundMoney(ValueOf(*item.bill, item.bill->GetProject()->GetPhase()) * item.bill->GetQuantity());
        // The weight is a quantity for fees per unit and a share for whole amounts: 12.5 at
        // quantity 8 gives 100, and 250 at share 0.8 gives 200.
        return RoundMoney(ValueOf(*item.node, item.phase) * item.weight);
    }

private:
    double ValueOf(const EstimateRow& row, Phase phase) const
    {
        return row.GetNamedValue(phase == Phase::Tender ? tenderKey_ : settlementKey_, phase);
    }

    // Must stay declared before settlementKey_, whose initialiser reads it.
    CString tenderKey_;
    CString settlementKey_;
    bool isUnitPrice_;
};

// A row's fee table is its own or else that of the nearest row above with one, so it is passed down the walk
// instead of being looked for again from each bill.
class CostItemCollector {
public:
    CostItemCollector(const IBillProject& project, bpBillItemTypeEnum page, FeeSums& sums)
        : tables_(project.GetReckonManager()), page_(page), projectPhase_(project.GetPhase()), sums_(sums)
    {}

    void AddItemLayerCostItems(const IItemLayerNode& layer, const IReckonTable* table)
    {
        if (layer.IsDeleted())
            return;
        // Child layers take precedence: a layer that has them is not asked for bills of its own.
        if (layer.HasChildLayers()) {
            for (const IItemLayerNode* child : layer.GetChildLayers())
                AddItemLayerCostItems(*child, TableOf(*child, table));
        } else if (layer.HoldsBills()) {
            for (const IItemBillNode* bill : layer.GetBills())
                AddBillCostItems(*bill, TableOf(*bill, table));
        } else if (layer.HoldsWastages()) {
            // Counted once as a whole, hence the weight 1. The missing bill makes FeeSums::Add
            // apply the layer rate to the total fee instead of the unit price.
            sums_.Add(table, {&layer, nullptr, layer.GetPhase(), 1});
        }
    }

    void AddBillCostItems(const IItemBillNode& bill, const IReckonTable* table)
    {
        if (bill.IsDeleted())
            return;
        const CString& contractKey = bill.GetProperty(Property::kContractFeeTable);
        const IReckonTable* contractTable = contractKey.IsEmpty() ? nullptr : tables_.FindTable(contractKey);
        const double quantity = bill.GetQuantity();
        using enum BillKind;
        // In a full-scope budget the kind plays no part, and each bill is priced as an ordinary
        // one.
        switch (bill.GetPhase() == Phase::FullScopeBudget ? Ordinary : bill.GetKind()) {
        case Ordinary: return AddAtPresentFees(bill, table, quantity);
        case Increased:
            if (!bill.IsRepriced())
                return AddAtContractFees(bill, table, quantity);
            // Splits the bill in two items. With a contract quantity of 100, a quantity of 130 and
            // 20 repriced, 20 go in at present fees and the other 110 at contract fees with weight
            // 1.1, under the contract's table.
            AddAtPresentFees(bill, table, bill.GetRepricedQuantity());
            return AddAtContractFees(bill, contractTable, quantity - bill.GetRepricedQuantity());
        case Decreased:
        case CharacterChanged:
        case ContentChanged:
        case Replaced:
            // Repricing covers the whole quantity here, so there is no split.
            if (bill.IsRepriced())
                return AddAtPresentFees(bill, table, quantity);
            return AddAtContractFees(bill, table, quantity);
        case Unchanged:
        case Cancelled:
        case WithinTolerance:
        case FixedTotal:
        case AgreedPrice:
        case LabourAdjusted:
        case MaterialAdjusted:
        case MachineAdjusted:
        case ProvisionalAdjusted:
            // The present table stands in only when the bill names no contract table.
            return AddAtContractFees(bill, contractKey.IsEmpty() ? table : contractTable, quantity);
        }
    }

    const IReckonTable* TableOf(const EstimateRow& row, const IReckonTable* above) const
    {
        const IReckonTable* own = tables_.FindOwnTable(row, page_);
        return own ? own : above;
    }

private:
    void AddAtPresentFees(const IItemBillNode& bill, const IReckonTable* table, double quantity)
    {
        sums_.Add(table, {&bill, &bill, projectPhase_, quantity});
    }

    void AddAtContractFees(const IItemBillNode& bill, const IReckonTable* table, double quantity)
    {
        sums_.Add(table, {&bill, &bill, bill.GetPhase(), ShareOfContract(bill, quantity)});
    }

    const IReckonManager& tables_;
    bpBillItemTypeEnum page_;
    Phase projectPhase_;
    FeeSums& sums_;
};

} // namespace

// fees and totals run in parallel: totals[i] is the sum for fees[i].
struct FeeSums::Table {
    std::vector<Fee> fees;
    std::vector<double> totals;
    double atLayerRates = 0;
    int items = 0;
};

FeeSums::FeeSums(bool atLayerRates) : atLayerRates_(atLayerRates) {}

// Defined here because deleting the tables needs the complete Table type.
FeeSums::~FeeSums() = default;

// Registering a table again starts its sums from zero.
void FeeSums::AddTable(const IReckonTable& table, const std::vector<CString>& feeNames)
{
    auto sums = std::make_unique<Table>();
    sums->fees = std::vector<Fee>(feeNames.begin(), feeNames.end());
    sums->totals.assign(feeNames.size(), 0);
    tables_[&table] = std::move(sums);
}

// Sums accumulate over calls, so collecting a node and then one beneath it counts the lower one
// twice. A node that is neither layer nor bill adds nothing.
void FeeSums::Collect(const IBillNode& node)
{
    CostItemCollector collector(*node.GetProject(), node.GetBillItemType(), *this);
    const auto* row = dynamic_cast<const EstimateRow*>(&node);
    const IReckonTable* table = row ? row->GetFeeTable() : nullptr;
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(&node))
        collector.AddItemLayerCostItems(*layer, table);
    else if (const auto* bill = dynamic_cast<const IItemBillNode*>(&node))
        collector.AddBillCostItems(*bill, table);
}

void FeeSums::Add(const IReckonTable* table, const FareCostItem& item)
{
    const auto found = tables_.find(table);
    // Also catches a null table, which is never registered because AddTable takes a reference.
    if (found == tables_.end())
        return;
    Table& sums = *found->second;
    // Counted even when the amounts are 0, so that HasItems can tell a table in use from one
    // without rows.
    ++sums.items;
    for (std::size_t index = 0; index < sums.fees.size(); ++index)
        sums.totals[index] += sums.fees[index].AmountOf(item);
    if (atLayerRates_) {
        static const Fee unitPrice(kUnitPriceFee), layerTotal(kLayerTotalFee);
        const double price = (item.bill ? unitPrice : layerTotal).AmountOf(item);
        // Applied item by item, as rates may differ between layers: a price of 1000 at rate 90
        // adds 900.
        sums.atLayerRates += price * item.node->FindEnclosing<IItemLayerNode>()->GetRate() / kPerCent;
    }
}

bool FeeSums::HasItems(const IReckonTable& table) const
{
    const auto found = tables_.find(&table);
    return found != tables_.end() && found->second->items > 0;
}

// In the order of the names given to AddTable. Throws for an unregistered table, where HasItems
// just returns false.
const std::vector<double>& FeeSums::TotalsOf(const IReckonTable& table) const { return tables_.at(&table)->totals; }

double FeeSums::AtLayerRatesOf(const IReckonTable& table) const { return tables_.at(&table)->atLayerRates; }
