// A fee table, analysed once and then run for one bill or layer after another.
#pragma once

#include "platform/foundation/formula/formula_calculator.h"
#include "platform/model/item_bill.h"

#include <optional>

namespace VrQdProjectLib {

// What a fee base or a layer's base means by a name such as "人工费" or "人工费_单价": the sum of these parts.
struct CostVariable {
    static std::optional<CostVariable> Named(const CString& name, bool ownerMaterialCounts);

    double ValueIn(const Costs& costs) const;

    std::vector<CostPart> parts;
};

class FeeProgram {
public:
    // Without a table the price is the plain sum of the costs, equipment left out.
    FeeProgram(const IReckonTable* table, bool ownerMaterialCounts);

    // Fills in every fee and answers the price.
    double Run(const Costs& costs, FeeAmounts& fees);
    // A price that takes no fees.
    static void RecordPlainPrice(double price, FeeAmounts& fees);

private:
    struct Input {
        std::optional<CostVariable> costs;
        // Of another step; neither for an unknown name.
        std::optional<std::size_t> step;
    };

    struct Step {
        CString code;
        double rate = 100;
        trelvo::parallel::CFormulaCalculator base;
        std::vector<Input> inputs;
        // Summed in place of a base.
        std::vector<std::size_t> children;
    };

    std::size_t AddSteps(const ICostTableRecord& record, std::vector<CString>& names);
    void BindInputs(Step& step) const;
    void Schedule(std::size_t index, std::vector<bool>& seen);

    bool ownerMaterialCounts_;
    // The root is the first.
    std::vector<Step> steps_;
    // Each step after those that it needs.
    std::vector<std::size_t> order_;
    std::shared_ptr<const std::vector<CString>> names_;
};

} // namespace VrQdProjectLib
