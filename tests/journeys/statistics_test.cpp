// The statistics of the 统计 menu: the steel that quotas consume, and the quantities of a line's components.
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/model/groupware.h"
#include "platform/model/item_bill.h"
#include "platform/model/resources.h"
#include "platform/model/rows.h"
#include "platform/os/desktop.h"
#include "platform/os/rich_text/rich_edit.h"
#include "platform/services/stat_quantity_service.h"
#include "support/damaged_data.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;

namespace {

// Runs the commands of the 统计 menu as a user would and judges them by the rows they make, the
// messages they give and the bytes the project would save. The steel tests build a small project
// in the fixture, while the line tests open a sample. Scripts for dialogs are registered before
// the command that opens them, since they run while that command is still at work. Snapshots taken
// between the steps are compared after each undo to show where one undo step ends and the next
// begins.
class SteelStatistics : public SmallProjectJourney {
protected:
    SteelStatistics()
    {
        SetInfo(ProjectInfoEnum::PricingMode, CString(kBillPricing));
        IItemBillNode& bill = Build::Bill(*built.trench, {"BJ0409", "现浇混凝土沟道", "m3", "10"});
        IWastRatNode& ration = Build::Ration(bill.GetWastages(), {"YX4-2", "混凝土独立基础", "m3", "10"});
        // The quota uses 102 kg of steel for each of its 10 m3, which makes 1020 kg. The
        // statistics are expected to report that as 1.02 tonnes.
        Build::Line(ration, {bpResTypeEnum::Material, "C0101", "圆钢", "kg", 102, 3.86});
        built.project->Recalculate();
    }

    void CountSteel(const CString& scope)
    {
        // The script takes a copy of the scope and runs only when the menu choice below brings up
        // the dialog.
        ExpectDialog("设置未计价钢筋定额", [scope](UiWindow dialog) {
            dialog.Check(scope);
            dialog.ClickButton("确定");
        });
        ChooseMenu({"统计", "统计钢筋量"});
    }
};

TEST_F(SteelStatistics, TheRuleGivesItsBillAndQuotaInTonnesOnceAndOneUndoTakesBoth)
{
    Open("电缆沟道");
    const auto before = SavedBytes();

    CountSteel("所有项目划分");
    const auto& bill = Find<IItemBillNode>("现浇构件钢筋");
    EXPECT_EQ(bill.GetItemLayer()->GetName(), "电缆沟道");
    EXPECT_DOUBLE_EQ(bill.GetQuantity(), 1.02);
    ASSERT_EQ(bill.GetWastages().GetCount(), 1);
    EXPECT_EQ(bill.GetWastages().GetAt(0)->GetCode(), "YX4-11");
    EXPECT_DOUBLE_EQ(bill.GetWastages().GetAt(0)->GetQuantity(), 1.02);
    EXPECT_TRUE(bill.IsAutoStat());

    // A second run gives the same rows their amounts again.
    const auto once = SavedBytes();
    CountSteel("所有项目划分");
    EXPECT_EQ(SavedBytes(), once);

    // A single undo after two runs reaches the state before the first one, so the second run,
    // which changed no byte, has left no step of its own in between.
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(SteelStatistics, ADamagedRuleLibraryIsNamedAndTheEarlierResultsStay)
{
    Open("电缆沟道");
    // This count needs the whole library, so it comes before the damaged copy is put in place. Its
    // rows are the earlier results that the failed run must leave alone.
    CountSteel("所有项目划分");
    const auto counted = SavedBytes();
    const CString rules = u"rules/钢筋定额统计规则库.xmd";
    const std::string whole =
        trelvo::commkit::CFileToolkit::ReadFile(trelvo::commkit::CLibToolkit::GetAppModulePath() + rules);
    const DamagedData damaged(rules, whole.substr(0, whole.size() / 2));

    CountSteel("所有项目划分");
    const Message told = LastMessage();
    EXPECT_EQ(told.title, "统计钢筋量");
    // Only the beginning is compared, up to the colon, because the reason that follows depends on
    // how reading failed.
    EXPECT_TRUE(told.text.StartsWith(u"无法读取钢筋定额统计规则库“" + damaged.Path(rules) + u"”：")) << told.text;
    EXPECT_EQ(SavedBytes(), counted);
    EXPECT_TRUE(Find<IItemBillNode>("现浇构件钢筋").IsAutoStat());
}

} // namespace

namespace {

class LineStatistics : public JourneyTest {
protected:
    const IItemBillNode& Bill(const CString& name) const { return Sample::Find<IItemBillNode>(Project(), name); }

    static std::map<std::string, std::string> WithoutInformation(std::map<std::string, std::string> entries)
    {
        // Undo does not take back what the statistics note in this entry, so comparing it would
        // make the snapshots differ. The map is taken by value, and the caller's snapshot stays
        // whole.
        entries.erase("工程信息.xmdx");
        return entries;
    }

