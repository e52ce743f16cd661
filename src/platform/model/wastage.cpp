/*
 * Describes consumption records to the schema layer and answers the questions that depend on their
 * place in the tree or on their child lists. Each concrete record type builds one static schema on
 * first use, starting from the shared Describe of its base, so a field added there reaches every
 * type derived from it. Calculated prices and costs are kept beside the stored inputs, and
 * IsComputed decides per record which fields are results at the moment. That answer changes as
 * sub-records or priced resource lines come and go. NewWastNode picks the concrete type for a
 * resource kind.
 */
#include "platform/model/wastage.h"

#include "platform/model/calculation/quantities.h"
#include "platform/model/project.h"
#include "platform/model/schema.h"

#include <algorithm>

namespace VrQdProjectLib {

using W = WastageEditEnum;

namespace {

// Describe registers the property under this name and GetMarks reads it back by the same name, so
// the two must share it.
constexpr std::u16string_view kMarks = u"marks";

EnumText Choice(bpResTypeEnum kind) { return {kind, KeyOf(kind)}; }

// Fields are matched by the key text of the enum value, not by the identity of the Field object.
bool IsAnyOf(const Field& field, std::initializer_list<W> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](W key) { return field.key == KeyOf(key); });
}

} // namespace

// Looks at the owner's dynamic type, from the most specific case to the most general. A list
// without an owner fails both casts and ends as None.
WastageOwner IWastageManager::GetOwnerType() const
{
    const IBillNode* owner = GetOwner();
    if (const auto* record = dynamic_cast<const IWastNode*>(owner)) {
        if (IsRationKind(record->GetResType()))
            return WastageOwner::Ration;
        // Every record that is neither a quota nor equipment reports Material, whatever its own
        // kind.
        return record->GetResType() == bpResTypeEnum::Equipment ? WastageOwner::Equipment : WastageOwner::Material;
    }
    if (dynamic_cast<const IItemBillNode*>(owner))
        return WastageOwner::Bill;
    // An owner that is neither a record nor a bill is taken for a layer without a further check.
    return owner ? WastageOwner::ItemLayer : WastageOwner::None;
}

const NodeSchema& IWastageManager::GetSchema() const { return ListSchema<IWastageManager>("Wastages"); }

IWastNode::IWastNode(bpResTypeEnum kind) : PricedRow(kind) {}

void IWastNode::Describe(SchemaBuilder& schema, EnumTexts kinds)
{
    PricedRow::Describe(schema, kinds);
    schema.Stored<&IWastNode::category_>(W::Category, "category");
    schema.Rare(W::Marks, kMarks);
    // Price and UnitPrice both show unitPrice_, but an edit of Price is passed on as an edit of
    // MarketPrice, since the total itself is a result.
    schema.Computed<&IWastNode::unitPrice_>(W::Price).EditedAs(W::MarketPrice);
    schema.Computed<&IWastNode::unitPrice_>(W::UnitPrice);
    schema.RarePart<&IWastNode::subRecords_>("Wastages");
}

// The cast is unchecked: a record must be held by no other kind of list than IWastageManager.
IWastageManager* IWastNode::GetOwnerManager() const { return static_cast<IWastageManager*>(GetList()); }
IWastNode* IWastNode::GetParentRecord() const { return dynamic_cast<IWastNode*>(GetParent()); }
IItemBillNode* IWastNode::GetBill() const { return FindEnclosing<IItemBillNode>(); }
IItemLayerNode* IWastNode::GetItemLayer() const { return FindEnclosing<IItemLayerNode>(); }
const CString& IWastNode::GetMarks() const { return GetProperty(kMarks); }

// A record outside any bill is never locked here, as there is no bill to ask.
bool IWastNode::IsLocked() const
{
    const IItemBillNode* bill = GetBill();
    return bill && bill->IsLocked();
}

// A quota with sub-records is not composite, so its sub-records do not turn its price fields into
// computed ones.
bool IWastNode::IsComposite() const { return !subRecords_.IsEmpty() && !IsRationKind(GetResType()); }

// Once a record is composite, its prices and its loss and freight rates join the computed fields.
// Removing the last sub-record takes them out again.
bool IWastNode::IsComputed(const Field& field) const
{
    return IBillNode::IsComputed(field) ||
           (IsComposite() &&
            IsAnyOf(field, {W::BudgetPrice, W::MarketPrice, W::BudgetPriceWithTax, W::MarketPriceWithTax,
                            W::SettlementPrice, W::SettlementPriceWithTax, W::LossRate, W::FreightRate}));
}

