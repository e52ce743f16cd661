// How bills and records come into a project: the resource panel, the suggestions under a cell, the user's own rows.
#include "platform/foundation/files.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/libraries/listed_resources.h"
#include "platform/libraries/resource_manager.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "support/damaged_data.h"
#include "support/journey.h"
#include "support/samples.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace {

using Texts = std::vector<CString>;

// This caption identifies two lists, that of the resource panel and that of the popup under a cell
// editor. Entries looks in the main window, Suggestions in the window found below the editor.
constexpr char kEntryColumn[] = "名称及规格";

// Fixture for tests that put bills and records into one layer. Open must run first, or its steps
// must be done by hand: it sets the layer in which Bill searches and the bytes against which
// ExpectUndoneBy compares.
class ResourceInput : public JourneyTest {
protected:
    void Open(const CString& sample, const CString& layer = "主控通信楼")
    {
        OpenSample(sample);
        ShowLayer(layer);
        before = SavedBytes();
    }

    void ShowLayer(const CString& layer)
    {
        Tree().Click(layer);
        // The pointer leads into the open project, so it has to be set again once another project
        // is opened. Changing layers leaves the saved bytes alone, so undo is still measured from
        // the start of the test.
        shown = &Sample::Find<IItemLayerNode>(Project(), layer);
    }

    IItemBillNode& Bill(const CString& name) const { return Sample::Find<IItemBillNode>(*shown, name); }

    // Lists the codes in their order in the manager, so comparing the result checks the position
    // of a new record as well as its presence.
    static Texts Codes(const IBillManager& list)
    {
        Texts codes;
        for (int i = 0; i < list.GetCount(); ++i)
            codes.push_back(list.GetAt(i)->GetText(WastageEditEnum::Code));
        return codes;
    }

    static UiList Entries() { return UiList::In(MainWindow(), kEntryColumn); }
    // The panel shows either a count or the notice that nothing matches. Both must be looked for,
    // or a panel without hits would pass as closed.
    static bool IsPanelShown() { return MainWindow().Shows("共 ") || MainWindow().Shows("没有符合条件"); }

    // By the keyboard, from wherever the focus is.
    static void Pick(const CString& code)
    {
        // F3 leads to the panel's search, and Enter takes the match into the project at the row
        // that had the focus. The caller therefore clicks the target row beforehand.
        Press("F3");
        Type(code);
        Press("Enter");
    }

    static void SwitchOn(const CString& option) { ChooseMenu({"设置", option}); }

    // What stands under the cell editor; empty while the popup is hidden.
    static Texts Suggestions()
    {
        const os::Window& editor = *os::Window::GetFocused();
        // Looks at the screen point 10 pixels below the focused editor. If the popup is hidden,
        // the point hits the main window or nothing; neither has a PopupWindow as its top level,
        // and the result is empty. The cell editor must have the focus when this is called.
        const os::Window* below = os::Window::FromPoint(editor.ClientToScreen({20, editor.GetBounds().Height() + 10}));
        const bool isPopup = below && dynamic_cast<os::PopupWindow*>(below->GetTopLevel());
        return isPopup ? UiList::In(*below, kEntryColumn).Column("编码") : Texts();
    }

    void AddFromMenu(const UiRow& row, const CString& entry)
    {
        WillChooseFromMenu({"添加资源", entry});
        List().RightClick(row, "项目名称");
    }

    // Checks the exact number of steps. With 2, the project must differ from the start, still
    // differ after one undo, and be back to it after the second with nothing left to undo. Edits
    // merged into fewer steps or spread over more both fail.
    void ExpectUndoneBy(int steps)
    {
        for (; steps > 0; --steps) {
            EXPECT_FALSE(SavedBytes() == before);
            Undo();
        }
        EXPECT_EQ(SavedBytes(), before);
        EXPECT_FALSE(CanUndo());
    }

    IItemLayerNode* shown = nullptr;
    // Open fills this. Tests that prepare the project further, or open it without Open, take it
    // again before they act, so that their setup does not count as a change.
    std::map<std::string, std::string> before;
};

TEST_F(ResourceInput, APickedQuotaIsSelectedUnderItsBillAndALockedBillTakesOnlyEquipment)
{
    Open(Sample::kSubstation);
    ClickTool("资源录入");
    MainWindow().ClickTab("定额");
    List().Click("挖一般土方");
    Entries().DoubleClick("YX1-4");
    // The quota is appended behind the bill's last record, although the bill itself and none of
    // its records had the focus.
    EXPECT_EQ(Codes(Bill("挖一般土方").GetWastages()), (Texts{"YX1-2", "YX1-3", "YX1-7", "YX1-4"}));
    EXPECT_EQ(List().Selected("编码"), Texts{"YX1-4"});
    ExpectUndoneBy(1);

    ShowLayer("配电装置室");
    List().Click("条形基础");
    Entries().DoubleClick("YX1-4");
    EXPECT_EQ(LastMessage(), (Message{"录入消耗量", "当前清单处于锁定状态，不允许录入消耗量！"}));
    EXPECT_EQ(SavedBytes(), before);
    Pick("SB401");
    EXPECT_EQ(Codes(Bill("条形基础").GetWastages()).back(), "SB401");
}

