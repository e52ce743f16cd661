// Where the list's rows and columns are, and scrolling. It scrolls by whole rows, so only rows in view are measured.
#include "platform/grid/cell_layout.h"
#include "platform/grid/list_editing.h"
#include "platform/grid/list_impl.h"
#include "platform/grid/list_mouse.h"

#include <algorithm>
#include <utility>

namespace tabrin::listctrl {

// A row that does not exist has the plain height, which lets TopItemShowing and GetPageSize ask
// about rows beyond either end. The limit caps wrapped text but never brings a row below
// kItemHeight: if that were 20, text needing 70 under a limit of 50 would give 50, and under a
// limit of 10 it would give 20.
int CListImpl::GetRowHeight(int row) const
{
    if (wrappedColumns_.empty() || !HasItem(row))
        return kItemHeight;
    int height = 0;
    for (const int column : wrappedColumns_)
        height = std::max(height, GetWrappedHeight(row, column) + 2 * kRowPadding + kGridLineWidth);
    return std::max(kItemHeight, rowHeightLimit_ > 0 ? std::min(height, rowHeightLimit_) : height);
}

// The range excludes `end` and is cut to the rows that exist. With wrapped columns each row in it
// is measured, so callers should keep the range short.
int CListImpl::GetItemHeightOfSpecify(int first, int end) const
{
    first = std::max(first, 0);
    end = std::min(end, GetItemCount());
    if (wrappedColumns_.empty())
        return std::max(0, end - first) * kItemHeight;
    int height = 0;
    for (int row = first; row < end; ++row)
        height += GetRowHeight(row);
    return height;
}

// One line for each level of group bands and one for the captions.
int CListImpl::CalcHeaderHeight() const { return showHeader_ ? (groupLevels_ + 1) * kItemHeight : 0; }

int CListImpl::GetBodyHeight() const { return std::max(0, GetClientRect().Height() - CalcHeaderHeight()); }

// Finds the smallest top item that still shows `row` whole, by adding rows above it until the body
// is full. With a body of 100 and rows of 30, row 9 gives 7, since rows 7 to 9 take 90. A row
// taller than the body gives itself, and -1, from an empty list, gives 0.
int CListImpl::TopItemShowing(int row) const
{
    int room = GetBodyHeight() - GetRowHeight(row);
    for (; row > 0; --row) {
        room -= GetRowHeight(row - 1);
        if (room < 0)
            break;
    }
    return std::max(row, 0);
}

// The stored top item may be too large once rows have gone or the body has grown, so it is limited
// on reading. Rows are at least kItemHeight tall, so a top item further from the end than the body
// can hold needs no limit, and the last rows need not be measured.
int CListImpl::GetTopItem() const
{
    const int count = GetItemCount();
    const bool farFromTheEnd = topItem_ < count - GetBodyHeight() / kItemHeight;
    return farFromTheEnd ? topItem_ : std::min(topItem_, TopItemShowing(count - 1));
}

int CListImpl::GetHorizontalOffset() const
{
    return std::clamp(horizontalOffset_, 0, std::max(0, GetTotalWidth() - GetClientRect().Width()));
}

// Counts the whole rows that fit from the top item, and gives at least 1 so that paging always
// moves. Beyond the last row it goes on counting rows of plain height.
int CListImpl::GetPageSize() const
{
    const int top = GetTopItem();
    int rows = 0;
    for (int room = GetBodyHeight() - GetRowHeight(top); room >= 0; room -= GetRowHeight(top + rows))
        ++rows;
    return std::max(rows, 1);
}

int CListImpl::GetColumnLeft(int column) const
{
    return HasColumn(column) ? columnEdges_[column] - (column > fixedColumn_ ? GetHorizontalOffset() : 0) : 0;
}

// Takes the last column whose left edge is not right of x. With edges 0, 100, 100 and 180, x = 100
// gives column 2 and passes over the hidden column 1; x = 180 gives kNone.
int CListImpl::GetColumnAt(int x) const
{
    if (x >= GetFrozenWidth())
        x += GetHorizontalOffset();
    const int column = static_cast<int>(std::ranges::upper_bound(columnEdges_, x) - columnEdges_.begin()) - 1;
    return HasColumn(column) ? column : kNone;
}

bool CListImpl::GetItemRect(int row, int column, os::Rect& rect) const
{
    const int top = GetTopItem();
    // The last test rejects distant rows without measuring those in between, relying on
    // kItemHeight as the least height.
    if (!HasItem(row) || row < top || row - top > GetBodyHeight() / kItemHeight)
        return false;
    if (column != kNone && !HasColumn(column))
        return false;
    const int y = CalcHeaderHeight() + GetItemHeightOfSpecify(top, row);
    if (y >= GetClientRect().bottom)
        return false;
    // Without a column the rectangle is the whole row, scrolled sideways, so its left edge may be
    // negative.
    if (column == kNone)
        rect = os::Rect::At({-GetHorizontalOffset(), y}, {GetTotalWidth(), GetRowHeight(row)});
    else
        rect = os::Rect::At({GetColumnLeft(column), y}, {GetColumnWidth(column), GetRowHeight(row)});
    return true;
}

// Also fails for a hidden column or when the indent leaves no room; the rectangle has been changed
// by then.
bool CListImpl::GetItemEditRect(int row, int column, os::Rect& rect) const
{
    if (!GetItemRect(row, column, rect))
        return false;
    rect.left += GetItemIndent(row, column);
    return !rect.IsEmpty();
}

bool CListImpl::GetColumnRect(int column, os::Rect& rect) const
{
    if (!showHeader_ || !HasColumn(column))
        return false;
    rect = os::Rect::At({GetColumnLeft(column), 0}, {GetColumnWidth(column), CalcHeaderHeight()});
    return true;
}

// Succeeds with a column of kNone when the point is in a row but right of the last column.
bool CListImpl::HitTest(os::Point point, int& row, int& column) const
{
    row = column = kNone;
    int bottom = CalcHeaderHeight();
    if (point.y < bottom || !GetClientRect().Contains(point))
        return false;
    for (int candidate = GetTopItem(); HasItem(candidate); ++candidate) {
        bottom += GetRowHeight(candidate);
        if (point.y < bottom) {
            row = candidate;
            column = GetColumnAt(point.x);
            return true;
        }
    }
    return false;
}

bool CListImpl::HitTestHeader(os::Point point, int& column) const
{
    column = point.y < CalcHeaderHeight() && GetClientRect().Contains(point) ? GetColumnAt(point.x) : kNone;
    return column != kNone;
}

void CListImpl::EnsureItemVisible(int row, int column)
{
    if (!HasItem(row))
        return;
    // With no room to scroll in yet, the row is kept for ResetScrollBars to reveal at a later
    // paint. The column is not kept.
    if (GetBodyHeight() == 0 || !IsVisible()) {
        rowToReveal_ = row;
        return;
    }
    rowToReveal_ = kNone;
    // The bars take room from the body, so they are settled before the page is measured.
    SetScrollRanges();

    const int top = GetTopItem();
    if (row < top)
        SetTopItem(row);
    else if (row >= top + GetPageSize())
        SetTopItem(TopItemShowing(row));
    EnsureColumnVisible(column);
}

void CListImpl::EnsureColumnVisible(int column)
{
    if (HasColumn(column) && column > fixedColumn_) {
        const int showingRightEdge = columnEdges_[column + 1] - GetClientRect().Width();
        const int showingLeftEdge = columnEdges_[column] - GetFrozenWidth();
        // Scrolls no further than needed, and the left edge wins if the column is too wide. With a
        // client of 300, 100 of it frozen, a column from 500 to 580 allows offsets from 280 to
        // 400; an offset of 0 becomes 280.
        SetHorizontalOffset(std::min(std::max(GetHorizontalOffset(), showingRightEdge), showingLeftEdge));
    }
}

void CListImpl::SetTopItem(int row)
{
    // GetTopItem reads the member, so the new row is stored first and then replaced by its limited
    // value.
    const int before = std::exchange(topItem_, std::max(row, 0));
    topItem_ = GetTopItem();
    if (topItem_ != before)
        ViewChanged();
}

void CListImpl::SetHorizontalOffset(int offset)
{
    const int before = std::exchange(horizontalOffset_, offset);
    horizontalOffset_ = GetHorizontalOffset();
    if (horizontalOffset_ != before)
        ViewChanged();
}

void CListImpl::ViewChanged()
{
    mouse_->HideTip();
    editing_->Follow();
    Invalidate();
}

void CListImpl::ResetScrollBars()
{
    if (!IsWindow() || GetBodyHeight() == 0)
        return;
    // The row is cleared before the call, which may store it again.
    if (rowToReveal_ != kNone)
        EnsureItemVisible(std::exchange(rowToReveal_, kNone));
    SetScrollRanges();
    PlaceInputMethod();
}

void CListImpl::SetScrollRanges()
{
    // Each bar takes room that may call for the other.
    constexpr int kPasses = 3;
    const int count = GetItemCount();
    os::Rect client;
    // Repeats until the client area stays the same; the limit on passes ends the case where the
    // two bars keep changing each other.
    for (int pass = 0; pass < kPasses && client != GetClientRect(); ++pass) {
        client = GetClientRect();
        // The page is the number of rows in view at the very end of the list, so the bar's range
        // agrees with the limit in GetTopItem.
        SetScrollInfo(os::Orientation::Vertical, {count, count - TopItemShowing(count - 1), GetTopItem()});
        SetScrollInfo(os::Orientation::Horizontal,
                      {GetTotalWidth(), GetClientRect().Width(), GetHorizontalOffset(), kItemHeight});
    }
}

void CListImpl::PlaceInputMethod()
{
    os::Rect cell;
    // The input method is told only when the focused cell has moved, since this runs at each
    // paint.
    if (HasFocus() && GetItemEditRect(GetFocusRow(), GetFocusColumn(), cell) && cell != inputPlace_) {
        inputPlace_ = cell;
        EnableInputMethod(cell);
    }
}

} // namespace tabrin::listctrl