void IWastNode::AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const
{
    // The mirrored market price is stored as it stands: no rule of this row's applies to it.
    // NOLINTBEGIN(bugprone-parent-virtual-call)
    EstimateRow::AddChanges(field, text, changes);
    // The comparison sees the values before the edit, as changes are only collected here. With
    // budget and market both 10, a budget of 12 makes the market 12 too; with a market of 11, it
    // stays 11.
    if (IsAnyOf(field, {W::BudgetPrice}) && GetMarketPrice() == GetBudgetPrice())
        IBillNode::AddChanges(*FindField(W::MarketPrice), text, changes);
    // Either of the two with-tax fields triggers this, and the same text goes to the market price
    // with tax.
    if (IsAnyOf(field, {W::BudgetPriceWithTax, W::PriceWithTax}) && GetMarketPriceWithTax() == GetBudgetPriceWithTax())
        IBillNode::AddChanges(*FindField(W::MarketPriceWithTax), text, changes);
    // NOLINTEND(bugprone-parent-virtual-call)
}

void IWastNode::Enumerate(std::vector<IBillNode*>& nodes) const
{
    // Find may give null for a record without sub-records, and then nothing is added. A quota
    // inherits this, so its resources and adjustments are not listed here.
    if (const IWastageManager* records = subRecords_.Find())
        records->Enumerate(nodes);
}

IWastRatNode::IWastRatNode(bpResTypeEnum kind) : IWastNode(kind) { Adopt(resources_); }

// The factors multiply: a quota coefficient of 1.1 and a labour coefficient of 1.2 give 1.32 for
// labour.
double IWastRatNode::GetCoefficientOf(bpResTypeEnum kind) const
{
    return rationCoefficient_ * ResourceFactors{labourCoefficient_, materialCoefficient_, machineCoefficient_}.Of(kind);
}

double IWastRatNode::GetBasePrice() const { return RoundMoney(labourCost_ + materialCost_ + machineCost_); }

// Lines are compared by the cost kind they count towards, not by their own type. Unpriced lines do
// not count, so a quota holding nothing else still uses its entered costs.
bool IWastRatNode::HasPricedLine(bpResTypeEnum kind) const
{
    for (const IWastRatRcjRecord* line : resources_) {
        if (!line->IsUnpriced() && CostKindOf(line->GetResType()) == kind)
            return true;
    }
    return false;
}

// An entered cost and priced lines of the same kind exclude each other, which keeps the kind from
// being counted twice.
double IWastRatNode::GetEnteredCost(bpResTypeEnum kind) const
{
    return HasPricedLine(kind) ? 0 : ResourceFactors{enteredLabour_, enteredMaterial_, enteredMachine_}.Of(kind);
}

// With 80 entered for labour and one priced labour line of 0.5 at 120, the result is 60, not 140;
// without that line it is 80. Rounding comes once, after the sum, so the lines' own fractions are
// not lost one by one.
double IWastRatNode::GetUnadjustedCost(bpResTypeEnum kind) const
{
    double cost = GetEnteredCost(kind);
    for (const IWastRatRcjRecord* line : resources_) {
        if (!line->IsUnpriced() && CostKindOf(line->GetResType()) == kind)
            cost += line->GetBaseConsumption() * line->GetBudgetPrice();
    }
    return RoundMoney(cost);
}

bool IWastRatNode::IsComputed(const Field& field) const
{
    // These conditions must agree with GetEnteredCost: a cost is computed exactly when its entered
    // value is ignored.
    return IWastNode::IsComputed(field) || (IsAnyOf(field, {W::LabourCost}) && HasPricedLine(bpResTypeEnum::Labour)) ||
           (IsAnyOf(field, {W::MaterialCost}) && HasPricedLine(bpResTypeEnum::Material)) ||
           (IsAnyOf(field, {W::MachineCost}) && HasPricedLine(bpResTypeEnum::Machine));
}

const NodeSchema& IWastRatNode::GetSchema() const
{
    using Self = IWastRatNode;
    // Static, so that the lambda below can use it without a capture.
    static const EnumText kKinds[] = {Choice(bpResTypeEnum::Ration), Choice(bpResTypeEnum::CombinedRation)};
    static const NodeSchema kSchema("Ration", &CreateNode<Self>, [](SchemaBuilder& schema) {
        Describe(schema, kKinds);
        schema.Stored<&Self::rationCoefficient_>(W::RationCoefficient, "rationCoefficient");
        schema.Stored<&Self::labourCoefficient_>(W::LabourCoefficient, "labourCoefficient");
        schema.Stored<&Self::materialCoefficient_>(W::MaterialCoefficient, "materialCoefficient");
        schema.Stored<&Self::machineCoefficient_>(W::MachineCoefficient, "machineCoefficient");
        // The entered cost is what is stored, while the calculated one is what is shown. The
        // entered value therefore survives while priced lines override it, and counts again when
        // they are gone.
        schema.Stored<&Self::enteredLabour_>(W::LabourCost, "labourCost").ShownAs<&Self::labourCost_>();
        schema.Stored<&Self::enteredMaterial_>(W::MaterialCost, "materialCost").ShownAs<&Self::materialCost_>();
        schema.Stored<&Self::enteredMachine_>(W::MachineCost, "machineCost").ShownAs<&Self::machineCost_>();
        schema.Computed<&Self::GetBasePrice>(W::BasePrice);
        schema.Stored<&Self::concreteUse_>(W::Concrete, "concrete");
        schema.Stored<&Self::concreteWork_>(W::ConcreteWork, "concreteWork");
        schema.Stored<&Self::scaffolding_>(W::Scaffolding, "scaffolding");
        schema.Stored<&Self::pumped_>(W::Pumped, "pumped");
        schema.Stored<&Self::mixedOnSite_>(W::MixedOnSite, "mixedOnSite");
        schema.Stored<&Self::fairFaced_>(W::FairFaced, "fairFaced");
        schema.Part<&Self::GetResources>("Resources");
        schema.RarePart<&Self::adjustments_>("Adjustments");
    });
    return kSchema;
}

