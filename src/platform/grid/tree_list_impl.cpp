/*
 * Shows a tree as a flat list: rows_ holds one node for each visible row, and Populate empties it
 * and has the derived class fill it again. Folding by mouse, key or Query stores the state and
 * then populates, which also drops the selection, so the mouse and key handlers select the row
 * again. RowOf turns a node back into its row, first by searching near likely places and later
 * through an index that must stay in step with rows_. Painting adds indentation, lines and a
 * button to what CListImpl draws.
 */
#include "platform/grid/tree_list_impl.h"

#include "platform/grid/cell_layout.h"
#include "platform/grid/row_looks.h"
#include "platform/os/device_context.h"

#include <algorithm>

namespace tabrin::listctrl {

namespace {

// The width of one level. A root has one step too, which holds its button.
constexpr int kIndentWidth = 12;
constexpr int kButtonSize = 16;
constexpr os::Pen kTreeLine{os::Rgb(10, 10, 10), 1, os::PenStyle::Dot};

// A search through the rows costs a small part of what indexing them does, and most rebuilds are followed by only one.
constexpr int kSearchesBeforeIndexing = 8;
// A person works in one place, so the row asked for lies most often this near the one found last or the focused one,
// and finding it there costs no search through the rows.
constexpr int kNearRows = 128;

// The last step of the indentation.
os::Rect ButtonStepOf(const os::Rect& indent)
{
    return {indent.right - kIndentWidth, indent.top, indent.right, indent.bottom};
}

} // namespace

int SiblingPositions::Find(const void* node, int count, const std::function<const void*(int)>& siblingAt)
{
    // A remembered position is only a hint: the collection may have shrunk or been reordered
    // since, so the position is checked against the count and then against the sibling that is
    // there now.
    if (const auto hint = positions_.find(node);
        hint != positions_.end() && hint->second < count && siblingAt(hint->second) == node)
        return hint->second;

    int found = kNone;
    // The scan goes on after a match to record every sibling, so that stepping through them one
    // after another costs one scan and not one for each step.
    for (int position = 0; position < count; ++position) {
        const void* sibling = siblingAt(position);
        positions_[sibling] = position;
        if (sibling == node)
            found = position;
    }
    return found;
}

// Assigning a new map also gives up the old one's buckets, which clear() may keep.
void SiblingPositions::Clear() { positions_ = decltype(positions_)(); }

CTreeListBase::CTreeListBase() { SetSingleSelect(true); }

void CTreeListBase::FinalRelease() { DeleteAllItems(); }

bool CTreeListBase::DeleteAllItems()
{
    ResetTree(treeColumn_);
    return true;
}

void CTreeListBase::ResetTree(int treeColumn)
{
    treeColumn_ = treeColumn;
    rows_.clear();
    // The index describes the rows just emptied; left in place, it would give row numbers that no
    // longer exist.
    ForgetRowIndex();
    ResetSelected();
}

void CTreeListBase::Populate()
{
    ResetTree(treeColumn_);
    UpdateVisibleNodes();
}

void CTreeListBase::SpliceRows(int row, int removed, std::span<void* const> nodes)
{
    // A range that does not lie within the rows changes nothing, not even the selection.
    if (row < 0 || removed < 0 || row + removed > std::ssize(rows_))
        return;
    const auto inserted = static_cast<int>(nodes.size());
    if (FollowsSplice(removed, inserted)) {
        // The nodes that leave are read from rows_, so this must come before the erase below.
        for (int gone = row; gone < row + removed; ++gone)
            rowIndex_.erase(rows_[gone]);
        // Recorded before the new rows are indexed, so that their entries count this splice as
        // already applied and RowOf does not shift them by it.
        splices_.push_back({row, removed, inserted});
        const auto splices = static_cast<int>(splices_.size());
        for (int added = 0; added < inserted; ++added)
            rowIndex_.insert_or_assign(nodes[added], IndexEntry{row + added, splices});
        indexedRows_ += inserted - removed;
    } else if (indexedRows_ > 0 && row < std::ssize(rows_)) {
        ForgetRowIndex();
    }
    const auto place = rows_.erase(rows_.begin() + row, rows_.begin() + row + removed);
    rows_.insert(place, nodes.begin(), nodes.end());
    ResetSelected();
}

bool CTreeListBase::FollowsSplice(int removed, int inserted) const
{
    // Each splice followed adds a step to every look-up of a row indexed before it.
    constexpr size_t kMostSplices = 16;
    // Taking a row out of the index or putting one in costs about as much as indexing it anew.
    constexpr int kShareOfRows = 8;
    // The index must cover all the rows, because indexedRows_ stands for an unbroken stretch from
    // the top. With 80 rows indexed, a splice that removes and inserts 10 in total is followed,
    // and one of 11 drops the index.
    return indexedRows_ > 0 && indexedRows_ == std::ssize(rows_) && splices_.size() < kMostSplices &&
           removed + inserted <= indexedRows_ / kShareOfRows;
}

void CTreeListBase::ForgetRowIndex()
{
    if (indexedRows_ > 0)
        rowIndex_ = decltype(rowIndex_)();
    indexedRows_ = 0;
    // The next look-ups search again, and a new index is built only if enough of them need the
    // whole list.
    searches_ = 0;
    splices_.clear();
}

int CTreeListBase::RowOf(const void* node) const
{
    if (searches_ < kSearchesBeforeIndexing) {
        // Clamping lets a hint that is out of date or outside the rows give a shorter or empty
        // window and never an iterator out of range.
        const auto at = [&](int row) { return rows_.begin() + std::clamp(row, 0, static_cast<int>(rows_.size())); };
        const auto findIn = [&](auto from, auto to) {
            const auto found = std::find(from, to, node);
            // A miss answers the end of all rows and not the end of the window, so that one test
            // serves both windows and the full search.
            return found == to ? rows_.end() : found;
        };
        // Below first, where rows are entered and where the eye goes.
        const auto near = [&](int hint) {
            // A hint of 200 searches rows 200 to 327 and then 72 to 199.
            const auto below = findIn(at(hint), at(hint + kNearRows));
            return below != rows_.end() ? below : findIn(at(hint - kNearRows), at(hint));
        };
        auto row = near(lastFound_);
        if (row == rows_.end())
            row = near(GetFocusRow());
        if (row == rows_.end()) {
            // Only searches through the whole list count towards building the index, including
            // those that find nothing.
            ++searches_;
            row = std::ranges::find(rows_, node);
        }
        if (row == rows_.end())
            return kNone;
        lastFound_ = static_cast<int>(row - rows_.begin());
        return lastFound_;
    }
    if (indexedRows_ == 0)
        rowIndex_.reserve(rows_.size());
    // Starts where the index left off, so after rows were added at the end only those are entered.
    // Each entry notes how many splices its row number already reflects.
    for (; indexedRows_ < std::ssize(rows_); ++indexedRows_)
        rowIndex_.emplace(rows_[indexedRows_], IndexEntry{indexedRows_, static_cast<int>(splices_.size())});
    const auto entry = rowIndex_.find(node);
    if (entry == rowIndex_.end())
        return kNone;
    int row = entry->second.row;
    // Applies the later splices in order, each to the number that the one before it gave. A row
    // indexed as 10 before a splice at 4 that removed 1 and inserted 3 is now 12. Removed nodes
    // have left the index, so a row at or past the splice lies below what was taken out.
    for (size_t later = static_cast<size_t>(entry->second.splices); later < splices_.size(); ++later) {
        if (const Splice& splice = splices_[later]; row >= splice.row)
            row += splice.inserted - splice.removed;
    }
    return row;
}

void CTreeListBase::SetTreeColumn(int column)
{
    if (HasColumn(column)) {
        treeColumn_ = column;
        Populate();
    }
}

void CTreeListBase::SetExpandIcon(os::Image collapsed, os::Image expanded)
{
    collapsedIcon_ = std::move(collapsed);
    expandedIcon_ = std::move(expanded);
    Invalidate();
}

int CTreeListBase::GetItemIndent(int row, int column) const
{
    int indent = 0;
    if (column == treeColumn_) {
        // Counts the node itself and its ancestors: a root is indented by 12 and its grandchild by
        // 36. A row without a node gets 0.
        for (void* node = NodeAt(row); node; node = ParentOf(node))
            indent += kIndentWidth;
    }
    return indent;
}

std::size_t CTreeListBase::LookOfRow(int row) const
{
    std::size_t look = CListImpl::LookOfRow(row);
    void* const node = NodeAt(row);
    RowLooks::Mix(look, std::hash<void*>()(node));
    if (!node)
        return look;
    // Gives 0 without children, 1 when collapsed and 2 when expanded, the three states of the
    // button.
    RowLooks::Mix(look, static_cast<std::size_t>(FirstChildOf(node) ? 1 + IsExpanded(node) : 0));
    // The tree lines depend on which of the node and its ancestors are last siblings, so a sibling
    // added further down can change this row's picture though its own values stay the same. Roots
    // are left out, as no line is drawn for them.
    for (void* above = node; ParentOf(above); above = ParentOf(above))
        RowLooks::Mix(look, IsLastSiblingOf(above));
    return look;
}

bool CTreeListBase::GetExpandButtonRect(int row, os::Rect& rect) const
{
    os::Rect cell;
    if (!GetItemRect(row, treeColumn_, cell) || !FirstChildOf(NodeAt(row)))
        return false;
    // In a cell that starts at 100, a child of a root is indented to 124 and its button lies from
    // 112 to 124. Where a narrow column cuts off the whole step, there is no button to hit.
    rect =
        ButtonStepOf({cell.left, cell.top, cell.left + GetItemIndent(row, treeColumn_), cell.bottom}).Intersected(cell);
    return !rect.IsEmpty();
}

bool CTreeListBase::IsItemExpanded(int row) const { return HasItem(row) && IsExpanded(NodeAt(row)); }

void CTreeListBase::ExpandRow(int row, bool expanded)
{
    // Folding changes only the rows below this one, so the row number still holds after Populate
    // and callers can select it again.
    SetExpanded(NodeAt(row), expanded);
    Populate();
}

bool CTreeListBase::OnMouseDown(const os::MouseEvent& event)
{
    int row = kNone;
    int column = kNone;
    os::Rect button;
    // HitTest fills in the row and column that the later conditions use, so it has to come before
    // them.
    if (event.button == os::MouseButton::Left && HitTest(event.position, row, column) && column == treeColumn_ &&
        GetExpandButtonRect(row, button) && button.Contains(event.position)) {
        ExpandRow(row, !IsItemExpanded(row));
        // Collapsing near the end scrolls the list, which would put another row under the mouse.
        SelectItem(row, column);
        return true;
    }
    return CListImpl::OnMouseDown(event);
}

// Ctrl with the left and right arrows folds and unfolds the focused row. In the tree's cell, when no column before it
// is shown, the arrows alone act as in any tree: Left folds the row or else goes up to its parent, and Right unfolds
// a folded row before it moves on to the next cell.
bool CTreeListBase::OnKeyDown(const os::KeyEvent& event)
{
    if (event == os::KeyEvent{os::Key::Left} && IsFocusInFirstShownTreeCell())
        return FoldOrGoUp(), true;
    // A leaf or an unfolded row fails this test and falls through to the base class, which handles
    // a plain Right.
    if (const int row = GetFocusRow(); event == os::KeyEvent{os::Key::Right} && IsFocusInFirstShownTreeCell() &&
                                       FirstChildOf(NodeAt(row)) && !IsItemExpanded(row)) {
        ExpandRow(row, true);
        SelectItem(row);
        return true;
    }
    const bool unfold = event == os::KeyEvent{os::Key::Right, os::kControl};
    if (!unfold && event != os::KeyEvent{os::Key::Left, os::kControl})
        return CListImpl::OnKeyDown(event);
    const int row = GetFocusRow();
    // Nothing is rebuilt when the row is already in the wanted state, but the key still counts as
    // handled.
    if (row != kNone && FirstChildOf(NodeAt(row)) && IsItemExpanded(row) != unfold) {
        ExpandRow(row, unfold);
        SelectItem(row);
    }
    return true;
}

bool CTreeListBase::IsFocusInFirstShownTreeCell() const
{
    if (!IsFocusSubItem() || GetFocusRow() == kNone || GetFocusColumn() != treeColumn_)
        return false;
    for (int column = 0; column < treeColumn_; ++column) {
        // A column of width 0 counts as hidden. One visible column before the tree leaves the
        // plain arrows to the base class.
        if (GetColumnWidth(column) > 0)
            return false;
    }
    return true;
}

void CTreeListBase::FoldOrGoUp()
{
    const int row = GetFocusRow();
    void* const node = NodeAt(row);
    if (FirstChildOf(node) && IsItemExpanded(row)) {
        ExpandRow(row, false);
        SelectItem(row);
    } else if (void* const parent = ParentOf(node)) {
        // The parent of a visible row is itself listed. On a folded or childless root neither
        // branch applies and the selection stays.
        SelectItem(RowOf(parent));
    }
}

void* CTreeListBase::ChildAt(void* node, std::intptr_t position) const
{
    void* child = position < 0 ? nullptr : FirstChildOf(node);
    // A position past the last child runs into the null that ends the siblings, so it answers
    // null, as a negative one does.
    for (; child && position > 0; --position)
        child = NextSiblingOf(child);
    return child;
}

int CTreeListBase::CountChildren(void* node) const
{
    int count = 0;
    for (void* child = FirstChildOf(node); child; child = NextSiblingOf(child))
        ++count;
    return count;
}

int CTreeListBase::Query(TreeQuery query, TreeQueryRecord& record)
{
    constexpr int kAnswerSize = 4;
    const auto asAnswer = [](void* node) { return reinterpret_cast<std::intptr_t>(node); };
    // The record carries both the question and the answer, so the question is copied before the
    // fields are overwritten.
    const TreeQueryRecord asked = record;
    void* const node = reinterpret_cast<void*>(asked.subject);
    record.subject = kAnswerSize;
    record.argument = 0;
    record.answered = query;

    switch (query) {
    case TreeQuery::SetExpanded:
        record.subject = 0;
        // With a null node nothing is folded, and the query only rebuilds the rows.
        if (node)
            SetExpanded(node, asked.argument != 0);
        Populate();
        break;
    case TreeQuery::CountChildren: record.answer = CountChildren(node); break;
    case TreeQuery::ChildAt: record.answer = asAnswer(ChildAt(node, asked.argument)); break;
    case TreeQuery::RowOfNode:
        // Two answers are given here, the row and the tree's column, so the size is 8 and not 4.
        record.subject = 2 * kAnswerSize;
        record.answer = RowOf(node);
        record.secondAnswer = treeColumn_;
        break;
    case TreeQuery::NodeOfRow:
        // Here the subject is a row number and not a node. A row outside the list sets argument to
        // 1 and leaves answer as it came in.
        if (asked.subject >= 0 && asked.subject < std::ssize(rows_))
            record.answer = asAnswer(rows_[asked.subject]);
        else
            record.argument = 1;
        break;
    case TreeQuery::ParentOfNode: record.answer = asAnswer(ParentOf(node)); break;
    }
    return kTreeQueryResult;
}

void CTreeListBase::DrawSubItem(os::DeviceContext& dc, const CellPaint& cell)
{
    void* const node = NodeAt(cell.row);
    if (cell.column != treeColumn_ || !node)
        return CListImpl::DrawSubItem(dc, cell);

    CellPaint content = cell;
    content.rect.left += GetItemIndent(cell.row, cell.column);
    // Reaches over the grid line below the cell, so that the vertical tree lines of neighbouring
    // rows join without a gap.
    const os::Rect indent{cell.rect.left, cell.rect.top, content.rect.left, cell.rect.bottom + kGridLineWidth};
    std::optional<os::DeviceContext::SavedState> clipped;
    // Deep levels in a narrow column would draw over the next cell. The saved state lives until
    // the method returns, so the lines, the button and the content are all drawn under the clip.
    if (indent.right + kButtonSize > cell.rect.right) {
        clipped.emplace(dc);
        dc.IntersectClip(cell.rect);
    }

    const bool hasChildren = FirstChildOf(node) != nullptr;
    DrawTreeLines(dc, node, indent, hasChildren);
    if (hasChildren)
        DrawExpandButton(dc, indent, IsExpanded(node));
    if (!content.rect.IsEmpty())
        CListImpl::DrawSubItem(dc, content);
}

void CTreeListBase::DrawTreeLines(os::DeviceContext& dc, void* node, const os::Rect& indent, bool hasChildren) const
{
    if (!ParentOf(node))
        return;
    const int middle = indent.Center().y;
    // The middle of the parent's step, under its button. For a grandchild of a root with its
    // indent from 0 to 36, x is 18, and the horizontal line runs to 24 before a button or to 36
    // without one.
    int x = indent.right - kIndentWidth - kIndentWidth / 2;
    dc.DrawLine({x, middle}, {indent.right - (hasChildren ? kIndentWidth : 0), middle}, kTreeLine);
    // The line stops halfway down at a last sibling, because nothing follows that it could lead
    // to.
    dc.DrawLine({x, indent.top}, {x, IsLastSiblingOf(node) ? middle : indent.bottom}, kTreeLine);
    // Each pass moves one level left and draws a line only where that ancestor has a later sibling
    // further down. In the example above, the parent's line is at 6.
    for (void* ancestor = ParentOf(node); ParentOf(ancestor); ancestor = ParentOf(ancestor)) {
        x -= kIndentWidth;
        if (!IsLastSiblingOf(ancestor))
            dc.DrawLine({x, indent.top}, {x, indent.bottom}, kTreeLine);
    }
}

void CTreeListBase::DrawExpandButton(os::DeviceContext& dc, const os::Rect& indent, bool expanded) const
{
    const os::Point centre = ButtonStepOf(indent).Center();
    // Both icons are needed; with just one set, both states are drawn as triangles.
    if (!collapsedIcon_.IsNull() && !expandedIcon_.IsNull()) {
        dc.DrawImage(expanded ? expandedIcon_ : collapsedIcon_,
                     os::Rect::At(centre, {}).Inflated(kButtonSize / 2, kButtonSize / 2));
        return;
    }
    constexpr os::Point kPointingDown[] = {{-4, -2}, {4, -2}, {0, 2}};
    os::Point corners[std::size(kPointingDown)];
    std::ranges::transform(kPointingDown, corners, [&](os::Point corner) {
        // Swapping x and y turns the triangle from pointing down to pointing right: its tip moves
        // from (0, 2) to (2, 0).
        return centre + (expanded ? corner : os::Point{corner.y, corner.x});
    });
    const os::Color colour = os::GetSysColor(os::SystemColor::GrayText);
    dc.DrawPolygon(corners, {colour}, {colour});
}

} // namespace tabrin::listctrl
