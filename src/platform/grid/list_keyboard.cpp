#include "platform/grid/list_keyboard.h"

#include "platform/grid/cell_layout.h"
#include "platform/grid/list_editing.h"
#include "platform/grid/list_impl.h"

#include <algorithm>

namespace tabrin::listctrl {

using os::Key;

bool ListKeyboard::Press(const os::KeyEvent& key)
{
    if (list_.GetItemCount() == 0)
        return false;
    if (key == os::KeyEvent{Key::A, os::kControl} && !list_.IsSingleSelect()) {
        list_.SelectAllItems();
        return true;
    }
    return ActOnCell(key) || (!key.modifiers.alt && (MoveAlongColumns(key) || MoveAlongRows(key)));
}

bool ListKeyboard::ActOnCell(const os::KeyEvent& key)
{
    const int row = list_.GetFocusRow();
    const int column = list_.GetFocusColumn();
    const CellFormat format = list_.GetItemFormat(row, column);
    const bool space = key == os::KeyEvent{Key::Space};

    if (space && format == CellFormat::Link)
        list_.Notify(ListNotification::LinkClick, row, column);
    else if (space && IsCheckBox(format))
        list_.editing_->Toggle(row, column);
    else if (format == CellFormat::DropDown && (space || key == os::KeyEvent{Key::Down, os::kAlt}))
        list_.editing_->Begin(row, column, {.dropDown = true});
    else if (key == os::KeyEvent{Key::F2})
        list_.editing_->Begin(row, column, {.caretAtEnd = true});
    else if (key == os::KeyEvent{Key::Backspace})
        list_.editing_->Begin(row, column, {.typed = CString()});
    else
        return false;
    return true;
}

bool ListKeyboard::MoveAlongColumns(const os::KeyEvent& key)
{
    const bool back = key.key == Key::Left || key.key == Key::Home;
    const int step = back ? -1 : 1;
    const bool arrow = key.key == Key::Left || key.key == Key::Right;
    if (!list_.IsFocusSubItem()) {
        if (arrow)
            list_.SetHorizontalOffset(list_.GetHorizontalOffset() + step * list_.GetItemHeight());
        return arrow;
    }
    if (key.key == Key::Tab && !key.modifiers.control)
        return MoveByTab(key.modifiers.shift ? -1 : 1);

    const bool homeOrEnd = (key.key == Key::Home || key.key == Key::End) && !key.modifiers.control;
    if (!arrow && !homeOrEnd)
        return false;
    const bool toTheEdge = homeOrEnd || key.modifiers.control;
    GoTo(list_.GetFocusRow(), toTheEdge ? OutermostColumn(-step) : list_.NextShownColumn(list_.GetFocusColumn(), step),
         key.modifiers.shift);
    return true;
}

// Beyond the first or the last cell, Tab leaves the list.
bool ListKeyboard::MoveByTab(int step)
{
    int row = list_.GetFocusRow();
    int column = row == kNone ? kNone : list_.NextShownColumn(list_.GetFocusColumn(), step);
    if (column == kNone) {
        row += step;
        column = OutermostColumn(step);
    }
    if (!list_.HasItem(row))
        return false;
    GoTo(row, column, false);
    return true;
}

bool ListKeyboard::MoveAlongRows(const os::KeyEvent& key)
{
    const int row = list_.GetFocusRow();
    const int last = list_.GetItemCount() - 1;
    const bool shift = key.modifiers.shift;
    const bool control = key.modifiers.control;
    switch (key.key) {
    case Key::Up: GoTo(control ? 0 : row - 1, kNone, shift); return true;
    case Key::Down: GoTo(control ? last : row + 1, kNone, shift); return true;
    case Key::Home: GoTo(0, OutermostColumn(1), shift); return true;
    case Key::End: GoTo(last, kNone, shift); return true;
    case Key::PageUp:
    case Key::PageDown:
        if (!control)
            TurnPage(key.key == Key::PageUp ? -1 : 1, shift);
        return !control;
    case Key::Enter:
        if (!control)
            GoTo(shift ? row - 1 : row + 1, kNone, false);
        return !control;
    default: return false;
    }
}

// The focus keeps its place on the screen while the rows move under it.
void ListKeyboard::TurnPage(int step, bool extend)
{
    const int top = list_.GetTopItem();
    // With rows of different heights, the page above may hold another number of them.
    const int pageAbove = step < 0 ? list_.TopItemShowing(top - 1) : 0;
    const int rows = pageAbove > 0 ? top - pageAbove : list_.GetPageSize();
    list_.SetTopItem(top + step * rows);
    GoTo(list_.GetFocusRow() + step * rows, kNone, extend);
}

void ListKeyboard::GoTo(int row, int column, bool extend)
{
    row = std::clamp(row, 0, list_.GetItemCount() - 1);
    list_.EnsureItemVisible(row, column);
    list_.MoveSelection(row, column, {.shift = extend}, CListImpl::Origin::User);
}

int ListKeyboard::OutermostColumn(int step) const
{
    return list_.NextShownColumn(step > 0 ? kNone : list_.GetColumnCount(), step);
}

} // namespace tabrin::listctrl
