/*
 * Runs the settings dialogs and turns each confirmed one into a single command for the manager.
 * Where the dialog edits the project in place, the command is created before it opens and
 * ConfirmEdits restores the old state unless the user confirms. The other dialogs only collect
 * values, and their command is built afterwards from the result.
 */
#include "dialogs/dialog_commands.h"

#include "dialogs/batch_replace_dialog.h"
#include "dialogs/precision_dialog.h"
#include "dialogs/project_info_dialogs.h"
#include "dialogs/terrain_dialog.h"
#include "dialogs/transport_dialog.h"
#include "frame/activator.h"
#include "frame/active_view.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/result_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/services/stat_manager_service.h"
#include "platform/services/user_define_dlg_service.h"

using namespace VrQdProjectLib;

namespace {

// However else the dialog ends, by an exception too, its edits are taken back.
bool ConfirmEdits(rcp::swt::widgets::CDialogImpl& dialog, InPlaceEditCommand& command)
{
    try {
        if (dialog.DoModal() == IDOK)
            return true;
    } catch (...) {
        // Restores before rethrowing, so the caller meets the exception with the project as it was
        // before the dialog.
        command.Restore();
        throw;
    }
    command.Restore();
    return false;
}

// Dialog must be constructible from the project and offer GetModifyDataValues(). The values are
// read while the dialog still exists, and nothing is executed after a cancel.
template <class Dialog>
void RunProjectInfoDialog(IBillProject& project, CPrjCmdCaclNoWait& manager)
{
    if (Dialog dialog(project); dialog.DoModal() == IDOK)
        manager.Execute(std::make_unique<CCmd_ModifyProjectInfo>(project, dialog.GetModifyDataValues()));
}

} // namespace

void RunBatchReplacement(EstimateRow& scope, CResControllerBase* controller, CPrjCmdCaclNoWait& manager)
{
    CBatchReplaceRcjWastageDlg dialog(nullptr, scope, controller, *scope.GetProject());
    // OK without any choice executes nothing. The test must precede TakeResults(), which moves the
    // results out of the dialog.
    if (dialog.open() == IDOK && dialog.HasReplaceInfo())
        manager.Execute(std::make_unique<CCmd_BatchReplaceWastNode>(dialog.TakeResults()));
}

void RunPrecisionSettings(IBillEditorPart& editor, CPrjCmdCaclNoWait& manager)
{
    // Must be created before the dialog, as it is what Restore() goes back to; made later, it
    // would start from options already edited.
    auto command = std::make_unique<CCmd_BatchModifyPrecisionRecord>(editor.GetBillProject()->GetOption());
    if (CSetPrjDotDlg dialog(editor); ConfirmEdits(dialog, *command))
        manager.Execute(std::move(command));
}

void RunTransportSettings(IBillEditorPart& editor, CPrjCmdCaclNoWait& manager)
{
    const auto statistics = Services().GetStatManagerService();
    // Without the statistics service or a project nothing opens, since the command needs the group
    // catalog from the one and the records of the other.
    if (!statistics || !editor.GetBillProject())
        return;
    IBillProject& project = *editor.GetBillProject();
    auto command = std::make_unique<CCmd_BatchModifyTrafficRecord>(project, *statistics->GetGroupwareCatalog(project));
    CSetTrafficDlg dialog(project, editor.GetListEditConfig()->GetStyleDefine(u"运输设置"));
    if (!ConfirmEdits(dialog, *command))
        return;
    // Both values are known only once the dialog has ended, and must be set before Execute takes
    // the command away.
    command->SetIsUpdateUlage(dialog.UpdatesLossRates());
    command->SetRenamedTypes(dialog.GetRenamedTypes());
    manager.Execute(std::move(command));

    // As its check box warns, this ends the undo history.
    if (dialog.UpdatesLossRates()) {
        editor.UpdateProject();
        NotifyActiveViewObservers(rcp::application::PlatformUI::GetActiveWindow());
    }
}

void RunTerrainSettings(IBillEditorPart& editor, CPrjCmdCaclNoWait& manager)
{
    IBillProject& project = *editor.GetBillProject();
    // Created ahead of the dialog for the same reason as in RunPrecisionSettings: the terrain
    // table is edited in place.
    auto command = std::make_unique<CCmd_ModifyZhDxData>(project.GetOption().GetTerrainTable());
    CSetZhDxBlDlg dialog(project, editor.GetListEditConfig()->GetStyleDefine(u"综合地形比例设置"));
    if (ConfirmEdits(dialog, *command))
        manager.Execute(std::move(command));
}

void RunPumpedConcreteSettings(IBillProject& project, CPrjCmdCaclNoWait& manager)
{
    RunProjectInfoDialog<CHntParameterSetDlg>(project, manager);
}

void RunScaffoldingSettings(IBillProject& project, CPrjCmdCaclNoWait& manager)
{
    RunProjectInfoDialog<CSetJSJOptionDlg>(project, manager);
}

void RunLineMaterialSettings(IWastNode& record, CPrjCmdCaclNoWait& manager)
{
    const auto dialogs = Services().GetUserDefineDlgService();
    if (!dialogs)
        return;
    const CString type = record.GetTransportType();
    // The record's transport type is looked up in its project to get the kind, which alone chooses
    // the dialog. The two cable dialogs still receive the type itself.
    const CString kind = bill::toolkit::CPrjInfoToolkit::GetTrafficType(record.GetProject(), type);
    ModifyDataValues changes;
    if (kind == u"钢管杆")
        dialogs->EditSteelPipePieceWeight(record, changes);
    else if (kind == u"海底电缆" || kind == u"海底光缆")
        dialogs->EditSubmarineCableData(record, type, changes);
    else
        dialogs->EditWireData(record, type, changes);
    // The dialogs report through changes alone, so an empty list, as after a cancel, leaves no
    // command behind.
    if (!changes.empty())
        manager.Execute(std::make_unique<CCmd_ModifyWastageNode>(record, std::move(changes)));
}
