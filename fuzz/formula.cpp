// Formulas as the engineer types them: whatever is typed is refused or gives a finite number. An input of two lines is
// a unit and a quantity's formula, to be carried into the unit's plain measure; one that is XML is a multi-line
// formula.
#include "fuzz_input.h"
#include "platform/foundation/formula/formula_calculator.h"
#include "platform/model/quantity_formula.h"

#include <cmath>
#include <cstdlib>

using namespace trelvo::parallel;
using namespace VrQdProjectLib;

namespace {

void Calculate(const CString& text)
{
    CFormulaCalculator2 calculator;
    calculator.SetSoupportedFunction({});
    if (calculator.AnalyseFormula(text)) {
        for (const CString& name : std::vector<CString>(calculator.GetVariableList()))
            calculator.SetVariableValue(name, 1.5);
        double value = 0;
        if (calculator.CalculateAnalyse(value) && !std::isfinite(value))
            std::abort();
    }
    double value = 0;
    if (CFormulaCalculator().CalculateFormula(text, value) && !std::isfinite(value))
        std::abort();
    if (const std::optional<double> quantity = EvaluateFormula(text); quantity && !std::isfinite(*quantity))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = BytesOf(data, size);
    if (bytes.starts_with('<')) {
        if (const std::optional<std::vector<FormulaLine>> lines = ParseMultiFormula(CString::FromUtf8(bytes)))
            Calculate(SumOfFormulaLines(*lines));
        return 0;
    }
    auto [unit, formula] = SplitFirstLine(bytes);
    if (bytes.find('\n') == std::string_view::npos) {
        Calculate(unit);
        return 0;
    }
    Calculate(formula);
    bill::toolkit::CPrjInfoToolkit::ConvertFormula(unit, formula);
    Calculate(formula);
    return 0;
}
