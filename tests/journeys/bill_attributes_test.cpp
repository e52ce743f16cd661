// The tabs under the list while a bill has the focus.
#include "platform/interfaces/editor_command.h"
#include "platform/model/project_builder.h"
#include "platform/model/revisions.h"
#include "platform/os/desktop.h"
#include "support/journey.h"
#include "support/samples.h"

using namespace VrQdProjectLib;

namespace {

using Texts = std::vector<CString>;

// The strip under the list belongs to the row with the focus, so a test first focuses a bill and
// then picks a tab. The helpers look windows up by tab caption and column, and the lists and boxes
// they return go on being used after the focus moves to another bill.
class BillAttributes : public JourneyTest {
protected:
    void Open(const CString& sample, const CString& layer, const CString& bill)
    {
        OpenSample(sample);
        Focus(layer, bill);
    }
    // Opens the sample as the change leaves it.
    void OpenChanged(const CString& sample, const std::function<void(IBillProject&)>& change)
    {
        const auto project = Sample::Open(sample);
        change(*project);
        OpenProject(*project);
    }
    // The layer comes first, because the list shows the bills of the layer chosen in the tree.
    static void Focus(const CString& layer, const CString& bill)
    {
        Tree().Click(layer);
        List().Click(bill);
    }
    void OpenDigging() { Open(Sample::kSubstation, "主控通信楼", "挖一般土方"); }