// The panel only leaves out what it cannot read, so the user is told once at the start, and the file stays as it is.
TEST_F(ResourceInput, AUserLibraryThatCannotBeReadIsToldOfAtTheStartAndNeverWrittenOver)
{
    namespace CFileToolkit = trelvo::commkit::CFileToolkit;
    const CString file = vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + u"libraries/自定义材料库.txt";
    const std::string damaged = "目录 | 我的主材\n  主材 | ZC9 | 钢板 | | t | 贵\n";
    CFileToolkit::CreateDirectoryW(CFileToolkit::GetFileDirectory(file));
    CFileToolkit::WriteFile(file, damaged);
    auto& libraries = ResControler::IResouceDbControler::Shared();
    // The library controller is shared by the whole process, so it has to read the directory again
    // to notice the file. The same call at the end makes it forget the library once the file is
    // deleted.
    libraries.ReloadUserLibraries();

    Start();
    // The messages are collected before the project is opened, so the empty result further down
    // shows that opening a project does not repeat the warning.
    const std::vector<Message> told = TakeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().title, u"无法读取的文件");
    EXPECT_TRUE(told.front().text.EndsWith(
        CString::Format(u"无法读取资源库“自定义材料库”。文件“%s”第2行有误：“贵”不是数字。", file)))
        << told.front().text;

    Open(Sample::kSubstation);
    EXPECT_TRUE(TakeMessages().empty());
    Press("F4");
    MainWindow().ClickTab("主材");
    const std::vector<CString> offered = UiWindow(MainWindow().Find<os::ComboBox>()).Items();
    EXPECT_EQ(std::ranges::count(offered, CString(u"电力工程主材库")), 1);
    EXPECT_EQ(std::ranges::count(offered, CString(u"自定义材料库")), 0);
    // The file is compared after the program has stopped, so a write on closing would be noticed
    // too.
    Stop();
    EXPECT_EQ(CFileToolkit::ReadFile(file), damaged);

    CFileToolkit::DeleteFile(file);
    libraries.ReloadUserLibraries();
}

TEST_F(ResourceInput, ABillAndTenQuotasNeedOnlyTheKeyboard)
{
    Open(Sample::kSubstation, "警卫室");
    const Texts quotas{"YX1-1", "YX1-2", "YX1-3", "YX1-4", "YX1-5", "YX1-6", "YX1-7", "YX1-10", "YX2-1", "YD1-4"};
    Press("F4");
    // The search accepts the initials of the pinyin syllables: w, y, b, t and f stand for 挖一般土方.
    // The quota codes below are typed in small letters to show that case does not matter.
    Type("wybtf");
    Press("Enter");
    for (const CString& code : quotas) {
        Type(code.Lower());
        Press("Enter");
    }
    ASSERT_EQ(Codes(shown->GetBills()), Texts{"BJ0101"});
    EXPECT_EQ(Codes(Bill("挖一般土方").GetWastages()), quotas);

    // Keys that are meant for the panel do not reach the page.
    Entries().Click(0);
    Press("Delete");
    Press("Esc");
    EXPECT_TRUE(Tree()->HasFocus());
    Press("F4");
    EXPECT_FALSE(IsPanelShown());
    // One bill and ten quotas make eleven steps. The Delete pressed inside the panel must not have
    // added a twelfth.
    ExpectUndoneBy(11);
}

TEST_F(ResourceInput, TheRowsAfterAnInputAreThoseOfAFreshList)
{
    Open(Sample::kSubstation, "主要生产工程");
    const auto expectFresh = [] {
        const Texts names = List().Column("项目名称");
        // Leaving the layer and coming back builds the list anew. The names seen right after the
        // input must equal this rebuilt list, including which rows are folded.
        Tree().Click("警卫室");
        Tree().Click("主要生产工程");
        EXPECT_EQ(List().Column("项目名称"), names);
    };
    for (const auto& [row, code] : {std::pair{"独立基础", "YX1-2"}, {"矩形柱", "BJ0105"}, {"ZC08", "ZC01"}}) {
        // The folding is set up again in each pass, so that all three inputs meet the same mixture
        // of open and folded rows.
        List().Expand("YX4-4");
        List().Collapse("独立基础");
        List().Click(row);
        Pick(code);
        EXPECT_EQ(List().Selected("编码"), Texts{code});
        expectFresh();
        Undo();
        expectFresh();
    }
}

