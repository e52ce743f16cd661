/*
 * Drives list controls that keep their own rows, first as a flat table and then as a tree. The
 * fixtures put a control with its columns on the test's shell, and the tests reach its rows in two
 * ways: calls on the control, which name a cell by numbers, and a UiList driver, which finds it by
 * text and acts as a user does. In the tree a row number changes when nodes above it open, close
 * or go, so the tests there hold on to node pointers.
 */
#include "controls/list/atl_list_ctrl.h"
#include "controls/tree/xml_element_tree_list.h"
#include "support/list_driver.h"
#include "support/widget_test.h"

#include <gmock/gmock.h>

#include <array>
#include <random>

namespace {

using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using Texts = UiList::Texts;

class FlatList : public WidgetTest {
protected:
    FlatList()
    {
        list->AddColumn(u"编码", 120);
        list->AddColumn({.text = u"单位", .width = 120, .format = CellFormat::DropDown, .comboList = {u"m3", u"t"}});
        list->AddColumn({.text = u"数量", .width = 120, .format = CellFormat::Text, .decimals = 2});
    }
    void Fill(const Texts& codes)
    {
        for (const CString& code : codes) {
            const int row = list->AddItem(code);
            // Each row remembers its place at insertion, which shows after a sort whether the data
            // moved along with the text.
            list->SetItemData(row, row);
        }
    }
    UiList List() const { return *list; }

    trelvo::share_ptr<AtlListCtrl> list = createChild<AtlListCtrl>(shell);
};

TEST_F(FlatList, ACellIsAsItsColumnUntilItSaysOtherwise)
{
    Fill({"A", "B"});
    // Row 1 gets settings of its own for two cells, while row 0 goes on using the columns'. The
    // cell's choices replace those of the column and are not added to them.
    list->SetItemFormat(1, 1, CellFormat::DropDown, CellFlags::None, {u"个", u"套"});
    list->SetItemFormat(1, 2, CellFormat::Plain, CellFlags::ReadOnly);
    EXPECT_EQ(List().Choices("A", "单位"), (Texts{"m3", "t"}));
    EXPECT_EQ(List().Choices("B", "单位"), (Texts{"个", "套"}));
    EXPECT_FALSE(List().IsEditable("B", "数量"));

    List().Choose("A", "单位", "t");
    List().Type("A", "数量", "7");
    EXPECT_EQ(list->GetItemComboIndex(0, 1), 1);
    EXPECT_EQ(list->GetItemText(0, 2), "7");
    EXPECT_EQ(list->GetItemText(1, 2), "");

    list->SetItemFloatDot(0, 2, 0);
    EXPECT_EQ(list->GetItemFloatDot(0, 2), 0);
    // -1 takes the cell's own setting away, so the column's 2 shows through again; 0 is a valid
    // number of decimals.
    list->SetItemFloatDot(0, 2, -1);
    EXPECT_EQ(list->GetItemFloatDot(0, 2), 2);
}

TEST_F(FlatList, RowsWithoutATextDoNotShareTheirCells)
{
    // Both rows read the same, so a colour stored under the row's text would show in both.
    Fill({"", ""});
    list->SetItemColours(0, 1, os::Rgb(255, 0, 0), os::kWhite);
    const auto ground = [&](int row) { return List().Window().Screenshot().GetPixel(List().Spot(row, 1).point); };
    EXPECT_EQ(ground(0), os::Rgb(255, 0, 0));
    EXPECT_EQ(ground(1), list->GetColours().background);
}

TEST_F(FlatList, TheHeaderSortsNaturallyAndThenReversesAndTheDataFollow)
{
    // Runs of digits compare as whole numbers: 9 comes before 10, and after the shared "1." 5
    // comes before 25, which puts 1.5 ahead of 1.25 although it is the larger decimal.
    Fill({"item10", "1.25", "item9", "Item2", "1.5"});
    list->ShowHeaderSort(true);
    List().ClickHeader("编码");
    EXPECT_EQ(List().Column("编码"), (Texts{"1.5", "1.25", "Item2", "item9", "item10"}));
    EXPECT_EQ(list->GetItemData(0), 4u);
    List().ClickHeader("编码");
    EXPECT_EQ(List().Column("编码"), (Texts{"item10", "item9", "Item2", "1.25", "1.5"}));
}

TEST_F(FlatList, DeletingARowKeepsTheSelectionOnItsOwn)
{
    Fill({"A", "B", "C"});
    List().Click("C");
    // C moves from row 2 to row 1; a selection kept as a bare number would now point past the end.
    EXPECT_TRUE(list->DeleteItem(0));
    EXPECT_EQ(List().Selected("编码"), Texts{"C"});
}

TEST_F(FlatList, CellsThatDoNotExistAreNeutral)
{
    Fill({"B", "A"});
    // The rows are older than this column and have no cell in it, so (0, 3) is as absent as a row
    // before the first or after the last.
    const int lateColumn = list->AddColumn(u"备注", 50, CellFormat::Text);
    for (const auto& [row, column] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, lateColumn}}) {
        EXPECT_FALSE(list->SetItemText(row, column, u"x"));
        EXPECT_EQ(list->GetItemText(row, column), "");
        EXPECT_EQ(list->GetItemImage(row, column), kNone);
        EXPECT_EQ(list->GetItemFormat(row, column), CellFormat::Plain);
    }
    EXPECT_FALSE(list->DeleteItem(2));
    EXPECT_FALSE(list->SetItemData(2, 1));
    list->SortItems(lateColumn, true);
    EXPECT_EQ(List().Column("编码"), (Texts{"B", "A"}));

    list->DeleteAllColumns();
    EXPECT_EQ(list->AddItem(u"C"), kNone);
}

