// The commands that store what was typed into a cell of the consumption list.
#include "consumption_view/cell_edit.h"
#include "consumption_view/consumption_context.h"
#include "frame/input_checks.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/quantity_formula.h"
#include "platform/os/desktop.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace trelvo::commkit;

namespace {

using enum WastageEditEnum;

bool IsQuantityField(WastageEditEnum field) { return field == Quantity || field == Formula; }

bool AcceptFormula(const CString& formula)
{
    const CString fault = CheckNumericFormula(formula);
    if (!fault.IsEmpty())
        os::ShowMessageBox(fault, kFormulaErrorCaption);
    return fault.IsEmpty();
}

// What is typed for a part of a composite material is for one unit of the whole.
CString StoredFormula(const EstimateRow& row, CString typed)
{
    if (!typed.IsEmpty() && dynamic_cast<const IWastMatNode*>(&row) && dynamic_cast<IWastMatNode*>(row.GetParent()))
        typed = CString::Format(u"(%s)*%s", typed, kQuantityVariable);
    ConvertByJlUnit(&row, typed);
    return typed;
}

// The increment is in the unit's plain measure, as every typed quantity is.
CString IncreasedFormula(const EstimateRow& row, const CString& increment)
{
    CString quantity = DataConvert::Float2Text(row.GetQuantity());
    ConvertFormula(row.GetUnit(), quantity);
    CString sum =
        DataConvert::Float2Text(CStringToolkit::StrToDouble(quantity) + EvaluateFormula(increment).value_or(0));
    ConvertByJlUnit(&row, sum);
    return sum;
}

// From "m3" to "100m3" the row keeps its measured amount.
ModifyDataValues UnitChange(const CellEdit& edit)
{
    ModifyDataValues values{{edit.key, edit.text}};
    if (!DataConvert::FloatEqual(CStringToolkit::StrToDouble(edit.text),
                                 CStringToolkit::StrToDouble(edit.node.GetUnit()))) {
        CString formula = edit.node.GetFormula();
        ConvertByJlUnit(&edit.node, formula, true, edit.text);
        values.push_back({KeyOf(Quantity), formula});
    }
    return values;
}

// None when the text is not to be stored.
ModifyDataValues ValuesOf(const CellEdit& edit)
{
    switch (edit.field) {
    case Quantity:
    case Formula:
        if (!AcceptFormula(edit.text))
            return {};
        return {{edit.key, StoredFormula(edit.node, edit.text)}};
    case Increment:
        // An increment that cannot be calculated would add 0, as if it had been taken.
        if (!AcceptFormula(edit.text))
            return {};
        return {{KeyOf(Quantity), IncreasedFormula(edit.node, edit.text)}};
    case Unit:
        return dynamic_cast<IItemLayerNode*>(&edit.node) ? ModifyDataValues{{edit.key, edit.text}} : UnitChange(edit);
    case PriceWithTax: return {{KeyOf(BudgetPriceWithTax), edit.text}};
    case FeeTableName: {
        const CString table = GetOutlayIDByName(&edit.node.GetProject()->GetReckonManager(), edit.text);
        return table == kNoOutlayId ? ModifyDataValues() : ModifyDataValues{{edit.key, table}};
    }
    default: return {{edit.key, edit.text}};
    }
}

// The mark goes to the layer and all below it, and the bills that change sides get the fee table of their new class.
CommandList BuildDemolitionCommands(IItemLayerNode& layer, bool mark)
{
    CommandList commands;
    commands.push_back(std::make_unique<CCmd_BatchModifyItemLayerNode>(layer, KeyOf(ItemLayerNodeEnum::Demolition),
                                                                       DataConvert::Bool2Text(mark)));
    const IFeeRecord* fees =
        layer.GetProject()->GetReckonManager().FindFeeRecord(BILLAPI_GetAnaysisItemType(mark, layer.GetBillItemType()));
    for (IItemBillNode* bill : CItemBillBrowser(&layer, false)) {
        if (fees && bill->IsDemolition() != mark) {
            commands.push_back(std::make_unique<CCmd_ModifyItemBillNode>(*bill, KeyOf(ItemLayerNodeEnum::FeeTable),
                                                                         fees->GetFeeTableKey()));
        }
    }
    return commands;
}

void CommitLayer(ConsumptionContext& context, IItemLayerNode& layer, WastageEditEnum field,
                 const ModifyDataValue& value)
{
    if (field == Demolition) {
        context.Run<CCmd_UnionCommand>(BuildDemolitionCommands(layer, value.value == DataConvert::Bool2Text(true)),
                                       context.Notify(), u"修改项目划分拆除属性");
    } else {
        context.Run<CCmd_ModifyItemLayerNode>(layer, value.key, value.value);
    }
}

// Day work that a settlement added has no contract price, so the price typed is its settlement price too.
void AddSettlementPrice(const IWastNode& record, ModifyDataValues& values)
{
    const bool isAdded =
        record.GetPhase() == bpPhaseTypeEnum::Settlement || record.GetPhase() == bpPhaseTypeEnum::Audit;
    const WastageEditEnum field = TextToWastageEditEnum(values.front().key);
    if (isAdded && record.GetBillItemType() == bpBillItemTypeEnum::DayWork &&
        (field == BudgetPrice || field == BudgetPriceWithTax))
        values.push_back(
            {KeyOf(field == BudgetPrice ? SettlementPrice : SettlementPriceWithTax), values.front().value});
}

void CommitRecord(ConsumptionContext& context, IWastNode& record, const CellEdit& edit, ModifyDataValues values)
{
    AddSettlementPrice(record, values);
    ModifyCommand::Properties properties;
    if (IsQuantityField(TextToWastageEditEnum(values.back().key)))
        properties.push_back({Property::kTypedFormula, values.back().value});
    const bool stored = context.Run<CCmd_ModifyWastageNode>(record, std::move(values), std::move(properties));
    if (stored && (IsQuantityField(edit.field) || edit.field == Code))
        context.Tell(&ConsumptionConcern::OnRecordEdited, record, edit.row, edit.field);
}

} // namespace

void CommitCell(ConsumptionContext& context, const CellEdit& edit)
{
    ModifyDataValues values = ValuesOf(edit);
    if (values.empty())
        return;
    if (auto* layer = dynamic_cast<IItemLayerNode*>(&edit.node))
        CommitLayer(context, *layer, edit.field, values.front());
    else if (auto* bill = dynamic_cast<IItemBillNode*>(&edit.node))
        context.Run<CCmd_ModifyItemBillNode>(*bill, std::move(values));
    else if (auto* record = dynamic_cast<IWastNode*>(&edit.node))
        CommitRecord(context, *record, edit, std::move(values));
}
