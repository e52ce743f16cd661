// Page switches, level lists, switches, bill codes and colour marks, from the toolbar and the menus.
#include "platform/model/project_toolkit.h"
#include "support/small_project_journey.h"
#include "workbench/layout.h"
#include "workbench/main_window.h"
#include "workbench/workbench.h"

#include <algorithm>
#include <stdexcept>

using namespace VrQdProjectLib;
using Texts = UiList::Texts;

namespace {

// Presses the tools, level lists and menu entries of the main window and checks that they act on
// the page in front and on the project that is open. Most tests build their rows first and then
// call Open. A page keeps its own level, switches, search window and undo history, so the tests go
// to another page and back to see that nothing leaks. Dialog scripts are registered before the
// click that opens the dialog, and colour tags are read from the open project's options.
class Toolbar : public SmallProjectJourney {
protected:
    // The index follows the order of the combo boxes in the main window: 0 sets the depth of the
    // project division, 1 that of the bill list.
    static UiWindow LevelList(std::size_t index) { return MainWindow().Find<os::ComboBox>(index); }
    // The tabs above the project division of the page in front.
    static UiWindow LevelTabs()
    {
        // The window can hold several tab bars. The one wanted is recognised by its entry 最小级, not
        // by its position.
        for (os::TabBar* tabs : MainWindow().FindAll<os::TabBar>()) {
            if (std::ranges::count(UiWindow(*tabs).Items(), u"最小级"))
                return *tabs;
        }
        throw std::logic_error("No page shows its levels.");
    }
    // Whether the plug-in has the action of that key.
    bool IsOffered(const CString& key) const { return Host().GetWindow().GetObjectFactory()(key) != nullptr; }
    static bool IsChecked(const CString& menu, const CString& entry)
    {
        return MainWindow().OpenMenu(menu).IsChecked(entry);
    }

    void AdjustCodes(const CString& rule, const CString& button = "确定")
    {
        // Rule and button are copied into the script. The check inside it also shows that the
        // dialog starts with 重排所有顺序码 each time, even after the other rule was applied.
        ExpectDialog("调整清单编码", [=](UiWindow dialog) {
            EXPECT_TRUE(dialog.Button("重排所有顺序码").IsChecked());
            dialog.Check(rule);
            dialog.ClickButton(button);
        });
        ClickTool("调整清单编码");
    }

    void ManageMarks(std::function<void(UiWindow)> script)
    {
        ExpectDialog("标记管理", std::move(script));
        ChooseOn("独立基础", {"设置颜色标记", "标记管理"});
    }

    // Of the colour list in 标记编辑.
    static void ChooseColour(const UiWindow& dialog, int position)
    {
        // Home gives a fixed starting point whatever colour was selected, so position 0 is the
        // first colour and 1 the second.
        dialog.Field("颜色")->SetFocus();
        Press("Home");
        for (int step = 0; step < position; ++step)
            Press("Down");
    }