    static std::vector<CString> RationsOf(const IItemBillNode& bill)
    {
        std::vector<CString> codes;
        // The codes keep the order of the rows, so the comparisons also fix which quota comes
        // first.
        for (const IWastNode* record : bill.GetWastages())
            codes.push_back(record->GetCode());
        return codes;
    }
};

TEST_F(LineStatistics, AMaterialCorrectedInTheReviewCountsAgainAndEachRunIsItsOwnUndoStep)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    std::map<std::string, std::string> afterEdit;
    ExpectDialog("统计说明", [](UiWindow remark) { remark.ClickButton("确定"); });
    // The review opens while the progress window is still up, so its script is registered inside
    // the script of the progress window. That outer script then waits for the window to close,
    // which lets the run finish.
    ExpectDialog("统计工程量", [&](UiWindow progress) {
        ExpectDialog("生成提示", [&](UiWindow review) {
            const UiList materials = UiList::In(review, "单重");
            EXPECT_EQ(materials.Cell("杆号牌", "单重"), "0");
            // Blanks around the same value are no correction.
            materials.Type("杆号牌", "单重", " 0 ");
            EXPECT_FALSE(review.Button("保存主材修改").IsEnabled());
            // Neither the 2 that it begins with nor 0.
            materials.Type("杆号牌", "单重", "2,5");
            EXPECT_EQ(LastMessage(), (Message{"生成提示", "“2,5”不是数字，请重新输入。"}));
            EXPECT_EQ(materials.Cell("杆号牌", "单重").Trimmed(), "0") << "the cell keeps what it had";
            EXPECT_FALSE(review.Button("保存主材修改").IsEnabled());
            materials.Type("杆号牌", "单重", "2.5");
            EXPECT_TRUE(review.Button("保存主材修改").IsEnabled());
            // The question comes up inside the click below, so its answer has to be laid ready
            // first. Yes starts the second run.
            WillAnswer(os::Answer::Yes);
            review.ClickButton("保存主材修改");
            EXPECT_EQ(LastMessage(), (Message{"重新统计", "主材修改成功，是否重新统计工程量？"}));
            // This snapshot holds the first run and the correction but not the second run. The
            // first undo further down must lead back to exactly this state.
            afterEdit = SavedBytes();
        });
        WaitUntilClosed(progress);
    });
    ChooseMenu({"统计", "线路统计"});

    const IItemBillNode& towers = Bill("角钢塔组立");
    // The sum 115.8 is also the base of the second quota. There 19 plates of 0.0025 t add 0.0475,
    // and half of 115.8475 is 57.92375.
    EXPECT_DOUBLE_EQ(towers.GetQuantity(), 72.8 + 43);
    EXPECT_EQ(RationsOf(towers), (std::vector<CString>{"YL4-1", "YL1-1"}));
    // 0.5 km by hand for the steel and for 19 plates of 2.5 kg.
    EXPECT_NEAR(towers.GetWastages().GetAt(1)->GetQuantity(), (115.8 + 19 * 0.0025) * 0.5, 1e-4);
    std::vector<CString> components;
    for (const IStatSourceRecord* source : towers.GetStatSources())
        components.push_back(source->GetText(StatSourceEnum::ComponentNumber));
    EXPECT_EQ(components, (std::vector<CString>{"N1-N16", "J1-J5"}));
    EXPECT_DOUBLE_EQ(Bill("导线架设").GetQuantity(), 6);
    // The quota that was typed in is replaced by the one that the statistics bring.
    EXPECT_EQ(RationsOf(Bill("钢管杆组立")), (std::vector<CString>{"YL4-2", "YL1-1"}));

    // That the first statistics are done is noted in the project, outside the undo history.
    EXPECT_EQ(Project().GetOption().GetProjectInfo(u"安装工程量是否首次统计工程量"), "否");
    Undo();
    EXPECT_EQ(WithoutInformation(SavedBytes()), WithoutInformation(afterEdit));
    // The first of these two undos takes back the corrected weight, the second the first run.
    Undo();
    Undo();
    EXPECT_EQ(WithoutInformation(SavedBytes()), WithoutInformation(before));
}

} // namespace

namespace {

using LineStatisticsService = LineStatistics;

// Another plug-in gets an empty result list in: nothing changes, and no undo step is made.
TEST_F(LineStatisticsService, StandsUnderItsIdAndItsEmptyInputChangesNothing)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    auto* service =
        Host().GetServices().getServiceAs<Bill_Rcp::Service_Rcp::IStatQuantityService>(u"QD_统计工程量").get();
    ASSERT_NE(service, nullptr);
    CString key = Project().GetKey();
    auto& view = View<IEditorCommand>();
    service->StatQuantity(key, *view.GetCommandManager(), nullptr, Project(),
                          *Project().GetItemLayerManager(bpBillItemTypeEnum::Line));
    Settle();
    EXPECT_EQ(SavedBytes(), before);
    // Equal bytes alone would not reveal an empty undo step, so the history is checked as well.
    EXPECT_FALSE(CanUndo());
}

