/*
 * Converts quantity formulas between the form typed by the user and the form stored for a unit
 * such as "100m3", and reads, writes and sums multi-line formulas. DivideByUnit adds the division
 * by the unit's number, and ConvertFormula takes it off again by matching the exact text, so both
 * build the divisor with OperandText. The multi-line functions share LineValue for the shown
 * results and LinesXml for new lists.
 */
#include "platform/model/quantity_formula.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/project_info.h"
#include "platform/model/purchases.h"
#include "platform/model/wastage.h"

using namespace trelvo::access;
using namespace trelvo::commkit;
using namespace VrQdProjectLib;

namespace {

// 100 for "100m3"; 1 for a unit without a number.
double MultipleOf(const CString& unit)
{
    const double multiple = CStringToolkit::StrToDouble(unit);
    // The result serves as a divisor, so zero must not get through.
    return multiple == 0 ? 1 : multiple;
}

// A negative number gets brackets so that it can follow an operator: -5 gives "/(-5)", not "/-5".
CString OperandText(double number)
{
    const CString text = DataConvert::Float2Text(number);
    return number < 0 ? u"(" + text + u")" : text;
}

// The x of "(x)" followed by the tail, provided that the two brackets belong together.
std::optional<CString> BracketedBefore(const CString& formula, const CString& tail)
{
    if (!formula.StartsWith(u"(") || !formula.EndsWith(CString(u")") + tail))
        return std::nullopt;
    // The 2 stands for the outer brackets: "(2*3)/100" with the tail "/100" has 9 characters, and
    // 9 - 4 - 2 leaves the 3 of "2*3".
    const CString inner = formula.Mid(1, formula.GetLength() - tail.GetLength() - 2);
    int depth = 0;
    for (const char16_t character : inner) {
        depth += (character == u'(') - (character == u')');
        // A negative depth means that the first bracket closed early. "(1+2)*(3+4)/100" gives the
        // inner text "1+2)*(3+4", which must not be unwrapped.
        if (depth < 0)
            return std::nullopt;
    }
    return inner;
}

// For "100m3", "2*3" becomes "(2*3)/100". The brackets make the division apply to the whole
// formula, and a blank formula stays blank instead of becoming "()/100".
void DivideByUnit(const CString& unit, CString& formula)
{
    if (MultipleOf(unit) != 1 && !formula.Trimmed().IsEmpty())
        formula = CString::Format(u"(%s)/%s", formula, OperandText(MultipleOf(unit)));
}

// An expression that cannot be calculated shows as 0, so one bad line does not stop the list from
// being written.
CString LineValue(const CString& expression, const IBillNode* row)
{
    constexpr int kDecimals = 3;
    return DataConvert::Float2Text(EvaluateFormula(expression, row).value_or(0), kDecimals);
}

// Needs one value for every line, as both lists are read with the same index.
CString LinesXml(const std::vector<FormulaLine>& lines, const std::vector<CString>& values)
{
    CXmlElement root;
    root.SetElementName(u"GSLB");
    for (std::size_t index = 0; index < lines.size(); ++index) {
        CXmlElement* element = root.AddChildElement(u"GS");
        element->SetAttrValue(u"xh", DataConvert::Long2Text(index + 1));
        element->SetAttrValue(u"bds", lines[index].expression);
        element->SetAttrValue(u"z", values[index]);
        element->SetAttrValue(u"kj", lines[index].deducted ? kYes : kNo);
        element->SetAttrValue(u"bz", lines[index].remark);
    }
    return root.GetXmlString();
}

} // namespace

