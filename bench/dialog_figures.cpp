// Batch replacement and a change of precision in a project of 100,000 rows against one of 10,000.
#include "dialogs/batch_replace_dialog.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/result_commands.h"
#include "platform/commands/setting_commands.h"
#include "platform/libraries/resource_manager.h"
#include "platform/model/project_builder.h"
#include "project_growth.h"
#include "support/ui_driver.h"

#include <stdexcept>

using namespace VrQdProjectLib;

namespace {

IItemLayerNode& TopOf(const IBillProject& project)
{
    return *project.GetItemLayerManager(bpBillItemTypeEnum::Building)->GetAt(0);
}

// Every quota uses the first labour.
std::unique_ptr<CCmd_BatchReplaceWastNode> LabourReplacement(const IBillProject& project)
{
    // Looks the replacement up by its code in the shared library; the result supplies both the
    // library and the item's id.
    const auto entry =
        ResControler::IResouceDbControler::Shared().FindEntry(CommonResManager::KqResourceDbType::Rcj, {}, u"R05");
    const ReplaceRows rows(TopOf(project));
    // The first entry of the first group gets the replacement. This has to precede CollectResults,
    // whose return value is what the command is made from.
    rows.resources.GetChild(0)->GetChild(0)->replacement = {entry.library, {entry.item->id}, u"1.2"};
    return std::make_unique<CCmd_BatchReplaceWastNode>(rows.CollectResults());
}

// Ends the figure with an exception when a command was refused, as its time would otherwise look
// like a very good result.
void Require(bool applied)
{
    if (!applied)
        throw std::logic_error("The measured command was not applied.");
}

double OpenDialog(IBillProject& project)
{
    UiDriver user;
    user.ExpectDialog(u"批量替换", [](UiWindow dialog) { dialog.Close(); });
    return Milliseconds([&] { CBatchReplaceRcjWastageDlg(nullptr, TopOf(project), nullptr, project).open(); });
}

double Replace(IBillProject& project)
{
    CPrjCmdCaclNoWait history(&project);
    // Built before the clock starts, so the library lookup and the collecting of rows stay out of
    // the figure. The command can be moved out inside the lambda because Milliseconds calls its
    // work exactly once.
    auto command = LabourReplacement(project);
    const double milliseconds = Milliseconds([&] { Require(history.Execute(std::move(command))); });
    history.UndoLast();
    return milliseconds;
}

double UndoReplacement(IBillProject& project)
{
    // Executes the replacement untimed, so that the history holds the one entry whose undo is
    // measured.
    CPrjCmdCaclNoWait history(&project);
    Require(history.Execute(LabourReplacement(project)));
    return Milliseconds([&] { history.UndoLast(); });
}

double ChangePrecision(IBillProject& project)
{
    CPrjCmdCaclNoWait history(&project);
    const double milliseconds = Milliseconds([&] {
        // The command is made while the options still hold the old digits, and executed once the
        // new ones are set. Swapping these steps would hand it options that have already changed.
        // All three steps are timed.
        auto command = std::make_unique<CCmd_BatchModifyPrecisionRecord>(project.GetOption());
        project.GetOption().GetPrecisionManager().GetProjectRecord().Set(PrecisionRecordSetEnum::RationDigits,
                                                                         bpPrecisionDigitEnum::One);
        Require(history.Execute(std::move(command)));
    });
    // The undo is not timed; it runs before the project goes back to the caller.
    history.UndoLast();
    return milliseconds;
}

const Figure kFigures[] = {
    ProjectGrowth("dialogs.open_replacement", OpenDialog),
    ProjectGrowth("dialogs.replace_resource", Replace),
    ProjectGrowth("dialogs.undo_replacement", UndoReplacement),
    ProjectGrowth("dialogs.change_precision", ChangePrecision),
};

} // namespace
