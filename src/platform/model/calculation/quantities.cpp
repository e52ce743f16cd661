#include "platform/model/calculation/quantities.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/formula/formula_calculator.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"

#include <cmath>

namespace VrQdProjectLib {

using namespace trelvo::commkit;

FormulaVariables FormulaVariables::Of(const IBillNode* row)
{
    const auto* parent = row ? dynamic_cast<const IWastNode*>(row->GetParent()) : nullptr;
    if (const auto* ration = dynamic_cast<const IWastRatNode*>(parent))
        return {ration->GetQuantity(), ration->GetRationCoefficient(), ration->GetMaterialCoefficient()};
    return {parent ? parent->GetQuantity() : 0};
}

std::optional<double> Evaluate(const CString& formula, const FormulaVariables& variables)
{
    thread_local trelvo::parallel::CFormulaCalculator calculator;
    if (!calculator.AnalyseFormula(formula))
        return std::nullopt;
    for (const CString& name : calculator.GetVariableList()) {
        if (name == kQuantityVariable)
            calculator.SetVariableValue(name, variables.quantity);
        else if (variables.strict)
            return std::nullopt;
        else if (name == kRationCoefficientVariable)
            calculator.SetVariableValue(name, variables.rationCoefficient);
        else
            calculator.SetVariableValue(name, name == kMaterialCoefficientVariable ? variables.materialCoefficient : 0);
    }
    double value = 0;
    return calculator.CalculateAnalyse(value) ? std::optional(value) : std::nullopt;
}

double RoundMoney(double value)
{
    constexpr int kDecimals = 2;
    return value == 0 || !std::isfinite(value) ? 0 : DataConvert::FloatRound(value, kDecimals);
}

double RoundConsumption(double value)
{
    constexpr int kDecimals = 8;
    return DataConvert::FloatRound(value, kDecimals);
}

int QuantityDigitsOf(const EstimateRow& row, const IPrecisionRecord& precision)
{
    const auto* priced = dynamic_cast<const PricedRow*>(&row);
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
