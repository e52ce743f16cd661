/*
 * Brings the stale parts of an estimate up to date: quantities from formulas first, then prices,
 * then costs and totals from the bottom of the tree upwards. Run goes through the component
 * catalogue, the pages and the purchased goods, in that order. On a page, a layer has its child
 * layers, records and bills calculated before it adds up the figures stored on them, so a row that
 * was not stale contributes what an earlier run left there. The current page, the stale fee bases
 * and the caches of precisions and fee programs are shared state, which the steps read without
 * being handed it.
 */
#include "platform/model/calculation/calculation.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/prefetch.h"
#include "platform/model/browsers.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/groupware.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace VrQdProjectLib {

using namespace trelvo::commkit;
using Info = ProjectInfoEnum;

namespace {

void operator+=(Costs& sum, const Costs& costs)
{
    // Unrolled, so that a sum over many rows keeps its parts in registers.
#pragma GCC unroll 16
    for (int part = 0; part < Costs::kCount; ++part)
        sum.parts[part] += costs.parts[part];
}

// Multiplies before dividing, so the quotient is not rounded on its own: a part of 200 with factor
// 30 and divisor 100 gives 60. The divisor must not be 0; callers test for that or pass a
// constant.
Costs Rounded(Costs costs, double factor = 1, double divisor = 1)
{
    // Most parts are 0, and a 0 rounds to 0 whatever the factor and the divisor.
    for (double& part : costs.parts)
        part = part == 0 ? 0 : RoundMoney(part * factor / divisor);
    return costs;
}

double SumOf(const Costs& costs) { return std::accumulate(costs.parts.begin(), costs.parts.end(), 0.0); }

template <class List>
Costs CostsOf(const List& rows)
{
    Costs sum;
    for (const EstimateRow* row : rows)
        sum += row->GetCosts();
    return sum;
}

template <class List>
double SumOver(const List& rows, double (EstimateRow::*amount)() const)
{
    double sum = 0;
    for (const EstimateRow* row : rows)
        sum += (row->*amount)();
    return sum;
}

double TotalOf(const auto& rows) { return SumOver(rows, &EstimateRow::GetTotal); }

// What a layer adds up from one list of its rows, read in one walk: each sum is taken in the rows' order.
struct Sums {
    Costs costs;
    double total = 0;
    double change = 0;
};

template <class List>
Sums SumsOf(const List& rows)
{
    Costs costs;
    double total = 0;
    double change = 0;
    for (const EstimateRow* row : rows) {
        costs += row->GetCosts();
        total += row->GetTotal();
        change += row->GetAmountChange();
    }
    return {costs, total, change};
}

// A record that a settlement has left as it was stands for the bill's contract quantity, so it grows and shrinks with
// the bill. That is what keeps the contract's unit price.
Costs SettledCostsOf(const IItemBillNode& bill)
{
    const double contracted = bill.GetContractQuantity();
    Costs costs;
    for (const IWastNode* record : bill.GetWastages()) {
        // With a bill contracted at 100 and now at 120, an untouched record costing 500 counts as
        // 600, and 600 / 120 is again the contract's 5 per unit. A contract quantity of 0 cannot
        // be a divisor, so the records then count as they are.
        const bool untouched = contracted != 0 && record->GetContractFormula() == record->GetFormula();
        costs += untouched ? Rounded(record->GetCosts(), bill.GetQuantity(), contracted) : record->GetCosts();
    }
    return Rounded(costs);
}

CostPart PartOf(bpResTypeEnum kind)
{
    switch (kind) {
    case bpResTypeEnum::Labour: return CostPart::Labour;
    case bpResTypeEnum::Machine: return CostPart::Machine;
    case bpResTypeEnum::MainMaterial: return CostPart::MainMaterial;
    case bpResTypeEnum::Equipment: return CostPart::Equipment;
    case bpResTypeEnum::LumpSum: return CostPart::LumpSum;
    // Every kind without a part of its own is counted as material.
    default: return CostPart::Material;
    }
}

CostPart PartOf(const PricedRow& row)
{
    const CostPart part = PartOf(row.GetResType());
    // Tested before the fees, so main material supplied by the owner lands here whether or not it
    // takes fees. Equipment likewise keeps its part without fees; other rows that take none go to
    // WithoutFees.
    if (part == CostPart::MainMaterial && row.GetSupplier() == OfferTypeEnum::Owner)
        return CostPart::OwnerMaterial;
    return part == CostPart::Equipment || row.TakesFees() ? part : CostPart::WithoutFees;
}

// The cubic metres in one unit of a quota, or 0 for a unit that is no volume.
double VolumeOf(const CString& unit)
{
    if (!unit.EndsWith(u"m3") && !unit.EndsWith(u"m³"))
        return 0;
    const double multiple = CStringToolkit::StrToDouble(unit);
    // Where the unit's text yields no positive number, the quota is taken as one cubic metre.
    return multiple > 0 ? multiple : 1;
}

} // namespace

