// Batch setting in a project of 100,000 rows against one of 10,000: opening the dialog, one update of every quota, its
// undo, and filling either characteristic dialog.
#include "batch_set/batch_set_appliers.h"
#include "batch_set/batch_set_dialog.h"
#include "batch_set/character_dialogs.h"
#include "platform/commands/project_command_manager.h"
#include "platform/model/item_layer.h"
#include "platform/model/project_builder.h"
#include "project_growth.h"
#include "support/list_driver.h"

#include <stdexcept>

using namespace VrQdProjectLib;

namespace {

IItemLayerManager& PageOf(const IBillProject& project)
{
    return *project.GetItemLayerManager(bpBillItemTypeEnum::Building);
}

// The page that PageOf returns, as the plain number that the dialog's constructor takes.
constexpr int kBuildingPage = static_cast<int>(bpBillItemTypeEnum::Building);

double OpenDialog(IBillProject& project)
{
    // The reply to the dialog is registered before the clock starts, so registering it costs
    // nothing in the figure; building and opening the dialog is what gets timed.
    UiDriver user;
    CPrjCmdCaclNoWait history(&project);
    user.ExpectDialog(u"批量设置", [](UiWindow dialog) { dialog.Close(); });
    return Milliseconds([&] {
        CBatchSetWastDlg(project, history, PageOf(project).GetAt(0), kBuildingPage, BatchSetKind::Rations, nullptr)
            .open();
    });
}

// Collects the rows under the first top layer anew at each call and sets one field to 1.1 through
// `history`. Both callers throw on false, so that an update that did nothing cannot pass for a
// fast one.
bool UpdateEveryQuota(IBillProject& project, CPrjCmdCaclNoWait& history)
{
    const CBatchSetNodeBrowser rows(PageOf(project).GetAt(0), project, true);
    return CreateBatchSetApplier(BatchSetKind::Rations, project, history)
        ->Apply(rows.GetRows(BatchSetKind::Rations), {{u"人工系数", u"1.1", true}});
}

// The rows are collected inside the timed part, so that cost counts too. The undo runs after the
// clock has stopped and takes the change back before control returns to the caller.
double Update(IBillProject& project)
{
    CPrjCmdCaclNoWait history(&project);
    const double milliseconds = Milliseconds([&] {
        if (!UpdateEveryQuota(project, history))
            throw std::logic_error("The update was not applied.");
    });
    history.UndoLast();
    return milliseconds;
}

double UndoUpdate(IBillProject& project)
{
    // Here the update is only preparation: it runs untimed to give the history one entry, and the
    // undo of that entry is the measured work.
    CPrjCmdCaclNoWait history(&project);
    if (!UpdateEveryQuota(project, history))
        throw std::logic_error("The update was not applied.");
    return Milliseconds([&] { history.UndoLast(); });
}

// Shows every layer, bill and characteristic, the filled ones too.
double FillByBill(IBillProject& project)
{
    UiDriver user;
    CPrjCmdCaclNoWait history(&project);
    user.ExpectDialog(u"批量设置项目特征值", [](UiWindow dialog) {
        dialog.ClickButton(u"显示全部清单");
        dialog.Close();
    });
    return Milliseconds([&] { CBatchSetCharacterByItemBillDlg({project, PageOf(project), history, nullptr}).open(); });
}

// Lists the names with all their values, then every bill that has the first of them.
double FillByCharacteristic(IBillProject& project)
{
    UiDriver user;
    CPrjCmdCaclNoWait history(&project);
    // The order matters: the button lists the characteristics first, and the click on row 0 then
    // has a row to land on.
    user.ExpectDialog(u"批量设置项目特征值", [](UiWindow dialog) {
        dialog.ClickButton(u"显示全部特征");
        UiList::In(dialog, u"序号").Click(0, u"特征名称");
        dialog.Close();
    });
    return Milliseconds([&] { CBatchSetCharacterByCharacterDlg({project, PageOf(project), history, nullptr}).open(); });
}

const Figure kFigures[] = {
    ProjectGrowth("batch_set.open_dialog", OpenDialog),
    ProjectGrowth("batch_set.update_every_quota", Update),
    ProjectGrowth("batch_set.undo_update", UndoUpdate),
    ProjectGrowth("batch_set.fill_characters_by_bill", FillByBill),
    ProjectGrowth("batch_set.fill_characters_by_name", FillByCharacteristic),
};

} // namespace
