// The calculator of typed formulas: whatever is typed is refused or gives a finite number.
#include "platform/foundation/formula/formula_calculator.h"

#include <cmath>
#include <cstdlib>

using namespace trelvo::parallel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CString text = CString::FromUtf8({reinterpret_cast<const char*>(data), size});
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
    return 0;
}