TEST_F(FlatList, ARowIsCopiedOutAndInWhole)
{
    CListCtrlData<CString> records;
    records.AddColumn(u"名称", 100);
    records.SetItemData(records.AddItem(u"甲"), u"记录");
    CListItem<CString> copy;
    // GetItem fills a copy. The new row takes the tool tip set on that copy, and the later change
    // to row 0 must not reach it.
    ASSERT_TRUE(records.GetItem(0, copy));
    copy.toolTip = u"提示";
    EXPECT_EQ(records.AddItem(copy), 1);
    records.SetItemText(0, 0, u"乙");
    EXPECT_EQ(records.GetItemText(1, 0), "甲");
    EXPECT_EQ(records.GetItemData(1), "记录");
    EXPECT_EQ(records.GetItemToolTip(1, 3), "提示");
}

class TreeList : public WidgetTest {
protected:
    using Tree = AtlListCtrlImpl<CTreeListCtrlData<const int*>>;

    TreeList() { tree->AddColumn(u"名称", 200); }
    // Opens the new node at once, so that children added later get rows straight away. The parent
    // must itself be shown and open, because the node is looked up by the row that AddItem
    // returns.
    Tree::Item* AddExpanded(const CString& text, Tree::Item* parent = nullptr)
    {
        Tree::Item* node = tree->GetItem(tree->AddItem(text, parent));
        tree->SetTreeNodeExpand(node, true);
        return node;
    }
    UiList List() const { return *tree; }

    trelvo::share_ptr<Tree> tree = createChild<Tree>(shell);
};

TEST_F(TreeList, AChildOfACollapsedNodeHasNoRowUntilItsParentIsOpened)
{
    Tree::Item* building = tree->GetItem(tree->AddItem(u"建筑"));
    tree->AddItem(u"安装");
    // kNone means that the node has no row, not that it was refused: it appears as soon as its
    // parent opens.
    EXPECT_EQ(tree->AddItem(u"基础", building), kNone);
    EXPECT_FALSE(tree->SetItemText(kNone, 0, u"x"));
    List().Expand("建筑");
    EXPECT_EQ(List().Column(0), (Texts{"建筑", "基础", "安装"}));

    const int datum = 7;
    tree->SetItemData(1, &datum);
    List().Collapse("建筑");
    List().Expand("建筑");
    List().Click("基础");
    EXPECT_EQ(tree->GetSelectNode()->data, &datum);
    EXPECT_EQ(tree->GetTreeNodeParent(tree->GetSelectNode()), building);
}