TEST_F(ResourceInput, AQuotaIsDraggedOntoABillButNotOntoTheTree)
{
    Open(Sample::kSubstation);
    Press("F4");
    MainWindow().ClickTab("定额");
    const UiSpot quota = Entries().Spot("YX1-2");
    quota.window.Drag(quota.point, {Tree().Spot("配电装置室")});
    EXPECT_EQ(SavedBytes(), before);

    // The drag passes over the first bill and ends on the second. The quota must go to the spot
    // where the button is released, not to a row on the way.
    quota.window.Drag(quota.point, {List().Spot("挖一般土方"), List().Spot("独立基础")});
    EXPECT_EQ(Codes(Bill("独立基础").GetWastages()), (Texts{"YX4-2", "YX1-2"}));
    ExpectUndoneBy(1);
}

TEST_F(ResourceInput, TheGuideEntersABillWithTheTickedQuotasOrLendsThemToABillOfItsCode)
{
    Open(Sample::kSubstation, "警卫室");
    Press("F4");
    MainWindow().ClickTab("清单指引");
    Entries().Click("BJ0106");
    const UiList guide = UiList::In(MainWindow(), "定额编码");
    // This click takes away the tick of YX1-12, so the button enters the bill with just YX1-13.
    guide.Click("YX1-12", "录入");
    MainWindow().ClickButton("录入");
    const IWastageManager& records = Bill("余土外运").GetWastages();
    EXPECT_EQ(Codes(records), Texts{"YX1-13"});

    guide.DoubleClick("YX1-12", "定额名称");
    // The bill of this code now exists and has the focus, so the double click adds the ticked
    // quota to it again and makes no second bill. BJ0101 has another code and is refused.
    Entries().DoubleClick("BJ0106");
    EXPECT_EQ(Codes(records), (Texts{"YX1-13", "YX1-12", "YX1-13"}));
    Entries().DoubleClick("BJ0101");
    EXPECT_EQ(LastMessage(), (Message{"录入清单", "请选择最小级项目划分！"}));
    ExpectUndoneBy(3);
}

// The guide lends its quotas to a bill's own records, never to the materials under a quota.
TEST_F(ResourceInput, TheGuideLendsNoQuotasBelowAQuota)
{
    Open(Sample::kSubstation, "1号主变基础");
    List().Click("YX4-4");
    // Opens the quota's row, so that the material below it can be clicked.
    Press("Ctrl+Right");
    List().Click("ZC08");
    Press("F4");
    MainWindow().ClickTab("清单指引");
    Entries().DoubleClick("BJ0106");
    EXPECT_EQ(LastMessage(), (Message{"录入消耗量", "请选择最小级项目划分！"}));
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ResourceInput, ARefusedPickSaysWhyAndChangesNothing)
{
    struct Case {
        const char16_t* sample;
        const char* layer;
        const char* row;
        const char* code;
        Message message;
        // Set on the bill "设备基础" before the pick.
        WastageEditEnum flag = WastageEditEnum::None;
    };
    const char* const lowest = "请选择最小级项目划分！";
    // The last three cases share layer, row and code. What differs is the state around them: the
    // check phase, a locked bill and a deleted one, each with its own message.
    const Case cases[] = {
        {Sample::kSubstation, "配电装置建筑", "配电装置建筑", "BJ0101", {"资源录入", lowest}},
        {Sample::kSubstation, "主控通信楼", "YX1-2", "BJ0101", {"录入清单", lowest}},
        {Sample::kSubstation, "警卫室", "警卫室", "YX1-2", {"录入消耗量", "当前项目划分下不允许录入消耗量！"}},
        {Sample::kSubstation,
         "站区道路及围墙",
         "站区绿化",
         "YX1-2",
         {"录入消耗量",
          "已为该清单设置了一笔费用，不可添加消耗量。若要对该清单录入消耗量，请您先取消设置的一笔性费用！"}},
        {Sample::kSubstation, "1号主变基础", "ZC08", "YX1-2", {"录入消耗量", "定额下只允许录入主材！"}},
        {Sample::kSubstation, "构架及设备支架", "ZD01", "ZD11", {"录入消耗量", "主材下只允许录入不含拆分子级的主材！"}},
        {Sample::kCheckPhase,
         "1号主变基础",
         "ZC08",
         "ZC01",
         {"录入消耗量", "只有在新增清单下允许录入消耗量，请重新选择!"}},
        {Sample::kSubstation,
         "1号主变基础",
         "ZC08",
         "ZC01",
         {"录入消耗量", "当前清单处于锁定状态，不允许录入消耗量！"},
         WastageEditEnum::Locked},
        {Sample::kSubstation,
         "1号主变基础",
         "ZC08",
         "ZC01",
         {"录入消耗量", "当前清单已被删除，不允许录入任何消耗量！"},
         WastageEditEnum::Deleted},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message.text);
        Start();
        Open(each.sample, each.layer);
        // Opens the rows from the top down until the wanted one appears. RowCount is read again on
        // each turn because opening a row adds more behind it.
        for (int row = 0; row < List().RowCount() && !List().HasRow(each.row); ++row) {
            List().Click(row);
            Press("Ctrl+Right");
        }
        List().Click(each.row);
        if (each.flag != WastageEditEnum::None)
            Bill("设备基础").Set(each.flag, true);
        // Taken again because the flag was set directly on the model. The comparison after the
        // pick then sees nothing but what the pick did.
        before = SavedBytes();
        Pick(each.code);
        EXPECT_EQ(LastMessage(), each.message);
        EXPECT_EQ(SavedBytes(), before);
    }
}

