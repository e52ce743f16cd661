/*
 * Checks how tree lists consult their rows, their style and their owner when they show, edit, mark
 * or sort cells. Small row and style classes give deliberately awkward answers, and KqTree puts
 * three kinds of rows into one tree to compare the results. CellTips builds on that tree and moves
 * the mouse over its cells to read the tips. DialogTree holds its list as a plain member while its
 * rows are local to the tests, so those tests must empty the list before they return.
 */
#include "controls/tree/list_ctrl_tool_tip.h"
#include "controls/tree/standard_tree_list_ctrl_ex.h"
#include "platform/editing/node_adapters.h"
#include "platform/libraries/config_toolkit.h"
#include "support/list_driver.h"
#include "support/sample_rows.h"
#include "support/small_project.h"
#include "support/widget_test.h"

namespace {

using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using Config = tabrin::CListCtrlEditConfig;
using Texts = UiList::Texts;

// The hidden 合价 stands between the two shown columns, so that 数量 is entry 2 but shown column 1.
// Mixing up the two ways of counting would reach 合价 with its 0 decimals instead of 3. The
// definition is static, so its address stays valid for the trees that are given it.
const Config::CStyleDefine& BillColumns()
{
    static const Config::CStyleDefine style{
        {{.fieldName = u"名称", .kind = Config::ColumnKind::Text, .width = 200, .editable = true, .treeColumn = true},
         {.fieldName = u"合价", .kind = Config::ColumnKind::Number, .decimals = 0, .shown = false},
         {.fieldName = u"数量", .kind = Config::ColumnKind::Number, .decimals = 3, .width = 100, .editable = true}}};
    return style;
}

// Keeps its own expanded state, strikes its name out and offers a formula for its quantity.
struct SelfWilledRow : SampleRow {
    // An empty value means that the row offers nothing, and the editor falls back on the field's
    // value.
    DataValue GetEditFieldValue(const CString& field) const override
    {
        return field == u"数量" ? DataValue(u"2*3") : DataValue();
    }
    // The font is changed for every field but the answer is true for the name alone; the tree must
    // drop the changed font when the answer is false.
    bool GetFont(const CString& field, os::FontDescription& font) const override
    {
        font.strikeOut = true;
        return field == u"名称";
    }
    // The return value says that the row decides for itself, the argument carries the decision.
    // Returning false would leave the state to the tree.
    bool GetNodeExpand(bool& answer) const override
    {
        answer = expanded;
        return true;
    }
    bool SetNodeExpand(bool wanted) override
    {
        expanded = wanted;
        return true;
    }
    bool expanded = false;
};

// The barest row the tree has to cope with: null for parent and children, and an empty text for
// any field but the name.
struct PlainRow : IStandardData {
    IStandardData* GetParent() const override { return nullptr; }
    IStandardDatas* GetChilds() const override { return nullptr; }
    DataValue GetFieldValue(const CString& field) const override { return field == u"名称" ? u"道路" : u""; }
};

// Marks the quantities, without saying that it has decided.
struct MarkingStyle : IControlStyle {
    bool GetItemFlags(IStandardData*, const CString& field, CellFlags& flags) override
    {
        if (field == u"数量")
            flags |= CellFlags::CustomDrawn;
        return false;
    }
    // Colours the text of every cell blue and leaves the background as it was passed in.
    bool GetItemColours(IStandardData*, const CString&, const CString&, os::Color&, os::Color& text) override
    {
        text = os::Rgb(0, 0, 255);
        return true;
    }
};

class KqTree : public WidgetTest, public ISortView {
protected:
    KqTree()
    {
        own.fields = {{u"名称", u"基础"}, {u"数量", 6.0}};
        own.AddChild({{u"名称", u"垫层"}});
        usual.fields = {{u"名称", u"围墙"}, {u"数量", 1.23456}};
        usual.AddChild({{u"名称", u"大门"}});
        tree->InitializeColumn(&BillColumns());
        tree->SetRootNodes({&own, &usual, &plain});
    }
    void SortByColumn(CSortTreeCtrl&, int column) override { sorts.push_back(column); }
    UiList List() const { return *tree; }

