// The commands that give the focused row a quantity formula: from its bill or record, or from a dialog.
#include "attribute_views/formula_dialog.h"
#include "attribute_views/formula_tab.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/quantity_formula.h"
#include "platform/services/hardware_calc.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace trelvo::commkit;

namespace {

// The formula that a record took from its bill.
constexpr std::u16string_view kBillFormulaProperty = u"bybds";
constexpr int kShownDecimals = 3;

// The source's quantity as a formula in the unit of the other row.
CString QuantityFor(const EstimateRow& row, const EstimateRow& source)
{
    // Both conversions change the text in place, so their order counts: the first goes by the
    // source's unit, the second by that of the receiving row.
    CString formula = CStringToolkit::DblToStr(source.GetQuantity());
    CToolKit::ConvertByBillUnit(source.GetProject(), &source, formula);
    ConvertByJlUnit(&row, formula);
    return formula;
}

// Null for a sub-record as well, since its parent is another record and not a bill.
IItemBillNode* OwningBill(const IWastNode* record)
{
    return record ? dynamic_cast<IItemBillNode*>(record->GetParent()) : nullptr;
}

// Moves quantities between a bill and its records, or takes them from a dialog, and writes each
// result through a command. The tests decide whether a command is offered. The actions check the
// row permission themselves through FocusedFor.
class FormulaCommands final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        // Binds the member to this object, so the commands must not be called after it is gone.
        const auto on = [this](auto member) { return std::bind_front(member, this); };
        using Self = FormulaCommands;
        commands.Add(CommandId::UseBillQuantity, on(&Self::CanShareQuantity), on(&Self::UseBillQuantity));
        commands.Add(CommandId::SetAsBillQuantity, on(&Self::CanSetBillQuantity), on(&Self::SetAsBillQuantity));
        commands.Add(CommandId::CalculateHardware, on(&Self::IsOnOneMaterial), on(&Self::CalculateHardware));
        commands.Add(CommandId::EditFormula, nullptr, on(&Self::EditFormulaByDialog));
    }

private:
    // Null where the row permission refuses the command.
    template <class Node>
    Node* FocusedFor(CommandId id) const
    {
        // Also null when the focused row is of another type, so callers need a single check.
        return context_.IsCommandAllowedOnRow(context_.FocusedRow(), id) ? context_.Focused<Node>() : nullptr;
    }

    bool CanShareQuantity() const
    {
        const auto* record = dynamic_cast<const IWastNode*>(context_.GetSelectedBillNode());
        // Sub-records are left out because they have no bill as parent to share a quantity with.
        return record && !record->GetParentRecord() && !BillProjectIsDEJJ(context_.Project());
    }

    bool CanSetBillQuantity() const
    {
        // In a project where BillProjectIsImportReleaseDZBS holds, the release flag of the bill
        // decides, and the focused record counts instead of the selected one. OwningBill keeps
        // sub-records out there.
        if (!BillProjectIsImportReleaseDZBS(context_.Project()))
            return CanShareQuantity();
        const IItemBillNode* bill = OwningBill(context_.Focused<IWastNode>());
        return bill && !bill->HasReleaseFlag();
    }

    void UseBillQuantity()
    {
        auto* record = FocusedFor<IWastNode>(CommandId::UseBillQuantity);
        const IItemBillNode* bill = OwningBill(record);
        // A null record gives a null bill, so this test also covers the use of record below.
        if (!bill)
            return;
        const CString formula = QuantityFor(*record, *bill);
        // The shown value is rounded, but the formula goes along in full. One that cannot be
        // evaluated counts as 0.
        const CString value = DataConvert::Float2Text(EvaluateFormula(formula).value_or(0), kShownDecimals);
        context_.Run<CCmd_ModifyWastageNode>(
            *record, KeyOf(WastageEditEnum::MultiFormula), CToolKit::UpdateMultiFormula(value, formula),
            ModifyCommand::Properties{{kBillFormulaProperty, formula},
                                      {kSummedFieldProperty, KeyOf(WastageEditEnum::Quantity)}});
    }

    void SetAsBillQuantity()
    {
        const auto* record = FocusedFor<IWastNode>(CommandId::SetAsBillQuantity);
        if (IItemBillNode* bill = OwningBill(record)) {
            // The reverse of UseBillQuantity, so the bill is now the receiving row and the record
            // the source. The formula also serves as the value and is not evaluated or rounded
            // here.
            const CString formula = QuantityFor(*bill, *record);
            context_.Run<CCmd_ModifyItemBillNode>(*bill, KeyOf(WastageEditEnum::MultiFormula),
                                                  CToolKit::UpdateMultiFormula(formula, formula));
        }
    }

    bool IsOnOneMaterial() const { return dynamic_cast<const IWastMatNode*>(context_.GetSelectedBillNode()); }

    void CalculateHardware()
    {
        auto* material = FocusedFor<IWastMatNode>(CommandId::CalculateHardware);
        CString expression;
        // The order keeps the dialog from opening without a material, whose unit it needs. A false
        // answer from the dialog leaves the material unchanged.
        if (!material || !vrqd::toolkit::CConfigToolkit::ShowHardwareCalcDlg(expression, material->GetUnit()))
            return;
        // Works on a copy, because the conversion rewrites the text and the expression as entered
        // is stored beside it.
        CString formula = expression;
        ConvertByJlUnit(material, formula);
        context_.Run<CCmd_ModifyWastageNode>(*material, KeyOf(WastageEditEnum::Formula), formula,
                                             ModifyCommand::Properties{{Property::kTypedFormula, expression}});
    }

    void EditFormulaByDialog()
    {
        auto* row = FocusedFor<EstimateRow>(CommandId::EditFormula);
        // A layer is refused here, since this command is registered without a test of its own.
        if (!row || dynamic_cast<IItemLayerNode*>(row))
            return;
        CBillEditFormulaDlg dialog(*row);
        if (dialog.DoModal() != IDOK)
            return;
        CString lines = dialog.GetMultiFormulaXml();
        // Converts lines in place, so it has to come before the command is made from them.
        GetConvFormulaByMultiFormula(context_.Project(), row, lines);
        // Nothing is executed when no command comes back.
        if (CommandPtr command = NewMultiFormulaCommand(*row, lines))
            context_.Execute(std::move(command));
    }
};

const RegisterConcern<FormulaCommands> kRegistration;

} // namespace
