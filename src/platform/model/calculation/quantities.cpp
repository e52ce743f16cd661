#include "platform/model/calculation/quantities.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/formula/formula_calculator.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

namespace VrQdProjectLib {

using namespace trelvo::commkit;

FormulaVariables FormulaVariables::Of(const IBillNode* row)
{
    const IBillNode* above = row ? row->GetParent() : nullptr;
    const IWastNode* parent = above ? above->AsConsumptionRecord() : nullptr;
    if (const IWastRatNode* ration = parent ? parent->AsRation() : nullptr)
        return {ration->GetQuantity(), ration->GetRationCoefficient(), ration->GetMaterialCoefficient()};
    return {parent ? parent->GetQuantity() : 0};
}

namespace {

enum class Role : std::uint8_t { Quantity, RationCoefficient, MaterialCoefficient, Other };

// A formula analysed once, with the role of each of its variables in their order.
struct AnalysedFormula {
    explicit AnalysedFormula(const CString& formula)
    {
        // Analysed aside and copied, so that what is kept takes no more room than its steps need.
        thread_local trelvo::parallel::CFormulaCalculator scratch;
        valid = scratch.AnalyseFormula(formula);
        calculator = scratch;
        for (const CString& name : calculator.GetVariableList()) {
            roles.push_back(name == kQuantityVariable              ? Role::Quantity
                            : name == kRationCoefficientVariable   ? Role::RationCoefficient
                            : name == kMaterialCoefficientVariable ? Role::MaterialCoefficient
                                                                   : Role::Other);
        }
    }

    trelvo::parallel::CFormulaCalculator calculator;
    std::vector<Role> roles;
    bool valid = false;
    // What a formula without variables comes to, once it has been worked out.
    std::optional<std::optional<double>> constant;
};

// As == does, but over the bytes at once rather than one character after another.
bool SameText(const CString& a, const CString& b)
{
    const std::u16string_view first = a.View(), second = b.View();
    return first.size() == second.size() &&
           std::memcmp(first.data(), second.data(), first.size() * sizeof(char16_t)) == 0;
}

// Most rows share a few formula texts, so each thread keeps what it has analysed. It forgets all of it now and then,
// so that a long session of distinct texts does not grow it without end.
AnalysedFormula& AnalysisOf(const CString& formula)
{
    constexpr std::size_t kMaxKept = 1 << 14;
    struct Analyses {
        std::unordered_map<CString, AnalysedFormula> byText;
        // Rows next to each other often have the same text, as a bill and its records do; that needs no hashing.
        std::pair<const CString, AnalysedFormula>* last = nullptr;
    };
    thread_local Analyses analyses;
    if (analyses.last && SameText(analyses.last->first, formula))
        return analyses.last->second;
    auto found = analyses.byText.find(formula);
    if (found == analyses.byText.end()) {
        if (analyses.byText.size() >= kMaxKept)
            analyses.byText.clear();
        found = analyses.byText.try_emplace(formula, formula).first;
    }
    analyses.last = &*found;
    return found->second;
}

// The variables are asked for only by a formula that has any; most quantities are plain arithmetic.
template <class VariablesOf>
std::optional<double> EvaluateWith(const CString& formula, const VariablesOf& variablesOf)
{
    AnalysedFormula& analysis = AnalysisOf(formula);
    if (!analysis.valid)
        return std::nullopt;
    trelvo::parallel::CFormulaCalculator& calculator = analysis.calculator;
    if (analysis.roles.empty()) {
        if (!analysis.constant) {
            double value = 0;
            const bool calculated = calculator.CalculateAnalyse(value);
            analysis.constant.emplace(calculated ? std::optional(value) : std::nullopt);
        }
        return *analysis.constant;
    }
    const FormulaVariables variables = variablesOf();
    for (std::size_t index = 0; index < analysis.roles.size(); ++index) {
        const Role role = analysis.roles[index];
        if (role != Role::Quantity && variables.strict)
            return std::nullopt;
        const double value = role == Role::Quantity              ? variables.quantity
                             : role == Role::RationCoefficient   ? variables.rationCoefficient
                             : role == Role::MaterialCoefficient ? variables.materialCoefficient
                                                                 : 0;
        calculator.SetVariableValueAt(index, value);
    }
    double value = 0;
    return calculator.CalculateAnalyse(value) ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<double> Evaluate(const CString& formula, const FormulaVariables& variables)
{
    return EvaluateWith(formula, [&] { return variables; });
}

std::optional<double> Evaluate(const CString& formula, const IBillNode* row)
{
    return EvaluateWith(formula, [row] { return FormulaVariables::Of(row); });
}

int QuantityDigitsOf(const EstimateRow& row, const IPrecisionRecord& precision)
{
    const PricedRow* priced = row.AsPricedRow();
    if (!priced)
        return static_cast<int>(precision.GetBillDigits());
    if (priced->GetResType() == bpResTypeEnum::Equipment)
        return static_cast<int>(precision.GetEquipmentDigits());
    const bool material =
        priced->GetResType() == bpResTypeEnum::MainMaterial || priced->GetResType() == bpResTypeEnum::Material;
    return static_cast<int>(material ? precision.GetMaterialDigits() : precision.GetRationDigits());
}

double RoundQuantity(const EstimateRow& row, double value)
{
    const IBillProject* project = row.GetProject();
    if (!project)
        return value;
    return DataConvert::FloatRound(value, QuantityDigitsOf(row, project->GetOption().GetPrecisionOf(row.GetUnit())));
}

double CalculateQuantity(const EstimateRow& row)
{
    return RoundQuantity(row, EvaluateFormula(row.GetFormula(), &row).value_or(0));
}

} // namespace VrQdProjectLib
