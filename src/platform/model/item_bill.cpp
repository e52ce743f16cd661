/*
 * Implements the bill of quantities with its characteristics, work contents and fees. The schemas
 * at the end of each type map members to field keys and tags. Edits pass through AddChanges and
 * AddFormulaChanges, which do not alter the bill but collect changes, adding the pricing quantity
 * where an edit affects it. That quantity links locking, formula edits and held unit prices, and 0
 * means that none is kept.
 */
#include "platform/model/item_bill.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/item_layer.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/schema.h"

#include <algorithm>

namespace VrQdProjectLib {

using namespace bill::toolkit;
using W = WastageEditEnum;

namespace {

// The same names serve GetProperty and the Rare fields of the schema, so the getters read the
// property that the schema describes.
constexpr std::u16string_view kWorkText = u"gznr";
constexpr std::u16string_view kRuleText = u"qdgz";

} // namespace

// The names and amounts run in parallel: a name found at index 2 gives amounts[2]. The amounts
// must therefore be at least as many as the names. Without a list of names, or for an unknown
// name, the fee is 0, so a caller cannot tell a missing fee from one of nothing.
double FeeAmounts::Of(std::u16string_view name) const
{
    if (!names)
        return 0;
    const auto found = std::find(names->begin(), names->end(), name);
    return found == names->end() ? 0 : amounts[found - names->begin()];
}

// The cast is unchecked, so the parent has to be a bill; a null parent stays null.
IItemBillNode* BillDetailRecord::GetBill() const { return static_cast<IItemBillNode*>(GetParent()); }

void BillDetailRecord::Describe(SchemaBuilder& schema, const FieldKey& nameKey, std::string_view nameTag)
{
    TrackedNode::Describe(schema);
    // Contents use this key too, although it belongs to the characteristics: both enumerations
    // give Serial the text 序号.
    schema.Position(BillCharEnum::Serial);
    schema.Stored<&BillDetailRecord::name_>(nameKey, nameTag);
}

const NodeSchema& IBillCharRecord::GetSchema() const
{
    static const NodeSchema kSchema("Character", &CreateNode<IBillCharRecord>, [](SchemaBuilder& schema) {
        Describe(schema, BillCharEnum::Name, "tzmc");
        schema.Stored<&IBillCharRecord::value_>(BillCharEnum::Value, "tzvalue");
        schema.Rare(BillCharEnum::StatMark, u"statmark");
    });
    return kSchema;
}

const NodeSchema& IBillContRecord::GetSchema() const
{
    static const NodeSchema kSchema("Content", &CreateNode<IBillContRecord>, [](SchemaBuilder& schema) {
        Describe(schema, BillContentEnum::Name, "JobMatt");
        schema.Rare(BillContentEnum::Unit, u"unit");
        schema.Rare(BillContentEnum::Quantity, u"quantity");
    });
    return kSchema;
}

const NodeSchema& IBillCharTable::GetSchema() const { return ListSchema<IBillCharTable>("xmtz"); }
const NodeSchema& IBillContTable::GetSchema() const { return ListSchema<IBillContTable>("gcnr"); }
const NodeSchema& IItemBillManager::GetSchema() const { return ListSchema<IItemBillManager>("Bills"); }

IItemBillNode::IItemBillNode()
{
    // Only these two are adopted here; the contents are described as a RarePart in the schema.
    Adopt(wastages_);
    Adopt(characters_);
}

IItemLayerNode* IItemBillNode::GetItemLayer() const { return static_cast<IItemLayerNode*>(GetParent()); }
const CString& IItemBillNode::GetWorkText() const { return GetProperty(kWorkText); }
const CString& IItemBillNode::GetRuleText() const { return GetProperty(kRuleText); }

// Puts each characteristic on a line of its own as name, full-width colon and value. Those without
// a value are left out, so three characteristics with one empty value give two lines, and no line
// break follows the last.
CString IItemBillNode::GetCharactersText() const
{
    std::vector<CString> lines;
    for (const IBillCharRecord* character : characters_) {
        if (!character->GetValueText().IsEmpty())
            lines.push_back(character->GetName() + u"：" + character->GetValueText());
    }
    return CString::Join(lines, u"\n");
}

// A layer marked as demolition makes its bills demolition as well, and a bill cannot opt out with
// its own flag. The schema stores that flag but shows this result.
bool IItemBillNode::IsDemolition() const
{
    const IItemLayerNode* layer = GetItemLayer();
    return demolition_ || (layer && layer->IsDemolition());
}

// The price is held on a locked bill, throughout a project with fixed unit prices, or, in the
// phase tested last, on a bill from an earlier phase. AddFormulaChanges depends on this answer.
bool IItemBillNode::HoldsUnitPrice() const
{
    const IBillProject* project = GetProject();
    return locked_ || CPrjInfoToolkit::BillProjectIsFixZHDJ(project) ||
           (CPrjInfoToolkit::BillProjectIsQKJYsPhase(project) && IsFromEarlierPhase());
}

void IItemBillNode::AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const
{
    // The base class has to run first, because the next line takes the last change in the list to
    // be the one for this field.
    EstimateRow::AddChanges(field, text, changes);
    // Comparing with the stored value keeps an edit that leaves the lock as it was from clearing
    // the pricing quantity. Locking and unlocking both clear it.
    const bool lockChanges = field.key == KeyOf(W::Locked) && changes.back().value != GetStoredValue(field);
    if (lockChanges && pricingQuantity_ != 0)
        changes.emplace_back(FindField(W::PricingQuantity), 0.0);
}

void IItemBillNode::AddFormulaChanges(const CString& formula, const CString& multiFormula,
                                      std::vector<FieldChange>& changes) const
{
    EstimateRow::AddFormulaChanges(formula, multiFormula, changes);
    double pricedFor = 0;
    // Keeps the quantity that the held price was made for. With a quantity of 10 and nothing kept,
    // a first edit to 15 records 10; a second to 20 finds 10 and leaves it. The changes are not
    // yet applied, so the quantity calculated is that from before the edit. If the price is not
    // held, the value stays 0 and clears an old one.
    if (HoldsUnitPrice())
        pricedFor = pricingQuantity_ != 0 ? pricingQuantity_ : CalculateQuantity(*this);
    if (formula != GetFormula() && pricedFor != pricingQuantity_)
        changes.emplace_back(FindField(W::PricingQuantity), pricedFor);
}

double IItemBillNode::GetFee(std::u16string_view name, bool settlement) const
{
    // The contract's figures of a bill that a settlement has classified are whole amounts, not those of one unit.
    const bool whole = !settlement && kind_ != BillKind::Ordinary && GetPhase() != bpPhaseTypeEnum::FullScopeBudget;
    // With a unit fee of 2.5 and a contract quantity of 4, the whole amount is 10. In the other
    // cases the stored fee is returned as it is, without rounding.
    return whole ? RoundMoney(fees_.Of(name) * GetContractQuantity()) : fees_.Of(name);
}

// Passes on only what the consumption records enumerate; the bill itself, its characteristics and
// its contents are not added.
void IItemBillNode::Enumerate(std::vector<IBillNode*>& nodes) const { wastages_.Enumerate(nodes); }

bool IItemBillNode::WriteToXmdx(trelvo::access::IXmdxElementWriter& writer, bool withIdentity) const
{
    // The full code and the quantity are derived values, written ahead of the base class's output
    // only when identity is left out.
    if (!withIdentity) {
        writer.WriteText("dm", GetFullCode());
        writer.WriteText("amount", trelvo::commkit::DataConvert::Float2Text(GetQuantity()));
    }
    return IBillNode::WriteToXmdx(writer, withIdentity);
}

const NodeSchema& IItemBillNode::GetSchema() const
{
    using Self = IItemBillNode;
    static const NodeSchema kSchema("Bill", &CreateNode<Self>, [](SchemaBuilder& schema) {
        Describe(schema);
        DescribeResourceCosts(schema);
        schema.Stored<&Self::sequenceCode_>(W::SequenceCode, "sequenceCode").FeedsNoFigure();
        schema.Stored<&Self::lumpSumPrice_>(W::Price, "lumpSumPrice");
        schema.Stored<&Self::pricingQuantity_>(W::PricingQuantity, "pricingQuantity");
        schema.Stored<&Self::locked_>(W::Locked, "locked");
        // The bill's own flag is what gets stored, while the field shows the layer's as well.
        schema.Stored<&Self::demolition_>(W::Demolition, "demolition").ShownAs<&Self::IsDemolition>();
        schema.Stored<&Self::kind_>(W::SettlementKind, "settlementKind");
        schema.Stored<&Self::repriced_>(W::Repriced, "repriced");
        schema.Stored<&Self::repricedQuantity_>(W::RepricedQuantity, "repricedQuantity");
        schema.Rare(W::WorkText, kWorkText);
        schema.Rare(W::RuleText, kRuleText);
        schema.Computed<&Self::GetFullCode>(W::FullCode);
        schema.Computed<&Self::GetCharactersText>(W::Characters);
        schema.Computed<&Self::unitPrice_>(W::UnitPrice);
        // The kind is the same for every bill, so the function ignores the node and nothing is
        // stored.
        schema.Computed(W::Kind, FieldType::Text,
                        [](const IBillNode&) -> FieldValue { return bpResTypeEnumToText(bpResTypeEnum::Bill); });
        schema.Part<&Self::GetCharacters>("xmtz");
        schema.RarePart<&Self::contents_>("gcnr");
        schema.Part<&Self::GetWastages>("Wastages");
    });
    return kSchema;
}

} // namespace VrQdProjectLib