TEST_F(ResourceInput, AReleasedBillOfQuantitiesTakesNoNewBillsAndABareOneNoPrices)
{
    Open(Sample::kSubstation, "警卫室");
    Project().GetOption().SetProjectInfo(ProjectInfoEnum::ImportedFromRelease, "是");
    Pick("BJ0101");
    EXPECT_EQ(LastMessage(), (Message{"资源录入", "导发布版工程量清单新建的招投标工程不允许新增清单项目！"}));
    EXPECT_FALSE(shown->HoldsBills());

    Start();
    Open(Sample::kRationPriced, "站区道路");
    Project().GetOption().SetProjectInfo(ProjectInfoEnum::Type, bpProjectTypeToText(bpProjectType::BillOfQuantities));
    Pick("ZC01");
    ASSERT_EQ(Codes(shown->GetWastages()), Texts{"ZC01"});
    // In a project that is a bare bill of quantities the material is still accepted, but it
    // arrives with a market price of 0.
    EXPECT_EQ(shown->GetWastages().GetLast()->GetMarketPriceWithTax(), 0);
}

TEST_F(ResourceInput, UnpricedMaterialsAndCoefficientsAreAskedOnceWithinTheOneUndoStep)
{
    Open(Sample::kSubstation);
    SwitchOn("录入定额时弹出未计价材料");
    SwitchOn("录入定额时弹出系数调整");
    ExpectDialog("录入未计价材料", [&](UiWindow dialog) {
        const UiList rows = UiList::In(dialog, "编号");
        EXPECT_EQ(rows.Captions(), (Texts{"编号", "名称", "单位", "数量", "单价"}));
        EXPECT_FALSE(rows.IsEditable("ZC08", "单价"));
        rows.Type("ZC08", "数量", "5");
        // While the dialogs are open nothing has been entered yet. The quota, its material and its
        // coefficient arrive together, which is why one undo at the end removes them all.
        EXPECT_EQ(SavedBytes(), before);
        Press("Enter");
    });
    ExpectDialog("定额系数调整", [&](UiWindow dialog) {
        const UiList items = UiList::In(dialog, "调整条件");
        items.Click("预留螺栓孔n组", 0);
        // The first confirmation is refused because the factor for n groups is not settled. The
        // dialog stays open, and 1.05*2 makes the labour factor 2.1.
        dialog.ClickButton("确定");
        EXPECT_FALSE(LastMessage().text.IsEmpty());
        items.Type("预留螺栓孔n组", "人工", "1.05*2");
        dialog.ClickButton("确定");
    });
    List().Click("独立基础");
    Pick("YX4-4");

    const auto& quota = dynamic_cast<IWastRatNode&>(*Bill("独立基础").GetWastages().GetLast());
    ASSERT_EQ(Codes(quota.GetSubRecords()), Texts{"ZC08"});
    // The quantity typed in the dialog is meant per unit of the quota, so it is put in brackets
    // and multiplied by 数量. The material thus follows later changes of the quota's quantity.
    EXPECT_EQ(quota.GetSubRecords().GetLast()->GetFormula(), "(5)*数量");
    EXPECT_NEAR(quota.GetLabourCost(), 2.1 * quota.GetUnadjustedCost(bpResTypeEnum::Labour), 0.02);
    ShowTab("定额系数调整");
    EXPECT_EQ(UiList::In(MainWindow(), "调整条件").Cell("综合定额调整系数", "人工"), "2.1");
    ExpectUndoneBy(1);
}

