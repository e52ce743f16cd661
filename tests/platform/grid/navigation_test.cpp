/*
 * Drives a list that starts with 100 rows by keys, mouse and direct calls, and checks where focus,
 * selection and view end up and what the owner hears. Input goes through Press, the Grid() driver
 * or the list's own methods; results come from the list, the fixture's record or the table's
 * counters. Steps within a test build on one another, as focus, selection and scroll position
 * carry over.
 */
#include "grid_fixture.h"

namespace {

using Navigation = GridTest;

TEST_F(Navigation, KeysMoveTheFocusAsInASpreadsheet)
{
    const int page = list->GetPageSize();
    // One continuous walk: each step starts where the last one ended. Right stops at the last
    // column, while Tab goes on to the first column of the next row. Left from Kind reaches
    // Action, because Hidden has no width.
    const struct {
        const char* key;
        int row;
        int column;
    } steps[] = {
        {"Down", 0, Code},          {"Up", 0, Code},     {"Right", 0, Name},     {"Enter", 1, Name},
        {"Tab", 1, Quantity},       {"End", 1, Kind},    {"Right", 1, Kind},     {"Left", 1, Action},
        {"Tab", 1, Kind},           {"Tab", 2, Code},    {"Shift+Tab", 1, Kind}, {"Home", 1, Code},
        {"PgDown", 1 + page, Code}, {"PgUp", 1, Code},   {"PgUp", 0, Code},      {"Ctrl+End", 99, Code},
        {"Down", 99, Code},         {"Right", 99, Name}, {"Ctrl+Home", 0, Code},
    };
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(Focus(), At(step.row, step.column)) << step.key;
        EXPECT_THAT(list->GetSelectedItems(), ElementsAre(step.row)) << step.key;
        os::Rect cell;
        ASSERT_TRUE(list->GetItemRect(step.row, step.column, cell)) << step.key;
        // Holds only if the whole cell is in view, so each step also proves that the list scrolled
        // far enough.
        EXPECT_EQ(cell.Intersected(list->GetClientRect()), cell) << step.key;
    }
}

TEST_F(Navigation, ShiftAndControlSelectSeveralRows)
{
    Grid().Click(2);
    Grid().Click(4, {}, os::kShift);
    Grid().Click(7, {}, os::kControl);
    Grid().Click(3, {}, os::kControl);
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(2, 4, 7));
    // The Ctrl+click on row 3 deselected it but left the anchor there, so two steps up select 1 to
    // 3 and drop the rest.
    Press("Shift+Up");
    Press("Shift+Up");
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(1, 2, 3));
    Press("Ctrl+A");
    EXPECT_EQ(list->GetSelectedCount(), 100);
    Grid().Click(5);
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(5));
    // With onDrag empty, DragItem answers false and the drag marks rows instead.
    Grid().Drag(6, 8);
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(6, 7, 8));

    list->SetSingleSelect(true);
    Grid().Select({1, 3});
    // The selection moves from row 3 to 4; neither this key nor Ctrl+A may widen it.
    Press("Shift+Down");
    Press("Ctrl+A");
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(4));
}

TEST_F(Navigation, ARightClickOrADragKeepsTheSelectionItIsOn)
{
    Grid().Select({1, 2, 5});
    Grid().RightClick(2, "数量");
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(1, 2, 5));
    EXPECT_EQ(Focus(), At(2, Quantity));

    CListArray<int> dragged;
    list->onDrag = [&] {
        // Read inside the callback, because the selection at the start of the drag is what counts:
        // pressing on row 1, already selected, must not reduce it to that row.
        dragged = list->GetSelectedItems();
        return true;
    };
    Grid().Drag(1, 8);
    EXPECT_THAT(dragged, ElementsAre(1, 2, 5));

    Grid().RightClick(7);
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(7));
}