// Members are initialised in the order in which the class declares them. totalScale_ reads
// totalDigits_, and followsContract_ reads settlement_, so those must stay declared first, and
// option_ before them all. A null sharedPrecision_ is what sends PrecisionOf to its lookup by
// unit.
Calculation::Calculation(const IBillProject& project)
    : project_(project), option_(project.GetOption()),
      totalDigits_(static_cast<int>(option_.GetPrecisionManager().GetProjectRecord().GetTotalDigits())),
      totalScale_(rounding::PowerOfTen(std::max(totalDigits_, 0))),
      withTax_(option_.GetProjectInfo(Info::TaxMethod) == u"简易计税"),
      settlement_(bill::toolkit::CPrjInfoToolkit::BillProjectIsSettlementPhase(&project)),
      followsContract_(settlement_ || bill::toolkit::CPrjInfoToolkit::BillProjectIsQKJYsPhase(&project)),
      ownerMaterialCounts_(option_.IsYes(Info::OwnerMaterialInUnitPrice)),
      scaffoldingBase_(CostVariable::Named(option_.GetProjectInfo(Info::ScaffoldingBase, u"人工费"), false)),
      scaffoldingRate_(option_.GetScaffoldingRate()),
      sharedPrecision_(option_.IsYes(Info::PrecisionByUnit) ? nullptr
                                                            : &option_.GetPrecisionManager().GetProjectRecord())
{
    const auto number = [&](Info key) { return CStringToolkit::StrToDouble(option_.GetProjectInfo(key)); };
    pumped_ = {number(Info::PumpedShare), number(Info::PumpedCostChange)};
    mixedOnSite_ = {number(Info::MixedOnSiteShare), number(Info::MixedOnSiteCostChange)};
    // This object now stands for the present options and fee tables. If their marks stayed set,
    // NeedsFreshStart would go on asking for a new one.
    project.GetOption().ClearStale();
    project.GetReckonManager().ClearStale();
}

bool Calculation::NeedsFreshStart(const IBillProject& project)
{
    return project.allStale_ || project.GetOption().IsStale() || project.GetReckonManager().IsStale();
}

// `all` is read and written: a node whose allStale_ is set turns it on for everything below, while
// one that is merely stale leaves it as it was. Callers that walk siblings therefore pass a fresh
// copy for each, or one sibling's mark would spill over to the next. The marks have to be read
// before ClearStale.
bool Calculation::Take(IBillNode& node, bool& all)
{
    all = all || node.allStale_;
    const bool stale = all || node.stale_;
    node.ClearStale();
    return stale;
}