    SelfWilledRow own;
    SampleRow usual;
    PlainRow plain;
    std::vector<int> sorts;
    trelvo::share_ptr<CSortTreeCtrl> tree = createChild<CSortTreeCtrl>(shell, *this);
};

TEST_F(KqTree, TheEditorStartsWithWhatTheRowOffersOrElseWithItsValue)
{
    // 围墙 has the quantity 1.23456, and its editor starts with 1.235, the value rounded to the
    // column's three decimals.
    const char* const cases[][3] = {
        {"基础", "数量", "2*3"}, {"基础", "名称", "基础"}, {"围墙", "数量", "1.235"}, {"道路", "名称", "道路"}};
    for (const auto& [row, column, text] : cases) {
        ASSERT_TRUE(List().OpenEditor(row, column));
        EXPECT_EQ(tree->GetEditorText(), text);
        Press("Esc");
    }
}

TEST_F(KqTree, ARowMayKeepItsOwnExpandedStateAndChooseItsFonts)
{
    // 垫层 is missing because its parent starts out collapsed by its own account, while 围墙 leaves
    // the matter to the tree and shows 大门.
    EXPECT_EQ(List().Column("名称"), (Texts{"基础", "围墙", "大门", "道路"}));
    List().Expand("基础");
    List().Collapse("围墙");
    EXPECT_TRUE(own.expanded);
    EXPECT_EQ(List().Column("名称"), (Texts{"基础", "垫层", "围墙", "道路"}));
    EXPECT_TRUE(tree->GetItemFont(0, 0).GetDescription().strikeOut);
    EXPECT_FALSE(tree->GetItemFont(0, 1).GetDescription().strikeOut);
}

TEST_F(KqTree, CellsThatTheStyleMarksHaveARedCornerIfTheyAreWideEnough)
{
    // Probes one pixel, 4 left of the right edge and 2 below the top, in the first row. The column
    // counts shown columns, so 1 is 数量.
    const auto hasCorner = [&](int column) {
        os::Rect cell;
        tree->GetItemRect(0, column, cell);
        return List().Window().Screenshot().GetPixel({cell.right - 4, cell.top + 2}) == os::Rgb(255, 0, 0);
    };
    tree->SetControlStyle(std::make_unique<MarkingStyle>());
    EXPECT_TRUE(hasCorner(1));
    EXPECT_FALSE(hasCorner(0));
    // At a width of 11 the probed pixel still lies within the cell, so a missing red means that no
    // corner was drawn.
    tree->SetColumnWidth(1, 11);
    EXPECT_FALSE(hasCorner(1));
}

TEST_F(KqTree, SortingIsLeftToTheOwner)
{
    tree->ReverseItems();
    tree->ShowHeaderSort(true);
    for (const char* column : {"数量", "数量", "名称"})
        List().ClickHeader(column);
    // ReverseItems reports kNone, as no column is involved. The second click on 数量 reports the
    // same column again without a direction, and the rows stay where they were.
    EXPECT_EQ(sorts, (std::vector{kNone, 1, 1, 0}));
    EXPECT_EQ(List().Cell(0, "名称"), "基础");
}

TEST_F(KqTree, ColumnQueriesCountShownColumnsAndThenEntries)
{
    // -9 is no possible answer, so it shows whether a failed query left the argument alone.
    int decimals = -9;
    EXPECT_FALSE(tree->GetVisibleColumnKind(0, decimals));
    EXPECT_FALSE(tree->GetVisibleColumnValue(3, decimals));
    EXPECT_EQ(decimals, -9);
    // There are two shown columns, 0 and 1. So 1 means the second shown one, while 2 lies past
    // them and is taken as entry 2; both are 数量 with 3 decimals. Index 3 lies past the entries
    // too.
    for (const int n : {1, 2}) {
        EXPECT_TRUE(tree->GetVisibleColumnKind(n, decimals));
        EXPECT_EQ(std::exchange(decimals, -9), 3);
    }
}

class CellTips : public KqTree {
protected:
    CellTips() { tips->Create(shell->getHandle()); }
    // Gives the empty string when no tip is visible, so an expected "" means no tip.
    CString TipOver(os::Point point) const
    {
        List().Window().MoveMouse(point);
        return tips->IsVisible() ? tips->GetText() : CString();
    }
    CString TipOver(const UiRow& row, int column) const { return TipOver(List().Spot(row, column).point); }