TEST_F(Navigation, ClicksAreReportedAfterTheSelectionHasMoved)
{
    Grid().Click(3, "编码");
    EXPECT_THAT(TakeHeard(), ElementsAre(Heard{Selected, 3, Code}, Heard{Click, 3, Code}));
    Grid().DoubleClick(3, "编码");
    // Row 3 is selected already, so no further Selected comes.
    EXPECT_THAT(TakeCodes(), ElementsAre(Click, DoubleClick));
    Grid().Click(4, "操作");
    EXPECT_THAT(TakeCodes(), ElementsAre(Selected, Click, LinkClick));
    Grid().ClickHeader("名称");
    Grid().RightClickHeader("数量");
    EXPECT_THAT(TakeHeard(), ElementsAre(Heard{Click, kNone, Name}, Heard{RightClick, kNone, Quantity}));

    // With two rows left, the point lies below the last one, where a click has neither row nor
    // column.
    list->count = 2;
    Grid().Window().RightClick({50, 200});
    EXPECT_THAT(TakeHeard(), ElementsAre(Heard{RightClick, kNone, kNone}));
}

TEST_F(Navigation, SelectingFromCodeIsReportedAndCanBeRefused)
{
    // Selects the same row again from within the notice. Two outer calls must give exactly two
    // notices, so the nested calls report nothing and cannot recurse without end.
    reactions[Selected] = [&] { return list->SelectItem(list->GetFocusRow()); };
    EXPECT_TRUE(list->SelectItem(60, Quantity));
    EXPECT_TRUE(list->SelectItem(60));
    EXPECT_THAT(TakeHeard(), ElementsAre(Heard{Selected, 60, Quantity}, Heard{Selected, 60, Quantity}));
    // Row 60 is the last of the page: the list scrolled down no further than needed.
    EXPECT_EQ(list->GetTopItem() + list->GetPageSize() - 1, 60);

    reactions[Selecting] = [] { return true; };
    Press("Up");
    EXPECT_FALSE(list->SelectItem(3));
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(60));
}

TEST_F(Navigation, ARowSelectedWhileTheListIsHiddenIsInViewOnceItShows)
{
    list->Show(false);
    list->SelectItem(80);
    list->Show();
    Settle();
    os::Rect row;
    EXPECT_TRUE(list->GetItemRect(80, kNone, row));
}

TEST_F(Navigation, TheViewStaysPutOverARefillAndTheSelectionFollowsADeletedRow)
{
    Grid().Window().Wheel(-5);
    const int top = list->GetTopItem();
    EXPECT_EQ(top, 5 * os::GetWheelScrollLines());
    list->count = 0;
    list->DeleteAllItems();
    EXPECT_EQ(list->GetTopItem(), 0);
    // The list showed row 0 on top while it was empty, yet it returns to the old position once the
    // rows are back.
    list->count = 100;
    EXPECT_EQ(list->GetTopItem(), top);

    Grid().Select({20, 21, 23});
    // The data shrinks first, then the list is told. Of 20, 21 and 23, the deleted row drops out
    // and 23 becomes 22, where the focus ends too.
    --list->count;
    list->DeleteItem(21);
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(20, 22));
    EXPECT_EQ(list->GetFocusRow(), 22);
}

TEST_F(Navigation, FrozenColumnsStayWhileTheOthersScroll)
{
    list->SetFixedColumn(Name);
    list->SelectItem(0, Kind);
    ASSERT_GT(list->GetHorizontalOffset(), 0);
    int row = kNone;
    int column = kNone;
    // Code is 60 wide and Name 120, so x = 70 falls in the frozen Name in spite of the scroll
    // offset.
    EXPECT_TRUE(list->HitTest({70, 30}, row, column));
    EXPECT_EQ(column, Name);

    list->SelectItem(0, Quantity);
    EXPECT_EQ(list->GetColumnLeft(Quantity), list->GetFrozenWidth());
}