void Calculation::Run(bool all)
{
    // First, since their materials are no rows of a page.
    page_ = bpBillItemTypeEnum::None;
    CalculateComponents(project_.GetGroupwareCatalog(), all);
    // Emptied only after the components, whose records also pass through CompareWithContract and
    // would otherwise be reported among the rows.
    recalculatedRows_.clear();
    // The measures pages come last, after the pages that their fee bases draw on.
    bool mainPagesChanged = false;
    for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines()) {
        basesStale_ = mainPagesChanged && IsMeasuresPage(page);
        // Asked before CalculatePage, which clears the mark.
        mainPagesChanged |= !IsMeasuresPage(page) && project_.GetItemLayerManager(page)->IsStale();
        CalculatePage(page, all);
    }

    IMatAndEquipManager& purchases = project_.GetMatAndEquipManager();
    if (!Take(purchases, all))
        return;
    for (PurchasedRecord* record : purchases) {
        // Purchased goods are priced like other goods but not compared with the contract, so they
        // do not appear among the recalculated rows.
        if (bool whole = all; Take(*record, whole)) {
            SetQuantity(*record);
            PriceGoods(*record);
        }
    }
}

void Calculation::CalculateComponents(BillGroupwareLib::IGroupwareCatalog& catalog, bool all)
{
    if (!Take(catalog, all))
        return;
    // Works on a copy, so that a mark on the list of child catalogues does not force this
    // catalogue's own items.
    if (bool allChildren = all; Take(catalog.GetChildCatalogs(), allChildren)) {
        for (BillGroupwareLib::IGroupwareCatalog* child : catalog.GetChildCatalogs())
            CalculateComponents(*child, allChildren);
    }
    // The answer is not needed, since the items are walked in either case. The call clears the
    // list's mark and lets it force the items.
    Take(catalog.GetItems(), all);
    for (BillGroupwareLib::IGroupwareItem* item : catalog.GetItems()) {
        if (bool whole = all; Take(*item, whole))
            CalculateRecords(item->GetMaterials(), whole);
    }
}

void Calculation::CalculatePage(bpBillItemTypeEnum page, bool all)
{
    IItemLayerManager& layers = *project_.GetItemLayerManager(page);
    // Set before any layer is touched: the choice of fee table, the fee bases and the terrain
    // factor all depend on it.
    page_ = page;
    if (all || basesStale_ || layers.IsStale())
        CalculateLayers(layers, project_.GetReckonManager().GetDefaultTable(page), all);
}

void Calculation::CalculateLayers(IItemLayerManager& layers, const IReckonTable* inherited, bool all)
{
    Take(layers, all);
    for (IItemLayerNode* layer : layers) {
        // Take stands first so that the marks are cleared even where stale bases alone would be
        // reason enough. Such a layer is added up again, but its rows are not recalculated unless
        // they are stale themselves.
        if (bool whole = all; Take(*layer, whole) || basesStale_)
            CalculateLayer(*layer, TableOf(*layer, inherited), whole);
    }
}

