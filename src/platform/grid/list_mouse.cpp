#include "platform/grid/list_mouse.h"

#include "platform/grid/cell_layout.h"
#include "platform/grid/list_editing.h"
#include "platform/os/application.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tabrin::listctrl {

namespace {

constexpr int kDividerReach = 4;
// The user cannot drag a column so narrow that it is lost.
constexpr int kMinDraggedWidth = 16;
constexpr int kAutoScrollMilliseconds = 50;
constexpr int kTipDelayMilliseconds = 700;

bool IsDrag(os::Point from, os::Point to)
{
    return std::abs(to.x - from.x) + std::abs(to.y - from.y) >= os::GetDragThreshold();
}

} // namespace

ListMouse::ListMouse(CListImpl& list)
    : list_(list), autoScroll_([this] { ExtendSelection(); }), tipDelay_([this] { ShowTip(); })
{}

ListMouse::Cell ListMouse::CellAt(os::Point point) const
{
    Cell cell;
    if (!list_.HitTest(point, cell.row, cell.column))
        list_.HitTestHeader(point, cell.column);
    return cell;
}

int ListMouse::DividerAt(os::Point point) const
{
    if (point.y < 0 || point.y >= list_.CalcHeaderHeight())
        return kNone;
    const int column = list_.GetColumnAt(point.x - kDividerReach);
    const int edge = list_.GetColumnLeft(column) + list_.GetColumnWidth(column);
    return std::abs(point.x - edge) <= kDividerReach ? column : kNone;
}

bool ListMouse::IsOnIndent(Cell cell, os::Point point) const
{
    return point.x < list_.GetColumnLeft(cell.column) + list_.GetItemIndent(cell.row, cell.column);
}

ListMouse::Reply ListMouse::SelectByClick(Cell cell, os::Modifiers modifiers)
{
    return list_.MoveSelection(cell.row, cell.column, modifiers, CListImpl::Origin::User);
}

void ListMouse::Press(const os::MouseEvent& event)
{
    Reset();
    if (list_.editing_->Commit() == Reply::Destroyed)
        return;
    pressPoint_ = point_ = event.position;
    pressed_ = CellAt(event.position);
    if (pressed_.row != kNone)
        return PressRow(pressed_, event);
    if (event.button != os::MouseButton::Left)
        return;

    if (const int divider = DividerAt(event.position); divider != kNone) {
        gesture_ = Gesture::Resizing;
        pressed_.column = divider;
        widthAtPress_ = list_.GetColumnWidth(divider);
    } else if (pressed_.column != kNone) {
        gesture_ = Gesture::HeaderClick;
    }
}

void ListMouse::PressRow(Cell cell, const os::MouseEvent& event)
{
    const bool left = event.button == os::MouseButton::Left;
    const os::Modifiers modifiers = left ? event.modifiers : os::Modifiers();
    keptSelection_ = !modifiers.Any() && list_.IsSelected(cell.row) && list_.GetSelectedCount() > 1;
    if (keptSelection_) {
        const bool moves = cell.row != list_.GetFocusRow();
        list_.SetFocusItem(cell.row, cell.column);
        if (moves && list_.ChangeSelection(list_.selection_) != Reply::Accepted)
            return;
    } else if (SelectByClick(cell, modifiers) != Reply::Accepted) {
        return;
    }
    if (left) {
        gesture_ = Gesture::RowClick;
        mayDrag_ = !modifiers.Any();
    }
}

void ListMouse::Move(const os::MouseEvent& event)
{
    point_ = event.position;
    // A message box of the owner's may have swallowed the release.
    if (event.button != os::MouseButton::Left && gesture_ != Gesture::None)
        Reset();

    switch (gesture_) {
    case Gesture::None: return Hover(point_);
    case Gesture::HeaderClick: return;
    case Gesture::RowClick: return DragRows(event);
    case Gesture::Selecting: return ExtendSelection();
    case Gesture::Resizing:
        list_.SetColumnWidth(pressed_.column, std::max(kMinDraggedWidth, widthAtPress_ + point_.x - pressPoint_.x));
    }
}

