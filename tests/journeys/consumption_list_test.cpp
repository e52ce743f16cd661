// What the consumption list shows, its menus and its marks.
#include "platform/commands/project_command_manager.h"
#include "platform/commands/wastage_commands.h"
#include "platform/interfaces/bill_editor_part.h"
#include "support/small_project_journey.h"

#include <algorithm>

using namespace VrQdProjectLib;
using W = WastageEditEnum;
using Texts = UiList::Texts;

namespace {

class ConsumptionRows : public SmallProjectJourney {
protected:
    // Names of the rows shown at the moment, from top to bottom, which also tells which bills and
    // layers are open.
    static Texts Names() { return List().Column("名称"); }

    // Returns the entries of the row's context menu, or of one of its submenus, without the
    // separators. The row's selection changes with the right click, as it would for a user.
    Texts MenuOf(const UiRow& row, const CString& submenu = {})
    {
        Texts entries;
        // Registered before the click, because the menu is handled while RightClick runs; entries
        // is filled by then.
        ExpectMenu([&](UiMenu menu) { entries = (submenu.IsEmpty() ? menu : menu.Open(submenu)).Entries(); });
        List().RightClick(row);
        std::erase(entries, CString("-"));
        return entries;
    }

    static CString TipOver(const UiRow& row)
    {
        const UiSpot spot = List().Spot(row, "标记");
        // Goes one pixel aside first, so that the second call is a real movement even if the
        // cursor already rested on the mark.
        spot.window.MoveMouse(spot.point + os::Point{1, 0});
        spot.window.MoveMouse(spot.point);
        return ShownTip();
    }
};

TEST_F(ConsumptionRows, OpenAndClosedRowsAreRememberedFromLayerToLayer)
{
    // A record inside a quota. It is missing from the first list of names, since quotas start
    // closed.
    Build::Material(built.pouring->GetSubRecords(), {"ZC002", "垫块", "个", "8"}, 1);
    Open();
    EXPECT_EQ(Names(),
              (Texts{"主控通信楼", "独立基础", "浇制独立基础", "基础模板", "预埋铁件", "挖基坑土方", "机械挖土方"}));

    List().Expand("浇制独立基础");
    List().Collapse("挖基坑土方");
    // Shows another layer and then the parent of both, to prove that what was opened and closed by
    // hand outlives the change of layer.
    Tree().Click("电缆沟道");
    EXPECT_EQ(Names(), Texts{"电缆沟道"});
    EXPECT_TRUE(Tree()->HasFocus());
    Tree().Click("建筑工程");
    EXPECT_TRUE(List().HasRow("垫块"));
    EXPECT_FALSE(List().HasRow("机械挖土方"));

    // A resource has no row of its own here, so its quota is selected instead, and the bill closed
    // above has to open for it.
    Editor().ResetFocus(Find<IWastRatNode>("机械挖土方").GetResources().GetAt(0));
    EXPECT_EQ(List().Selected("名称"), Texts{"机械挖土方"});
}

TEST_F(ConsumptionRows, TheAttributePaneNeverCoversTheRowThatOpensIt)
{
    // Enough bills to fill more than one page, so that the lowest visible row is not the last one.
    for (int bill = 0; bill < 40; ++bill)
        Build::Bill(*built.trench, {"BJ0102", "挖沟槽土方", "m3", "10"});
    Open("电缆沟道");
    // With a page of 20 rows this is row 19. Once the pane has opened, the page must be shorter
    // than 19, so the row stays visible only if the list scrolls.
    const int lowest = List()->GetPageSize() - 1;
    List().Click(lowest);
    EXPECT_LT(List()->GetPageSize(), lowest);
    os::Rect row;
    EXPECT_TRUE(List()->GetItemRect(lowest, 0, row));
    EXPECT_EQ(List()->GetSelectedItems(), std::vector{lowest});
}

TEST_F(ConsumptionRows, TheLevelButtonsKeepTheFocusedRowWhileItIsShown)
{
    Open("建筑工程");
    List().Click("挖基坑土方");
    Execute(CommandId::ExpandToBills);
    EXPECT_EQ(Names(), (Texts{"建筑工程", "主控通信楼", "独立基础", "挖基坑土方", "电缆沟道"}));
    EXPECT_EQ(List().Selected("名称"), Texts{"挖基坑土方"});
    EXPECT_TRUE(IsEnabled(CommandId::ExpandBill));
    EXPECT_FALSE(IsEnabled(CommandId::CollapseBill));
    Execute(CommandId::ExpandBill);
    EXPECT_TRUE(List().HasRow("机械挖土方"));

    // Bills are hidden at this level, so the selected one loses its row and the selection falls to
    // the first row.
    Execute(CommandId::ExpandToItemLayers);
    EXPECT_EQ(Names(), (Texts{"建筑工程", "主控通信楼", "电缆沟道"}));
    EXPECT_EQ(List().Selected("名称"), Texts{"建筑工程"});
    Execute(CommandId::ExpandToConsumption);
    // Three layers, two bills, and the three records of one bill plus the single quota of the
    // other: 3 + 2 + 3 + 1 = 9.
    EXPECT_EQ(List().RowCount(), 9);

    Execute(CommandId::HideEmptyRows);
    EXPECT_FALSE(List().HasRow("电缆沟道"));
}

TEST_F(ConsumptionRows, ACommandFromElsewhereBringsItsRowIntoViewAndSoDoesItsUndo)
{
    Open();
    List().Collapse("独立基础");
    auto& formwork = Find<IWastNode>("基础模板");
    // Runs the command through the manager rather than from the list, while the record's bill is
    // closed. The list has to open the bill and select the record that follows the deleted one.
    View<IEditorCommand>().GetCommandManager()->Execute(
        std::make_unique<CCmd_BatchDeleteWastageNode>(u"删除", WastageArray{&formwork}));
    EXPECT_FALSE(List().HasRow("基础模板"));
    EXPECT_EQ(List().Selected("名称"), Texts{"预埋铁件"});
    Undo();
    EXPECT_EQ(List().Selected("名称"), Texts{"基础模板"});
}

TEST_F(ConsumptionRows, DeletedRecordsOfASettlementComeBackThroughTheirBill)
{
    EnterPhase(bpPhaseTypeEnum::Settlement);
    SetInfo(ProjectInfoEnum::Type, "竣工结算");
    built.formwork->Set(W::Deleted, true);
    built.ironwork->Set(W::Deleted, true);
    Open();
    // Nothing is deleted in this quota's bill, so there is nothing to recover from here.
    List().Click("机械挖土方");
    EXPECT_FALSE(IsEnabled(CommandId::RecoverDeletedConsumption));

    ChooseOn("基础模板", {"恢复被删工程量"});
    EXPECT_FALSE(Find("基础模板").IsDeleted());
    // The bill stands for its deleted records: the command finds the one still left and selects
    // it. After that it has nothing more to do and is disabled.
    List().Click("独立基础");
    Execute(CommandId::RecoverDeletedConsumption);
    EXPECT_FALSE(Find("预埋铁件").IsDeleted());
    EXPECT_EQ(List().Selected("名称"), Texts{"预埋铁件"});
    List().Click("独立基础");
    EXPECT_FALSE(IsEnabled(CommandId::RecoverDeletedConsumption));
}

TEST_F(ConsumptionRows, CommandsOnRowsNeedOneKindOfRowAndNoOpenEditor)
{
    Open();
    // Makes one undo step, so that the checks on Undo below show it does not depend on the
    // selected rows.
    List().Type("独立基础", "备注", "甲");
    List().Select({"独立基础", "挖基坑土方"});
    EXPECT_TRUE(IsEnabled(CommandId::CollapseBill));
    List().Select({"机械挖土方", "独立基础"});
    EXPECT_FALSE(IsEnabled(CommandId::CollapseBill));
    EXPECT_TRUE(CanUndo());
    // Executing a disabled command must do nothing, so the bill's records are still shown.
    Execute(CommandId::CollapseBill);
    EXPECT_TRUE(List().HasRow("基础模板"));

    ASSERT_TRUE(List().OpenEditor("独立基础", "备注"));
    EXPECT_FALSE(IsEnabled(CommandId::CollapseBill));
    Press("Esc");
    EXPECT_TRUE(IsEnabled(CommandId::CollapseBill));

    // Fixed unit prices disable the command on rows, while Undo remains available.
    Project().GetOption().SetProjectInfo(ProjectInfoEnum::FixedUnitPrices, kYes);
    EXPECT_FALSE(IsEnabled(CommandId::CollapseBill));
    EXPECT_TRUE(IsEnabled(CommandId::Undo));
}

TEST_F(ConsumptionRows, DeletedBillsAndThoseThatTheCheckPhaseTookOverTakeNoQuota)
{
    // Entered before the next bills are built: 独立基础 is taken over, the two new bills are not. A
    // record follows its bill, so 基础模板 refuses a quota and 垫块 accepts one.
    EnterPhase(bpPhaseTypeEnum::FullScopeBudget);
    Build::Material(Build::Bill(*built.building, {"BJ0102", "挖沟槽土方", "m3", "10"}).GetWastages(),
                    {"ZC002", "垫块", "个", "8"}, 1);
    Build::Bill(*built.building, {"BJ0103", "回填土", "m3", "10"}).Set(W::Deleted, true);
    Open();
    const std::pair<const char*, bool> kCases[] = {
        {"独立基础", false}, {"基础模板", false}, {"挖沟槽土方", true}, {"垫块", true}, {"回填土", false}};
    for (const auto& [row, takesQuota] : kCases) {
        List().Click(row);
        EXPECT_EQ(IsEnabled(CommandId::AddUserRation), takesQuota) << row;
    }
}

TEST_F(ConsumptionRows, EachKindOfRowHasItsMenu)
{
    Open();
    EXPECT_EQ(MenuOf("主控通信楼"), (Texts{"添加资源", "剪切", "复制", "粘贴", "删除", "确认删除清单", "设置颜色标记",
                                           "清空数量", "删除工程量"}));
    EXPECT_EQ(MenuOf("主控通信楼", "添加资源"), Texts{"清单"});
    EXPECT_EQ(MenuOf("独立基础"),
              (Texts{"添加资源", "剪切", "复制", "粘贴", "删除", "批量替换", "恢复被删清单", "恢复原定额",
                     "确认删除清单", "引用清单量", "设为清单量", "设置颜色标记", "清空数量", "删除工程量"}));
    EXPECT_EQ(MenuOf("基础模板", "添加资源"), (Texts{"清单", "定额", "主材", "设备"}));
    EXPECT_EQ(MenuOf("基础模板", "清空数量"), (Texts{"全部", "清单", "定额", "主材", "设备"}));

    // Switches the open project to pricing by quotas. Entries about bills then vanish, and a layer
    // takes quotas, materials and notes directly.
    Project().GetOption().SetProjectInfo(ProjectInfoEnum::PricingMode, kRationPricing);
    EXPECT_EQ(MenuOf("基础模板"), (Texts{"添加资源", "剪切", "复制", "粘贴", "删除", "恢复原定额", "设置颜色标记"}));
    EXPECT_EQ(MenuOf("主控通信楼", "添加资源"), (Texts{"定额", "主材", "设备", "一笔性费用", "注解"}));
    EXPECT_EQ(MenuOf("主控通信楼", "清空数量"), (Texts{"全部", "定额", "主材", "设备"}));
}

TEST_F(ConsumptionRows, DayWorkHasOnlyResourcesAndTheStandardEdits)
{
    auto& dayWork = Build::Layer(*built.project, bpBillItemTypeEnum::DayWork, "零星用工");
    Build::Record(dayWork.GetWastages(), bpResTypeEnum::Labour, {"R01", "普通工", "工日", "2"}, 100);
    Open();
    ShowTab("计日工");
    EXPECT_EQ(MenuOf("普通工"), (Texts{"添加资源", "剪切", "复制", "粘贴", "删除"}));
    EXPECT_EQ(MenuOf("零星用工", "添加资源"), (Texts{"主材", "人工", "材料", "机械"}));
}

TEST_F(ConsumptionRows, TheHeadersMenuFreezesUpToTheClickedColumn)
{
    Open();
    // The choice is announced before the click that opens the menu.
    WillChooseFromMenu({"设为冻结列"});
    List().RightClickHeader("单位");
    EXPECT_EQ(List()->GetFixedColumn(), List().ColumnIndex("单位"));
    WillChooseFromMenu({"取消冻结列"});
    // Clicked on a column other than the frozen one, since unfreezing does not depend on the
    // column.
    List().RightClickHeader("编码");
    EXPECT_EQ(List()->GetFixedColumn(), tabrin::listctrl::kNone);
}

TEST_F(ConsumptionRows, ColourMarksAreSetExplainedClearedAndUndone)
{
    constexpr std::uint32_t kRed = 0x0000FF;
    built.project->GetOption().GetColorSignManager().SetTags({{"待核对", "Red"}});
    Open();
    const auto before = SavedBytes();

    List().Select({"独立基础", "挖基坑土方"});
    // Opened on one of two selected bills, the menu marks both in a single step.
    ChooseOn("独立基础", {"设置颜色标记", "待核对"});
    EXPECT_EQ(Find("独立基础").GetColorSign(), kRed);
    EXPECT_EQ(Find("挖基坑土方").GetColorSign(), kRed);
    EXPECT_EQ(TipOver("独立基础"), "待核对");
    // The tip watches the cursor and goes once it has left the list.
    const UiSpot outside = Tree().Spot("电缆沟道");
    outside.window.MoveMouse(outside.point);
    // The tip does not have to vanish at once, so the test waits for it.
    UiDriver::WaitUntil([] { return ShownTip().IsEmpty(); });
    EXPECT_EQ(TipOver("基础模板"), "");

    List().Click("独立基础", "标记");
    EXPECT_EQ(Find("独立基础").GetColorSign(), kRed);
    List().DoubleClick("独立基础", "标记");
    EXPECT_EQ(Find("独立基础").GetColorSign(), kNoColorSign);
    // The row has no mark any more, so this double click does nothing and makes no step. The Undo
    // after it therefore takes back the first double click and the red returns.
    List().DoubleClick("独立基础", "标记");
    Undo();
    EXPECT_EQ(Find("独立基础").GetColorSign(), kRed);

    // Chosen on an unmarked row, yet it clears the marks of other rows too. The two Undos take
    // back this step and the marking at the start.
    ChooseOn("基础模板", {"设置颜色标记", "清除所有标记"});
    EXPECT_EQ(Find("挖基坑土方").GetColorSign(), kNoColorSign);
    Undo();
    Undo();
    EXPECT_EQ(TipOver("独立基础"), "");
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ConsumptionRows, AReleasedProjectKeepsItsMarksAndExplainsALock)
{
    built.excavation->Set(W::ColorSign, 0x0000FF);
    built.foundation->Set(W::Locked, true);
    SetInfo(ProjectInfoEnum::Released);
    Open();
    // In an unreleased project a double click clears the mark; here it must not even count as a
    // modification.
    List().DoubleClick("挖基坑土方", "标记");
    EXPECT_FALSE(Project().IsModified());
    EXPECT_TRUE(TipOver("独立基础").Contains(u"锁定"));
}

// Undo takes back the page's last step whatever rows are chosen, none included, and the list keeps the keyboard.
TEST_F(ConsumptionRows, CtrlZUndoesAlsoWhenCtrlClickLeftNoRowChosen)
{
    Open();
    const auto before = SavedBytes();
    List().Type("独立基础", "计算式", "12");
    // The state between the two steps, which tells the first Ctrl+Z from the second: one key press
    // may take back one step only.
    const auto afterFirst = SavedBytes();
    List().Type("挖基坑土方", "计算式", "3");
    // Ctrl+click takes the only chosen row out of the choice.
    List().Click("挖基坑土方", "名称");
    List().Click("挖基坑土方", "名称", {.control = true});
    ASSERT_TRUE(List().Selected("名称").empty());
    EXPECT_TRUE(CanUndo());
    Press("Ctrl+Z");
    EXPECT_TRUE(List()->HasFocus());
    EXPECT_EQ(SavedBytes(), afterFirst);
    Press("Ctrl+Z");
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());
}

} // namespace
