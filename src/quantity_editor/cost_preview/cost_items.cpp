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

bool IsPriceAdjusted(BillKind kind)
{
    return kind >= BillKind::LabourAdjusted && kind <= BillKind::ProvisionalAdjusted;
}

// The contract's fees of a classified bill are whole amounts, of which a quantity takes its share.
double ShareOfContract(const IItemBillNode& bill, double quantity)
{
    const double contract = bill.GetContractQuantity();
    return trelvo::commkit::DataConvert::FloatEqual(contract, 0) ? 0 : quantity / contract;
}

class CostItemCollector {
public:
    explicit CostItemCollector(Phase projectPhase) : projectPhase_(projectPhase) {}

    void AddItemLayerCostItems(const IItemLayerNode& layer)
    {
        if (layer.IsDeleted())
            return;
        if (layer.HasChildLayers()) {
            for (const IItemLayerNode* child : layer.GetChildLayers())
                AddItemLayerCostItems(*child);
        } else if (layer.HoldsBills()) {
            for (const IItemBillNode* bill : layer.GetBills())
                AddBillCostItems(*bill);
        } else if (layer.HoldsWastages()) {
            byTable[layer.GetFeeTableKey()].push_back({&layer, nullptr, layer.GetPhase(), 1});
        }
    }

    void AddBillCostItems(const IItemBillNode& bill)
    {
        if (bill.IsDeleted())
            return;
        const CString& contractTable = bill.GetProperty(Property::kContractFeeTable);
        const double quantity = bill.GetQuantity();
        using enum BillKind;
        switch (bill.GetPhase() == Phase::FullScopeBudget ? Ordinary : bill.GetKind()) {
        case Ordinary: return AddAtPresentFees(bill, quantity);
        case Increased:
            if (!bill.IsRepriced())
                return AddAtContractFees(bill, bill.GetFeeTableKey(), quantity);
            AddAtPresentFees(bill, bill.GetRepricedQuantity());
            return AddAtContractFees(bill, contractTable, quantity - bill.GetRepricedQuantity());
        case Decreased:
        case CharacterChanged:
        case ContentChanged:
        case Replaced:
            if (bill.IsRepriced())
                return AddAtPresentFees(bill, quantity);
            return AddAtContractFees(bill, bill.GetFeeTableKey(), quantity);
        case Unchanged:
        case Cancelled:
        case WithinTolerance:
        case FixedTotal:
        case AgreedPrice:
        case LabourAdjusted:
        case MaterialAdjusted:
        case MachineAdjusted:
        case ProvisionalAdjusted:
            return AddAtContractFees(bill, contractTable.IsEmpty() ? bill.GetFeeTableKey() : contractTable, quantity);
        }
    }

    std::unordered_map<CString, FareCostItems> byTable;

private:
    void AddAtPresentFees(const IItemBillNode& bill, double quantity)
    {
        byTable[bill.GetFeeTableKey()].push_back({&bill, &bill, projectPhase_, quantity});
    }

    void AddAtContractFees(const IItemBillNode& bill, const CString& table, double quantity)
    {
        byTable[table].push_back({&bill, &bill, bill.GetPhase(), ShareOfContract(bill, quantity)});
    }

    Phase projectPhase_;
};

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
        return RoundMoney(ValueOf(*item.node, item.phase) * item.weight);
    }

private:
    double ValueOf(const EstimateRow& row, Phase phase) const
    {
        return row.GetNamedValue(phase == Phase::Tender ? tenderKey_ : settlementKey_, phase);
    }

    CString tenderKey_;
    CString settlementKey_;
    bool isUnitPrice_;
};

} // namespace

std::unordered_map<CString, FareCostItems> CollectCostItems(const IBillNode& node)
{
    CostItemCollector collector(node.GetProject()->GetPhase());
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(&node))
        collector.AddItemLayerCostItems(*layer);
    else if (const auto* bill = dynamic_cast<const IItemBillNode*>(&node))
        collector.AddBillCostItems(*bill);
    return std::move(collector.byTable);
}

std::vector<double> SumsOfFees(const FareCostItems& items, const std::vector<CString>& feeNames)
{
    const std::vector<Fee> fees(feeNames.begin(), feeNames.end());
    std::vector<double> sums(fees.size());
    for (const FareCostItem& item : items) {
        for (std::size_t index = 0; index < fees.size(); ++index)
            sums[index] += fees[index].AmountOf(item);
    }
    return sums;
}

double SumAtLayerRates(const FareCostItems& items)
{
    const Fee unitPrice(kUnitPriceFee), layerTotal(kLayerTotalFee);
    double sum = 0;
    for (const FareCostItem& item : items) {
        const double price = (item.bill ? unitPrice : layerTotal).AmountOf(item);
        sum += price * item.node->FindEnclosing<IItemLayerNode>()->GetRate() / kPerCent;
    }
    return sum;
}