void ListMouse::DragRows(const os::MouseEvent& event)
{
    if (!IsDrag(pressPoint_, event.position))
        return;
    if (std::exchange(mayDrag_, false)) {
        const auto alive = list_.Watch();
        gesture_ = Gesture::None;
        if (list_.DragItem() || alive.expired())
            return;
        gesture_ = Gesture::RowClick;
    }
    if (!list_.IsSingleSelect() && CellAt(event.position).row != pressed_.row) {
        gesture_ = Gesture::Selecting;
        if (!event.modifiers.shift)
            list_.anchorRow_ = pressed_.row;
        autoScroll_.Start(kAutoScrollMilliseconds);
        ExtendSelection();
    }
}

// Beyond the edge the list scrolls, the faster the further the mouse is.
void ListMouse::ExtendSelection()
{
    const int top = list_.CalcHeaderHeight();
    const int bottom = list_.GetClientRect().bottom - 1;
    const int y = std::clamp(point_.y, top, std::max(top, bottom));
    if (const int beyond = point_.y - y; beyond != 0)
        list_.SetTopItem(list_.GetTopItem() + beyond / list_.GetItemHeight() + (beyond > 0 ? 1 : -1));

    const int row = CellAt({0, y}).row;
    list_.Invalidate();
    SelectByClick({row == kNone ? list_.GetItemCount() - 1 : row, kNone},
                  {.shift = true, .control = os::GetModifiers().control});
}

std::optional<os::Rect> ListMouse::GetSelectionFrame() const
{
    if (gesture_ != Gesture::Selecting)
        return std::nullopt;
    os::Rect pressedRow;
    int startY = pressed_.row < list_.GetTopItem() ? -1 : list_.GetClientRect().bottom + 1;
    if (list_.GetItemRect(pressed_.row, kNone, pressedRow))
        startY = std::clamp(pressPoint_.y, pressedRow.top, pressedRow.bottom - 1);
    return os::Rect{std::min(pressPoint_.x, point_.x), std::min(startY, point_.y),
                    std::max(pressPoint_.x, point_.x) + 1, std::max(startY, point_.y) + 1};
}

void ListMouse::Release(const os::MouseEvent& event)
{
    if (event.button != os::MouseButton::Left)
        return;
    const Gesture gesture = gesture_;
    Reset();
    if (IsDrag(pressPoint_, event.position) && CellAt(event.position) != pressed_)
        return;
    if (gesture == Gesture::HeaderClick)
        ClickHeader();
    else if (gesture == Gesture::RowClick)
        ClickCell(event);
}

void ListMouse::ClickHeader()
{
    const auto alive = list_.Watch();
    const int column = pressed_.column;
    if (list_.IsSortable(column))
        list_.SortByHeader(column);
    if (!alive.expired())
        list_.Notify(ListNotification::Click, kNone, column);
}

void ListMouse::ClickCell(const os::MouseEvent& event)
{
    const auto [row, column] = pressed_;
    if ((keptSelection_ && SelectByClick(pressed_, {}) != Reply::Accepted) || !list_.HasItem(row))
        return;

    const bool plainClick = !event.modifiers.Any() && !IsOnIndent(pressed_, event.position);
    const CellFormat format = plainClick ? list_.GetItemFormat(row, column) : CellFormat::Plain;
    os::Rect cell;
    const bool onArrow = format == CellFormat::DropDown && list_.GetItemRect(row, column, cell) &&
                         DropDownArrowOf(cell).Contains(event.position);

    if (IsCheckBox(format) && list_.editing_->Toggle(row, column) == Reply::Destroyed)
        return;
    if (list_.Notify(ListNotification::Click, row, column) == Reply::Destroyed || list_.GetFocusRow() != row)
        return;
    if (format == CellFormat::Link)
        list_.Notify(ListNotification::LinkClick, row, column);
    else if (onArrow)
        list_.editing_->Begin(row, column, {.dropDown = true});
}