void Calculation::CalculateLayer(IItemLayerNode& layer, const IReckonTable* table, bool all)
{
    static const CString kNoTable;
    // Rows without a fee table of their own inherit this one, so a change of table makes
    // everything below the layer stale, though no row was marked. No table counts as the empty
    // key.
    if (const CString& key = table ? table->GetKey() : kNoTable; key != layer.appliedFeeTable_) {
        layer.appliedFeeTable_ = key;
        all = true;
    }
    SetQuantity(layer);
    CalculateLayers(layer.GetChildLayers(), table, all);
    CalculateRecords(layer.GetWastages(), all);
    // A stale bill is found only when the list holding it is marked too, so marks must be set all
    // the way up from the changed row.
    if (bool allBills = all; Take(layer.GetBills(), allBills)) {
        for (IItemBillNode* bill : layer.GetBills()) {
            if (bool whole = allBills; Take(*bill, whole))
                CalculateBill(*bill, TableOf(*bill, table), whole);
        }
    }

    layer.recordsTotal_ = PriceDirectRecords(layer, table);
    const Sums bills = SumsOf(layer.GetBills());
    const Sums records = SumsOf(layer.GetWastages());
    const Sums children = SumsOf(layer.GetChildLayers());
    const double contents = bills.total + layer.recordsTotal_;
    const bool based = !layer.GetFeeBase().IsEmpty();
    // With contents of 1000, a base of 5000 and a rate of 3, a based layer gives 1000 + 150 =
    // 1150. Without a base the rate applies to the contents themselves, and 1000 at a rate of 80
    // gives 800.
    const double own = based ? contents + EvaluateFeeBase(layer.GetFeeBase()) * layer.GetRate() / 100
                             : contents * layer.GetRate() / 100;
    // The parts cover the rows only. What a fee base adds goes into the total, not into any cost
    // part.
    Costs costs = bills.costs;
    costs += records.costs;
    // Rounding nothing gives nothing, and most layers above the bills hold no rows of their own.
    if (!layer.GetBills().IsEmpty() || !layer.GetWastages().IsEmpty())
        costs = Rounded(costs, based ? 100 : layer.GetRate(), 100);
    // Added after the rate, because the child layers have already applied their own.
    costs += children.costs;

    layer.costs_ = layer.IsDeleted() ? Costs() : Rounded(costs);
    layer.total_ = layer.IsDeleted() ? 0 : RoundTotal(RoundTotal(own) + children.total);
    // Follows the total: rows under a fee base count in full, others are scaled by the rate.
    const double ownChange = (bills.change + records.change) * (based ? 1 : layer.GetRate() / 100);
    layer.amountChange_ = RoundTotal(ownChange + children.change);
}

// The records that share a fee table take their fees together.
double Calculation::PriceDirectRecords(IItemLayerNode& layer, const IReckonTable* table)
{
    // Most layers hold bills or other layers only.
    if (layer.GetWastages().IsEmpty()) {
        // Drops the fees left from a time when the layer still had records.
        layer.fees_.clear();
        return 0;
    }
    std::vector<std::pair<const IReckonTable*, Costs>> groups;
    for (const IWastNode* record : layer.GetWastages()) {
        const IReckonTable* own = TableOf(*record, table);
        // Tables are compared by address, and records without any table form a group under null.
        // Groups keep the order in which their tables are first met, which is also the order of
        // fees_.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& other) { return other.first == own; });
        if (group == groups.end())
            group = groups.insert(group, {own, Costs()});
        group->second += record->GetCosts();
    }
    // Sized before the loop, since each run fills its own element in place. Shrinking drops groups
    // that no longer exist.
    layer.fees_.resize(groups.size());
    double total = 0;
    for (std::size_t index = 0; index < groups.size(); ++index)
        total += ProgramOf(groups[index].first).Run(Rounded(groups[index].second), layer.fees_[index]);
    return RoundTotal(total);
}

double Calculation::EvaluateFeeBase(const CString& formula) const
{
    trelvo::parallel::CFormulaCalculator calculator;
    calculator.AnalyseFormula(formula);
    // Outside the measures pages every name is worth 0, so only the plain numbers of the formula
    // count.
    for (const CString& name : calculator.GetVariableList())
        calculator.SetVariableValue(name, IsMeasuresPage(page_) ? FeeBaseVariable(name) : 0);
    double base = 0;
    calculator.CalculateAnalyse(base);
    return base;
}

// A measures layer draws on the main page of its trade: its total, its costs, or the total of a layer by its code.
double Calculation::FeeBaseVariable(const CString& name) const
{
    const bool removal = page_ == bpBillItemTypeEnum::RemovalMeasures;
    const IItemLayerManager& main =
        *project_.GetItemLayerManager(removal ? bpBillItemTypeEnum::Removal : MainPageOf(page_));
    if (name == u"分部分项工程费")
        return main.GetTotal();
    // The top layers are enough here, because their costs already include those of the layers
    // below. A cost name wins over a layer that has the same code.
    if (const std::optional<CostVariable> variable = CostVariable::Named(name, ownerMaterialCounts_))
        return RoundMoney(variable->ValueIn(CostsOf(main)));
    // Among layers with the same code the first in tree order counts, and a name that matches
    // nothing is worth 0.
    for (const IItemLayerNode* layer : CVrProjectItemBrowser(&main)) {
        if (layer->GetVariableCode().Trimmed().CompareNoCase(name) == 0)
            return layer->GetTotal();
    }
    return 0;
}