    // Optional, so that a test can destroy the tips while the tree lives on.
    std::optional<CListCtrlPPToolTip<IStandardDataEx>> tips{std::in_place};
};

// A repeated tip for the same cell is dropped, row -1 stands for the header, and row 99 is
// ignored. A tip added without a text takes the one configured for its mark.
TEST_F(CellTips, ATipStaysWithItsRowAndTheFirstOneHolds)
{
    tips->AddCellTip(*tree, 1, 0, u"颜色标记", u"待核对");
    tips->AddCellTip(*tree, 1, 0, u"颜色标记", u"已核对");
    tips->AddCellTip(*tree, 0, 0, u"锁定标记_措施项目");
    tips->AddCellTip(*tree, -1, 1, u"金额增减", u"表头");
    tips->AddCellTip(*tree, 99, 0, u"颜色标记", u"没有这一行");
    // The roots are set again in reverse order; tips tied to row numbers would now show on the
    // wrong rows.
    tree->SetRootNodes({&plain, &usual, &own});

    EXPECT_EQ(TipOver("围墙", 0), "待核对");
    EXPECT_EQ(TipOver("基础", 0), vrqd::toolkit::CConfigToolkit::LoadTipConfig(u"锁定标记_措施项目"));
    // Without this, a missing tip and an empty configured text would compare as equal.
    EXPECT_TRUE(tips->IsVisible());
    EXPECT_EQ(TipOver("道路", 1), "");
    // The first column is 200 wide and the second 100, so x = 250 is the header of 数量, which has a
    // tip, and x = 50 that of 名称, which has none.
    EXPECT_EQ(TipOver({250, 5}), "表头");
    EXPECT_EQ(TipOver({50, 5}), "");
    tips->RemoveAllCellTips();
    EXPECT_EQ(TipOver("围墙", 0), "");
}

TEST_F(CellTips, TheTipGoesWhenTheCursorHasLeftAndTheListOutlivesIt)
{
    const auto beside = createChild<Composite>(shell);
    tips->AddCellTip(*tree, 0, 0, u"颜色标记", u"待核对");
    ASSERT_EQ(TipOver("基础", 0), "待核对");
    // A timer tick with the cursor still on the cell must not hide the tip.
    tips->OnTimer();
    EXPECT_TRUE(tips->IsVisible());
    UiWindow(*beside->getHandle()).MoveMouse({200, 200});
    WaitUntil([&] { return !tips->IsVisible(); });

    tips.reset();
    // A listener left behind would call into the destroyed tips at the next mouse move.
    EXPECT_FALSE(tree->isListening(rcp::swt::SWT::MouseMove));
}

class DialogTree : public WidgetTest {
protected:
    DialogTree()
    {
        tree.Create(shell->getHandle());
        tree.SetBounds({0, 0, 600, 300});
        tree.InitializeColumn(&BillColumns());
    }

    CStandardTreeListCtrlEx tree;
};

TEST_F(DialogTree, RootsHaveNoSiblingsButAllShowAndGreyOverridesTheStyle)
{
    SampleRow rows;
    SampleRow& first = rows.AddRoot({{u"名称", u"基础"}});
    SampleRow& second = rows.AddRoot({{u"名称", u"围墙"}});
    SampleRow& cushion = first.AddChild({{u"名称", u"垫层"}});
    SampleRow& steel = first.AddChild({{u"名称", u"钢筋"}});
    tree.SetControlStyle(std::make_unique<MarkingStyle>());
    tree.SetRootNodes(&rows);
    EXPECT_EQ(UiList(tree).Column("名称"), (Texts{"基础", "垫层", "钢筋", "围墙"}));
    // 围墙 does follow 基础 on the screen, but sibling queries answer null for roots; only children
    // such as 垫层 and 钢筋 find one another.
    EXPECT_EQ(tree.GetNextSiblingNode(&first), nullptr);
    EXPECT_EQ(tree.GetPrevSiblingNode(&second), nullptr);
    EXPECT_EQ(tree.GetNextSiblingNode(&cushion), &steel);

    os::Color back = os::kWhite;
    os::Color text = os::kBlack;
    tree.SetGrayText(true);
    // The style would make the text blue; grey text has to win over it.
    EXPECT_TRUE(tree.GetItemColours(0, 0, back, text));
    EXPECT_EQ(text, os::Rgb(128, 128, 128));
    // The rows are destroyed at the end of the test, before the fixture's tree, which must not be
    // left pointing at them.
    tree.DeleteAllItems();
}

TEST_F(DialogTree, WhatIsMarkedDeletedIsStruckOutExceptForItsCharacteristics)
{
    using VrQdProjectLib::WastageEditEnum;
    const SmallProject estimate;
    estimate.excavation->Set(WastageEditEnum::Deleted, true);
    estimate.ironwork->Set(WastageEditEnum::Deleted, true);
    const CItemBillWastAdapters rows(estimate.building);
    const int characteristics = tree.AppendColumnField(
        {.fieldName = WastageEditEnumToText(WastageEditEnum::Characters)}, CellFormat::Plain, CellFlags::None);
    tree.SetRootNodes(&rows);
    // Goes from the bill node to its adapter row, from there to the row number in the tree, and
    // then to the font of the cell.
    const auto isStruck = [&](const VrQdProjectLib::IBillNode* node, int column) {
        return tree.GetItemFont(tree.GetNodeRow(rows.FindRow(node)), column).GetDescription().strikeOut;
    };
    EXPECT_TRUE(isStruck(estimate.excavation, 0));
    EXPECT_TRUE(isStruck(estimate.ironwork, 0));
    EXPECT_FALSE(isStruck(estimate.foundation, 0));
    EXPECT_FALSE(isStruck(estimate.excavation, characteristics));
    tree.DeleteAllItems();
}

} // namespace