TEST_F(TreeList, DeletingANodeTakesItsDescendantsAndClearsTheSelection)
{
    Tree::Item* building = AddExpanded(u"建筑");
    Tree::Item* install = AddExpanded(u"安装");
    // The inner call adds a child and the outer one a grandchild, so the rows are 建筑, 基础, 垫层, 安装,
    // and the next child of 建筑 goes in at row 3, before 安装.
    AddExpanded(u"垫层", AddExpanded(u"基础", building));
    EXPECT_EQ(tree->AddItem(u"围墙", building), 3);
    List().Click("安装");
    // Row 1 takes its child at row 2 with it. The selected 安装 lives on, yet the selection is empty
    // afterwards.
    EXPECT_TRUE(tree->DeleteItem(1));
    EXPECT_EQ(List().Column(0), (Texts{"建筑", "围墙", "安装"}));
    EXPECT_EQ(tree->GetSelectNode(), nullptr);
    EXPECT_EQ(tree->GetNextSiblingNode(tree->GetFirstChildNode(building)), nullptr);
    EXPECT_EQ(tree->GetNextSiblingNode(tree->GetFirstChildNode(nullptr)), install);
}

TEST_F(TreeList, SplicedRowsAreThoseOfARebuild)
{
    std::mt19937 random(7);
    const auto shown = [&] { return List().Column(0); };
    for (int step = 0; step < 400; ++step) {
        // The count itself may be drawn. It names no row, which gives the steps a null node and
        // lets new roots be added.
        const int row = static_cast<int>(random() % (tree->GetItemCount() + 1));
        Tree::Item* node = tree->GetItem(row);
        // A first child is hidden when its parent is collapsed.
        if (node && random() % 3 == 0 && tree->GetFirstChildNode(node))
            node = tree->GetFirstChildNode(node);
        const CString text = CString::Format(u"%d", step);
        // Of 20 draws one deletes, two collapse (1 and 2), six expand (3 to 8) and eleven add.
        if (const auto choice = random() % 20; choice == 0) {
            tree->DeleteItem(row);
        } else if (choice < 9) {
            tree->SetTreeNodeExpand(node, choice > 2);
        } else if (const int added = tree->AddItem(text, node); added != kNone) {
            ASSERT_EQ(tree->GetItemText(added, 0), text);
        }
        // Copied before Populate, which builds the rows anew from the nodes and would hide a
        // mistake in their step by step upkeep.
        const Texts spliced = shown();
        tree->Populate();
        ASSERT_EQ(spliced, shown()) << "step " << step;
    }
}