void Calculation::CalculateBill(IItemBillNode& bill, const IReckonTable* table, bool all)
{
    SetQuantity(bill);
    CalculateRecords(bill.GetWastages(), all);

    // A deleted bill keeps its unit price, which the comparison with the contract needs, while its
    // costs and total come to 0.
    const double quantity = bill.IsDeleted() ? 0 : bill.quantity_;
    bill.costs_ = {};
    if (bill.HasLumpSumFee()) {
        bill.unitPrice_ = RoundMoney(bill.lumpSumPrice_);
        bill.costs_[CostPart::LumpSum] = RoundMoney(bill.unitPrice_ * quantity);
        FeeProgram::RecordPlainPrice(bill.unitPrice_, bill.fees_);
    } else {
        // A held price is worked out for the quantity it was set at. Records costing 5000 for a
        // pricing quantity of 100 give 50 per unit, and a bill now at 120 costs 6000.
        const bool held = bill.pricingQuantity_ != 0 && bill.HoldsUnitPrice();
        const double pricedFor = held ? bill.pricingQuantity_ : bill.quantity_;
        Costs perUnit;
        if (pricedFor != 0) {
            // SettledCostsOf scales to the bill's present quantity. A held bill divides by its
            // pricing quantity instead, so it needs the records unscaled.
            const Costs consumption =
                settlement_ && !held ? SettledCostsOf(bill) : Rounded(CostsOf(bill.GetWastages()));
            perUnit = Rounded(consumption, 1, pricedFor);
            bill.costs_ = Rounded(consumption, quantity, pricedFor);
        }
        bill.unitPrice_ = ProgramOf(table).Run(perUnit, bill.fees_);
    }
    // Taken from the rounded unit price, so that price times quantity agrees with the total.
    bill.total_ = RoundTotal(bill.unitPrice_ * quantity);
    CompareWithContract(bill, bill.unitPrice_);
}

void Calculation::CompareWithContract(EstimateRow& row, double unitPrice)
{
    recalculatedRows_.push_back(&row);
    // Starting from the row's own total makes the change 0 unless a contract is followed. At a
    // price of 50, going from 100 to 120 gives 6000 - 5000 = 1000; deleting the row gives -5000.
    double contract = row.total_;
    if (followsContract_ && (row.IsDeleted() || row.GetContractFormula() != row.GetFormula()))
        contract = RoundTotal(unitPrice * row.GetContractQuantity());
    row.amountChange_ = RoundTotal(row.total_ - contract);
}

void Calculation::CalculateRecords(IWastageManager& records, bool all)
{
    if (!Take(records, all))
        return;
    for (IWastNode* record : records) {
        if (bool whole = all; Take(*record, whole))
            CalculateRecord(*record);
    }
}