void IWastGoodsNode::Describe(SchemaBuilder& schema)
{
    IWastNode::Describe(schema);
    schema.Stored<&IWastGoodsNode::weight_>(W::Weight, "weight");
    schema.Rare(W::LineWeight, Property::kLineWeight);
    schema.Rare(W::MakeLength, Property::kMakeLength);
    schema.Rare(W::SectionArea, Property::kSectionArea);
    schema.Rare(W::OuterRadius, Property::kOuterRadius);
    schema.Rare(W::PieceWeight, Property::kPieceWeight);
}

const NodeSchema& IWastMatNode::GetSchema() const
{
    static const NodeSchema kSchema("Material", &CreateNode<IWastMatNode>, [](SchemaBuilder& schema) {
        Describe(schema);
        DescribeMaterial(schema);
        schema.Rare(W::ConcreteType, u"concretetype");
    });
    return kSchema;
}

void IWastEquipNode::Describe(SchemaBuilder& schema)
{
    IWastGoodsNode::Describe(schema);
    DescribeEquipment(schema);
    schema.Stored<&IWastEquipNode::lineMaterial_>(W::LineMaterial, "lineMaterial");
}

const NodeSchema& IWastEquipNode::GetSchema() const
{
    static const NodeSchema kSchema("Equipment", &CreateNode<IWastEquipNode>, &Describe);
    return kSchema;
}

// Shares the equipment's Describe, so a part has the same fields and differs in its schema name
// and the type created.
const NodeSchema& IWastPartNode::GetSchema() const
{
    static const NodeSchema kSchema("Part", &CreateNode<IWastPartNode>, &Describe);
    return kSchema;
}

const NodeSchema& IWastRcjNode::GetSchema() const
{
    using enum bpResTypeEnum;
    static const EnumText kKinds[] = {Choice(Labour), Choice(Material), Choice(Machine)};
    static const NodeSchema kSchema("DirectResource", &CreateNode<IWastRcjNode>, [](SchemaBuilder& schema) {
        Describe(schema, kKinds);
        DescribePrices(schema);
        DescribeResourceCosts(schema);
    });
    return kSchema;
}

const NodeSchema& IWastYiBiXingNode::GetSchema() const
{
    static const NodeSchema kSchema("LumpSum", &CreateNode<IWastYiBiXingNode>, [](SchemaBuilder& schema) {
        Describe(schema);
        DescribePrices(schema);
    });
    return kSchema;
}

const NodeSchema& IWastAnnotateNode::GetSchema() const
{
    static const NodeSchema kSchema("Annotation", &CreateNode<IWastAnnotateNode>,
                                    [](SchemaBuilder& schema) { Describe(schema); });
    return kSchema;
}

// A null project is allowed: equipment then becomes an IWastEquipNode and the phase is left unset.
std::unique_ptr<IWastNode> NewWastNode(bpResTypeEnum kind, const IBillProject* project)
{
    using enum bpResTypeEnum;
    std::unique_ptr<IWastNode> record;
    switch (kind) {
    case Ration:
    case CombinedRation: record = std::make_unique<IWastRatNode>(kind); break;
    case MainMaterial: record = std::make_unique<IWastMatNode>(); break;
    case Labour:
    case Material:
    case Machine: record = std::make_unique<IWastRcjNode>(kind); break;
    case Equipment:
        record = project && project->GetOption().KeepsParts() ? std::make_unique<IWastPartNode>()
                                                              : std::make_unique<IWastEquipNode>();
        break;
    case LumpSum: record = std::make_unique<IWastYiBiXingNode>(); break;
    case Annotation: record = std::make_unique<IWastAnnotateNode>(); break;
    // Returns before the phase is set, so the record is not null below. Callers must check the
    // result for kinds not listed above.
    default: return nullptr;
    }
    if (project)
        record->Set(W::Phase, project->GetPhase());
    return record;
}

} // namespace VrQdProjectLib
