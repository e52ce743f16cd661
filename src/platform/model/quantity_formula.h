// Quantity formulas: their units, their variables and their multi-line form.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

#include <optional>
#include <vector>

namespace VrQdProjectLib {

// A sub-record's formula may name its parent's quantity and, under a quota, two of its coefficients.
inline constexpr std::u16string_view kQuantityVariable = u"数量";
inline constexpr std::u16string_view kRationCoefficientVariable = u"定额系数";
inline constexpr std::u16string_view kMaterialCoefficientVariable = u"材料系数";

// The unrounded value of a formula on that row; other variables count as 0. Nothing when it cannot be calculated.
std::optional<double> EvaluateFormula(const CString& formula, const IBillNode* row = nullptr);

// The row's formula as it was typed: without the division by its unit and, under a composite material, without "*数量".
CString GetTypedFormula(const EstimateRow& row);

// A row of a multi-line formula: <GSLB><GS xh="1" bds="2*3" z="6" kj="否" bz=""/></GSLB>.
struct FormulaLine {
    CString expression;
    bool deducted = false;
    CString remark;
};

// No lines for an empty text, nothing at all for a malformed one.
std::optional<std::vector<FormulaLine>> ParseMultiFormula(const CString& xml);
CString MultiFormulaXml(const std::vector<FormulaLine>& lines, const IBillNode* row = nullptr);
// The plain formula that adds and deducts the lines: "2*3+4-(1+1)".
CString SumOfFormulaLines(const std::vector<FormulaLine>& lines);
// The stored list, or one line that holds the present formula.
CString GetMultiFormulaOrPresent(const EstimateRow& row);

} // namespace VrQdProjectLib

namespace bill::toolkit::CPrjInfoToolkit {

// Turns a typed quantity into the row's formula: for "100m3", f becomes "(f)/100"; a unit without a number, an empty
// text and a text that names 数量 stay. With `unitChanged` the text is the row's formula, and is carried from the row's
// unit to `newUnit`; for a purchased record `newUnit` is the typed quantity instead, and becomes the formula.
void ConvertByJlUnit(const VrQdProjectLib::IBillNode* node, CString& text, bool unitChanged = false,
                     const CString& newUnit = {});
// The inverse: the quantity in the unit's plain measure, so that ConvertByJlUnit of it gives the same value again.
void ConvertFormula(const CString& unit, CString& formula);
// Numbers the lines of a multi-line formula and brings their values up to date.
void GetConvFormulaByMultiFormula(const VrQdProjectLib::IBillProject* project, const VrQdProjectLib::IBillNode* node,
                                  CString& xml);

} // namespace bill::toolkit::CPrjInfoToolkit

namespace bill::toolkit::CToolKit {

// A quantity of the node in the plain measure of its unit: "2.5" of "100m3" becomes "250".
void ConvertByBillUnit(const VrQdProjectLib::IBillProject* project, const VrQdProjectLib::IBillNode* node,
                       CString& text);
// The multi-line formula whose one line is the expression; `value` is what that line shows.
CString UpdateMultiFormula(const CString& value, const CString& expression);
// Stores a list of one line that holds the row's formula, outside any command.
void CreateMultiFormula(VrQdProjectLib::EstimateRow* row);

} // namespace bill::toolkit::CToolKit
