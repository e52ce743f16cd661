/*
 * Keeps the scroll bars in step with the size of the document and the window, and turns wheel
 * turns into pixel moves. Moves made through ScrollToPos reach OnScrolled only if the position
 * really changed.
 */
#include "platform/os/scroll_window.h"

namespace tabrin::report {

using os::Orientation;

os::Point CScrollWindow::GetScrollPos() const
{
    return {GetScrollPos(Orientation::Horizontal), GetScrollPos(Orientation::Vertical)};
}

void CScrollWindow::ScrollToPos(os::Point position)
{
    const os::Point before = GetScrollPos();
    SetScrollPos(Orientation::Horizontal, position.x);
    SetScrollPos(Orientation::Vertical, position.y);
    if (GetScrollPos() != before)
        OnScrolled();
}

void CScrollWindow::UpdateScrollBar()
{
    const os::Size document = GetDocumentRect().GetSize();
    const os::Size window = GetBounds().GetSize();
    // Each bar may take the room that makes the other one necessary.
    os::Size page = window;
    // With bars of 10 in a window of 100 by 100, a document of 200 by 95 first gets only the
    // horizontal bar. That leaves a height of 90, so the second pass adds the vertical one.
    for (int pass = 0; pass < 2; ++pass) {
        page.width = window.width - (document.height > page.height ? GetScrollBarThickness() : 0);
        page.height = window.height - (document.width > page.width ? GetScrollBarThickness() : 0);
    }
    const os::Point position = GetScrollPos();
    SetScrollInfo(Orientation::Horizontal, {document.width, page.width, position.x, GetLineSkip()});
    SetScrollInfo(Orientation::Vertical, {document.height, page.height, position.y, GetLineSkip()});
}

bool CScrollWindow::OnMouseWheel(const os::WheelEvent& event)
{
    const int distance = event.delta * GetLineSkip() / os::kWheelNotch;
    const bool vertical = event.orientation == Orientation::Vertical;
    // A positive delta moves back towards the start.
    ScrollToPos(GetScrollPos() - (vertical ? os::Point{0, distance} : os::Point{distance, 0}));
    return true;
}

} // namespace tabrin::report
