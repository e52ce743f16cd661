// What the mouse does in a list: clicks, selecting by dragging, resizing columns, the wheel and the tips of cells.
#pragma once

#include "platform/grid/list_impl.h"
#include "platform/os/timer.h"
#include "platform/os/top_level.h"

namespace tabrin::listctrl {

class ListMouse {
public:
    explicit ListMouse(CListImpl& list);

    void Press(const os::MouseEvent& event);
    void Move(const os::MouseEvent& event);
    void Release(const os::MouseEvent& event);
    void DoubleClick(const os::MouseEvent& event);
    void ContextMenu(const os::ContextMenuEvent& event);
    bool Wheel(const os::WheelEvent& event);
    void Leave();

    // Ends whatever the held button was doing.
    void Reset();
    void HideTip();
    int GetHoveredHeaderColumn() const { return hovered_.row == kNone ? hovered_.column : kNone; }
    std::optional<os::Rect> GetSelectionFrame() const;
    os::Point GetContextMenuPoint() const { return menuPoint_; }

private:
    using Reply = CListImpl::Reply;
    enum class Gesture { None, HeaderClick, Resizing, RowClick, Selecting };

    // A header cell has no row.
    struct Cell {
        int row = kNone;
        int column = kNone;

        bool operator==(const Cell&) const = default;
    };

    Cell CellAt(os::Point point) const;
    // The column whose right edge is at that point of the header.
    int DividerAt(os::Point point) const;
    bool IsOnIndent(Cell cell, os::Point point) const;
    Reply SelectByClick(Cell cell, os::Modifiers modifiers);
    void PressRow(Cell cell, const os::MouseEvent& event);
    void DragRows(const os::MouseEvent& event);
    void ExtendSelection();
    void ClickHeader();
    void ClickCell(const os::MouseEvent& event);
    void Hover(os::Point point);
    void ShowTip();

    CListImpl& list_;
    Gesture gesture_ = Gesture::None;
    Cell pressed_;
    os::Point pressPoint_;
    os::Point point_;
    os::Point menuPoint_;
    bool mayDrag_ = false;
    bool keptSelection_ = false; // the press was on one of several selected rows, which may be about to be dragged
    int widthAtPress_ = 0;
    int wheelRest_ = 0;
    Cell hovered_;
    os::Timer autoScroll_;
    os::Timer tipDelay_;
    os::Tooltip tip_;
};

} // namespace tabrin::listctrl
