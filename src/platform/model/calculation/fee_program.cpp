/*
 * Flattens a fee table's record tree into steps and computes a price from a set of costs. The
 * constructor links the variables of each base to cost parts or other steps and orders the steps
 * by dependency; Run then fills in values and calculates in that order. Steps, names and amounts
 * share one numbering, with the root at 0. Run writes into the steps' own calculators, so one
 * program serves one run at a time.
 */
#include "platform/model/calculation/fee_program.h"

#include "platform/model/calculation/quantities.h"
#include "platform/model/fee_tables.h"

namespace VrQdProjectLib {

std::optional<CostVariable> CostVariable::Named(const CString& name, bool ownerMaterialCounts)
{
    using enum CostPart;
    static const std::pair<std::u16string_view, std::vector<CostPart>> kVariables[] = {
        {u"人工费", {Labour}},
        {u"材料费", {Material}},
        {u"机械费", {Machine}},
        {u"定额费", {Labour, Material, Machine}},
        {u"价差", {PriceDifference}},
        {u"主材费", {MainMaterial}},
        {u"甲供主材费", {OwnerMaterial}},
        {u"设备费", {Equipment}},
        {u"一笔性费用", {LumpSum}},
        {u"脚手架费", {Scaffolding}},
        {u"不取费费用", {WithoutFees}},
    };
    const CString plain = name.Replaced(u"_单价", u"");
    for (const auto& [known, parts] : kVariables) {
        if (plain != known)
            continue;
        CostVariable variable{parts};
        // Of the entries above only 主材费 begins with MainMaterial. The variable has its own copy of
        // the parts, so the shared table stays unchanged.
        if (ownerMaterialCounts && parts.front() == MainMaterial)
            variable.parts.push_back(OwnerMaterial);
        return variable;
    }
    return std::nullopt;
}

double CostVariable::ValueIn(const Costs& costs) const
{
    double sum = 0;
    for (const CostPart part : parts)
        sum += costs[part];
    return sum;
}

FeeProgram::FeeProgram(const IReckonTable* table, bool ownerMaterialCounts) : ownerMaterialCounts_(ownerMaterialCounts)
{
    if (!table)
        return;
    std::vector<CString> names;
    AddSteps(table->GetRoot(), names);
    names_ = std::make_shared<const std::vector<CString>>(std::move(names));
    // A base may name a step further down the table, so binding waits until all steps exist.
    for (Step& step : steps_)
        BindInputs(step);
    std::vector<bool> seen(steps_.size());
    for (std::size_t index = 0; index < steps_.size(); ++index)
        Schedule(index, seen);
}

std::size_t FeeProgram::AddSteps(const ICostTableRecord& record, std::vector<CString>& names)
{
    // An index rather than a reference, because the recursion below grows steps_ and may move its
    // elements.
    const std::size_t index = steps_.size();
    names.push_back(record.GetName());
    steps_.push_back({record.GetCode(), record.GetRate()});
    steps_[index].base.AnalyseFormula(record.GetBase());
    for (const ICostTableRecord* child : record.GetChildren()) {
        const std::size_t childIndex = AddSteps(*child, names);
        // A child whose mark differs from its parent's still becomes a step that bases can name,
        // but it stays out of the parent's sum.
        if (record.GetBase().IsEmpty() && child->GetMark() == record.GetMark())
            steps_[index].children.push_back(childIndex);
    }
    return index;
}

void FeeProgram::BindInputs(Step& step) const
{
    for (const CString& name : step.base.GetVariableList()) {
        Input input{CostVariable::Named(name, ownerMaterialCounts_)};
        // Cost names win over step codes, and among equal codes the first in table order is taken.
        // Codes are compared with the name as written, "_单价" included.
        for (std::size_t index = 0; !input.costs && !input.step && index < steps_.size(); ++index) {
            if (steps_[index].code == name)
                input.step = index;
        }
        // Pushed even when nothing was found, since Run pairs inputs with variables by position.
        step.inputs.push_back(std::move(input));
    }
}

// Where bases refer to each other in a circle, the reference that closes it reads 0.
void FeeProgram::Schedule(std::size_t index, std::vector<bool>& seen)
{
    if (seen[index])
        return;
    // Set before the recursion, or a circle of bases would never end.
    seen[index] = true;
    for (const std::size_t child : steps_[index].children)
        Schedule(child, seen);
    for (const Input& input : steps_[index].inputs) {
        if (input.step)
            Schedule(*input.step, seen);
    }
    order_.push_back(index);
}

double FeeProgram::Run(const Costs& costs, FeeAmounts& fees)
{
    if (steps_.empty()) {
        double price = 0;
        for (int part = 0; part < Costs::kCount; ++part) {
            const bool apart = static_cast<CostPart>(part) == CostPart::Equipment ||
                               (static_cast<CostPart>(part) == CostPart::OwnerMaterial && !ownerMaterialCounts_);
            price += apart ? 0 : costs.parts[part];
        }
        RecordPlainPrice(RoundMoney(price), fees);
        return fees.amounts.front();
    }

    fees.names = names_;
    // The zeros are what a circular reference reads, instead of an amount from an earlier run.
    fees.amounts.assign(steps_.size(), 0);
    for (const std::size_t index : order_) {
        Step& step = steps_[index];
        // The inputs are bound in the order of the base's variables.
        for (std::size_t variable = 0; variable < step.inputs.size(); ++variable) {
            const Input& input = step.inputs[variable];
            step.base.SetVariableValueAt(variable, input.costs  ? input.costs->ValueIn(costs)
                                                   : input.step ? fees.amounts[*input.step]
                                                                : 0);
        }
        double base = 0;
        step.base.CalculateAnalyse(base);
        for (const std::size_t child : step.children)
            base += fees.amounts[child];
        // Rounded before later steps read it: a base of 1234.56 at a rate of 8.5 gives 104.9376,
        // and parents add up 104.94.
        fees.amounts[index] = RoundMoney(base * step.rate / 100);
    }
    return fees.amounts.front();
}

void FeeProgram::RecordPlainPrice(double price, FeeAmounts& fees)
{
    static const auto kNames =
        std::make_shared<const std::vector<CString>>(1, CString(KeyOf(WastageEditEnum::UnitPrice)));
    fees.names = kNames;
    fees.amounts.assign(1, price);
}

} // namespace VrQdProjectLib
