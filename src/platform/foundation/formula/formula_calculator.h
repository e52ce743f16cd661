// Arithmetic as the engineer types it: decimal numbers, signs, + - * /, brackets, and variables such as 数量.
#pragma once

#include "platform/foundation/string.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace trelvo::commkit {

// The functions of engineering formulas: sqrt.
class CPoeCalcFunction {
public:
    using Function = double (*)(double);

    // Null for an unknown name.
    Function Find(std::u16string_view name) const;
};

} // namespace trelvo::commkit

namespace trelvo::parallel {

// Analyse once, then set variables and calculate as often as needed; a copy keeps the analysed formula. An empty text
// is valid and gives 0. Full-width digits and operators, × and ÷ count as their plain forms. Errors are Chinese
// sentences that end in "。".
class CFormulaCalculator {
public:
    // Forgets the previous formula and the values of its variables.
    bool AnalyseFormula(const CString& text);

    // Each name once, in the order of first use. The second form answers their number.
    const std::vector<CString>& GetVariableList() const { return names_; }
    int GetVariableList(std::vector<CString>& names) const;
    // False when the analysed formula has no such variable.
    bool SetVariableValue(const CString& name, double value);
    // The same for the variable at that place in the list, for a caller that sets many values without their names.
    void SetVariableValueAt(std::size_t index, double value) { values_[index] = value; }

    // Fails, giving 0, on a variable without a value, a division by zero or a result that is not finite.
    bool CalculateAnalyse(double& value);

    // Analyses and calculates a text without variables. A plain number allocates nothing.
    bool CalculateFormula(const CString& text, double& value);

    const CString& GetLastError() const { return error_; }

protected:
    std::optional<commkit::CPoeCalcFunction> functions_;

private:
    class Parser;

    enum class Operation : std::uint8_t { Number, Variable, Call, Negate, Add, Subtract, Multiply, Divide };

    // One step in postfix order.
    struct Step {
        Operation operation;
        union {
            double number;
            std::size_t variable;
            commkit::CPoeCalcFunction::Function function;
        };
    };

    void Forget();
    bool Fail(CString error);

    bool analysed_ = false;
    std::vector<Step> steps_;
    std::vector<CString> names_;
    std::vector<std::optional<double>> values_;
    CString error_;
};

// A calculator that can be taught functions.
class CFormulaCalculator2 : public CFormulaCalculator {
public:
    void SetSoupportedFunction(const commkit::CPoeCalcFunction& functions) { functions_ = functions; }
};

} // namespace trelvo::parallel
