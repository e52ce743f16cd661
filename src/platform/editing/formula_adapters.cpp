/*
 * Presents a row's quantity formula as a list of editable lines backed by an XML document that the
 * list owns. Reads and writes go straight to the line elements through a table that maps fields to
 * attributes. Inserting or removing a line changes the document first, then rebuilds the rows and
 * renumbers them, so pointers from GetRecord must be fetched again afterwards. Nothing here writes
 * the document back to the row.
 */
#include "platform/editing/formula_adapters.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/project_info.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/rows.h"

#include <algorithm>

using namespace FormulaField;
using namespace tabrin::listctrl;
using namespace trelvo::commkit;
using namespace VrQdProjectLib;

namespace {

constexpr int kValueDecimals = 3;

struct LineAttribute {
    const char16_t* field;
    const char16_t* name;
    std::u16string_view initial;
};

// New lines get their initial values from here too. A field without an entry reads as empty text,
// and writing it does nothing.
constexpr LineAttribute kAttributes[] = {
    {kNumber, u"xh", u""},   {kExpression, u"bds", u""}, {kValue, u"z", u"0"},
    {kDeducted, u"kj", kNo}, {kRemark, u"bz", u""},
};

const LineAttribute* AttributeOf(const CString& field)
{
    const auto found = std::ranges::find_if(kAttributes, [&](const LineAttribute& one) { return field == one.field; });
    return found == std::end(kAttributes) ? nullptr : found;
}

} // namespace

CString CBillFormulaListNodeAdapter::GetText(const CString& field) const
{
    const LineAttribute* attribute = AttributeOf(field);
    const CString text = attribute ? element_->GetAttrValue(attribute->name) : CString();
    if (field == kRemark && text.IsEmpty() && standsIn_)
        return kStandInRemark;
    // The deducted flag has two spellings: kYes or kNo in the document, and check box text in the
    // grid. SetText converts the other way, storing anything but kChecked as kNo.
    return field == kDeducted ? DataConvert::Bool2Text(text == kYes) : text;
}

void CBillFormulaListNodeAdapter::SetText(const CString& field, const CString& text)
{
    if (const LineAttribute* attribute = AttributeOf(field))
        element_->SetAttrValue(attribute->name, field != kDeducted ? text : CString(text == kChecked ? kYes : kNo));
}

void CBillFormulaListNodeAdapter::SetExpression(const CString& expression, double value)
{
    SetText(kExpression, expression);
    SetText(kValue, DataConvert::Float2Text(value, kValueDecimals));
}

CBillFormulaListNodeAdapters::CBillFormulaListNodeAdapters(const EstimateRow& row)
    : damaged_(!ParseMultiFormula(row.GetMultiFormula()))
{
    document_.SetXmlString(GetMultiFormulaOrPresent(row));
    document_.GetElementRoot()->SetElementName(u"GSLB");
    ReadRows();
}

CBillFormulaListNodeAdapter* CBillFormulaListNodeAdapters::GetRecord(int index) const
{
    return index >= 0 && index < GetCount() ? &rows_[index] : nullptr;
}

void CBillFormulaListNodeAdapters::InsertLine(int index)
{
    trelvo::access::CXmlElement* line = document_.GetElementRoot()->GetChildElements().InsertAt(index);
    line->SetElementName(u"GS");
    // Fills in every attribute before the rows are read; Renumber then replaces the empty number.
    for (const LineAttribute& attribute : kAttributes)
        line->SetAttrValue(attribute.name, attribute.initial);
    Renumber();
}

void CBillFormulaListNodeAdapters::RemoveLine(int index)
{
    document_.GetElementRoot()->GetChildElements().RemoveAt(index);
    Renumber();
}

void CBillFormulaListNodeAdapters::ReadRows()
{
    rows_.clear();
    // rows_ is empty only for the first element, so at most one row stands in.
    for (const auto& element : document_.GetElementRoot()->GetChildElements())
        rows_.emplace_back(*element, damaged_ && rows_.empty());
}

void CBillFormulaListNodeAdapters::Renumber()
{
    ReadRows();
    for (int index = 0; index < GetCount(); ++index)
        rows_[index].SetText(kNumber, DataConvert::Long2Text(index + 1));
}
