/*
 * Puts a button in the middle of a splitter bar that collapses one pane and brings it back.
 * Collapse saves the position of the bar, and Restore takes it out again, corrected by the shift
 * of a resize. A press on the button is kept from the base class, and the release of the left
 * button toggles. The arrow shows which way the next click moves the bar.
 */
#include "controls/panes/button_splitter.h"

#include "platform/os/device_context.h"

#include <array>

namespace {

constexpr os::Color kButtonColour = os::Rgb(89, 159, 44);
constexpr os::Color kArrowColour = os::Rgb(62, 114, 30);
constexpr int kCollapsedFirstPaneSize = 3;

std::array<os::Point, 3> CornersOf(CButtonSplitter::Arrow arrow, const os::Rect& box)
{
    using Arrow = CButtonSplitter::Arrow;
    // The negative inflation leaves the middle third of the box, which sets the base of the arrow.
    // In a box 9 wide and 30 high at the origin it spans y 10 to 20, so Left has its tip at (0,
    // 15) and its base from (9, 10) to (9, 20).
    const os::Rect third = box.Inflated(-box.Width() / 3, -box.Height() / 3);
    const os::Point centre = box.Center();
    switch (arrow) {
    case Arrow::Left: return {{{box.left, centre.y}, {box.right, third.top}, {box.right, third.bottom}}};
    case Arrow::Down: return {{{third.left, box.top}, {third.right, box.top}, {centre.x, box.bottom}}};
    case Arrow::Right: return {{{box.left, third.top}, {box.left, third.bottom}, {box.right, centre.y}}};
    default: return {{{centre.x, box.top}, {third.left, box.bottom}, {third.right, box.bottom}}};
    }
}

} // namespace

void CButtonSplitter::SetCollapseSecondPane()
{
    if (std::exchange(collapsesFirstPane_, false))
        Invalidate();
}

CButtonSplitter::Arrow CButtonSplitter::GetArrow() const
{
    // The bar is to move towards the first pane in two cases: that pane is open and will collapse,
    // or the second is collapsed and will come back.
    const bool towardsFirstPane = collapsesFirstPane_ != IsCollapsed();
    if (HasVerticalBar())
        return towardsFirstPane ? Arrow::Left : Arrow::Right;
    return towardsFirstPane ? Arrow::Up : Arrow::Down;
}

int CButtonSplitter::GetBarLength() const
{
    return HasVerticalBar() ? GetClientRect().Height() : GetClientRect().Width();
}

os::Rect CButtonSplitter::GetButtonRect() const
{
    const os::Rect bar = GetSplitterBarRect();
    if (bar.IsEmpty())
        return {};
    // Centred along the bar: on a bar of 200, a button of 60 runs from 70 to 130.
    const int start = (GetBarLength() - buttonLength_) / 2;
    return HasVerticalBar() ? os::Rect{bar.left, start, bar.right, start + buttonLength_}
                            : os::Rect{start, bar.top, start + buttonLength_, bar.bottom};
}

void CButtonSplitter::DrawSplitterBar(os::DeviceContext& dc)
{
    CSplitterWindow::DrawSplitterBar(dc);
    const os::DeviceContext::SavedState unclipped(dc);
    // Holds the button to the bar, since its rectangle is grown by one on each side below.
    dc.IntersectClip(GetSplitterBarRect());
    const os::Rect button = GetButtonRect().Inflated(1, 1);
    dc.FillRect(button, kButtonColour);
    dc.DrawPolygon(CornersOf(GetArrow(), button), os::Pen{kArrowColour}, os::Brush{kArrowColour});
}

void CButtonSplitter::OnSize(os::Size size)
{
    // Read before the base class handles the new size, which may move the bar; Restore works out
    // the shift from it.
    positionBeforeResize_ = GetSplitterPos();
    // The button shrinks with the bar, and grows back only once it fits whole. No room at all is no bar yet.
    if (const int bar = GetBarLength(); bar > kFullButtonLength)
        buttonLength_ = kFullButtonLength;
    else if (bar > 0 && bar < buttonLength_)
        buttonLength_ = bar;
    CSplitterWindow::OnSize(size);
}

bool CButtonSplitter::OnMouseDown(const os::MouseEvent& event)
{
    // A press on the button goes no further, so the base class cannot start a drag from it.
    return IsOverButton(event.position) || CSplitterWindow::OnMouseDown(event);
}

bool CButtonSplitter::OnMouseMove(const os::MouseEvent& event)
{
    const bool dragged = CSplitterWindow::OnMouseMove(event);
    // A drag chooses a new position, so the shift of an earlier resize no longer counts.
    if (dragged)
        positionBeforeResize_.reset();
    else if (IsInteractive() && IsOverButton(event.position))
        SetCursor(os::Cursor::Hand);
    return dragged;
}

bool CButtonSplitter::OnMouseUp(const os::MouseEvent& event)
{
    if (IsInteractive() && event.button == os::MouseButton::Left && IsOverButton(event.position)) {
        if (IsCollapsed())
            Restore();
        else
            Collapse();
        positionBeforeResize_.reset();
    }
    return CSplitterWindow::OnMouseUp(event);
}

void CButtonSplitter::Collapse()
{
    savedPosition_ = GetSplitterPos();
    SetSplitterPos(collapsesFirstPane_ ? kCollapsedFirstPaneSize : GetFarPosition());
}

void CButtonSplitter::Restore()
{
    const int shiftByResize = positionBeforeResize_ ? GetSplitterPos() - *positionBeforeResize_ : 0;
    // savedPosition_ must hold a value, and is emptied here. With 200 saved and the bar moved from
    // 500 to 540 by the resize, the bar returns to 240.
    SetSplitterPos(*std::exchange(savedPosition_, std::nullopt) + shiftByResize);
}
