/*
 * Pastes two spreadsheet rows into the paste dialog and checks how they are sorted into types, how
 * a price follows a change of type, and that the layout has no faults. The dialog is then
 * cancelled, which must leave the bill and the command history untouched.
 */
#include "exchange/paste_excel_dialog.h"
#include "platform/commands/project_command_manager.h"
#include "platform/model/browsers.h"
#include "platform/model/item_bill.h"
#include "platform/model/project_builder.h"
#include "platform/os/desktop.h"
#include "support/layout_faults.h"
#include "support/list_driver.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

using namespace VrQdProjectLib;
using testing::IsEmpty;

namespace {

TEST_F(UiTest, ThePasteDialogShowsEveryRowWithoutAClippedControl)
{
    const auto project = Build::GeneratedProject(10);
    IItemBillNode& bill =
        *CItemBillBrowser(project->GetItemLayerManager(bpBillItemTypeEnum::Building)->GetAt(0)).GetItems().front();
    CPrjCalAndSortCodeCmdManager manager(project.get());
    const int records = bill.GetWastages().GetCount();
    CPasteExcelQTYDlg dialog(nullptr, *project, bill.GetItemLayer(), bill.GetWastages(), manager, nullptr);
    // The price of SB1 stands in the fifth cell and makes it equipment; ZC01 leaves that cell
    // empty and has 35 in the sixth, which makes it a main material. The （甲） is cut off its code.
    os::SetClipboardText(u"SB1\t变压器\t台\t1\t1200\r\nZC01（甲）\t钢管\tm\t20\t\t35\r\n");
    // Set up before the dialog opens, because open() returns only once it has been closed.
    ExpectDialog("粘贴Excel工程量", [&](UiWindow window) {
        window.ClickButton("粘贴");
        const UiList grid = UiList::In(window, "类型");
        EXPECT_EQ(grid.Column("类型"), (UiList::Texts{"设备", "主材"}));
        EXPECT_EQ(grid.Column("编号"), (UiList::Texts{"SB1", "ZC01"}));
        EXPECT_FALSE(window.Shows("一笔性费用")) << "a substation has no lump sums to paste";
        grid.Choose(0, "类型", "主材");
        EXPECT_EQ(grid.Row(0)[7], "1200") << "the lone price moves to 主材单价";
        EXPECT_THAT(LayoutFaults(*dialog.getShell()), IsEmpty());
        window.ClickButton("取消");
    });
    dialog.open();
    EXPECT_EQ(bill.GetWastages().GetCount(), records);
    EXPECT_EQ(manager.GetLastCommand(), nullptr);
}

} // namespace
