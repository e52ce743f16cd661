// Opening an estimate, editing its project division in the cells of the tree, undoing and saving.
#include "platform/model/project.h"
#include "support/journey.h"
#include "support/samples.h"

#include <QImage>

using namespace VrQdProjectLib;

namespace {

// Google Test builds a new fixture for each test, so each one starts from a freshly opened sample
// and no edit carries over into the next. The tests act through cells, keys and menus, then check
// the result in the cells, the saved bytes or the screen.
class MainRoad : public JourneyTest {
protected:
    MainRoad() { OpenSample(Sample::kSubstation); }

    // Reaches the model directly by node name, past the cell editors and their checks. It finds a
    // node only under its current name.
    IItemLayerNode& Layer(const CString& name) const { return Sample::Find<IItemLayerNode>(Project(), name); }
};

TEST_F(MainRoad, AnEditCanBeUndoneOrSaved)
{
    ShowTab("建筑工程量");
    EXPECT_TRUE(List().HasRow("挖一般土方"));
    EXPECT_TRUE(Tool("批量替换").enabled);
    EXPECT_FALSE(CanUndo());
    // Taken before the first edit, so that the undo can be held to the exact bytes and not just to
    // the visible name.
    const auto before = SavedBytes();

    Tree().Type("主控通信楼", "名称", "主控楼");
    // Rows are addressed by name, so after the rename the row answers to the new one. The old name
    // works again below only because of the undo.
    Tree().Click("主控楼");
    EXPECT_EQ(List().Cell(0, "名称"), "主控楼");
    EXPECT_TRUE(Title().Contains(u"*"));
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    // One undo empties the history: the rename is a single step, and selecting the row added none.
    EXPECT_FALSE(CanUndo());

    Tree().Type("主控通信楼", "备注", "两层框架");
    SaveAndReopen();
    EXPECT_EQ(Tree().Cell("主控通信楼", "备注"), "两层框架");
    ChooseMenu({"文件", "关闭工程"});
    EXPECT_TRUE(Tabs().empty());
    EXPECT_FALSE(Tool("批量替换").enabled);
    EXPECT_FALSE(CanUndo());
    MainWindow().Close();
}

TEST_F(MainRoad, TheBillsFollowTheTreeAndTheTotalsOfTheTreeFollowTheBills)
{
    Tree().Click("1号主变基础");
    EXPECT_EQ(List().Cell(0, "名称"), "1号主变基础");
    EXPECT_FALSE(List().HasRow("挖一般土方"));
    Press("Down");
    EXPECT_EQ(List().Cell(0, "名称"), "2号主变基础");

    const CString total = Tree().Cell("建筑工程", "合价");
    List().Type(2, "数量", "1");
    EXPECT_NE(Tree().Cell("建筑工程", "合价"), total);
    // Selecting another node first shows that the undo reaches a bill that is no longer listed.
    Tree().Click("主控通信楼");
    Press("Ctrl+Z");
    EXPECT_EQ(Tree().Cell("建筑工程", "合价"), total);
}

// Only the rows whose figures change are drawn again, and the tree shows the totals of each state as a paint of all of
// it does. A look at the whole paint forgets what was drawn, so the states are compared with the screen first.
TEST_F(MainRoad, AnEditAndItsUndoLeaveNoStaleTotalOnTheScreen)
{
    Tree().Click("1号主变基础");
    // The pictures hold only what is on screen, so with the totals column scrolled out of view
    // they could not show a changed total.
    Tree()->EnsureColumnVisible(Tree()->GetColumnIndex(u"合价"));
    List().Click(2, "数量");
    const CString total = Tree().Cell("建筑工程", "合价");
    const QImage original = Tree().Window().Shown();
    List().Type(2, "数量", "1");
    const QImage once = Tree().Window().Shown();
    List().Type(2, "数量", "2");
    const QImage twice = Tree().Window().Shown();
    EXPECT_FALSE(once == original);
    EXPECT_FALSE(twice == once);

    Press("Ctrl+Z");
    EXPECT_TRUE(Tree().Window().Shown() == once);
    Press("Ctrl+Z");
    EXPECT_EQ(Tree().Cell("建筑工程", "合价"), total);
    EXPECT_TRUE(Tree().Window().Shown() == original);
    EXPECT_TRUE(Tree().Window().ShowsItsWholePaint());

    // Going straight to 2 must give the same picture as going through 1 did.
    List().Type(2, "数量", "2");
    EXPECT_TRUE(Tree().Window().ShowsItsWholePaint());
    EXPECT_TRUE(Tree().Window().Shown() == twice);
    EXPECT_TRUE(List().Window().ShowsItsWholePaint());
}

TEST_F(MainRoad, ARefusedCellShowsItsMessageOnceAndChangesNothing)
{
    // Gives another row the code that the "a1" case collides with, which shows that case is
    // ignored. The bytes are taken afterwards, so this edit belongs to the baseline.
    Tree().Type("主控通信楼", "编码", "A1");
    const auto before = SavedBytes();
    const struct {
        const char* column;
        const char* text;
        // Messages quote the text after full-width characters are narrowed but with its case kept:
        // "ＺＫＬ" is reported as "ZKL", "zkl" as typed.
        const char* message; // a part of it
    } cases[] = {
        {"名称", "  ", "项目名称不能为空。"},
        {"名称", "配电［室］", "["},
        {"代码", "zkl", "代码“zkl”存在重复，这可能导致其变量调取的费用有误，请修改为不同值。"},
        {"代码", "ＺＫＬ", "代码“ZKL”存在重复"},
        {"代码", "1A", "输入代码必须为“字母或字母+数字”。"},
        {"编码", "a1", "编码“a1”存在重复"},
        {"序号", "４", "序号“4”存在重复，请修改为不同值。"},
        {"序号", "二", "数字"},
    };
    for (const auto& [column, text, part] : cases) {
        SCOPED_TRACE(text);
        Tree().Type("配电装置室", column, text);
        const Message message = LastMessage();
        EXPECT_EQ(message.title, "修改记录");
        EXPECT_TRUE(message.text.Contains(CString(part))) << message.text;
        // Also keeps the cases independent, as each starts from the same project.
        EXPECT_EQ(SavedBytes(), before);
    }
}

TEST_F(MainRoad, CodesAndSerialsAreStoredHalfWidthAndAnythingElseAsTyped)
{
    // Narrowed to "ZKL", this equals the code the row already has, so no undo step is recorded.
    Tree().Type("主控通信楼", "代码", "ＺＫＬ");
    EXPECT_FALSE(CanUndo());

    Tree().Type("配电装置室", "代码", "ＰＤＳ");
    Tree().Type("配电装置室", "序号", "１２");
    Tree().Type("配电装置室", "备注", "１２×３");
    EXPECT_EQ(Layer("配电装置室").GetVariableCode(), "PDS");
    EXPECT_EQ(Layer("配电装置室").GetSerial(), "12");
    EXPECT_EQ(Layer("配电装置室").GetRemark(), "１２×３");
    // Undo runs backwards through remark, serial and code, so an empty code at the end means all
    // three edits were separate steps.
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(Layer("配电装置室").GetVariableCode(), "");
}

TEST_F(MainRoad, ACodeOrNumberThatIsAlreadyDoubledCanBeCleared)
{
    // Set in the model because the cell editor refuses duplicates. One code is enough here, since
    // the other row already has "ZKL", while the number has to be given to both.
    Layer("配电装置室").Set(ItemLayerNodeEnum::Code, u"ZKL");
    for (const char* name : {"主控通信楼", "配电装置室"})
        Layer(name).Set(ItemLayerNodeEnum::Number, u"A1");

    for (const char* column : {"代码", "编码"}) {
        ASSERT_TRUE(Tree().OpenEditor("配电装置室", column));
        Press("Ctrl+A");
        Press("Delete");
        Press("Enter");
        EXPECT_EQ(Tree().Cell("配电装置室", column), "");
    }
}

TEST_F(MainRoad, TheCommandsRestWhileAnEditorIsOpenAndClosingAsksAboutItsText)
{
    ASSERT_TRUE(Tree().OpenEditor("配电装置室", "名称"));
    // The command's state is waited for, as it need not change in the same moment the editor opens
    // or closes.
    WaitUntil([] { return !Tool("删除").enabled; });
    Press("Esc");
    WaitUntil([] { return Tool("删除").enabled; });

    ASSERT_TRUE(Tree().OpenEditor("配电装置室", "名称"));
    Type("新");
    // The answer has to be ready before closing, because the question comes up during the close.
    // The uncommitted text is the only change in this test.
    WillAnswer(os::Answer::No);
    MainWindow().Close();
    EXPECT_FALSE(LastMessage().text.IsEmpty());
}

} // namespace