void Calculation::CalculateRecord(IWastNode& record)
{
    // A quota's lines are asked for before its quantity is worked out, so that their misses overlap with that work.
    const IWastRatNode* ration = record.AsRation();
    if (ration) {
        for (const IWastRatRcjRecord* line : ration->GetResources())
            trelvo::PrefetchObject(&line->kind_);
    }
    SetQuantity(record);
    IWastageManager* subRecords = record.subRecords_.Find();
    // Their formulas may name this record's quantity.
    if (subRecords)
        CalculateRecords(*subRecords, true);

    if (ration) {
        PriceRation(static_cast<IWastRatNode&>(record));
    } else if (record.IsComposite()) {
        // A composite record has no costs of its own. They are reset because the sub-records'
        // costs are added further down and would otherwise pile up from run to run. Loss and
        // freight may be left from a time when it was priced as goods.
        record.costs_ = {};
        record.goods_.Set(&GoodsFigures::lossQuantity, 0);
        record.goods_.Set(&GoodsFigures::freight, 0);
        record.total_ = RoundTotal(TotalOf(*subRecords));
        // Derived backwards from the total: 600 over a quantity of 12 gives 50.
        record.unitPrice_ = record.quantity_ == 0 ? 0 : RoundMoney(record.total_ / record.quantity_);
    } else {
        record.unitPrice_ = PriceGoods(record);
    }

    // With the loss and the freight that its unit price leaves out.
    const double grossPrice = record.quantity_ == 0 ? record.unitPrice_ : record.total_ / record.quantity_;
    // Cleared only after grossPrice was taken from the total, so that a deleted record still shows
    // its full contract amount as the change.
    if (record.IsDeleted()) {
        record.costs_ = {};
        record.total_ = 0;
    } else if (!record.subRecords_.IsEmpty()) {
        record.costs_ += CostsOf(*subRecords);
        record.costs_ = Rounded(record.costs_);
    }
    CompareWithContract(record, grossPrice);
}

