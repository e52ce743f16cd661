/*
 * Describes labour, material and machine records to the schema system and works out their
 * quantities, prices and adjustments. Quantities flow downwards: a quota's quantity gives that of
 * its resource line, which in turn gives that of the line's split records. Prices flow upwards, as
 * a line priced by its split sums the given prices of those records. Ticked adjustments yield
 * either factors for a whole kind of resource or a new consumption for named codes.
 */
#include "platform/model/resources.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/schema.h"
#include "platform/model/wastage.h"

#include <algorithm>

namespace VrQdProjectLib {

using namespace trelvo::commkit;
using R = WastRcjEnum;

namespace {

// Describe registers the property under this name and GetSpec reads it by the same one, so the two
// must agree.
constexpr std::u16string_view kSpec = u"spec";

// These are the four prices that a line priced by its split derives instead of taking from the
// user.
bool IsPriceField(const Field& field)
{
    return field.key == KeyOf(R::BudgetPrice) || field.key == KeyOf(R::MarketPrice) ||
           field.key == KeyOf(R::BudgetPriceWithTax) || field.key == KeyOf(R::MarketPriceWithTax);
}

// The computed total casts the node to Line without a check, so a schema must pass its own class
// here. The total uses the quantity as GetQuantity has already rounded it, and is then rounded as
// money.
template <class Line>
void DescribeQuantity(SchemaBuilder& schema)
{
    schema.Rare(R::PreviousPrice, u"previousprice");
    schema.Rare(R::PreviousPriceWithTax, u"previouspricewithtax");
    schema.Computed<&Line::GetQuantity>(R::Quantity);
    schema.Computed(R::Total, FieldType::Number, [](const IBillNode& node) -> FieldValue {
        const auto& line = static_cast<const Line&>(node);
        return RoundMoney(line.GetQuantity() * MarketOrBudget(line.GetMarketPrice(), line.GetBudgetPrice()));
    });
}

std::optional<double> EvaluateCoefficient(const CString& text, double quantity)
{
    // A per cent sign becomes a multiplication, so "95%" is calculated as "95*0.01" and gives
    // 0.95.
    const std::optional<double> value = Evaluate(text.Replaced(u"%", u"*0.01"), {.quantity = quantity, .strict = true});
    // A blank text means that no coefficient was given, whatever the evaluation made of it.
    return text.Trimmed().IsEmpty() ? std::nullopt : value;
}

// Falls back to the neutral 1 for a text that is blank, cannot be calculated, gives 0 or names the
// quantity, which has no meaning for a factor over a whole kind.
double CoefficientOf(const CString& text)
{
    const double value = text.Contains(kQuantityVariable) ? 0 : EvaluateCoefficient(text, 0).value_or(0);
    return value == 0 ? 1 : value;
}

// Accepts Chinese and Western separators and blanks around a code, as in "101， 102、103". Codes are
// compared whole, so "10" does not match "101".
bool NamesCode(const CString& codes, const CString& code)
{
    const std::vector<CString> list = codes.Replaced(u"，", u",").Replaced(u"、", u",").Split(u',');
    return std::any_of(list.begin(), list.end(), [&](const CString& named) { return named.Trimmed() == code; });
}

} // namespace

const CString& ResourceRecord::GetSpec() const { return GetProperty(kSpec); }

void ResourceRecord::Describe(SchemaBuilder& schema)
{
    using Self = ResourceRecord;
    schema.Stored<&Self::kind_>(R::Kind, "kind");
    schema.Stored<&Self::code_>(R::Code, "code");
    schema.Stored<&Self::name_>(R::Name, "mc").Alias(WastageEditEnum::Name, R::Name);
    schema.Stored<&Self::unit_>(R::Unit, "unit");
    schema.Rare(R::Spec, kSpec);
    schema.Stored<&Self::consumption_>(R::Consumption, "consumption");
    // The four prices are stored as given but shown through their getters, so the shown price can
    // differ from the stored one.
    schema.Stored<&Self::budgetPrice_>(R::BudgetPrice, "budgetPrice").ShownAs<&Self::GetBudgetPrice>();
    schema.Stored<&Self::marketPrice_>(R::MarketPrice, "marketPrice").ShownAs<&Self::GetMarketPrice>();
    schema.Stored<&Self::budgetPriceWithTax_>(R::BudgetPriceWithTax, "budgetPriceWithTax")
        .ShownAs<&Self::GetBudgetPriceWithTax>();
    schema.Stored<&Self::marketPriceWithTax_>(R::MarketPriceWithTax, "marketPriceWithTax")
        .ShownAs<&Self::GetMarketPriceWithTax>();
    schema.Stored<&Self::priceLink_>(R::PriceLink, "priceLink");
    schema.Stored<&Self::provisional_>(R::Provisional, "provisional");
    schema.Stored<&Self::supplier_>(R::Supplier, "supplier");
    schema.Computed<&Self::GetConsumption>(R::AdjustedConsumption);
}

// The cast is unchecked: a split record may have no parent other than a resource line. A null
// parent stays null.
IWastRatRcjRecord* IWastDisRecord::GetParentRecord() const { return static_cast<IWastRatRcjRecord*>(GetParent()); }

double IWastDisRecord::GetQuantity() const
{
    const IWastRatRcjRecord* line = GetParentRecord();
    // Starts from the line's rounded quantity and rounds again, so a change in the line's rounding
    // carries over to its splits.
    return line ? RoundConsumption(line->GetQuantity() * GetConsumption()) : 0;
}

const NodeSchema& IWastDisRecord::GetSchema() const
{
    static const NodeSchema kSchema("SplitResource", &CreateNode<IWastDisRecord>, [](SchemaBuilder& schema) {
        Describe(schema);
        DescribeQuantity<IWastDisRecord>(schema);
    });
    return kSchema;
}

IWastRatRcjRecord::IWastRatRcjRecord() = default;

IWastRatNode* IWastRatRcjRecord::GetRation() const { return static_cast<IWastRatNode*>(GetParent()); }

double IWastRatRcjRecord::GetQuantity() const
{
    const IWastRatNode* ration = GetRation();
    // Uses the adjusted consumption: 0.5 per unit, a quota quantity of 10 and a coefficient of 1.2
    // give 6. A line outside a quota has the quantity 0.
    return ration
               ? RoundConsumption(adjustedConsumption_ * ration->GetQuantity() * ration->GetCoefficientOf(GetResType()))
               : 0;
}

// The argument is a pointer to one of the price members, so one body serves all the prices.
double IWastRatRcjRecord::PriceOf(Price price) const
{
    if (!IsPricedBySplit())
        return this->*price;
    double sum = 0;
    // Splits of 0.4 at 300 and 0.8 at 50 give 120 + 40 = 160. Rounding is left to the sum, so
    // errors of the single products do not add up.
    for (const IWastDisRecord* split : GetSplitRecords())
        sum += split->GetBaseConsumption() * split->GetGivenPrice(price);
    return RoundMoney(sum);
}

double ResourceRecord::GetGivenPrice(Price price) const
{
    // Zero counts as not given. The budget price is the last resort, so it is returned even when
    // it is 0.
    if (this->*price != 0 || price == &ResourceRecord::budgetPrice_)
        return this->*price;
    // A missing market price with tax first tries the budget price with tax. With a budget price
    // of 10, 11.3 with tax and no market prices, it gives 11.3, while the plain market price gives
    // 10.
    const bool withTax = price == &ResourceRecord::marketPriceWithTax_ && budgetPriceWithTax_ != 0;
    return withTax ? budgetPriceWithTax_ : budgetPrice_;
}

bool IWastRatRcjRecord::IsComputed(const Field& field) const
{
    // Depends on the state of the line: the same price field is computed while the split sets the
    // price and is otherwise left to the base class.
    return IBillNode::IsComputed(field) || (IsPricedBySplit() && IsPriceField(field));
}

const NodeSchema& IWastRatRcjRecord::GetSchema() const
{
    using Self = IWastRatRcjRecord;
    static const NodeSchema kSchema("Resource", &CreateNode<Self>, [](SchemaBuilder& schema) {
        Describe(schema);
        DescribeQuantity<Self>(schema);
        schema.Stored<&Self::commercialConcrete_>(R::CommercialConcrete, "commercialConcrete");
        schema.Stored<&Self::unpriced_>(R::Unpriced, "unpriced");
        schema.RarePart<&Self::splitRecords_>("SplitResources");
    });
    return kSchema;
}

const NodeSchema& IRatAdjustXsItem::GetSchema() const
{
    using Self = IRatAdjustXsItem;
    static const NodeSchema kSchema("Adjustment", &CreateNode<Self>, [](SchemaBuilder& schema) {
        using enum RatAdjustXsEnum;
        schema.Stored<&Self::ticked_>(Ticked, "ticked");
        schema.Stored<&Self::condition_>(Condition, "condition");
        schema.Stored<&Self::type_>(Type, "type");
        schema.Stored<&Self::labour_>(Labour, "labour");
        schema.Stored<&Self::material_>(Material, "material");
        schema.Stored<&Self::machine_>(Machine, "machine");
        schema.Stored<&Self::consumption_>(Consumption, "consumption");
        schema.Stored<&Self::resourceCodes_>(ResourceCodes, "resourceCodes");
    });
    return kSchema;
}

double ResourceFactors::Of(bpResTypeEnum kind) const
{
    // Every kind other than labour and machine takes the material factor.
    return kind == bpResTypeEnum::Labour ? labour : kind == bpResTypeEnum::Machine ? machine : material;
}

ResourceFactors IRatAdjustXsList::GetCombinedFactors() const
{
    ResourceFactors factors;
    // The order of the list matters, as each ticked item works on the result so far. From a factor
    // of 1, adding 1.2 and then multiplying by 1.1 gives 1.32, but the other way round gives 1.3.
    for (const IRatAdjustXsItem* item : *this) {
        if (!item->IsTicked())
            continue;
        const CString type = item->GetType().Trimmed();
        const auto combine = [&](double& factor, const CString& text) {
            // An added coefficient contributes its distance from 1, so 1.2 adds 0.2 and a blank
            // one adds nothing. Items of another type change no factor here.
            if (type == kAddingAdjustment)
                factor += CoefficientOf(text) - 1;
            else if (type == kMultiplyingAdjustment)
                factor *= CoefficientOf(text);
        };
        combine(factors.labour, item->GetLabour());
        combine(factors.material, item->GetMaterial());
        combine(factors.machine, item->GetMachine());
    }
    return factors;
}

// Matching items apply one after another, each to the consumption that the one before it left. If
// none matches, the consumption comes back unchanged.
double IRatAdjustXsList::AdjustResource(const CString& code, double consumption) const
{
    for (const IRatAdjustXsItem* item : *this) {
        if (!item->IsTicked() || item->GetType().Trimmed() != kResourceAdjustment ||
            !NamesCode(item->GetResourceCodes(), code))
            continue;
        // A text that names the quantity gives the new consumption itself, any other is a factor:
        // from 2, "数量+0.5" gives 2.5 and "95%" gives 1.9. Unlike in CoefficientOf, a calculated 0
        // counts and brings the consumption to 0. A blank or invalid text skips the item.
        if (const std::optional<double> value = EvaluateCoefficient(item->GetConsumption(), consumption))
            consumption = item->GetConsumption().Contains(kQuantityVariable) ? *value : consumption * *value;
    }
    return consumption;
}

const NodeSchema& IAnalysisRcjNode::GetSchema() const
{
    static const NodeSchema kSchema("AnalysisResource", &CreateNode<IAnalysisRcjNode>, [](SchemaBuilder& schema) {
        // DescribeQuantity is not called here, so this description adds no computed quantity or
        // total.
        Describe(schema);
        schema.Stored<&IAnalysisRcjNode::excluded_>(AnalysisRcjEnum::Excluded, "excluded");
        schema.Rare(AnalysisRcjEnum::TransportType, u"transporttype");
    });
    return kSchema;
}

const NodeSchema& IAnalysisRcjDisNode::GetSchema() const
{
    // Adds no fields of its own, so the shared description is passed directly.
    static const NodeSchema kSchema("AnalysisSplitResource", &CreateNode<IAnalysisRcjDisNode>, &Describe);
    return kSchema;
}

const NodeSchema& ISharePriceRecord::GetSchema() const
{
    static const NodeSchema kSchema("SharePrice", &CreateNode<ISharePriceRecord>, [](SchemaBuilder& schema) {
        Describe(schema);
        schema.Stored<&ISharePriceRecord::category_>(R::Category, "category");
    });
    return kSchema;
}

const NodeSchema& IWastDisList::GetSchema() const { return ListSchema<IWastDisList>("SplitResources"); }
const NodeSchema& IWastRatRcjList::GetSchema() const { return ListSchema<IWastRatRcjList>("Resources"); }
const NodeSchema& IRatAdjustXsList::GetSchema() const { return ListSchema<IRatAdjustXsList>("Adjustments"); }
const NodeSchema& IAnalysisRcjList::GetSchema() const { return ListSchema<IAnalysisRcjList>("AnalysisResources"); }
const NodeSchema& IAnalysisRcjDisList::GetSchema() const
{
    return ListSchema<IAnalysisRcjDisList>("AnalysisSplitResources");
}
const NodeSchema& ISharePriceList::GetSchema() const { return ListSchema<ISharePriceList>("SharePrices"); }

} // namespace VrQdProjectLib