void ListMouse::DoubleClick(const os::MouseEvent& event)
{
    const Cell cell = CellAt(event.position);
    const bool left = event.button == os::MouseButton::Left;
    if (const int divider = DividerAt(event.position); left && divider != kNone)
        return list_.AutoSizeColumn(divider);
    // Two quick clicks on a header or a check box are two clicks.
    if (!left || cell.row == kNone || event.modifiers.Any() || IsCheckBox(list_.GetItemFormat(cell.row, cell.column)))
        return Press(event);

    Reset();
    if (SelectByClick(cell, {}) != Reply::Accepted ||
        list_.Notify(ListNotification::DoubleClick, cell.row, cell.column) == Reply::Destroyed)
        return;
    // The owner may have answered by taking the user elsewhere.
    if (list_.HasFocus() && list_.GetFocusRow() == cell.row && !IsOnIndent(cell, event.position))
        list_.editing_->Begin(cell.row, cell.column);
}

void ListMouse::ContextMenu(const os::ContextMenuEvent& event)
{
    Reset();
    Cell cell;
    menuPoint_ = event.screenPosition;
    if (!event.byKeyboard)
        cell = CellAt(list_.ScreenToClient(event.screenPosition));
    else if (os::Rect rect; list_.GetFocusItem(cell.row, cell.column) && list_.GetItemRect(cell.row, cell.column, rect))
        menuPoint_ = list_.ClientToScreen({std::max(rect.left, 0), rect.bottom});
    // When the row refused the focus, its menu would act on another one.
    if (cell.row == kNone || cell.row == list_.GetFocusRow())
        list_.Notify(ListNotification::RightClick, cell.row, cell.column);
}

bool ListMouse::Wheel(const os::WheelEvent& event)
{
    const int lines = os::GetWheelScrollLines();
    if (event.orientation == os::Orientation::Horizontal || event.modifiers.shift) {
        const int pixels = event.delta * lines * list_.GetItemHeight() / os::kWheelNotch;
        list_.SetHorizontalOffset(list_.GetHorizontalOffset() - pixels);
        return list_.GetTotalWidth() > list_.GetClientRect().Width();
    }
    // A touchpad sends fractions of a row, which add up.
    wheelRest_ += event.delta * std::min(lines, list_.GetPageSize());
    list_.SetTopItem(list_.GetTopItem() - wheelRest_ / os::kWheelNotch);
    wheelRest_ %= os::kWheelNotch;
    return list_.TopItemShowing(list_.GetItemCount() - 1) > 0;
}

void ListMouse::Reset()
{
    if (std::exchange(gesture_, Gesture::None) == Gesture::Selecting)
        list_.Invalidate();
    autoScroll_.Stop();
    HideTip();
}

void ListMouse::Hover(os::Point point)
{
    const Cell cell = CellAt(point);
    if (DividerAt(point) != kNone)
        list_.SetCursor(os::Cursor::SizeHorizontal);
    else if (list_.GetItemFormat(cell.row, cell.column) == CellFormat::Link)
        list_.SetCursor(os::Cursor::Hand);
    else
        list_.SetCursor(os::Cursor::Arrow);
    if (cell == hovered_)
        return;

    const int highlighted = list_.GetHighlightedColumn();
    hovered_ = cell;
    if (list_.GetHighlightedColumn() != highlighted)
        list_.Invalidate();
    HideTip();
    if (cell.row != kNone && cell.column != kNone)
        tipDelay_.StartOnce(kTipDelayMilliseconds);
}

void ListMouse::Leave() { Hover({-1, -1}); }

void ListMouse::ShowTip()
{
    const auto [row, column] = hovered_;
    os::Rect cell;
    if (list_.IsEditing() || !list_.IsVisible() || CellAt(point_) != hovered_ || !list_.GetItemRect(row, column, cell))
        return;
    CString text = list_.GetItemToolTip(row, column);
    if (text.IsEmpty() && list_.IsItemTextCut(row, column))
        text = list_.GetItemText(row, column);
    if (!text.IsEmpty() && (tip_.IsWindow() || tip_.Create(&list_)))
        tip_.ShowTip(text, os::Rect::At(list_.ClientToScreen(cell.TopLeft()), cell.GetSize()));
}

void ListMouse::HideTip()
{
    tipDelay_.Stop();
    tip_.Show(false);
}

} // namespace tabrin::listctrl