void Calculation::PriceRation(IWastRatNode& ration)
{
    using enum bpResTypeEnum;
    static const IRatAdjustXsList kNoAdjustments;
    const IRatAdjustXsList* found = ration.adjustments_.Find();
    const IRatAdjustXsList& adjustments = found ? *found : kNoAdjustments;
    const ResourceFactors adjustment = adjustments.GetCombinedFactors();
    const double terrain = TerrainFactor(ration);

    // What applies to each kind of line, by the cost part that the kind goes into.
    struct KindFactors {
        double adjustment = 1;
        double coefficient = 1;
        bool priced = false;
    };
    // Labour, materials and machines come first among the parts.
    std::array<KindFactors, static_cast<int>(CostPart::Machine) + 1> factors;
    // The terrain factor raises labour and machines but not materials.
    for (const bpResTypeEnum kind : {Labour, Material, Machine}) {
        factors[static_cast<int>(PartOf(kind))] = {adjustment.Of(kind),
                                                   ration.GetCoefficientOf(kind) * (kind == Material ? 1 : terrain)};
    }

    // A line's figures lie in the last cache lines of its record, which CalculateRecord has asked for. They are read
    // without the virtual call, which would touch the record's first cache line for nothing else, and straight from
    // the fields unless the line is priced by what it is split into.
    const bool adjusted = !adjustments.IsEmpty();
    const auto price = [](const IWastRatRcjRecord& line, IWastRatRcjRecord::Price price) {
        return line.IsPricedBySplit() ? line.IWastRatRcjRecord::PriceOf(price) : line.*price;
    };

    // The lines first, in one walk; a kind without a priced line takes the cost entered for it. Adding the lines'
    // sum to that cost, which is then 0, gives what adding them to it one by one gives, up to the sign of a zero,
    // which the rounding below drops.
    Costs perUnit;
    for (IWastRatRcjRecord* line : ration.GetResources()) {
        // CostKindOf must answer labour, material or machine, as the array has no room for other
        // parts.
        const CostPart part = PartOf(CostKindOf(line->GetResType()));
        KindFactors& kind = factors[static_cast<int>(part)];
        const double base = line->GetBaseConsumption();
        line->adjustedConsumption_ =
            RoundConsumption((adjusted ? adjustments.AdjustResource(line->GetCode(), base) : base) * kind.adjustment);
        // Its consumption has been set all the same. A kind whose lines are all unpriced still
        // takes the entered cost.
        if (line->IsUnpriced())
            continue;
        kind.priced = true;
        // The adjustment is part of the stored consumption; the coefficient affects only the
        // money. A base of 2 adjusted by 1.1 is stored as 2.2, and a coefficient of 1.05 makes it
        // 2.31. At a budget price of 100 and a market price of 110, the line adds 231 to its part
        // and 23.1 to the price difference.
        const double consumption = line->adjustedConsumption_ * kind.coefficient;
        const double budget =
            PriceOf(price(*line, &ResourceRecord::budgetPrice_), price(*line, &ResourceRecord::budgetPriceWithTax_));
        const double market = MarketOrBudget(
            PriceOf(price(*line, &ResourceRecord::marketPrice_), price(*line, &ResourceRecord::marketPriceWithTax_)),
            budget);
        perUnit[part] += consumption * budget;
        // Most lines keep their budget price, and a difference of 0 rounds to 0.
        const double difference = market - budget;
        perUnit[CostPart::PriceDifference] += consumption * (difference == 0 ? 0 : RoundConsumption(difference));
    }
    // The entered costs are read only where they count.
    for (const bpResTypeEnum kind : {Labour, Material, Machine}) {
        const CostPart part = PartOf(kind);
        const KindFactors& factor = factors[static_cast<int>(part)];
        const double cost =
            factor.priced
                ? 0
                : ResourceFactors{ration.enteredLabour_, ration.enteredMaterial_, ration.enteredMachine_}.Of(kind);
        // The factors apply to the entered cost only, since the lines already carry them.
        perUnit[part] = cost * factor.adjustment * factor.coefficient + perUnit[part];
    }
    // Added after the adjustments, which therefore do not touch it; only the quota's general
    // coefficient does.
    perUnit[CostPart::Material] += ConcretePreparation(ration) * ration.GetRationCoefficient();
    perUnit = Rounded(perUnit);
    // Comes after the concrete and the rounding, so its base sees the final parts. A base of 2000
    // at a rate of 5 gives 100.
    if (ration.HasScaffolding() && scaffoldingBase_)
        perUnit[CostPart::Scaffolding] = RoundMoney(scaffoldingBase_->ValueIn(perUnit) * scaffoldingRate_ / 100);

    ration.labourCost_ = perUnit[CostPart::Labour];
    ration.materialCost_ = perUnit[CostPart::Material];
    ration.machineCost_ = perUnit[CostPart::Machine];
    ration.unitPrice_ = RoundMoney(SumOf(perUnit));
    ration.costs_ = Rounded(perUnit, ration.quantity_);
    // The sum of the rounded parts, not unit price times quantity, so the parts always add up to
    // it. The two can differ in the last digits.
    const double total = RoundMoney(SumOf(ration.costs_));
    ration.total_ = RoundTotal(total);
    // Moves the whole amount into one part after the total is known, so that only the split
    // changes.
    if (!ration.TakesFees()) {
        ration.costs_ = {};
        ration.costs_[CostPart::WithoutFees] = total;
    }
}

double Calculation::TerrainFactor(const IWastRatNode& ration) const
{
    const IBillZhXsTable& table = option_.GetTerrainTable();
    if (table.IsEmpty() || MainPageOf(page_) != bpBillItemTypeEnum::Line)
        return 1;
    // The first record that covers the quota's code decides, so the order of the table matters. An
    // increase of 20 gives 1.2.
    for (const IBillZhXsRecord* record : table) {
        if (record->Covers(ration.GetCode()))
            return 1 + record->GetCompositeIncrease() / 100;
    }
    return 1;
}

double Calculation::ConcretePreparation(const IWastRatNode& ration) const
{
    double perCubicMetre = 0;
    if (ration.IsPumped())
        perCubicMetre += pumped_.costChange * pumped_.share / 100;
    if (ration.IsMixedOnSite())
        perCubicMetre += mixedOnSite_.costChange * mixedOnSite_.share / 100;
    // A cost change of 15 at a share of 60 gives 9 per cubic metre, or 90 for a quota whose unit
    // holds ten.
    return perCubicMetre == 0 ? 0 : perCubicMetre * VolumeOf(ration.GetUnit());
}