TEST_F(Navigation, TheHeaderResizesColumnsAndSortsOnlyWhenAsked)
{
    const UiWindow window = Grid().Window();
    window.Drag({60, 10}, {100, 10});
    EXPECT_EQ(list->GetColumnWidth(Code), 100);
    // Taken literally, the drag would make the width 100 - 150 = -50; the column must keep a
    // positive one.
    window.Drag({100, 10}, {-50, 10});
    EXPECT_GT(list->GetColumnWidth(Code), 0);
    list->texts[{3, Code}] = u"一个相当长的清单编码";
    window.DoubleClick({list->GetColumnWidth(Code), 10});
    EXPECT_GT(list->GetColumnWidth(Code), os::Font().GetTextWidth(list->GetItemText(3, Code)));
    EXPECT_THAT(TakeHeard(), IsEmpty());

    Grid().ClickHeader("名称");
    EXPECT_THAT(list->sorts, IsEmpty());
    list->ShowHeaderSort(true);
    list->SetColumnImage(Tick, HeaderImage::Ticked);
    for (const char* caption : {"名称", "名称", "选用", "数量"})
        Grid().ClickHeader(caption);
    // The second click on 名称 reverses instead of sorting anew, and 选用, whose header has an image,
    // does not sort.
    EXPECT_THAT(list->sorts, ElementsAre(Name, kNone, Quantity));
}

TEST_F(Navigation, WrappedRowsGrowWithTheirTextUpToTheLimit)
{
    list->SetColumnAutoNewLine(Name, true);
    list->texts[{1, Name}] = list->texts[{99, Name}] = CString(u'砼', 40);
    const int tall = list->GetRowHeight(1);
    EXPECT_GT(tall, 3 * list->GetItemHeight());
    EXPECT_EQ(list->GetRowHeight(2), list->GetItemHeight());
    // Proves that hit testing allows for the tall row 1 above.
    Grid().Click(2);
    EXPECT_EQ(list->GetFocusRow(), 2);

    Press("Ctrl+End");
    os::Rect last;
    ASSERT_TRUE(list->GetItemRect(99, kNone, last));
    EXPECT_LE(last.bottom, list->GetClientRect().bottom);

    list->SetColumnWidth(Name, 200);
    EXPECT_LT(list->GetRowHeight(1), tall);
    list->LimitRowHeight(40);
    EXPECT_EQ(list->GetRowHeight(1), 40);
}

TEST_F(Navigation, OnlyTheRowsInViewAreRead)
{
    list->count = 1'000'000;
    list->SetColumnAutoNewLine(Name, true);
    // Reset here so that only the two key presses count. Measuring the wrapped height of every row
    // would ask for a million texts.
    list->textsAsked = 0;
    Press("Ctrl+End");
    Press("Ctrl+A");
    EXPECT_EQ(list->GetSelectedCount(), list->count);
    EXPECT_LT(list->textsAsked, 2000);
}

TEST_F(Navigation, WhatIsOutOfRangeGivesNeutralAnswers)
{
    os::Rect rect;
    // Both values lie outside the rows and the columns. kNone is not tried, as GetItemRect accepts
    // it as a column and gives the whole row.
    for (const int index : {-2, 100}) {
        EXPECT_FALSE(list->SelectItem(index));
        EXPECT_FALSE(list->SetFocusItem(index));
        EXPECT_FALSE(list->EditItem(0, index));
        EXPECT_FALSE(list->GetItemRect(index, 0, rect));
        EXPECT_FALSE(list->GetItemRect(0, index, rect));
        EXPECT_FALSE(list->SetColumnWidth(index, 10));
        EXPECT_EQ(list->GetColumnTag(index), "");
        EXPECT_EQ(list->GetItemFormat(index, Name), CellFormat::Plain);
    }
    list->DeleteAllColumns();
    for (const char* key : {"Down", "Right", "Tab", "End", "F2", "Space"})
        Press(key);
    EXPECT_FALSE(list->IsEditing());
}

} // namespace
