/*
 * Holds the editing rules for purchased records and turns a typed text into a list of field
 * changes. MayEditPurchaseField judges a cell, AcceptsPurchaseText a text, and PurchaseChangesFor
 * works out which other fields must change along with the typed one. The record is only read;
 * applying the changes is left to the caller.
 */
#include "attribute_views/purchase_cells.h"

#include "frame/input_checks.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"
#include "platform/os/desktop.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace trelvo::commkit;
using bill::toolkit::CPrjInfoToolkit::ConvertByJlUnit;

namespace {

using enum JgMatAndYgEquipEnum;

bool IsAmong(JgMatAndYgEquipEnum field, std::initializer_list<JgMatAndYgEquipEnum> fields)
{
    return std::ranges::find(fields, field) != fields.end();
}

bool MayEditConsumableField(const PurchasedRecord& record, const CString& key)
{
    const JgMatAndYgEquipEnum field = TextToJgMatAndYgEquipEnum(key);
    // For a consumable these two fields depend on the project and not on the record.
    if (IsAmong(field, {Supplier, Provisional}))
        return IsStationOrPlant(record.GetProject()->GetOption().GetSpeciality());
    return key != KeyOf(WastageEditEnum::FeeType) && !IsAmong(field, {Spec, LossRate, UnitWeight});
}

// Pairs the prices in both directions, with tax and without tax kept apart. None means that the
// field has no partner.
JgMatAndYgEquipEnum LinkedPriceOf(JgMatAndYgEquipEnum field)
{
    switch (field) {
    case BudgetPrice: return MarketPrice;
    case MarketPrice: return BudgetPrice;
    case BudgetPriceWithTax: return MarketPriceWithTax;
    case MarketPriceWithTax: return BudgetPriceWithTax;
    default: return None;
    }
}

ModifyDataValues FormulaChanges(const PurchasedRecord& record, CString formula)
{
    // Checked as typed, before ConvertByJlUnit works on it. The empty list tells the caller that
    // there is nothing to change.
    if (const CString refusal = CheckNumericFormula(formula); !refusal.IsEmpty()) {
        os::ShowMessageBox(refusal, kFormulaErrorCaption);
        return {};
    }
    ConvertByJlUnit(&record, formula);
    return {{KeyOf(Formula), formula}};
}

ModifyDataValues QuantityChanges(const PurchasedRecord& record, const CString& quantity)
{
    // A quantity equal to the present one leaves the formula alone: with 12.5 stored, "12.50"
    // changes only the quantity field. Any other number also rewrites the formula, so that the two
    // still agree.
    if (DataConvert::FloatEqual(CStringToolkit::StrToDouble(quantity), record.GetQuantity()))
        return {{KeyOf(Quantity), quantity}};
    CString formula = record.GetFormula();
    ConvertByJlUnit(&record, formula, true, quantity);
    return {{KeyOf(Formula), formula}, {KeyOf(Quantity), quantity}};
}

} // namespace

bool MayEditPurchaseField(const PurchasedRecord& record, const CString& key)
{
    const JgMatAndYgEquipEnum field = TextToJgMatAndYgEquipEnum(key);
    // The kinds are tried in turn, and the first match decides. The loss rate, for instance, is
    // closed for equipment and for consumables, but open for other materials.
    if (dynamic_cast<const IJgPartRecord*>(&record))
        return field != BudgetPrice;
    if (dynamic_cast<const IPurchaseEquipRecord*>(&record))
        return !IsAmong(field, {LossRate, UnitWeight, BudgetPrice, BudgetPriceWithTax});
    if (IsAmong(field, {FreightRate, Freight}))
        return false;
    return record.GetResType() != bpResTypeEnum::Material || MayEditConsumableField(record, key);
}

bool AcceptsPurchaseText(const CString& field, const CString& text)
{
    if (TextToJgMatAndYgEquipEnum(field) != Name || !text.IsEmpty())
        return true;
    os::ShowMessageBox(u"消耗量名称不能为空！", u"修改名称");
    return false;
}

ModifyDataValues PurchaseChangesFor(const PurchasedRecord& record, const CString& key, CString text)
{
    const JgMatAndYgEquipEnum field = TextToJgMatAndYgEquipEnum(key);
    // Linked prices take the same text: "35" typed as budget price also becomes the market price.
    // Without a link, or for a field that has no partner, the text goes on to the rules below.
    if (record.HasPriceLink() && LinkedPriceOf(field) != None)
        return {{key, text}, {KeyOf(LinkedPriceOf(field)), text}};
    if (field == Formula)
        return FormulaChanges(record, std::move(text));
    if (field == Quantity)
        return QuantityChanges(record, text);
    return {{key, text}};
}

bool IsStationOrPlant(bpBillSpeTypeEnum speciality)
{
    return speciality == bpBillSpeTypeEnum::Substation || speciality == bpBillSpeTypeEnum::PowerPlant ||
           speciality == bpBillSpeTypeEnum::Nuclear;
}