double Calculation::PriceGoods(PricedRow& row)
{
    double price = MarketOrBudget(PriceOf(row.marketPrice_, row.marketPriceWithTax_),
                                  PriceOf(row.budgetPrice_, row.budgetPriceWithTax_));
    // A settlement price comes before the price found so far, which is handed on as the fallback.
    if (settlement_) {
        const GoodsFigures& goods = row.goods_.Get();
        price = MarketOrBudget(PriceOf(goods.settlementPrice, goods.settlementPriceWithTax), price);
    }

    // For 100 units at a price of 50, with a loss rate of 2 and a freight rate of 1, the loss is
    // 2, the amount 5100, the freight 51 and the total 5151. The price returned is still 50, which
    // is why CalculateRecord works out a gross price.
    const double loss = DataConvert::FloatRound(row.quantity_ * row.GetLossRate() / 100,
                                                static_cast<int>(PrecisionOf(row).GetLossDigits()));
    row.goods_.Set(&GoodsFigures::lossQuantity, loss);
    const double amount = RoundMoney((row.quantity_ + loss) * price);
    const double freight = RoundMoney(amount * row.GetFreightRate() / 100);
    row.goods_.Set(&GoodsFigures::freight, freight);
    row.costs_ = {};
    row.costs_[PartOf(row)] = RoundMoney(amount + freight);
    row.total_ = RoundTotal(amount + freight);
    return price;
}

double Calculation::PriceOf(double withoutTax, double withTax) const
{
    // A price with tax that is 0 counts as not entered.
    return withTax_ && withTax != 0 ? withTax : withoutTax;
}

const IPrecisionRecord& Calculation::PrecisionOf(const EstimateRow& row)
{
    if (sharedPrecision_)
        return *sharedPrecision_;
    // Rows next to each other often have the same few units; those need no hashing.
    const CString& unit = row.GetUnit();
    // Entries are null until four units have been met. A hit leaves the order as it is.
    for (const auto* recent : recentUnits_) {
        if (recent && recent->first == unit)
            return *recent->second;
    }
    // The map's elements keep their address when it grows, so recentUnits_ may point at them.
    auto& known = *precisionOfUnit_.try_emplace(unit).first;
    if (!known.second)
        known.second = &option_.GetPrecisionOf(unit);
    // Shifts the entries back by one and drops the oldest. It has to run from the end, or the
    // first entry would be copied over all the others.
    std::copy_backward(recentUnits_.begin(), recentUnits_.end() - 1, recentUnits_.end());
    recentUnits_.front() = &known;
    return *known.second;
}

void Calculation::SetQuantity(EstimateRow& row)
{
    // An empty formula is worth 0, and most layers have one.
    if (row.GetFormula().IsEmpty()) {
        row.quantity_ = 0;
        return;
    }
    // A formula that yields no value counts as 0.
    const double value = Evaluate(row.GetFormula(), &row).value_or(0);
    row.quantity_ = DataConvert::FloatRound(value, QuantityDigitsOf(row, PrecisionOf(row)));
}

double Calculation::RoundTotal(double value) const
{
    // For negative digits totalScale_ was built from 0 digits and does not fit, so those take the
    // general rounding.
    return totalDigits_ < 0 ? DataConvert::FloatRound(value, totalDigits_) : rounding::RoundAtScale(value, totalScale_);
}

const IReckonTable* Calculation::TableOf(const EstimateRow& row, const IReckonTable* inherited) const
{
    const IReckonTable* own = project_.GetReckonManager().FindOwnTable(row, page_);
    return own ? own : inherited;
}

FeeProgram& Calculation::ProgramOf(const IReckonTable* table)
{
    // The table is passed twice: as the key, and as the first argument of the program built when
    // the key is new. Null is a key like any other and stands for rows without a fee table.
    return programs_.try_emplace(table, table, ownerMaterialCounts_).first->second;
}

} // namespace VrQdProjectLib
