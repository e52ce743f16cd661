/*
 * Gives the entry dialogs their unit list, their checks and their insertion. A dialog builds
 * FieldCheck values, lets Passes report the first failure, and then hands the typed values to
 * InsertCustomGoods, which updates the target for the next entry.
 */
#include "dialogs/custom_entries.h"

#include "frame/activator.h"
#include "platform/commands/command_manager.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"
#include "platform/os/desktop.h"
#include "platform/services/load_system_config_service.h"

using namespace rcp::swt::widgets;
using namespace VrQdProjectLib;

void OfferUnits(Combo& units, const CString& selected)
{
    if (const auto service = Services().GetLoadSystemConfigService())
        units.setItems(service->GetConfig().GetUnits());
    // Set after the items and even without the service, so the box still shows a unit when no list
    // could be loaded.
    units.setText(selected);
}

FieldCheck Filled(const SWTDialog& dialog, int id, const CString& name)
{
    return {dialog.GetDlgItemText(id).Trimmed().IsEmpty(), name + u"不能为空，请重新输入。", dialog.GetDlgItem(id)};
}

bool Passes(std::initializer_list<FieldCheck> checks, const CString& caption)
{
    // The checks were all evaluated before the call; their order decides only which failure is
    // reported.
    for (const FieldCheck& check : checks) {
        if (check.fails) {
            os::ShowMessageBox(check.message, caption);
            check.field->setFocus();
            return false;
        }
    }
    return true;
}

CString QuantityToType(const IWastNode& record)
{
    CString quantity = trelvo::commkit::CStringToolkit::DblToStr(record.GetQuantity());
    // Rewrites the text in place, using the record's unit.
    bill::toolkit::CToolKit::ConvertByBillUnit(record.GetProject(), &record, quantity);
    return quantity;
}

void InsertCustomGoods(IBillProject& project, CustomMaterialTarget& target, bpResTypeEnum kind,
                       const UserDefineWastage& values, const CString& caption)
{
    std::unique_ptr<ProjectCommand> command;
    if (target.list) {
        // The cast gives null when nothing is focused or the focus is not a consumption record.
        command = std::make_unique<CCmd_InsertUserDefineWastageNode>(
            *target.list, dynamic_cast<IWastNode*>(target.focused), kind, values);
    } else {
        IMatAndEquipManager& purchases = project.GetMatAndEquipManager();
        IBillNode* next = purchases.GetAt(ProjectEdit::IndexAfter(purchases, target.focused));
        command = std::make_unique<CCmd_InsertPurWastRecord>(purchases, next, kind, values);
    }
    // The manager takes the command over, so the new node is read from the pointer it returns. A
    // null result leaves the focus where it was.
    if (const ProjectCommand* executed = target.commands->Execute(std::move(command), target.notify))
        target.focused = executed->GetOperNode();
    else
        os::ShowMessageBox(u"当前位置不允许录入消耗量！", caption);
}