TEST_F(ResourceInput, AQuotaEnteredWithoutItsMaterialsTakesThemAndItsSteelQuotaLater)
{
    Open(Sample::kSubstation);
    // Opens the menu, reads both entries and closes it with Esc, so the menu does not swallow the
    // keys that follow. The entries are off for a bill and on for a quota.
    const auto entriesEnabled = [] {
        const UiMenu menu = MainWindow().OpenMenu("工程量");
        const std::pair<bool, bool> enabled{menu.IsEnabled("录入未计价材料"), menu.IsEnabled("录入钢筋定额")};
        Press("Esc");
        return enabled;
    };
    List().Click("独立基础");
    EXPECT_EQ(entriesEnabled(), std::pair(false, false));
    Pick("YX4-4");
    const auto& quota = dynamic_cast<IWastRatNode&>(*Bill("独立基础").GetWastages().GetLast());
    ASSERT_EQ(quota.GetText(WastageEditEnum::Code), "YX4-4");
    EXPECT_TRUE(Codes(quota.GetSubRecords()).empty());
    List().Type("YX4-4", "数量", "20");
    List().Click("YX4-4");
    EXPECT_EQ(entriesEnabled(), std::pair(true, true));

    ExpectDialog("录入未计价材料", [](UiWindow dialog) {
        UiList::In(dialog, "编号").Type("ZC08", "数量", "0.01");
        dialog.ClickButton("确定");
    });
    ChooseMenu({"工程量", "录入未计价材料"});
    ASSERT_EQ(Codes(quota.GetSubRecords()), Texts{"ZC08"});
    // With the quota at 20 this formula comes to 0.01*20 = 0.2.
    EXPECT_EQ(quota.GetSubRecords().GetLast()->GetFormula(), "(0.01)*数量");
    EXPECT_EQ(List().Selected("编码"), Texts{"YX4-4"});

    ExpectDialog("录入未计价材料定额", [](UiWindow dialog) { dialog.ClickButton("确定"); });
    ChooseMenu({"工程量", "录入钢筋定额"});
    EXPECT_EQ(Codes(Bill("独立基础").GetWastages()).back(), "YX4-14");
    // The four steps are the quota, its quantity, the material and the steel quota.
    ExpectUndoneBy(4);
}

TEST_F(ResourceInput, SteelQuotasWhoseFileCannotBeReadAreOfferedAndSayWhy)
{
    const CString file = u"AssistantData/钢筋材机定额.xml";
    const auto withQuantity = [](const char* quantity) {
        return std::string(R"(<钢筋材机定额><材料 编码="ZC06"><定额 定额库="建筑工程定额库" 编号="YX4-11" 含量=")") +
               quantity + R"("/></材料></钢筋材机定额>)";
    };
    const struct {
        std::optional<std::string> bytes;
        // The first reason contains %s for the path, which is filled in when the message is
        // compared. The other two have none and stay as they are.
        CString reason; // after the file's path
    } cases[] = {
        {std::nullopt, u"”：无法读取文件“%s”：这不是一个普通文件。"},
        {withQuantity("1.5吨"), u"”：定额YX4-11的含量“1.5吨”不是数字。"},
        {withQuantity("1,2"), u"”：定额YX4-11的含量“1,2”不是数字。"},
    };
    Open(Sample::kSubstation);
    List().Click("独立基础");
    Pick("YX4-4");
    for (const auto& damage : cases) {
        // Made anew for each case, so one damage does not carry over into the next pass. The menu
        // entry must stay usable and explain the problem without touching the project.
        const DamagedData damaged(file, damage.bytes);
        List().Click("YX4-4");
        const auto entered = SavedBytes();
        ChooseMenu({"工程量", "录入钢筋定额"});
        EXPECT_EQ(LastMessage(), (Message{"录入钢筋定额", u"无法读取钢筋材机定额“" + damaged.Path(file) +
                                                              damage.reason.Replaced(u"%s", damaged.Path(file))}));
        EXPECT_EQ(SavedBytes(), entered);
    }
}

TEST_F(ResourceInput, ReadyMixedConcreteHasNoIngredientsAndAnIncrementQuotaIsOffered)
{
    Open(Sample::kSubstation);
    const IWastageManager& records = Bill("独立基础").GetWastages();
    List().Click("独立基础");
    for (const bool readyMixed : {false, true}) {
        ExpectDialog("设置混凝土类别", [&](UiWindow dialog) {
            // Neither Esc nor closing the window gets past this dialog, since Check and the button
            // still work on it afterwards. A concrete category has to be confirmed.
            Press("Esc");
            dialog.Close();
            if (readyMixed)
                dialog.Check("商品混凝土");
            dialog.ClickButton("确定");
        });
        Pick("ZD11");
        EXPECT_EQ(records.GetLast()->IsComposite(), !readyMixed);
        EXPECT_GT(records.GetLast()->GetMarketPrice(), 0);
    }
    SwitchOn("录入定额时弹出定额叠加");
    WillAnswer(os::Answer::Yes);
    Pick("YX1-12");
    // Answering yes adds the increment quota YX1-13 right behind YX1-12, in the same step.
    // Together with the two concrete entries that makes three.
    EXPECT_EQ(Codes(records), (Texts{"YX4-2", "ZD11", "ZD11", "YX1-12", "YX1-13"}));
    ExpectUndoneBy(3);
}