namespace VrQdProjectLib {

std::optional<double> EvaluateFormula(const CString& formula, const IBillNode* row) { return Evaluate(formula, row); }

CString GetTypedFormula(const EstimateRow& row)
{
    CString formula = row.GetFormula();
    // The unit must come off first, because its division encloses the rest. Under a composite
    // material with the unit "100m3", "((2)*数量)/100" becomes "(2)*数量" and then "2". A formula
    // without that ending is returned as it is.
    bill::toolkit::CPrjInfoToolkit::ConvertFormula(row.GetUnit(), formula);
    if (dynamic_cast<const IWastMatNode*>(row.GetParent()))
        return BracketedBefore(formula, CString(u"*") + kQuantityVariable).value_or(formula);
    return formula;
}

std::optional<std::vector<FormulaLine>> ParseMultiFormula(const CString& xml)
{
    if (xml.IsEmpty())
        return std::vector<FormulaLine>();
    CXmlDocument document;
    if (!document.SetXmlString(xml))
        return std::nullopt;
    // The number and the shown value are not read, since writing the list works them out anew.
    std::vector<FormulaLine> lines;
    for (const auto& element : document.GetElementRoot()->GetChildElements())
        lines.push_back(
            {element->GetAttrValue(u"bds"), element->GetAttrValue(u"kj") == kYes, element->GetAttrValue(u"bz")});
    return lines;
}

CString MultiFormulaXml(const std::vector<FormulaLine>& lines, const IBillNode* row)
{
    std::vector<CString> values;
    values.reserve(lines.size());
    for (const FormulaLine& line : lines)
        values.push_back(LineValue(line.expression, row));
    return LinesXml(lines, values);
}

CString SumOfFormulaLines(const std::vector<FormulaLine>& lines)
{
    CString sum;
    for (const FormulaLine& line : lines) {
        const CString expression = line.expression.Trimmed();
        if (expression.IsEmpty())
            continue;
        // Full-width signs count too, as users may type them.
        const int sign = expression.FindOneOf(u"+-＋－");
        // A deducted line with a sign needs brackets: taking "1+1" from 4 must give "4-(1+1)", not
        // "4-1+1". An added line needs them just for a leading sign after other text, as in
        // "2+(-3)".
        const bool bracketed = line.deducted ? sign >= 0 : sign == 0 && !sum.IsEmpty();
        // The first line used gets no plus, but a deducted one keeps its minus, so the sum can
        // start with "-".
        if (line.deducted || !sum.IsEmpty())
            sum += line.deducted ? u'-' : u'+';
        sum += bracketed ? u"(" + expression + u")" : expression;
    }
    return sum;
}

CString GetMultiFormulaOrPresent(const EstimateRow& row)
{
    // A malformed list and one without lines both fall back to the present formula.
    if (const auto lines = ParseMultiFormula(row.GetMultiFormula()); lines && !lines->empty())
        return row.GetMultiFormula();
    return MultiFormulaXml({{row.GetFormula()}}, &row);
}

} // namespace VrQdProjectLib

namespace bill::toolkit {

void CPrjInfoToolkit::ConvertByJlUnit(const IBillNode* node, CString& text, bool unitChanged, const CString& newUnit)
{
    const auto* row = dynamic_cast<const EstimateRow*>(node);
    if (!row)
        return;
    // Three cases: a typed text is divided by the row's own unit, a purchased record takes the
    // typed quantity as its formula, and another row moves from one unit to the next.
    if (!unitChanged) {
        DivideByUnit(row->GetUnit(), text);
    } else if (dynamic_cast<const PurchasedRecord*>(row)) {
        text = DataConvert::Float2Text(CStringToolkit::StrToDouble(newUnit));
    } else {
        // The row must still hold its old unit here, since that is what gets undone. From "100m3"
        // to "10m3", "(2*3)/100" becomes "2*3" and then "(2*3)/10".
        ConvertFormula(row->GetUnit(), text);
        DivideByUnit(newUnit, text);
    }
}

void CPrjInfoToolkit::ConvertFormula(const CString& unit, CString& formula)
{
    const double multiple = MultipleOf(unit);
    if (multiple == 1 || formula.Trimmed().IsEmpty())
        return;
    // For "100m3" there are three outcomes: "(2*3)/100" loses its division and gives "2*3", the
    // plain number "2.5" gives "250", and any other formula such as "1+2" is wrapped as
    // "(1+2)*100".
    if (const std::optional<CString> typed = BracketedBefore(formula, u"/" + OperandText(multiple)))
        formula = *typed;
    else if (const std::optional<double> number = CStringToolkit::ParseNumber(formula))
        formula = DataConvert::Float2Text(*number * multiple);
    else
        formula = CString::Format(u"(%s)*%s", formula, OperandText(multiple));
}

// Works on the parsed document in place, so expressions, deductions and remarks stay as they were.
// A text that does not parse is left untouched.
void CPrjInfoToolkit::GetConvFormulaByMultiFormula(const IBillProject*, const IBillNode* node, CString& xml)
{
    CXmlDocument document;
    if (!document.SetXmlString(xml))
        return;
    int number = 0;
    for (const auto& element : document.GetElementRoot()->GetChildElements()) {
        element->SetAttrValue(u"xh", DataConvert::Long2Text(++number));
        element->SetAttrValue(u"z", LineValue(element->GetAttrValue(u"bds"), node));
    }
    xml = document.GetElementRoot()->GetXmlString();
}

void CToolKit::ConvertByBillUnit(const IBillProject*, const IBillNode* node, CString& text)
{
    if (const auto* row = dynamic_cast<const EstimateRow*>(node))
        CPrjInfoToolkit::ConvertFormula(row->GetUnit(), text);
}

CString CToolKit::UpdateMultiFormula(const CString& value, const CString& expression)
{
    // A value that is not a number is replaced by the result of the expression, calculated without
    // a row.
    return LinesXml({{expression}}, {CStringToolkit::ParseNumber(value) ? value : LineValue(expression, nullptr)});
}

void CToolKit::CreateMultiFormula(EstimateRow* row)
{
    // Replaces whatever list the row had. A null row is ignored.
    if (row)
        row->Set(WastageEditEnum::MultiFormula, MultiFormulaXml({{row->GetFormula()}}, row));
}

} // namespace bill::toolkit
