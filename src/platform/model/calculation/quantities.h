// The small rules that the calculation and the nodes share: how formulas are evaluated and what is rounded how far.
#pragma once

#include "platform/foundation/rounding.h"
#include "platform/foundation/string.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <cmath>
#include <optional>

namespace VrQdProjectLib {

struct FormulaVariables {
    // Those of a row: its parent record's quantity and coefficients.
    static FormulaVariables Of(const IBillNode* row);

    double quantity = 0;
    double rationCoefficient = 0;
    double materialCoefficient = 0;
    // Another variable fails the formula, where otherwise it counts as 0.
    bool strict = false;
};

std::optional<double> Evaluate(const CString& formula, const FormulaVariables& variables);
// With the variables of that row.
std::optional<double> Evaluate(const CString& formula, const IBillNode* row);

// To the fen.
inline double RoundMoney(double value)
{
    return value == 0 || !std::isfinite(value) ? 0 : trelvo::commkit::rounding::RoundTo<2>(value);
}
// Far enough to take the noise off a product of consumptions and coefficients.
inline double RoundConsumption(double value) { return trelvo::commkit::rounding::RoundTo<8>(value); }

int QuantityDigitsOf(const EstimateRow& row, const IPrecisionRecord& precision);
double RoundQuantity(const EstimateRow& row, double value);
// What the next recalculation will give the row, as far as its parent's quantity is up to date.
double CalculateQuantity(const EstimateRow& row);

// A market price of 0 is one that was never given.
inline double MarketOrBudget(double market, double budget) { return market != 0 ? market : budget; }

// Labour, Machine, or Material for every other kind of resource.
inline bpResTypeEnum CostKindOf(bpResTypeEnum kind)
{
    return kind == bpResTypeEnum::Labour || kind == bpResTypeEnum::Machine ? kind : bpResTypeEnum::Material;
}

} // namespace VrQdProjectLib
