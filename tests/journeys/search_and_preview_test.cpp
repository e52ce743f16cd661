// The two windows beside a page: 工程量查找 and 费用预览.
#include "platform/os/menu.h"
#include "support/layout_faults.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using Texts = UiList::Texts;

namespace {

// Works the search window and the fee preview through keys, tools and menus, then reads back what
// they and the bill list show. The static helpers look a window up by its title at every call, so
// they hold no handle while a test closes and reopens one. Rows are built before Open. After that
// the tree and the list steer both windows: the search covers what is selected, and the preview
// shows the focused row.
class SideWindows : public SmallProjectJourney {
protected:
    static UiWindow Search() { return TopLevel("工程量查找"); }
    static UiList Results() { return UiList::In(Search(), "编码"); }
    static void SearchFor(const CString& text)
    {
        UiWindow(Search().Find<os::Edit>()).Fill(text);
        Press("Enter");
    }

    static UiWindow Preview() { return TopLevel("费用预览"); }
    static UiList Fees() { return UiList::In(Preview(), "费用名称"); }
    static Texts Figures() { return {Fees().Cell("合价", "合计"), Fees().Cell("人工费", "合计")}; }

    void OpenWithConcrete()
    {
        // One match of each kind in three places: a bill of the trench, a quota of the foundation
        // and a material of the excavation. The specification is stored as c30, so that a search
        // for C30 proves that case is ignored.
        Build::Bill(*built.trench, {"BJ0402", "混凝土垫层", "m3", "3"});
        Build::Ration(built.foundation->GetWastages(), {"YX4-5", "混凝土养护", "m3", "20"});
        Build::Material(built.excavation->GetWastages(), {"ZC002", "商品混凝土", "m3", "2"}, 400)
            .Set(WastageEditEnum::Spec, "c30");
        Open("建筑工程");
    }
};

TEST_F(SideWindows, TheSearchLeadsToARowAndFollowsEditsAndUndo)
{
    OpenWithConcrete();
    Press("Ctrl+F");
    // These are the pinyin initials of 混凝土, which the three added names share. The results come in
    // the order foundation, excavation, trench, not in the order in which the rows were built.
    Type("hnt");
    Press("Enter");
    EXPECT_EQ(Results().Column("名称"), (Texts{"混凝土养护", "商品混凝土", "混凝土垫层"}));
    EXPECT_TRUE(Search().Shows("3条工程量资源被找到"));

    Results().Click("商品混凝土");
    EXPECT_EQ(List().Selected("名称"), Texts{"商品混凝土"});
    // The list has moved to the row but the results keep the keyboard, and 删除 is greyed. The list
    // must be clicked before Delete can act on the row.
    EXPECT_TRUE(Results()->HasFocus());
    EXPECT_FALSE(Tool("删除").enabled);

    List().Click("商品混凝土");
    Press("Delete");
    EXPECT_TRUE(Search().Shows("2条工程量资源被找到"));
    Undo();
    EXPECT_TRUE(Search().Shows("3条工程量资源被找到"));
    List().Type("基础模板", "名称", "混凝土模板");
    EXPECT_EQ(Results().RowCount(), 4);

    // What happened while it was hidden shows when it comes back.
    Search().Close();
    EXPECT_FALSE(Tool("工程量查找").checked);
    // With this layer selected only its own bill matches. The text hnt is not typed again: the
    // window kept it while it was hidden.
    Tree().Click("电缆沟道");
    Press("Ctrl+F");
    EXPECT_EQ(Results().Column("名称"), Texts{"混凝土垫层"});
}

TEST_F(SideWindows, CodesAndSpecificationsAreFoundInAnyCaseAndAnEmptyBoxFindsNothing)
{
    OpenWithConcrete();
    ClickTool("工程量查找");
    const std::pair<const char*, Texts> searches[] = {
        {" yx1- ", {"机械挖土方"}}, {"BJ0401001", {"独立基础"}}, {"C30", {"商品混凝土"}}, {"不存在", {}}};
    for (const auto& [text, names] : searches) {
        SearchFor(text);
        EXPECT_EQ(Results().Column("名称"), names) << text;
    }
    EXPECT_TRUE(Search().Shows("0条工程量资源被找到"));

    SearchFor("基础");
    // This button empties the box. Searching for nothing then gives no rows and no count line,
    // whereas a text without matches reports 0.
    UiWindow(Search().Find<os::PushButton>()).Click();
    EXPECT_EQ(Search().Find<os::Edit>().GetText(), "");
    Search().ClickButton("查询");
    EXPECT_EQ(Results().RowCount(), 0);
    EXPECT_FALSE(Search().Shows("被找到"));
    Press("Ctrl+F");
    EXPECT_FALSE(IsOpen("工程量查找"));
}

TEST_F(SideWindows, TheResultsShowTheirNumbersAndUnitsWhole)
{
    Build::Bill(*built.trench, {"BJ0402", "混凝土垫层", "100m3", "152.064"});
    Build::Ration(built.foundation->GetWastages(), {"YX4-5", "混凝土养护", "100m3", "123456.789"});
    Open("建筑工程");
    Press("Ctrl+F");
    Type("hnt");
    Press("Enter");
    // An empty list has no cut cells either, so both rows must be there before the two checks
    // below prove anything.
    ASSERT_EQ(Results().Column("数量"), (Texts{"123456.789", "152.064"}));
    EXPECT_EQ(CutCells(Results().Get()), std::vector<std::string>());
    EXPECT_EQ(CutCaptions(Results().Get()), std::vector<std::string>());
}

// Both start beside the list, below every tool bar of the workbench and of the page.
TEST_F(SideWindows, TheyLeaveTheToolBarsUncovered)
{
    Open();
    // A tool bar is a child window, so its place is converted to the screen before it is compared
    // with the bounds of a top-level window.
    const auto screenRect = [](const os::Window& window) {
        const os::Point topLeft = window.ClientToScreen({});
        const os::Size size = window.GetBounds().GetSize();
        return os::Rect{topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    };
    const std::vector<os::ToolBar*> toolBars = MainWindow().FindAll<os::ToolBar>();
    ASSERT_GE(toolBars.size(), 3U);
    for (const char* key : {"Ctrl+F", "F5"}) {
        Press(key);
        const UiWindow side = key == std::string_view("F5") ? Preview() : Search();
        ASSERT_TRUE(side.IsOpen()) << key;
        const os::Rect shown = side->GetBounds();
        EXPECT_EQ(shown.top, screenRect(List().Get()).top) << key;
        for (const os::ToolBar* toolBar : toolBars)
            EXPECT_FALSE(shown.Intersects(screenRect(*toolBar))) << key;
        side.Close();
    }
}

TEST_F(SideWindows, ThePreviewFollowsTheFocusedBillThroughEditsAndUndo)
{
    built.excavation->Set(WastageEditEnum::Locked, true);
    Open();
    List().Click("挖基坑土方");
    Press("F5");
    EXPECT_TRUE(Tool("费用预览").checked);
    EXPECT_EQ(Figures(), (Texts{"1675", "490"}));
    EXPECT_EQ(Fees().Cell("企业管理费", "取费基础"), "人工费+机械费");
    EXPECT_EQ(Fees().Cell("材料费", "合计"), "");

    List().Type("挖基坑土方", "数量", "500");
    List().Click("挖基坑土方");
    EXPECT_EQ(Figures(), (Texts{"3350", "980"}));
    Undo();
    EXPECT_EQ(Figures(), (Texts{"1675", "490"}));
    List().Click("主控通信楼");
    // The layer adds up its two priced bills: 1675 + 10300.4 = 11975.4 and 490 + 2864.6 = 3354.6.
    // The second pair returns below as the figures of 独立基础.
    EXPECT_EQ(Figures(), (Texts{"11975.4", "3354.6"}));
    List().Click("基础模板");
    EXPECT_EQ(Fees().RowCount(), 0);

    List().Click("独立基础");
    Preview().ClickTool("显示全口径费用");
    EXPECT_EQ(Fees().Cell("全口径费用", "合计"), "12008");
    EXPECT_FALSE(Fees().HasRow("利润"));
    // The preview's own tool and this menu entry are one switch: turned on there, it is turned off
    // here and the earlier rows come back.
    ChooseMenu({"视图", "显示全口径费用"});
    EXPECT_EQ(Figures(), (Texts{"10300.4", "2864.6"}));

    Fees().Click("利润");
    Press("F5");
    EXPECT_FALSE(IsOpen("费用预览"));
    EXPECT_FALSE(Tool("费用预览").checked);
}

TEST_F(SideWindows, EscClosesEitherWhileItHasTheKeyboard)
{
    Open();
    List().Click("挖基坑土方");
    Press("Ctrl+F");
    Type("土");
    Press("Enter");
    // Esc is tried on the window that holds the keyboard, so the test stops here if the focus is
    // elsewhere.
    ASSERT_TRUE(Search()->Contains(os::Window::GetFocused()));
    Press("Esc");
    EXPECT_FALSE(IsOpen("工程量查找"));
    EXPECT_FALSE(Tool("工程量查找").checked);

    Press("F5");
    Fees().Click("利润");
    ASSERT_TRUE(Fees()->HasFocus());
    Press("Esc");
    EXPECT_FALSE(IsOpen("费用预览"));
    EXPECT_FALSE(Tool("费用预览").checked);
}

TEST_F(SideWindows, DayWorkHasThemTooAndTheyGoWithTheProject)
{
    OpenSample(Sample::kSubstation);
    ShowTab("计日工");
    List().Click(0);
    ClickTool("费用预览");
    EXPECT_EQ(Fees().Cell("合价", "合计"), List().Cell(0, "合价"));
    ClickTool("工程量查找");
    SearchFor("工");
    EXPECT_GT(Results().RowCount(), 0);

    ChooseMenu({"文件", "关闭工程"});
    EXPECT_FALSE(IsOpen("费用预览") || IsOpen("工程量查找"));
}

} // namespace
