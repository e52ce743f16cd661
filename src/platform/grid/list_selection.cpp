// The list's selected rows and its focused cell.
#include "platform/grid/list_editing.h"
#include "platform/grid/list_impl.h"

#include <algorithm>
#include <utility>

namespace tabrin::listctrl {

namespace {

// Raises a flag of the list for the length of a notification, which may throw or destroy the list.
class RaisedFlag {
public:
    // The earlier value is kept, so a nested notification leaves the flag raised for the outer
    // one.
    RaisedFlag(bool& flag, std::weak_ptr<void> list)
        : flag_(flag), before_(std::exchange(flag, true)), list_(std::move(list))
    {}
    ~RaisedFlag()
    {
        // The flag belongs to the list, so it may be written only while the list exists.
        if (!list_.expired())
            flag_ = before_;
    }

private:
    bool& flag_;
    bool before_;
    std::weak_ptr<void> list_;
};

} // namespace

// True means not refused. That includes the case where a listener destroyed the list, so the
// caller may not assume that it is still there.
bool CListImpl::SelectItem(int row, int column, os::Modifiers modifiers)
{
    return MoveSelection(row, column, modifiers, Origin::Program) != Reply::Refused;
}

CListImpl::Reply CListImpl::MoveSelection(int row, int column, os::Modifiers modifiers, Origin origin)
{
    // Committing an edit notifies the owner, who may remove rows or destroy the list. Hence the
    // row is checked again below, and after Destroyed no member may be touched.
    if (HasItem(row) && editing_->Commit() == Reply::Destroyed)
        return Reply::Destroyed;
    if (!HasItem(row))
        return Reply::Refused;
    if (singleSelect_)
        modifiers = {};

    const int focusColumn = HasColumn(column) ? column : GetFocusColumn();
    const bool changes =
        row != focusRow_ || focusColumn != GetFocusColumn() || SelectionAfterClick(row, modifiers) != selection_;
    // A listener that selects what is selected already must not hear of it again, and so on without end.
    if (!changes && (origin == Origin::User || reportingSelection_))
        return Reply::Accepted;

    if (const Reply reply = Notify(ListNotification::Selecting, row, focusColumn); reply != Reply::Accepted)
        return reply;
    // The listener may have removed the row while it was being asked.
    if (!HasItem(row))
        return Reply::Refused;

    // Worked out anew, since the listener may have changed the selection or the rows. The anchor
    // is moved only afterwards, because SelectionAfterClick reads it.
    RowSelection selection = SelectionAfterClick(row, modifiers);
    // Shift keeps the anchor, so that repeated shift-clicks stretch or shrink the range from the
    // same row.
    if (!modifiers.shift || !HasItem(anchorRow_))
        anchorRow_ = row;
    SetFocusItem(row, column);
    if (origin == Origin::Program)
        EnsureItemVisible(row, column);
    return ChangeSelection(std::move(selection));
}

// With rows 2 and 5 selected and the anchor at 2, a plain click on 5 leaves 5, a click with
// control leaves 2, and a click with shift gives 2 to 5. Control with shift adds the range to what
// is selected. Without a valid anchor shift has no effect here.
RowSelection CListImpl::SelectionAfterClick(int row, os::Modifiers modifiers) const
{
    RowSelection selection = modifiers.control ? selection_ : RowSelection();
    if (modifiers.shift && HasItem(anchorRow_))
        selection.Add(anchorRow_, row);
    else if (selection.Contains(row))
        selection.Remove(row);
    else
        selection.Add(row, row);
    return selection;
}

CListImpl::Reply CListImpl::ChangeSelection(RowSelection selection)
{
    // Compared before the old selection is overwritten; going from three rows to one still counts
    // as several.
    const bool severalRows = selection != selection_ && std::max(selection.GetCount(), selection_.GetCount()) > 1;
    selection_ = std::move(selection);
    Invalidate();

    // While the flag is up, MoveSelection ignores a request that changes nothing, which stops a
    // listener from calling itself without end.
    const RaisedFlag reporting(reportingSelection_, Watch());
    if (Notify(ListNotification::Selected, GetFocusRow(), GetFocusColumn()) == Reply::Destroyed)
        return Reply::Destroyed;
    if (severalRows && Notify(ListNotification::MultiSelectChange, GetFocusRow(), GetFocusColumn()) == Reply::Destroyed)
        return Reply::Destroyed;
    return Reply::Accepted;
}

void CListImpl::SelectAllItems()
{
    if (singleSelect_ || editing_->Commit() == Reply::Destroyed)
        return;
    // In an empty list row 0 does not exist either, and the next test ends the call.
    const int row = HasItem(focusRow_) ? focusRow_ : 0;
    if (!HasItem(row) || Notify(ListNotification::Selecting, row, GetFocusColumn()) != Reply::Accepted ||
        !SetFocusItem(row))
        return;
    RowSelection all;
    // The count is read after the listeners have run, so the range fits the rows there are now.
    all.Add(0, GetItemCount() - 1);
    ChangeSelection(std::move(all));
}

bool CListImpl::SelectItems(const CListArray<int>& rows, int focusRow, int column)
{
    // The focus row must be one of the rows given. It is checked again after the commit, which may
    // have removed it.
    if (std::ranges::find(rows, focusRow) == rows.end() || !HasItem(focusRow) ||
        editing_->Commit() == Reply::Destroyed || !HasItem(focusRow))
        return false;
    RowSelection selection;
    for (const int row : rows) {
        // Rows that do not exist are skipped, and a list with single selection keeps just the
        // focus row.
        if (HasItem(row) && (!singleSelect_ || row == focusRow))
            selection.Add(row, row);
    }
    const int focusColumn = HasColumn(column) ? column : GetFocusColumn();
    if (Notify(ListNotification::Selecting, focusRow, focusColumn) != Reply::Accepted ||
        !SetFocusItem(focusRow, column))
        return false;
    anchorRow_ = focusRow;
    return ChangeSelection(std::move(selection)) != Reply::Refused;
}

// Commits an open edit before the focus leaves its cell. A column that does not exist leaves the
// focused column as it was.
bool CListImpl::SetFocusItem(int row, int column)
{
    if (!HasItem(row) || editing_->Commit() == Reply::Destroyed)
        return false;
    focusRow_ = row;
    if (HasColumn(column))
        focusColumn_ = column;
    Invalidate();
    return true;
}

// Clears the focus and the anchor along with the selection, and sends neither Selecting nor
// Selected itself.
void CListImpl::ResetSelected()
{
    selection_ = {};
    focusRow_ = kNone;
    anchorRow_ = kNone;
    Invalidate();
    CancelEdit();
}

// The selection may still hold rows beyond the end after the list has shrunk, so the first one is
// checked.
int CListImpl::GetSelectedItem() const { return HasItem(selection_.GetFirst()) ? selection_.GetFirst() : kNone; }

CListArray<int> CListImpl::GetSelectedItems() const
{
    CListArray<int> rows = selection_.GetRows();
    // Relies on the rows being in ascending order: of 3, 4 and 7 in a list of five rows, 3 and 4
    // remain.
    rows.erase(std::ranges::lower_bound(rows, GetItemCount()), rows.end());
    return rows;
}

bool CListImpl::GetFocusItem(int& row, int& column) const
{
    row = GetFocusRow();
    column = row == kNone ? kNone : GetFocusColumn();
    return row != kNone;
}

int CListImpl::GetFocusColumn() const
{
    // A hidden focused column is replaced only in the answer; the stored one counts again once it
    // has a width.
    return GetColumnWidth(focusColumn_) > 0 ? focusColumn_ : NextShownColumn(kNone, 1);
}

} // namespace tabrin::listctrl