TEST_F(ResourceInput, AnUnmatchedBillIsListedUntilItIsEnteredOrReplacesAContractBill)
{
    Open(Sample::kCheckPhase);
    Press("F4");
    List().Click("挖一般土方");
    Entries().DoubleClick("BJ0806");
    EXPECT_EQ(LastMessage(), (Message{"资源录入", "请选择拆除项目划分执行该操作！"}));

    Entries().DoubleClick("BJ0105");
    EXPECT_EQ(Entries().Column("编码"), (Texts{"BJ0401", "BJ0806"}));
    // The bill goes directly behind the focused one, which is at 0, and it is marked with the
    // phase of the full-scope budget.
    EXPECT_EQ(Bill("回填方").GetIndex(), 1);
    EXPECT_EQ(Bill("回填方").GetPhase(), bpPhaseTypeEnum::FullScopeBudget);
    EXPECT_GT(Bill("回填方").GetTotal(), 0);
    MainWindow().ClickButton("替换");
    EXPECT_EQ(LastMessage(), (Message{"替换清单", "只有定位到非新增清单项时才执行替换，请重新选择！"}));

    List().Click("独立基础");
    MainWindow().ClickButton("替换");
    // The replaced contract bill is not removed but marked as deleted, and the new bill stands
    // directly behind it.
    EXPECT_TRUE(Bill("独立基础").IsDeleted());
    EXPECT_EQ(Bill("混凝土垫层").GetIndex(), Bill("独立基础").GetIndex() + 1);
    ExpectUndoneBy(2);
    // Undoing puts the entered bills back among the unmatched ones: two were left after the first
    // entry, and now all three are offered again.
    EXPECT_EQ(Entries().RowCount(), 3);
}

TEST_F(ResourceInput, WhatIsLeftOfTheEstimateGoesInWithItsQuantities)
{
    Open("概算转清单");
    Press("F4");
    List().Click("主控通信楼");
    Entries().DoubleClick("YX1-7");
    // A quota needs a bill to go into, so it is refused while the layer has the focus. After
    // BJ0402 has been entered the same double click works.
    EXPECT_EQ(LastMessage(), (Message{"资源录入", "当前项目划分下不允许录入消耗量！"}));
    Entries().DoubleClick("BJ0402");
    Entries().DoubleClick("YX1-7");
    const IWastageManager& records = Bill("独立基础").GetWastages();
    ASSERT_EQ(Codes(records), (Texts{"YX4-2", "YX1-7"}));
    EXPECT_EQ(records.GetLast()->GetQuantity(), 2.5);
    EXPECT_EQ(records.GetLast()->GetCategory(), "概算");
    ExpectUndoneBy(2);
}

// A list that cannot be read is told of once and kept as it is, so that saving loses nothing of it.
TEST_F(ResourceInput, AProjectsListThatCannotBeReadIsToldOfOnceAndKept)
{
    const struct {
        const char16_t* sample;
        const char16_t* list;
    } cases[] = {{Sample::kCheckPhase, kUnmatchedBills}, {u"概算转清单", kEstimateResources}};
    // The text breaks off inside a value. 清单 takes six bytes in UTF-8, so 41 bytes come before the
    // BJ01 that is cut short, and the message points to byte 42, where that value begins.
    const std::string damaged = "<Resources><Resource Type=\"清单\" Code=\"BJ01";
    for (const auto& each : cases) {
        SCOPED_TRACE(CString(each.sample).ToUtf8());
        OpenSample(each.sample);
        Project().SetAttachment(each.list, damaged);
        SaveAndReopen();
        Press("F4");
        EXPECT_EQ(
            LastMessage(),
            (Message{"资源录入", CString::Format(u"无法读取工程中的“%s”。文档不完整或格式不正确（第 42 字节）。\n\n"
                                                 u"这份列表不在资源录入中列出，工程中保存的内容保持不变。",
                                                 each.list)}));
        EXPECT_FALSE(MainWindow().Shows(each.list));
        // Closing the panel and opening it again must not bring the message a second time.
        Press("F4");
        Press("F4");
        EXPECT_TRUE(TakeMessages().empty());
        SaveAndReopen();
        EXPECT_EQ(Project().GetAttachment(each.list), damaged);
    }
}

TEST_F(ResourceInput, TheGuidingPanelFollowsTheFocusButNotItsOwnInput)
{
    Open(Sample::kMaintenance, "主控楼修缮");
    List().Click("BJ0601");
    Press("Shift+F4");
    EXPECT_EQ(Entries().Selected("编码"), Texts{"YX6-1"});
    Entries().DoubleClick("YX6-1");
    // Entering the quota adds a row to the project, but the panel keeps its entries, so more can
    // be taken from the same place. A click on the new row in the list does move it on.
    EXPECT_TRUE(Entries().HasRow("YX6-1"));

    List().Click("YX6-1");
    EXPECT_TRUE(Entries().HasRow("ZD01"));
    MainWindow().ClickButton("×");
    List().Click("BJ0601");
    EXPECT_FALSE(IsPanelShown());
}

