/*
 * Shows a small tree of rows through a column style and checks columns, texts, folding, node
 * lookup, editing and the formats of single cells. The fixture hands the tree its style first,
 * then the rows, and then places it in the frame. Tests act through the Tree() driver, keys or the
 * control itself, and compare visible names or node pointers.
 */
#include "grid_fixture.h"
#include "platform/grid/standard_tree_list_ctrl.h"
#include "support/sample_rows.h"

namespace {

using Config = tabrin::CListCtrlEditConfig;

class StandardTree : public FrameTest {
protected:
    StandardTree()
    {
        tree.InitializeColumn(&style);
        tree.SetRootNodes(&rows);
        Place(tree);
    }

    UiList Tree() const { return tree; }

    Config::CStyleDefine style{{
        {.fieldName = u"序号"},
        {.fieldName = u"内部", .shown = false},
        {.fieldName = u"名称", .kind = Config::ColumnKind::Text, .width = 200, .editable = true, .treeColumn = true},
        {.fieldName = u"je", .caption = u"金额", .kind = Config::ColumnKind::Number, .decimals = 2, .frozen = true},
        {.fieldName = u":备注", .kind = Config::ColumnKind::CheckBox, .decimals = 0},
    }};
    SampleRow rows;
    // Unfolded, the rows run 建筑, 主控楼, 基础, 围墙, 场地, so 场地 has index 4. The references lead into rows
    // and must not be used after rows.Clear().
    SampleRow& building = rows.AddRoot({{u"序号", 1}, {u"名称", u"建筑"}, {u"je", 2.675}, {u"备注", 0.125}});
    SampleRow& hall = building.AddChild({{u"名称", u"主控楼"}, {u"Edit_名称", u"主控楼（全称）"}});
    SampleRow& base = hall.AddChild({{u"名称", u"基础"}});
    SampleRow& wall = building.AddChild({{u"名称", u"围墙"}});
    SampleRow& site = rows.AddRoot({{u"名称", u"场地"}});
    // Declared last and so destroyed first, as it was given pointers to style and rows.
    CStandardTreeListCtrl tree;
};

TEST_F(StandardTree, ColumnsAndTextsFollowTheStyle)
{
    EXPECT_THAT(Tree().Captions(), ElementsAre("序号", "名称", "金额", "备注"));
    // 2.675 is stored as a double slightly below that value, so rounding the binary number would
    // give 2.67; the list must show 2.68. The 0 decimals of 备注 do not round 0.125.
    EXPECT_THAT(Tree().Row("建筑"), ElementsAre("1", "建筑", "2.68", "0.125"));
    // The column that is not shown takes no index, so 名称 is 1 and je is 2.
    EXPECT_EQ(tree.GetTreeColumn(), 1);
    EXPECT_EQ(tree.GetFixedColumn(), tree.FieldNameToColumnID(u"je"));
    EXPECT_EQ(tree.GetItemFlags(0, 2), CellFlags::Numeric | CellFlags::AlignRight | CellFlags::ReadOnly);
    EXPECT_TRUE(Tree().IsEditable("建筑", "备注"));

    ASSERT_TRUE(Tree().OpenEditor("主控楼", "名称"));
    // The editor starts with the text of Edit_名称, not the one in the cell. Enter without a change
    // must not carry it into the name.
    EXPECT_EQ(tree.GetEditorText(), "主控楼（全称）");
    Press("Enter");
    EXPECT_TRUE(Tree().HasRow("主控楼"));
}

TEST_F(StandardTree, TheButtonAndTheKeysFoldARowAndSelectIt)
{
    Tree().Collapse("主控楼");
    EXPECT_THAT(Tree().Column("名称"), ElementsAre("建筑", "主控楼", "围墙", "场地"));
    EXPECT_EQ(tree.GetSelectNode(), &hall);
    // A node inside a folded parent has no row and cannot be selected until Ctrl+Right unfolds the
    // parent.
    EXPECT_FALSE(tree.SetSelectNode(&base));
    Press("Ctrl+Right");
    EXPECT_TRUE(tree.SetSelectNode(&base));

    os::Rect button;
    ASSERT_TRUE(tree.GetExpandButtonRect(0, button));
    // Both presses hit the button, yet the row must end up folded and no editor may open.
    Tree().Window().DoubleClick(button.Center());
    EXPECT_THAT(Tree().Column("名称"), ElementsAre("建筑", "场地"));
    EXPECT_FALSE(tree.IsEditing());
}

// Where Left has no cell to go to, the arrows act as in any tree.
TEST_F(StandardTree, ArrowsInTheFirstShownColumnFoldAsInATree)
{
    // Makes 名称 the first shown column. Left then goes from 基础 to its parent and next folds it;
    // Right unfolds it and next moves on to je.
    tree.SetColumnWidth(0, 0);
    Tree().Click("基础", "名称");
    Press("Left");
    EXPECT_EQ(tree.GetSelectNode(), &hall);
    Press("Left");
    EXPECT_THAT(Tree().Column("名称"), ElementsAre("建筑", "主控楼", "围墙", "场地"));
    EXPECT_EQ(tree.GetSelectNode(), &hall);
    Press("Right");
    EXPECT_THAT(Tree().Column("名称"), ElementsAre("建筑", "主控楼", "基础", "围墙", "场地"));
    Press("Right");
    EXPECT_EQ(tree.GetFocusColumn(), tree.FieldNameToColumnID(u"je"));

    // With a cell to the left again, Left only moves the focus and folds nothing.
    tree.SetColumnWidth(0, 40);
    Tree().Click("主控楼", "名称");
    Press("Left");
    EXPECT_EQ(tree.GetFocusColumn(), 0);
    EXPECT_THAT(Tree().Column("名称"), ElementsAre("建筑", "主控楼", "基础", "围墙", "场地"));
}

TEST_F(StandardTree, NodesAreFoundAfterEveryRebuild)
{
    const auto expectRowOfSite = [&](int row) {
        // Repeated so that an answer that changes between lookups is noticed. A failed ASSERT_EQ
        // leaves only the lambda, and the test goes on.
        for (int lookup = 0; lookup < 20; ++lookup)
            ASSERT_EQ(tree.GetNodeRow(&site), row);
    };
    expectRowOfSite(4);
    tree.SetTreeNodeExpand(&building, false);
    // Setting the fold state does not move rows by itself; Populate does, from 4 to 1. Setting the
    // roots again shows everything unfolded.
    expectRowOfSite(4);
    tree.Populate();
    expectRowOfSite(1);
    EXPECT_EQ(tree.GetNodeRow(&wall), kNone);
    tree.SetRootNodes(&rows);
    expectRowOfSite(4);
}

TEST_F(StandardTree, RootsAndChildrenKnowTheirSiblings)
{
    EXPECT_EQ(tree.GetNextSiblingNode(&building), &site);
    EXPECT_EQ(tree.GetPrevSiblingNode(&site), &building);
    EXPECT_EQ(tree.GetPrevSiblingNode(&building), nullptr);
    EXPECT_EQ(tree.GetNextSiblingNode(&hall), &wall);
    EXPECT_EQ(tree.GetNextSiblingNode(&wall), nullptr);
}

TEST_F(StandardTree, TheOldRowsMayBeGoneBeforeTheNewOnesAreSet)
{
    tree.onNotify = [&](CListNotify& told) {
        if (told.code == EndEdit) {
            // Destroys the edited row inside the notice about its own edit, so the tree must not
            // touch it once the handler returns.
            rows.Clear();
            rows.AddRoot({{u"名称", told.newText}});
            tree.SetRootNodes(&rows);
        }
        return false;
    };
    Tree().Type("场地", "名称", "道路");
    EXPECT_THAT(Tree().Column("名称"), ElementsAre("道路"));
}

TEST_F(StandardTree, AControlStyleDecidesSingleCells)
{
    // Returning true puts the answer in force; false leaves the column's own setting, even though
    // the output was written. Row 0 has children, so 名称 stays Text there despite the DropDown.
    struct LeafStyle : IControlStyle {
        bool GetItemFormat(IStandardData* row, const CString& field, CellFormat& format) override
        {
            format = CellFormat::DropDown;
            return field == u"名称" && row->GetChilds()->GetCount() == 0;
        }
        bool GetItemComboList(IStandardData*, const CString&, CListArray<CString>& list) override
        {
            list = {u"甲", u"乙"};
            return true;
        }
        bool GetItemFlags(IStandardData*, const CString& field, CellFlags& flags) override
        {
            flags = CellFlags::CustomDrawn;
            return field == u"序号";
        }
    };
    tree.SetControlStyle(std::make_unique<LeafStyle>());
    EXPECT_THAT(Tree().Choices("围墙", "名称"), ElementsAre("甲", "乙"));
    EXPECT_EQ(tree.GetItemFormat(0, 1), CellFormat::Text);
    // The column is not editable, so ReadOnly is added to the flags that the control style gives.
    EXPECT_EQ(tree.GetItemFlags(0, 0), CellFlags::CustomDrawn | CellFlags::ReadOnly);
    EXPECT_EQ(tree.GetItemFlags(0, 1), CellFlags::None);
}

} // namespace