    IColorSignManager& Tags() const { return Project().GetOption().GetColorSignManager(); }
};

TEST_F(Toolbar, LevelListsAndSwitchesActOnThePageInFront)
{
    IItemLayerNode& measures = Build::Layer(*built.project, bpBillItemTypeEnum::BuildingMeasures, "措施");
    // The levels are 措施, 临时设施, 临时道路, so showing two of them hides the road. Only the road gets a
    // bill, and 夜间施工 stays empty for the switch that hides empty rows.
    IItemLayerNode& site = Build::Layer(Build::Layer(measures, "临时设施"), "临时道路");
    Build::Bill(site, {"BJ0901", "铺路", "m2", "10"});
    Build::Layer(measures, "夜间施工");
    Open();
    EXPECT_TRUE(Tool("建筑工程量").checked);
    EXPECT_EQ(LevelList(0).Text(), "最小级");
    EXPECT_EQ(LevelList(1).Text(), "消");

    ClickTool("措施项目");
    EXPECT_TRUE(Tool("措施项目").checked);
    EXPECT_FALSE(Tool("建筑工程量").checked);
    EXPECT_TRUE(Tree().HasRow("临时道路"));
    LevelList(0).Choose("第2级");
    EXPECT_TRUE(Tree().HasRow("临时设施"));
    EXPECT_FALSE(Tree().HasRow("临时道路"));
    ClickTool("隐藏空行");
    EXPECT_TRUE(Tool("隐藏空行").checked);
    EXPECT_FALSE(Tree().HasRow("夜间施工"));
    Press("Ctrl+F");
    EXPECT_TRUE(IsOpen("工程量查找"));
    EXPECT_TRUE(Tool("工程量查找").checked);

    ClickTool("建筑工程量");
    // The search was opened on the other page and goes out of sight with it. The switch for empty
    // rows belongs to that page too, so 电缆沟道, which has no bills here, is still shown.
    EXPECT_FALSE(IsOpen("工程量查找"));
    EXPECT_FALSE(Tool("工程量查找").checked);
    EXPECT_FALSE(Tool("隐藏空行").checked);
    EXPECT_TRUE(Tree().HasRow("电缆沟道"));
    Tree().Click("主控通信楼");
    LevelList(1).Choose("清");
    EXPECT_TRUE(List().HasRow("独立基础"));
    EXPECT_FALSE(List().HasRow("基础模板"));

    ClickTool("措施项目");
    // The switch was still on when the page came back, so this click turns it off and the empty
    // layer returns.
    ClickTool("隐藏空行");
    EXPECT_TRUE(Tree().HasRow("夜间施工"));
}

TEST_F(Toolbar, EachPageKeepsItsLevelAndItsOwnUndo)
{
    Build::Layer(*built.building, "基础");
    Build::Layer(Build::Layer(*built.project, bpBillItemTypeEnum::BuildingMeasures, "措施"), "夜间施工");
    Open();
    LevelTabs().Choose(" 2 ");
    EXPECT_FALSE(Tree().HasRow("基础"));
    EXPECT_EQ(LevelList(0).Text(), "第2级");

    ClickTool("措施项目");
    EXPECT_EQ(LevelList(0).Text(), "最小级");
    Tree().Type("夜间施工", "名称", "临时设施");

    ClickTool("建筑工程量");
    EXPECT_TRUE(Tree().HasRow("主控通信楼"));
    EXPECT_FALSE(Tree().HasRow("基础"));
    EXPECT_EQ(LevelList(0).Text(), "第2级");
    // The renaming was done on the other page, so there is nothing to undo on this one.
    EXPECT_FALSE(CanUndo());
    ClickTool("措施项目");
    EXPECT_TRUE(Tree().HasRow("临时设施"));
    Undo();
    EXPECT_TRUE(Tree().HasRow("夜间施工"));
    EXPECT_EQ(Find<IItemLayerNode>("夜间施工").GetBillItemType(), bpBillItemTypeEnum::BuildingMeasures);
}

TEST_F(Toolbar, WhatAProjectLacksIsWithdrawnAndComesBackWithTheNextProject)
{
    OpenSample(Sample::kRationPriced);
    EXPECT_FALSE(Tool("措施项目").visible);
    EXPECT_FALSE(MainWindow().OpenMenu("视图").IsEnabled("展开至清单"));
    OpenSample(Sample::kBillOfQuantities);
    EXPECT_FALSE(Tool("费用预览").visible);

    // The two samples before each lack something different. The third has both, which shows that
    // what was withdrawn is restored and not lost for the session.
    OpenSample(Sample::kSubstation);
    EXPECT_TRUE(Tool("措施项目").visible && Tool("措施项目").enabled);
    EXPECT_TRUE(Tool("费用预览").visible);
    EXPECT_TRUE(MainWindow().OpenMenu("视图").IsEnabled("展开至清单"));
}

TEST_F(Toolbar, FixedUnitPricesAreSwitchedOnAndOffInATenderOnly)
{
    Open();
    // The same menu entry is chosen twice: the first time turns the fixed prices on, the second
    // turns them off. Codes can be adjusted only while they are off.
    for (const bool fixed : {true, false}) {
        ChooseMenu({"设置", "固定综合单价"});
        EXPECT_EQ(bill::toolkit::CPrjInfoToolkit::BillProjectIsFixZHDJ(&Project()), fixed);
        EXPECT_EQ(IsChecked("设置", "固定综合单价"), fixed);
        EXPECT_EQ(Tool("调整清单编码").enabled, !fixed);
    }
    ClickTool("保存");
    OpenSample(Sample::kSettlement);
    EXPECT_FALSE(MainWindow().OpenMenu("设置").IsEnabled("固定综合单价"));
}

TEST_F(Toolbar, BillCodesAreAdjustedByEitherRuleOnOnePageInOneStep)
{
    IItemLayerNode& other = Build::Layer(*built.project, bpBillItemTypeEnum::Installation, "安装工程");
    Build::Bill(other, {"BA0101", "变压器", "台", "1"}).Set(WastageEditEnum::SequenceCode, "005");
    // The codes 003, 003, 007 tell the rules apart: keeping equal codes together gives 001, 001,
    // 002, while renumbering all gives 001, 002, 003. The empty first cell in the checks is the
    // row of the layer.
    for (const char* code : {"003", "003", "007"})
        Build::Bill(*built.trench, {"BJ0501", "沟道", "m", "1"}).Set(WastageEditEnum::SequenceCode, code);
    Open("电缆沟道");
    const auto before = SavedBytes();

    AdjustCodes("相同顺序码清单保持一致", "取消");
    EXPECT_FALSE(CanUndo());
    AdjustCodes("相同顺序码清单保持一致");
    EXPECT_EQ(List().Column("顺序码"), (Texts{"", "001", "001", "002"}));
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    AdjustCodes("重排所有顺序码");
    EXPECT_EQ(List().Column("顺序码"), (Texts{"", "001", "002", "003"}));
    // This bill is on another page, and its code stays as it was set.
    EXPECT_EQ(Find<IItemBillNode>("变压器").GetSequenceCode(), "005");
}

TEST_F(Toolbar, ANewTagMarksBillsAndIsKeptOutsideTheUndoHistory)
{
    // The existing tag takes red, the colour that the editor offers first. A new tag is therefore
    // refused until another colour is chosen, and the editor stays open for that.
    built.project->GetOption().GetColorSignManager().SetTags({{"有疑问", "Red"}});
    Open();

    ManageMarks([&](UiWindow manager) {
        ExpectDialog("标记编辑", [&](UiWindow editor) {
            editor.Field("名称").Fill("  ");
            EXPECT_FALSE(editor.Button("确定").IsEnabled());
            editor.Field("名称").Fill("123456789");
            EXPECT_EQ(editor.Field("名称").Text(), "12345678");
            editor.Field("名称").Fill("待核对");
            editor.ClickButton("确定");
            EXPECT_EQ(LastMessage(), (Message{"提示", "当前选择的颜色在其他工程颜色标记中已选择，请选择其他颜色！"}));
            ChooseColour(editor, 1);
            editor.ClickButton("确定");
        });
        manager.ClickTool("添加");
        EXPECT_EQ(UiList::In(manager, "序号").Selected("序号"), Texts{"2"});
        manager.ClickButton("确定");
    });

    const auto marks = [this] {
        return std::vector{Find("独立基础").GetColorSign(), Find("挖基坑土方").GetColorSign()};
    };
    List().Select({"独立基础", "挖基坑土方"});
    ExpectMenu([](UiMenu menu) {
        const UiMenu marks = menu.Open("设置颜色标记");
        EXPECT_EQ(marks.Entries(), (Texts{"标记管理", "-", "有疑问", "待核对", "-", "清除标记", "清除所有标记"}));
        EXPECT_EQ(marks.PictureColor("待核对"), os::Rgb(255, 237, 115));
        EXPECT_EQ(marks.PictureColor("清除标记"), os::kNoColor);
    });
    List().RightClick("独立基础");
    // The entry is chosen on one row, but both selected bills get the mark, and one undo clears
    // both.
    ChooseOn("独立基础", {"设置颜色标记", "待核对"});
    EXPECT_EQ(marks(), std::vector(2, os::Rgb(255, 237, 115)));
    Undo();
    EXPECT_EQ(marks(), std::vector(2, kNoColorSign));
    // The mark was the only step. The tag added before it is not in the history, yet it is still
    // there after saving and reopening.
    EXPECT_FALSE(CanUndo());
    SaveAndReopen();
    EXPECT_EQ(Tags().GetTagName(os::Rgb(255, 237, 115)), "待核对");
}

// Those that are still to come take their places in the bars already, greyed.
TEST_F(Toolbar, AnActionThatThePluginDoesNotOfferYetIsShownDisabled)
{
    Open();
    const workbench::Layout layout = workbench::Layout::Load(workbench::Layout::ShippedPath());
    for (const workbench::BarLayout& menu : layout.menus) {
        for (const workbench::ItemLayout& item : menu.items) {
            if (item.kind != workbench::ItemKind::Action || IsOffered(item.target))
                continue;
            const UiMenu entries = MainWindow().OpenMenu(menu.text);
            // An action of the layout that the open menu does not list is passed over; only listed
            // ones must be greyed.
            if (std::ranges::count(entries.Entries(), item.Caption())) {
                EXPECT_FALSE(entries.IsEnabled(item.Caption())) << item.target;
            }
        }
    }
    // The check holds only as long as the plug-in has no such action, and is skipped once it
    // offers one.
    if (!IsOffered(u"IDC_CONSTRUCTION_PASTEEXCELPRJ")) {
        EXPECT_TRUE(Tool("导入Excel").visible && !Tool("导入Excel").enabled);
    }
}

TEST_F(Toolbar, CancellingKeepsOnlyTheTagsThatWereMadeTheDefault)
{
    built.project->GetOption().GetColorSignManager().SetTags({{"有疑问", "Red"}, {"已核对", "Lime"}, {"多余", "Blue"}});
    Open();

    ManageMarks([&](UiWindow manager) {
        const UiList tags = UiList::In(manager, "序号");
        tags.Click("多余");
        manager.ClickTool("删除");
        // The name expected here shows that deleting the last tag moves the selection to the one
        // above it.
        ExpectDialog("标记编辑", [](UiWindow editor) {
            EXPECT_EQ(editor.Field("名称").Text(), "已核对");
            editor.Field("名称").Fill("已复核");
            editor.ClickButton("确定");
        });
        manager.ClickTool("编辑");
        manager.ClickButton("设置为默认");
        EXPECT_EQ(LastMessage(), (Message{"提示", "已将您编辑的所有标记项设置为默认颜色标记项！"}));

        manager.ClickTool("删除");
        manager.ClickTool("删除");
        EXPECT_FALSE(manager.Tool("编辑").enabled || manager.Tool("删除").enabled);
        manager.ClickButton("取消");
    });

    // The deletion of 多余 and the new name were made the default and survive the cancel. The two
    // deletions after that are dropped. The numbers carry red in the lowest byte: 0xFF is red and
    // 0xFF00 is lime.
    EXPECT_EQ(Tags().GetTags(), (std::vector<ApplyColorTag>{{"有疑问", "Red", 0xFF}, {"已复核", "Lime", 0xFF00}}));
    EXPECT_TRUE(Title().Contains(u'*'));
}

} // namespace