    IItemBillNode& Bill(const CString& name) const { return Sample::Find<IItemBillNode>(Project(), name); }
    // The main window can hold several tab bars; the one under the list is the last found. The
    // text boxes are picked in the same way.
    static UiWindow Strip() { return *MainWindow().FindAll<os::TabBar>().back(); }
    // The tab must be chosen before the search, so that the list with the wanted column is the one
    // on display.
    static UiList TabList(const CString& tab, const CString& column)
    {
        Strip().Choose(tab);
        return UiList::In(MainWindow(), column);
    }
    static UiList Characters() { return TabList("项目特征", "特征值"); }
    static UiList Contents() { return TabList("工程内容", "工程内容"); }
    static UiList Formula() { return TabList("计算式", "表达式"); }
    static UiWindow Text(const CString& tab)
    {
        Strip().Choose(tab);
        return *MainWindow().FindAll<os::TextBox>().back();
    }
};

TEST_F(BillAttributes, TheTabsSuitTheProjectAndTheBill)
{
    OpenDigging();
    EXPECT_EQ(Strip().Items(), (Texts{"项目特征", "计算式", "工作内容", "计算规则", "批注"}));

    Open(Sample::kSettlement, "主控通信楼", "挖一般土方");
    const UiList total = TabList("合价计算式", "属性内容");
    const CString price = total.Cell("综合单价", 1);
    EXPECT_FALSE(total.IsEditable("合价", 1));
    // The settled quantity becomes 1 while the contract's stays at 120. With 1 as a factor the
    // product equals the unit price, so the expected text needs no figure of its own.
    List().Type("挖一般土方", "数量", "1");
    List().Click("挖一般土方");
    EXPECT_EQ(total.Cell("合同工程量", 1), "120");
    EXPECT_EQ(total.Cell(0, 1), CString::Format(u"工程量 × 综合单价 = 1 × %s = %s", price, price));
    SaveAndReopen();

    OpenChanged(Sample::kLine, [](IBillProject& project) {
        Sample::FindRow(project, "角钢塔组立").GetStatSources().GetAt(0)->Set(StatSourceEnum::ComponentType, u"跨越");
    });
    Focus("杆塔工程", "角钢塔组立");
    EXPECT_EQ(Strip().Items(), (Texts{"项目特征", "计算式", "工程内容", "工作内容", "计算规则", "统计来源", "批注"}));
    EXPECT_EQ(TabList("统计来源", "组件类型").Row(1),
              (Texts{"耐张塔", "J1-J5", "1A-J2耐张塔", "ZT01", "角钢塔材", "43"}));
    EXPECT_EQ(UiList::In(MainWindow(), "组件类型").Cell(0, "组件序号"), "特征段N1-N16");
    List().Click("钢管杆组立");
    // This bill has one tab fewer than the tower. The characteristics come into view although 统计来源
    // was the last tab chosen.
    EXPECT_EQ(Strip().Items().size(), 6u);
    EXPECT_TRUE(UiList::In(MainWindow(), "特征值").HasRow("规格型号"));
}

TEST_F(BillAttributes, CharacteristicsArePickedAddedAndUndone)
{
    OpenDigging();
    const auto before = SavedBytes();
    const UiList characters = Characters();
    EXPECT_EQ(characters.Choices("土壤类别", "特征值"), (Texts{"普通土", "坚土", "松砂石"}));
    // The blanks around the text are cut off, and what remains equals the stored value, so no undo
    // step may arise.
    characters.Type("土壤类别", "特征值", " 普通土 ");
    EXPECT_FALSE(CanUndo());
    characters.Choose("土壤类别", "特征值", "坚土");
    EXPECT_TRUE(List().Cell("挖一般土方", "项目特征").Contains(u"坚土"));

    characters.Click("挖土深度");
    // Insert puts the new line above the selected one, which is why it is then addressed as row 1.
    Press("Insert");
    characters.Type(1, "特征名称", "弃土运距");
    characters.Type("弃土运距", "特征值", "５ｋｍ");
    // The full-width ５ｋｍ is stored in half-width form.
    EXPECT_EQ(characters.Column("特征值"), (Texts{"坚土", "5km", "2m以内"}));

    // Three steps belong to the added line: inserting it, naming it and giving it a value. The
    // fourth undo takes back the choice of 坚土.
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(characters.Column("特征值"), (Texts{"坚土", "2m以内"}));
    Undo();
    EXPECT_EQ(characters.Cell(0, "特征值"), "普通土");
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BillAttributes, CharacteristicsAreMovedAndCarriedToAnotherBill)
{
    OpenDigging();
    const auto before = SavedBytes();
    const UiList characters = Characters();
    // The tools follow the place of the line: the first can't go up, and once moved to the end it
    // can't go down.
    characters.Click("土壤类别");
    EXPECT_FALSE(Tool("上移").enabled);
    ClickTool("下移");
    EXPECT_EQ(characters.Column("特征名称"), (Texts{"挖土深度", "土壤类别"}));
    EXPECT_FALSE(Tool("下移").enabled);
    Press("Ctrl+X");
    // After the cut the selection passes to the line that is left.
    EXPECT_EQ(characters.Selected("特征名称"), Texts{"挖土深度"});

    List().Click("实心砖墙");
    const int count = characters.RowCount();
    // The menu choice has to be prepared before the right click that opens the menu. The line is
    // pasted above the clicked row and brings its value along.
    WillChooseFromMenu({"粘贴"});
    characters.RightClick(0);
    EXPECT_EQ(characters.Row(0), (Texts{"1", "土壤类别", "普通土"}));
    Press("Delete");
    EXPECT_EQ(characters.RowCount(), count);

    // Move, cut, paste and delete are four steps over two bills, and all are taken back while the
    // second bill has the focus.
    for (int step = 0; step < 4; ++step)
        Press("Ctrl+Z");
    EXPECT_EQ(characters.RowCount(), count);
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BillAttributes, ASettlementOnlyEmptiesTheContractsCharacteristicsAndRecordsEachChangeOnce)
{
    Open(Sample::kSettlement, "主控通信楼", "挖一般土方");
    const auto before = SavedBytes();
    IXDShenHeManager revisions;
    revisions.Initialize(&Project(), bpBillItemTypeEnum::Building);
    // The pointer stays usable because a characteristic of the contract is only emptied, never
    // taken out of the list, in this test.
    const IBillNode* soil = Bill("挖一般土方").GetCharacters().GetAt(0);
    const UiList characters = Characters();
    EXPECT_FALSE(characters.IsEditable("土壤类别", "特征名称"));

    // Cutting and deleting ask with different words. Cancel leaves the value and makes no undo
    // step.
    WillAnswer(os::Answer::Cancel);
    Press("Ctrl+X");
    EXPECT_EQ(LastMessage(),
              (Message{"剪切项目特征", "确定剪切当前选中的项目特征吗？对于该项剪切功能仅能清空该项目特征的特征值！"}));
    EXPECT_FALSE(CanUndo());
    WillAnswer(os::Answer::Ok);
    Press("Delete");
    EXPECT_EQ(
        LastMessage(),
        (Message{"删除项目特征", "确定删除当前选中的项目特征吗？对于该项删除功能仅能清空该项目特征的结算特征值！"}));
    EXPECT_EQ(characters.Row(0), (Texts{"1", "土壤类别", ""}));
    ASSERT_TRUE(revisions.FindRevisionEntry(soil));
    // The revision keeps the value from before the change, so the contract's text can still be
    // shown once the cell is empty.
    EXPECT_EQ(revisions.FindRevisionEntry(soil)->GetOriginalValue(u"特征值"), CString("普通土"));

    // The new line lands in row 0, above the contract's first one. A selection with both kinds can
    // be copied but not deleted, while the new line alone is really removed, without a question.
    Press("Insert");
    characters.Select({0, 1});
    EXPECT_FALSE(Tool("删除").enabled);
    EXPECT_TRUE(Tool("复制").enabled);
    characters.Click(0);
    Press("Delete");
    EXPECT_EQ(characters.RowCount(), 2);

    // The three steps are emptying the value, inserting a line and deleting it.
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BillAttributes, WorkContentsKeepTheirNamesApartAndStayWhileTheyAreUsed)
{
    OpenChanged(Sample::kLine, [](IBillProject& project) {
        // The first record of the bill is assigned to 支模, which makes that work content count as
        // used.
        Sample::Find<IItemBillNode>(project, "现浇基础")
            .GetWastages()
            .GetAt(0)
            ->SetProperty(Property::kWorkContent, u"支模");
    });
    Focus("基础工程", "现浇基础");
    const auto before = SavedBytes();
    const UiList contents = Contents();

    contents.Type("支模", "工程内容", "拆模");
    EXPECT_EQ(LastMessage(), (Message{"修改工程内容", "工程内容已被使用，无法修改。请先确认此工程内容未被使用！"}));
    contents.Click("支模");
    Press("Delete");
    EXPECT_EQ(LastMessage().title, "删除或剪切工程内容");
    contents.Type("工地运输", "工程内容", "支模");
    EXPECT_EQ(LastMessage(), (Message{"修改工程内容", "工程内容名称已被使用，请重新编辑！"}));
    // None of the three refusals, two for a name in use and one for a name already taken, has left
    // an undo step.
    EXPECT_FALSE(CanUndo());

    contents.Type("工地运输", "数量", "2.5");
    contents.Click("工地运输");
    // Both copies go in above the original, numbered to keep the names distinct, and they carry
    // its quantity 2.5. The undo brings back the copy that Delete removed.
    for (const char* key : {"Ctrl+C", "Ctrl+V", "Ctrl+V", "Delete"})
        Press(key);
    Undo();
    EXPECT_EQ(contents.Column("工程内容"), (Texts{"工地运输(2)", "工地运输(1)", "工地运输", "支模", "浇制、养护"}));
    EXPECT_EQ(contents.Cell(0, "数量"), "2.5");
    // What is left to undo is two pastes and the typed quantity.
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BillAttributes, TheLinesOfTheFormulaGiveTheQuantity)
{
    OpenDigging();
    const auto before = SavedBytes();
    const UiList formula = Formula();
    formula.Type(0, "表达式", "１２＋３");
    formula.Type(1, "表达式", "2*2");
    // Ticking 扣减 subtracts the line instead of adding it: 12 + 3 = 15, less 2 * 2 = 4, gives 11.
    formula.Click(1, "扣减");
    EXPECT_EQ(List().Cell("挖一般土方", "数量"), "11");

    formula.Type(2, "表达式", "长*2");
    EXPECT_EQ(LastMessage(), (Message{"公式编辑错误", "变量“长”无法识别，请重新编辑！"}));
    EXPECT_EQ(formula.Column("表达式"), (Texts{"12+3", "2*2", ""}));
    // The refused line made no step, so this undo reaches the tick: 15 + 4 = 19.
    Undo();
    EXPECT_EQ(List().Cell("挖一般土方", "数量"), "19");

    formula.Click(0);
    Press("Delete");
    EXPECT_EQ(List().Cell("挖一般土方", "数量"), "4");

    // An undo on the first bill must not bring its lines to the one that is shown.
    List().Click("实心砖墙");
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(formula.Column("表达式"), Texts{"142.5"});
    EXPECT_FALSE(Tool("删除").enabled);
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BillAttributes, ARefusedExpressionOnAFilledLastLineWritesNothing)
{
    Open(Sample::kSubstation, "主控通信楼", "实心砖墙");
    const auto before = SavedBytes();
    const UiList formula = Formula();
    formula.Type(0, "表达式", "长*2");
    EXPECT_EQ(LastMessage(), (Message{"公式编辑错误", "变量“长”无法识别，请重新编辑！"}));
    // Here the refused text would replace a filled line. The old expression must come back, and
    // the quantity must not pass through an empty state that could be undone.
    EXPECT_EQ(formula.Column("表达式"), Texts{"142.5"});
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BillAttributes, TypedTextGoesToItsOwnBillInOneUndoStep)
{
    OpenDigging();
    const auto before = SavedBytes();
    const CString wallText = Bill("实心砖墙").GetWorkText();
    const UiWindow work = Text("工作内容");
    const CString diggingText = work.Text();
    work.Fill("人工挖土（含修边）");
    // The text is still only in the box when another bill is clicked. It must be stored in the
    // bill it was typed for before the box shows the next one.
    List().Click("实心砖墙");
    EXPECT_EQ(work.Text(), wallText);
    List().Click("挖一般土方");
    // Brackets typed full-width become half-width in the work text. The annotation below keeps
    // them as they were typed.
    EXPECT_EQ(work.Text(), "人工挖土(含修边)");
    Undo();
    EXPECT_EQ(work.Text(), diggingText);
    EXPECT_FALSE(CanUndo());

    const UiWindow annotation = Text("批注");
    annotation.Fill("按图纸复核（二）");
    // A click on the same bill is enough to store the text. For the emptied annotation, changing
    // the tab does it.
    List().Click("挖一般土方");
    annotation.Click();
    List().Click("挖一般土方");
    annotation.Fill("");
    Strip().Choose("计算规则");
    Undo();
    EXPECT_EQ(Bill("挖一般土方").GetAnnotation(), "按图纸复核（二）");
    EXPECT_EQ(Text("批注").Text(), "按图纸复核（二）");
    List().Click("挖一般土方");
    Undo();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(SavedBytes(), before);

    // An editor left open in the list follows the same rule: its text goes to the bill it was
    // opened on, not to the one clicked.
    Characters().OpenEditor("土壤类别", "特征值");
    Type("三类土");
    List().Click("实心砖墙");
    EXPECT_EQ(Bill("挖一般土方").GetCharacters().GetAt(0)->GetValueText(), "三类土");
    EXPECT_EQ(Characters().Cell(0, "特征值"), "标准砖");
}

TEST_F(BillAttributes, TheMenuOfATextBoxCopiesCutsPastesAndUndoes)
{
    OpenDigging();
    const auto before = SavedBytes();
    const UiWindow work = Text("工作内容");
    const CString workText = u"人工挖土";
    work.Fill(workText);
    ExpectMenu([](UiMenu menu) {
        EXPECT_EQ(menu.Entries(), (Texts{"撤销", "-", "剪切", "复制", "粘贴", "-", "全选"}));
        // Nothing is selected after filling the box, so there is nothing to copy until 全选 has been
        // chosen.
        EXPECT_FALSE(menu.IsEnabled("复制"));
        menu.Choose({"全选"});
    });
    work.RightClick({10, 10});
    WillChooseFromMenu({"复制"});
    work.RightClick({10, 10});
    EXPECT_EQ(os::GetClipboardText(), workText);

    const UiWindow annotation = Text("批注");
    WillChooseFromMenu({"粘贴"});
    annotation.RightClick({10, 10});
    EXPECT_EQ(annotation.Text(), workText);
    List().Click("实心砖墙");
    EXPECT_EQ(Bill("挖一般土方").GetAnnotation(), workText);

    List().Click("挖一般土方");
    const UiWindow again = Text("批注");
    for (const char* entry : {"全选", "剪切"}) {
        WillChooseFromMenu({entry});
        again.RightClick({10, 10});
    }
    EXPECT_EQ(again.Text(), "");
    EXPECT_EQ(os::GetClipboardText(), workText);
    // This entry undoes the cut within the box and not a step of the project. The text then equals
    // the stored annotation, so leaving the bill adds no step, and two undos suffice at the end.
    WillChooseFromMenu({"撤销"});
    again.RightClick({10, 10});
    EXPECT_EQ(again.Text(), workText);
    List().Click("实心砖墙");
    EXPECT_EQ(Bill("挖一般土方").GetAnnotation(), workText);

    Undo();
    Undo();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BillAttributes, ATabThatCameFromARecordStoresItsTextToo)
{
    OpenDigging();
    List().Click("YX1-2");
    // The annotation tab is opened on a record and stays open when the bill gets the focus. The
    // text has to go to the bill, and the record's own annotation must stay empty.
    Strip().Choose("批注");
    List().Click("挖一般土方");
    UiWindow(*MainWindow().FindAll<os::TextBox>().back()).Fill("按图纸复核");
    List().Click("YX1-2");
    EXPECT_EQ(Bill("挖一般土方").GetAnnotation(), "按图纸复核");
    EXPECT_EQ(Bill("挖一般土方").GetWastages().GetAt(0)->GetAnnotation(), "");
}

TEST_F(BillAttributes, WhatMayBeEditedFollowsTheStateOfTheProjectAndTheBill)
{
    struct Case {
        const char* name;
        const char16_t* sample;
        void (*change)(IBillProject&);
        // What may be edited falls into three groups: the characteristics with the work text, the
        // lines of the formula, and the annotation.
        bool description, quantity, annotation;
    };
    // The rights shrink from case to case: fixed unit prices and the check phase still allow
    // quantities, a deleted bill takes only an annotation, and a released project nothing.
    const Case cases[] = {
        {"fixed unit prices", Sample::kSubstation,
         [](IBillProject& p) { p.GetOption().SetProjectInfo(ProjectInfoEnum::FixedUnitPrices, kYes); }, false, true,
         true},
        {"check phase", Sample::kSubstation,
         [](IBillProject& p) { Build::EnterPhase(p, bpPhaseTypeEnum::FullScopeBudget); }, false, true, true},
        {"deleted", Sample::kSettlement,
         [](IBillProject& p) { Sample::FindRow(p, "挖一般土方").Set(WastageEditEnum::Deleted, true); }, false, false,
         true},
        {"released", Sample::kReleased, [](IBillProject&) {}, false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        OpenChanged(each.sample, each.change);
        Focus("主控通信楼", "挖一般土方");
        EXPECT_EQ(Characters().IsEditable(0, "特征值"), each.description);
        EXPECT_EQ(Tool("添加").enabled, each.description);
        EXPECT_EQ(Text("工作内容").IsEnabled(), each.description);
        EXPECT_EQ(Formula().IsEditable(0, "表达式"), each.quantity);
        EXPECT_EQ(Text("批注").IsEnabled(), each.annotation);
    }
}

TEST_F(BillAttributes, ADamagedListOfLinesIsReplacedOnlyWhenTheUserAgrees)
{
    OpenChanged(Sample::kSubstation, [](IBillProject& project) {
        // The markup breaks off in the middle, so the lines can't be read. The bill's own quantity
        // of 120 is still there and is shown in their place.
        Sample::FindRow(project, "挖一般土方").Set(WastageEditEnum::MultiFormula, u"<GSLB><GS bds=");
    });
    Focus("主控通信楼", "挖一般土方");
    const auto before = SavedBytes();
    const Message asked{"修改计算式",
                        "多行计算式已损坏，无法读取，这里显示的是当前计算式。修改后将替换原来的多行计算式，是否继续？"};

    ExpectDialog("修改计算式", [&](UiWindow dialog) {
        EXPECT_EQ(
            LastMessage(),
            (Message{"修改计算式",
                     "多行计算式已损坏，无法读取，这里显示的是当前计算式。修改并确定后将替换原来的多行计算式。"}));
        UiList::In(dialog, "计算表达式").Type(0, "计算表达式", "6*7");
        // An expression typed into the dialog and then cancelled must leave the damaged text as it
        // is, which the saved bytes below confirm.
        dialog.ClickButton("取消");
    });
    View<IEditorCommand>().ExecuteCommand(CommandId::EditFormula);

    const UiList formula = Formula();
    EXPECT_EQ(formula.Cell(0, "说明"), u"多行计算式已损坏，这是当前计算式");
    WillAnswer(os::Answer::Cancel);
    formula.Type(0, "表达式", "7");
    EXPECT_EQ(LastMessage(), asked);
    EXPECT_EQ(Bill("挖一般土方").GetQuantity(), 120);
    EXPECT_EQ(SavedBytes(), before);

    // The list is painted while the question is open.
    WillAnswer(os::Answer::Ok, [&] {
        EXPECT_EQ(formula.Column("表达式"), Texts{"120"});
        formula.Window().Screenshot();
    });
    formula.Type(0, "表达式", "7");
    EXPECT_EQ(LastMessage(), asked);
    EXPECT_EQ(Bill("挖一般土方").GetQuantity(), 7);
    EXPECT_EQ(formula.Cell(0, "说明"), u"");
    formula.Type(0, "表达式", "8");
    // The first accepted edit has replaced the damaged lines by readable ones, so the second
    // raises no question. Two undos bring back even the damaged text.
    EXPECT_EQ(LastMessage(), Message{});
    Undo();
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

} // namespace