TEST_F(ResourceInput, ANumberContinuesTheCodeAboveAndThePickKeepsTheFormula)
{
    Open(Sample::kSubstation);
    const auto& quota = *Bill("挖一般土方").GetWastages().GetAt(1);
    const double price = quota.GetUnitPrice();
    List().Click("YX1-3", "编码");
    Type("5");
    // A bare number replaces the last part of the code: under YX1-2, typing 5 means YX1-5.
    EXPECT_EQ(Suggestions(), Texts{"YX1-5"});
    Press("Enter");
    EXPECT_EQ(Suggestions(), Texts{});
    EXPECT_EQ(List().Cell("YX1-5", "项目名称"), "人工挖基坑 普通土");
    EXPECT_NE(quota.GetUnitPrice(), price);
    EXPECT_EQ(quota.GetFormula(), "10*5");

    // 50 m3 stay 50 m3 in a quota that is measured by the hundred.
    List().Click("YX1-5", "项目名称");
    Type("机械挖");
    EXPECT_EQ(Suggestions(), (Texts{"YX1-7", "YX1-8"}));
    // Two presses of Down reach the second suggestion, YX1-8.
    Press("Down");
    Press("Down");
    Press("Enter");
    EXPECT_EQ(quota.GetCode(), "YX1-8");
    // The kept formula 10*5 gives 50 m3, and a quota measured in units of 100 m3 needs 50/100 =
    // 0.5 of them.
    EXPECT_EQ(quota.GetQuantity(), 0.5);
    ExpectUndoneBy(2);
}

TEST_F(ResourceInput, TextThatPicksNothingOnlyEditsTheCell)
{
    Open(Sample::kSubstation);
    const auto& quota = *Bill("挖一般土方").GetWastages().GetAt(1);
    const double price = quota.GetUnitPrice();
    List().Type("YX1-3", "项目名称", "机械挖");
    List().Click("YX1-3", "编码");
    Type("BC-9");
    Press("Tab");
    // The typed code and name stay exactly as entered and the price does not move, since no
    // suggestion was taken.
    EXPECT_EQ(quota.GetCode() + quota.GetName(), "BC-9机械挖");
    EXPECT_EQ(quota.GetUnitPrice(), price);

    List().Type("BC-9", "项目名称", " ");
    EXPECT_EQ(LastMessage().text, "消耗量名称不能为空！");
    List().Click("BC-9", "编码");
    Type("5");
    // The first Esc closes the suggestions and the second gives up the cell. The 5 leaves no step,
    // so just the name and the code remain to be undone.
    Press("Esc");
    Press("Esc");
    ExpectUndoneBy(2);
}

TEST_F(ResourceInput, QuotasFollowOneAnotherInTheCellsWhenBlankRowsAreAdded)
{
    Open(Sample::kSubstation);
    SwitchOn("自动增加消耗量");
    List().Click("YX1-7", "编码");
    // Enter goes from the code to the quantity and then to the code of a new blank row, so codes
    // and quantities alternate. 8 turns YX1-7 into YX1-8, 2-1 gives YX2-1, and 2 continues that as
    // YX2-2.
    for (const char* text : {"8", "100", "2-1", "30", "2", "40"}) {
        Type(text);
        Press("Enter");
    }
    const IWastageManager& records = Bill("挖一般土方").GetWastages();
    ASSERT_EQ(Codes(records), (Texts{"YX1-2", "YX1-3", "YX1-8", "YX2-1", "YX2-2", ""}));
    EXPECT_EQ(records.GetAt(4)->GetQuantity(), 40);
}

TEST_F(ResourceInput, AUserDefinedMaterialStartsWithPlaceholders)
{
    Open(Sample::kSubstation);
    AddFromMenu("挖一般土方", "主材");
    const IWastNode& material = *Bill("挖一般土方").GetWastages().GetLast();
    EXPECT_EQ(List().Cell("自定义主材", "编码"), "<录入编码>");
    EXPECT_TRUE(material.IsUserDefined());
    List().Type("自定义主材", "项目名称", "  ");
    EXPECT_EQ(LastMessage().text, "消耗量名称不能为空！");
    List().Type("自定义主材", "项目名称", "镀锌钢管");
    EXPECT_EQ(material.GetName(), "镀锌钢管");
    ExpectUndoneBy(2);
}

TEST_F(ResourceInput, OnlyEquipmentOfAnInstallationPageTakesTheProjectsFreightRate)
{
    Open(Sample::kRationPriced, "站区道路");
    Project().GetOption().SetProjectInfo(ProjectInfoEnum::OrdinaryEquipmentFreightRate, "1.5");
    AddFromMenu("站区道路", "设备");
    // The project's rate is already set to 1.5, yet equipment on the building page gets 0. On the
    // installation page the same menu entry applies the rate.
    EXPECT_EQ(shown->GetWastages().GetLast()->GetFreightRate(), 0);
    ShowTab("安装工程量");
    ShowLayer("站用电系统");
    AddFromMenu("YD1-4", "设备");
    EXPECT_EQ(shown->GetWastages().GetAt(1)->GetFreightRate(), 1.5);
}

