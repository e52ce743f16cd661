/*
 * Tells the schemas which fields a row has and derives the values that a row does not simply
 * store. The Describe functions build on each other, from TrackedNode through EstimateRow to
 * PricedRow. An edit arrives in AddChanges as one field with a text and leaves as a list of field
 * changes, which for a formula can also cover its summed lines and the contract formula. Contract
 * quantity, fee table and named values are worked out on request from the row, its parents and the
 * project. The row's phase, compared with the project's, decides what counts as contract.
 */
#include "platform/model/rows.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/schema.h"

#include <atomic>
#include <random>

namespace VrQdProjectLib {

using W = WastageEditEnum;

namespace {

// Describe registers the rare fields under these names and the getters read the properties by
// them, so both must use the same constant.
constexpr std::u16string_view kRemark = u"Remark";
constexpr std::u16string_view kAnnotation = u"annotation";
constexpr std::u16string_view kMultiFormula = u"multiformula";
constexpr std::u16string_view kContractFormula = u"contractformula";
constexpr std::u16string_view kTransportType = u"transporttype";

// Each run counts on from a random start, so ids from different runs do not meet. They stay exact as a double. A
// thread takes them in blocks, so that threads reading a file at once do not all wait on one counter.
std::int64_t NewId()
{
    constexpr std::int64_t kBlock = 4096;
    static std::atomic<std::int64_t> nextBlock = [] {
        std::random_device source;
        // A double holds integers exactly up to 2^53, and a start of at most 2^52 leaves 2^52 ids
        // before that bound.
        return std::uniform_int_distribution<std::int64_t>(1LL << 32, 1LL << 52)(source);
    }();
    // Both start at 0, so a thread's first call fetches a block. A block that begins at n gives n
    // to n + 4095, and what a finished thread leaves of it is not used again.
    thread_local std::int64_t next = 0, end = 0;
    if (next == end) {
        next = nextBlock.fetch_add(kBlock, std::memory_order_relaxed);
        end = next + kBlock;
    }
    return next++;
}

// Whether a project in this phase has taken over rows from an earlier one.
bool FollowsContract(const IBillProject* project)
{
    using enum bpPhaseTypeEnum;
    const bpPhaseTypeEnum phase = project ? project->GetPhase() : None;
    return phase == Settlement || phase == Audit || phase == FullScopeBudget;
}

template <CostPart part>
FieldValue CostOf(const IBillNode& row)
{
    // The cast is unchecked, so this getter may be registered only in schemas whose nodes are
    // EstimateRows.
    return static_cast<const EstimateRow&>(row).GetCosts()[part];
}

} // namespace

TrackedNode::TrackedNode() : id_(NewId()) {}

void TrackedNode::Describe(SchemaBuilder& schema)
{
    schema.Stored<&TrackedNode::id_>(W::Id, "id").As(FieldRole::Id);
    schema.Stored<&TrackedNode::released_>(W::Released, "released");
    schema.Stored<&TrackedNode::releaseImported_>(W::ReleaseImported, "releaseImported");
}

const NodeSchema& IStatSourceRecord::GetSchema() const
{
    static const NodeSchema kSchema("StatSource", &CreateNode<IStatSourceRecord>, [](SchemaBuilder& schema) {
        using enum StatSourceEnum;
        using Self = IStatSourceRecord;
        schema.Stored<&Self::componentType_>(ComponentType, "componentType");
        schema.Stored<&Self::componentNumber_>(ComponentNumber, "componentNumber");
        schema.Stored<&Self::componentName_>(ComponentName, "componentName");
        schema.Stored<&Self::materialNumber_>(MaterialNumber, "materialNumber");
        schema.Stored<&Self::materialName_>(MaterialName, "materialName");
        schema.Stored<&Self::quantity_>(Quantity, "quantity");
    });
    return kSchema;
}

const NodeSchema& IStatSourceList::GetSchema() const { return ListSchema<IStatSourceList>("StatSources"); }

EstimateRow::EstimateRow() = default;

void EstimateRow::Describe(SchemaBuilder& schema)
{
    using Self = EstimateRow;
    TrackedNode::Describe(schema);
    schema.Stored<&Self::code_>(W::Code, "code");
    schema.Stored<&Self::name_>(W::Name, "mc");
    schema.Stored<&Self::unit_>(W::Unit, "unit");
    schema.Stored<&Self::formula_>(W::Formula, "formula");
    schema.Stored<&Self::phase_>(W::Phase, "phase");
    schema.Stored<&Self::deleted_>(W::Deleted, "deleted");
    schema.Stored<&Self::colorSign_>(W::ColorSign, "color").FeedsNoFigure();
    schema.Stored<&Self::libraryName_>(W::LibraryName, "library");
    schema.Stored<&Self::libraryCode_>(W::LibraryCode, "libraryCode");
    schema.Stored<&Self::userDefined_>(W::UserDefined, "IsUserDefined");
    schema.Stored<&Self::autoStat_>(W::AutoStat, "autoStat");
    schema.Stored<&Self::feeTableKey_>(ItemLayerNodeEnum::FeeTable, "feeTable");
    schema.Rare(W::Remark, kRemark);
    schema.Rare(W::Annotation, kAnnotation);
    schema.Rare(W::MultiFormula, kMultiFormula);
    schema.Rare(W::ContractFormula, kContractFormula).ShownAs<&Self::GetContractFormula>();
    schema.Rare(W::AdjustReason, Property::kAdjustReason);
    // One figure under two keys: Quantity leads an edit to the formula, while QuantityValue names
    // no field to edit instead.
    schema.Computed<&Self::quantity_>(W::Quantity).EditedAs(W::Formula);
    schema.Computed<&Self::quantity_>(W::QuantityValue);
    schema.Computed<&Self::GetContractQuantity>(W::ContractQuantity);
    schema.Computed<&Self::total_>(W::Total);
    schema.Computed<&Self::amountChange_>(CostRecordEnum::AmountChange);
    schema.Computed<&Self::IsAdded>(W::Added);
    schema.Computed<&Self::GetFeeTableName>(W::FeeTableName).EditedAs(ItemLayerNodeEnum::FeeTable);
    schema.Computed(W::MainMaterialCost, FieldType::Number, &CostOf<CostPart::MainMaterial>);
    schema.Computed(W::EquipmentCost, FieldType::Number, &CostOf<CostPart::Equipment>);
    schema.RarePart<&Self::statSources_>("StatSources");
}

void EstimateRow::DescribeResourceCosts(SchemaBuilder& schema)
{
    schema.Computed(W::LabourCost, FieldType::Number, &CostOf<CostPart::Labour>);
    schema.Computed(W::MaterialCost, FieldType::Number, &CostOf<CostPart::Material>);
    schema.Computed(W::MachineCost, FieldType::Number, &CostOf<CostPart::Machine>);
}

const CString& EstimateRow::GetRemark() const { return GetProperty(kRemark); }
const CString& EstimateRow::GetAnnotation() const { return GetProperty(kAnnotation); }
const CString& EstimateRow::GetMultiFormula() const { return GetProperty(kMultiFormula); }

// Independent of IsAdded. In a Settlement project a Tender row is from an earlier phase and not
// added, and a Settlement row is added but not earlier; in an Audit project that same Settlement
// row is both.
bool EstimateRow::IsFromEarlierPhase() const
{
    const IBillProject* project = GetProject();
    return FollowsContract(project) && phase_ != project->GetPhase();
}

bool EstimateRow::IsAdded() const
{
    return FollowsContract(GetProject()) && phase_ != bpPhaseTypeEnum::Tender && phase_ != bpPhaseTypeEnum::WorksBudget;
}

CString EstimateRow::GetContractFormula() const
{
    const CString& kept = GetProperty(kContractFormula);
    if (!kept.IsEmpty())
        return kept;
    // With nothing kept, a row that came over from the contract still has the contract's formula,
    // because AddFormulaChanges saves the old one at the first change. An added row has none.
    return IsAdded() ? CString() : formula_;
}

double EstimateRow::GetContractQuantity() const
{
    FormulaVariables variables = FormulaVariables::Of(this);
    const IBillNode* above = GetParent();
    // The formula must see the parent's contract quantity, not the present one: with 200 under
    // contract and 250 now, a child formula that uses the parent's quantity works with 200.
    if (const IWastNode* parent = above ? above->AsConsumptionRecord() : nullptr)
        variables.quantity = parent->GetContractQuantity();
    return RoundQuantity(*this, Evaluate(GetContractFormula(), variables).value_or(0));
}

IReckonTable* EstimateRow::GetFeeTable() const
{
    const IBillProject* project = GetProject();
    if (!project)
        return nullptr;
    const IReckonManager& tables = project->GetReckonManager();
    // The climb looks for a table of the asking row's page at each level. The nearest one wins,
    // the row's own first; it stops at the first parent that is no EstimateRow, and then the
    // page's default applies.
    const bpBillItemTypeEnum page = GetBillItemType();
    for (const EstimateRow* row = this; row; row = dynamic_cast<const EstimateRow*>(row->GetParent())) {
        if (IReckonTable* table = tables.FindOwnTable(*row, page))
            return table;
    }
    return tables.GetDefaultTable(page);
}

CString EstimateRow::GetFeeTableKey() const
{
    const IReckonTable* table = GetFeeTable();
    return table ? table->GetKey() : CString();
}

CString EstimateRow::GetFeeTableName() const
{
    const IReckonTable* table = GetFeeTable();
    return table ? table->GetName() : CString();
}

double EstimateRow::GetNamedValue(const CString& name, bpPhaseTypeEnum phase) const
{
    constexpr std::u16string_view kFee = u"@工程取费.";
    constexpr std::u16string_view kSettlementFee = u"结算@工程取费.";
    if (name.StartsWith(kFee))
        return GetFee(name.View().substr(kFee.size()), false);
    if (name.StartsWith(kSettlementFee))
        return GetFee(name.View().substr(kSettlementFee.size()), true);
    if (name == KeyOf(W::Quantity) && phase == bpPhaseTypeEnum::Tender)
        return GetContractQuantity();
    return GetDouble(name);
}

double EstimateRow::GetFee(std::u16string_view, bool) const { return 0; }

void EstimateRow::AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const
{
    if (field.key == KeyOf(W::Formula) || field.key == KeyOf(W::Quantity)) {
        // The same formula again keeps the lines that it was summed from.
        AddFormulaChanges(text, text == formula_ ? GetMultiFormula() : CString(), changes);
    } else if (field.key == KeyOf(W::MultiFormula)) {
        // Lines that cannot be read would sum to no formula at all.
        const std::optional<std::vector<FormulaLine>> lines = ParseMultiFormula(text);
        if (!lines)
            throw trelvo::Exception(u"多行计算式已损坏，无法读取，计算式保持不变。");
        AddFormulaChanges(SumOfFormulaLines(*lines), text, changes);
    } else if (field.key == KeyOf(W::FeeTableName)) {
        const IBillProject* project = GetProject();
        const IReckonTable* named = project ? project->GetReckonManager().FindTableByName(text) : nullptr;
        // The row stores the table's key, so a name is turned into it. A text that matches no
        // table name is passed on as it is.
        IBillNode::AddChanges(field, named ? named->GetKey() : text, changes);
    } else {
        IBillNode::AddChanges(field, text, changes);
    }
}

void EstimateRow::AddFormulaChanges(const CString& formula, const CString& multiFormula,
                                    std::vector<FieldChange>& changes) const
{
    // Changes are only appended, not applied, so the members still hold the old state in the tests
    // below.
    changes.emplace_back(FindField(W::Formula), formula);
    if (multiFormula != GetMultiFormula())
        changes.emplace_back(FindField(W::MultiFormula), multiFormula);
    // The first change to a row taken over from the contract saves the old formula: 100 to 120
    // keeps 100, and 120 to 130 finds it kept and leaves it. An empty old formula is saved as 0,
    // because GetContractFormula takes an empty property for none and would then return the new
    // formula.
    if (formula != formula_ && IsFromEarlierPhase() && !IsAdded() && GetProperty(kContractFormula).IsEmpty())
        changes.emplace_back(FindField(W::ContractFormula), formula_.IsEmpty() ? CString(u"0") : formula_);
}

void PricedRow::Describe(SchemaBuilder& schema, EnumTexts kinds)
{
    EstimateRow::Describe(schema);
    // Without a list of kinds the field can still be read, but it is neither stored nor chosen.
    if (!kinds.empty())
        schema.Stored<&PricedRow::kind_>(W::Kind, "kind").Among(kinds);
    else
        schema.Computed<&PricedRow::kind_>(W::Kind);
    schema.Stored<&PricedRow::spec_>(W::Spec, "spec");
    schema.Stored<&PricedRow::feeType_>(W::FeeType, "feeType");
}

void PricedRow::DescribePrices(SchemaBuilder& schema)
{
    using Self = PricedRow;
    schema.Stored<&Self::budgetPrice_>(W::BudgetPrice, "budgetPrice");
    schema.Stored<&Self::marketPrice_>(W::MarketPrice, "marketPrice");
    schema.Stored<&Self::budgetPriceWithTax_>(W::BudgetPriceWithTax, "budgetPriceWithTax");
    schema.Stored<&Self::marketPriceWithTax_>(W::MarketPriceWithTax, "marketPriceWithTax");
    schema.Stored<&Self::goods_, &GoodsFigures::settlementPrice>(W::SettlementPrice, "settlementPrice");
    schema.Stored<&Self::goods_, &GoodsFigures::settlementPriceWithTax>(W::SettlementPriceWithTax,
                                                                        "settlementPriceWithTax");
    schema.Stored<&Self::priceLink_>(W::PriceLink, "priceLink");
    schema.Stored<&Self::provisional_>(W::Provisional, "provisional");
    schema.Stored<&Self::supplier_>(W::Supplier, "supplier");
    // The price shown is the market price with tax, yet an edit goes to the budget price with tax.
    schema.Computed<&Self::marketPriceWithTax_>(W::PriceWithTax).EditedAs(W::BudgetPriceWithTax);
}

// Includes the price fields, and DescribeMaterial and DescribeEquipment include this in turn. A
// schema therefore takes just one of these functions; two would register the same fields twice.
void PricedRow::DescribeGoods(SchemaBuilder& schema)
{
    DescribePrices(schema);
    schema.Stored<&PricedRow::supervised_>(W::Supervised, "supervised");
    schema.Stored<&PricedRow::goods_, &GoodsFigures::unitWeight>(W::UnitWeight, "unitWeight");
    schema.Rare(W::TransportType, kTransportType);
}

void PricedRow::DescribeMaterial(SchemaBuilder& schema)
{
    DescribeGoods(schema);
    schema.Stored<&PricedRow::goods_, &GoodsFigures::lossRate>(W::LossRate, "lossRate");
    schema.Computed<&PricedRow::GetLossQuantity>(W::LossQuantity);
}

void PricedRow::DescribeEquipment(SchemaBuilder& schema)
{
    DescribeGoods(schema);
    schema.Stored<&PricedRow::equipType_>(W::EquipType, "equipType");
    schema.Stored<&PricedRow::goods_, &GoodsFigures::freightRate>(W::FreightRate, "freightRate");
    schema.Computed<&PricedRow::GetFreight>(W::Freight);
}

bool PricedRow::TakesFees() const
{
    // Most rows have no fee type.
    const CString& type = GetFeeType();
    // A prefix is enough, so a type that goes on after 不取费 or 不计取 takes no fees either. An empty
    // type takes them and skips both comparisons.
    return type.IsEmpty() || (!type.StartsWith(u"不取费") && !type.StartsWith(u"不计取"));
}

const CString& PricedRow::GetTransportType() const { return GetProperty(kTransportType); }

} // namespace VrQdProjectLib