TEST_F(LineStatistics, TheRemarkShowsTheShippedTextReadOnlyAndCancelStartsNothing)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    ExpectDialog("统计说明", [this](UiWindow remark) {
        const os::RichEdit& viewer = remark.Find<os::RichEdit>();
        EXPECT_TRUE(viewer.GetText().Contains(u"线路工程量统计说明"));
        EXPECT_TRUE(viewer.IsReadOnly());
        // The page stands whole in the window: its lines need no scrolling sideways.
        EXPECT_GT(viewer.GetBounds().left, 0);
        EXPECT_LE(viewer.GetBounds().right, viewer.GetParent()->GetClientRect().right);
        // Its menu can only copy what is selected.
        UiWindow(viewer).Click({20, 10});
        // With everything selected, 复制 has something to copy, and the clipboard can be compared
        // with the whole text below.
        Press("Ctrl+A");
        ExpectMenu([](UiMenu menu) {
            EXPECT_EQ(menu.Entries(), (std::vector<CString>{"撤销", "-", "剪切", "复制", "粘贴"}));
            for (const char* entry : {"撤销", "剪切", "粘贴"})
                EXPECT_FALSE(menu.IsEnabled(entry)) << entry;
            menu.Choose({"复制"});
        });
        UiWindow(viewer).RightClick({20, 10});
        EXPECT_EQ(os::GetClipboardText(), viewer.GetText());
        remark.ClickButton("取消");
    });
    ChooseMenu({"统计", "线路统计"});
    EXPECT_EQ(SavedBytes(), before);
}

} // namespace

namespace {

// The file goes to the desktop's program, which reads it later: it must still be there.
TEST_F(LineStatistics, TheMessagesHandedToAnotherProgramOutliveTheReview)
{
    OpenSample(Sample::kLine);
    ExpectDialog("统计说明", [](UiWindow remark) { remark.ClickButton("确定"); });
    ExpectDialog("统计工程量", [&](UiWindow progress) {
        ExpectDialog("生成提示", [](UiWindow review) { review.ClickButton("复制提示信息"); });
        WaitUntilClosed(progress);
    });
    ChooseMenu({"统计", "线路统计"});
    // front() on an empty list is undefined, so the test must stop here if no document was opened.
    ASSERT_EQ(OpenedDocuments().size(), 1u);
    const CString file = OpenedDocuments().front();
    EXPECT_TRUE(file.EndsWith(u"/11.log"));
    EXPECT_TRUE(trelvo::commkit::CFileToolkit::FileExist(file));
}

} // namespace

namespace {

// Each undo fills the list again, and the next Ctrl+Z must still reach it.
TEST_F(LineStatistics, TheKeyboardUndoesTheRunsAndTheCorrectionStepByStep)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    ExpectDialog("统计说明", [](UiWindow remark) { remark.ClickButton("确定"); });
    ExpectDialog("统计工程量", [&](UiWindow progress) {
        ExpectDialog("生成提示", [&](UiWindow review) {
            UiList::In(review, "单重").Type("杆号牌", "单重", "2.5");
            WillAnswer(os::Answer::Yes);
            review.ClickButton("保存主材修改");
        });
        WaitUntilClosed(progress);
    });
    ChooseMenu({"统计", "线路统计"});
    // Three steps are expected: the second run, the correction and the first run. The limit of
    // five ends the loop should undo never run out, and the check after it tells whether the
    // history is really empty.
    for (int step = 0; step < 5 && CanUndo(); ++step)
        Press("Ctrl+Z");
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(WithoutInformation(SavedBytes()), WithoutInformation(before));
}

} // namespace

namespace {

// The undo shows the layer without the pane of the bill, and the keyboard that was in the pane goes to the list.
TEST_F(LineStatistics, AfterTheUndoHidesThePaneWithTheKeyboardTheListHasIt)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    Tree().Click("杆塔工程");
    // This edit is an undo step of its own, before the run. The first Ctrl+Z below must stop at
    // it, and the second must take it back.
    List().Type("角钢塔组立", "计算式", "100");
    const auto afterEdit = SavedBytes();
    ExpectDialog("统计说明", [](UiWindow remark) { remark.ClickButton("确定"); });
    ExpectDialog("统计工程量", [&](UiWindow progress) {
        // The review is left without a correction, so there is one run and one step for it.
        ExpectDialog("生成提示", [&](UiWindow review) { review.ClickButton("我已知上述问题"); });
        WaitUntilClosed(progress);
    });
    ClickTool("线路统计");
    List().Click("角钢塔组立");
    MainWindow().ClickTab("统计来源");
    // If the list still had the keyboard here, finding it there after the undo would prove
    // nothing.
    ASSERT_FALSE(List()->HasFocus());

    Press("Ctrl+Z");
    EXPECT_EQ(WithoutInformation(SavedBytes()), WithoutInformation(afterEdit));
    EXPECT_TRUE(List()->HasFocus());
    EXPECT_EQ(List().Selected("名称"), UiList::Texts{"杆塔工程"});
    // Moving from the layer to the bill below it shows that the list really receives keys, not
    // only that it is reported as focused.
    Press("Down");
    EXPECT_EQ(List().Selected("名称"), UiList::Texts{"角钢塔组立"});
    Press("Ctrl+Z");
    EXPECT_EQ(WithoutInformation(SavedBytes()), WithoutInformation(before));
}

} // namespace