TEST_F(ResourceInput, UserDefinedBillsAreCheckedAndFollowOneAnother)
{
    Open(Sample::kSubstation);
    ExpectDialog("添加自定义清单", [&](UiWindow dialog) {
        // Fills one field, tries to enter the bill and returns the message, which is empty if the
        // bill was accepted. Fields keep their contents between calls, so each call corrects one
        // thing and runs into the next check.
        const auto refusalOf = [&](const CString& field, const CString& text) {
            dialog.Field(field).Fill(text);
            dialog.ClickButton("录入");
            return LastMessage().text;
        };
        // This is a hint and not a value: trying to enter with it still there is refused as an
        // empty code.
        EXPECT_EQ(dialog.Field("清单编码").Text(), "建议使用B+5位数字. 例:B00001");
        EXPECT_EQ(refusalOf("单        位", "m2"), "清单编码不能为空！");
        Press("Tab");
        Press("Shift+Tab");
        Type("000012");
        EXPECT_EQ(refusalOf("单        位", "m2"), "清单编码长度必须小于或等于6位！");
        // The full-width code passes the length check and is stored as B00001; the complaint is
        // now about the missing name.
        EXPECT_EQ(refusalOf("清单编码", "Ｂ００００１"), "清单名称不能为空！");
        EXPECT_EQ(refusalOf("清单名称", "场地平整"), "");
        dialog.Field("清单名称").Fill("余土外运");
        EXPECT_EQ(refusalOf("清单编码", "B00002"), "");
        dialog.ClickButton("关闭");
    });
    AddFromMenu("挖一般土方", "清单");
    EXPECT_EQ(Bill("场地平整").GetCode() + Bill("场地平整").GetUnit(), "B00001m2");
    EXPECT_EQ(Bill("场地平整").GetIndex(), 1);
    // The dialog stays open between the two bills, and the second goes behind the first, not
    // directly behind the row where the menu was opened.
    EXPECT_EQ(Bill("余土外运").GetIndex(), 2);
    ExpectUndoneBy(2);
}

TEST_F(ResourceInput, AMaintenanceProjectTypesItsPartsIntoADialog)
{
    OpenSample(Sample::kMaintenance);
    ShowTab("安装工程量");
    ShowLayer("1号主变压器");
    // Open is not used here because the page must be changed before the layer can be found, so the
    // starting bytes are taken by hand.
    before = SavedBytes();
    ExpectDialog("添加自定义配件", [&](UiWindow dialog) {
        EXPECT_EQ(dialog.Field("编        码").Text(), "PJ-JX1-1");
        dialog.Field("数      量").Fill(" ");
        dialog.ClickButton("录入");
        EXPECT_EQ(LastMessage(), (Message{"添加自定义配件", "数量不能为空，请重新输入。"}));
        dialog.Field("数      量").Fill("2*2");
        // The letter is not taken into the price. 2*2 pieces at 12.5 give the total of 50 checked
        // below.
        dialog.Field("市 场 价(元)").Fill("12.5x");
        for (const char* code : {"P1", "P2"}) {
            dialog.Field("编        码").Fill(code);
            dialog.ClickButton("录入");
        }
        Press("Esc");
    });
    AddFromMenu("JX1-1", "设备");
    const IWastageManager& records = shown->GetBills().GetAt(0)->GetWastages();
    ASSERT_EQ(Codes(records), (Texts{"JX1-1", "P1", "P2", "JX1-3", "PJ02"}));
    EXPECT_TRUE(dynamic_cast<IWastPartNode*>(records.GetAt(1)));
    EXPECT_EQ(records.GetAt(1)->GetTotal(), 50);
    ExpectUndoneBy(2);
}

// A part's quantity that cannot be calculated, or a box left with a lone sign, was taken as 0 without a word.
TEST_F(ResourceInput, APartsQuantityAndFiguresMustBeNumbers)
{
    OpenSample(Sample::kMaintenance);
    ShowTab("安装工程量");
    ShowLayer("1号主变压器");
    before = SavedBytes();
    ExpectDialog("添加自定义配件", [&](UiWindow dialog) {
        dialog.Field("数      量").Fill("1,5");
        dialog.ClickButton("录入");
        EXPECT_EQ(LastMessage(), (Message{"数量编辑错误", "表达式中含有无法识别的字符“,”，请重新编辑！"}));
        dialog.Field("数      量").Fill("2");
        dialog.Field("市 场 价(元)").Fill("-");
        dialog.ClickButton("录入");
        EXPECT_EQ(LastMessage(), (Message{"添加自定义配件", "“-”不是数字，请重新输入。"}));
        EXPECT_EQ(SavedBytes(), before);
        // A sign alone is refused, but a complete negative price is allowed: 2 pieces at -12.5
        // give -25. The two refused attempts leave nothing behind, so one undo is enough.
        dialog.Field("市 场 价(元)").Fill("-12.5");
        dialog.ClickButton("录入");
        Press("Esc");
    });
    AddFromMenu("JX1-1", "设备");
    const IWastageManager& records = shown->GetBills().GetAt(0)->GetWastages();
    EXPECT_EQ(records.GetAt(1)->GetTotal(), -25);
    ExpectUndoneBy(1);
}

} // namespace