// Other callers reach the nodes by these questions alone.
TEST_F(TreeList, QuestionsAboutNodesAnswerInTheirRecord)
{
    Tree::Item* building = AddExpanded(u"建筑");
    std::vector<Tree::Item*> parts;
    for (const char16_t* part : {u"基础", u"主体", u"屋面"})
        parts.push_back(tree->GetItem(tree->AddItem(part, building)));
    const auto node = [](const void* item) { return reinterpret_cast<std::intptr_t>(item); };
    constexpr std::intptr_t kUntouched = -7;

    // The record is overwritten by its answer: `subject` and `argument` go in with the question
    // and come back holding `size` and `error`. Answers that were not written still hold
    // kUntouched, which tells them from a 0.
    struct Case {
        TreeQuery query;
        std::intptr_t subject;
        std::intptr_t argument;
        std::intptr_t size;
        std::intptr_t error;
        std::intptr_t answer;
        std::intptr_t secondAnswer;
    };
    // The parent is row 0 and its parts are rows 1 to 3; subject 0 asks about the top level. A
    // child index past the end gives 0 without an error, while a row out of range sets the error
    // and leaves the answer alone.
    const Case cases[] = {
        {TreeQuery::CountChildren, node(building), 0, 4, 0, 3, kUntouched},
        {TreeQuery::CountChildren, 0, 0, 4, 0, 1, kUntouched},
        {TreeQuery::ChildAt, node(building), 2, 4, 0, node(parts[2]), kUntouched},
        {TreeQuery::ChildAt, node(building), 3, 4, 0, 0, kUntouched},
        {TreeQuery::ChildAt, 0, 0, 4, 0, node(building), kUntouched},
        {TreeQuery::RowOfNode, node(parts[1]), 0, 8, 0, 2, 0},
        {TreeQuery::NodeOfRow, 3, 0, 4, 0, node(parts[2]), kUntouched},
        {TreeQuery::NodeOfRow, -1, 0, 4, 1, kUntouched, kUntouched},
        {TreeQuery::NodeOfRow, 4, 0, 4, 1, kUntouched, kUntouched},
        {TreeQuery::ParentOfNode, node(parts[0]), 0, 4, 0, node(building), kUntouched},
        {TreeQuery::ParentOfNode, node(building), 0, 4, 0, 0, kUntouched},
    };
    for (const Case& c : cases) {
        TreeQueryRecord record{c.subject, c.argument, {}, kUntouched, kUntouched};
        EXPECT_EQ(tree->Query(c.query, record), kTreeQueryResult);
        EXPECT_EQ(record.answered, c.query);
        EXPECT_EQ((std::array{record.subject, record.argument, record.answer, record.secondAnswer}),
                  (std::array{c.size, c.error, c.answer, c.secondAnswer}))
            << "question " << static_cast<int>(c.query) << " about " << c.subject;
    }

    TreeQueryRecord fold{node(building), 0, {}, kUntouched, kUntouched};
    tree->Query(TreeQuery::SetExpanded, fold);
    EXPECT_EQ((std::array{fold.subject, fold.argument, fold.answer}), (std::array<std::intptr_t, 3>{0, 0, kUntouched}));
    EXPECT_EQ(List().Column(0), (Texts{"建筑"}));
    tree->SetTreeColumn(5);
    EXPECT_EQ(tree->GetTreeColumn(), 0);
}

// Folding part of the tree must not throw away what the user has just typed in another row.
TEST_F(TreeList, AButtonClickedWhileACellIsEditedKeepsTheNewText)
{
    tree->AddColumn({.text = u"备注", .width = 120, .format = CellFormat::Text});
    Tree::Item* building = AddExpanded(u"建筑");
    tree->AddItem(u"基础", building);
    tree->AddItem(u"安装");
    // The edited row is number 2 and becomes 1 when the branch above it closes, so the typed text
    // must be stored before the rows move.
    ASSERT_TRUE(List().OpenEditor("安装", "备注"));
    UiDriver::Type(u"改线");
    List().Collapse("建筑");
    EXPECT_FALSE(tree->IsEditing());
    EXPECT_EQ(List().Column("备注"), (Texts{"", "改线"}));
    EXPECT_EQ(tree->GetSelectNode(), building);
}

TEST_F(TreeList, LibraryLayersAreReadOnlyAndHaveTheirPicture)
{
    tree->dispose();
    const auto layers = createChild<AtlListCtrlImpl<CXmlElementTreeList>>(shell);
    layers->AddColumn(u"项目划分", 200);
    layers->SetItemText(layers->AddItem(nullptr), 0, u"建筑工程");
    EXPECT_EQ(layers->GetItemImage(0, 0), StandardImage::EmptyLayer);
    EXPECT_FALSE(UiList(*layers).IsEditable("建筑工程", 0));
    EXPECT_EQ(layers->AddItem(layers->GetItem(0)), kNone);
}

} // namespace
