/*
 * Keeps a bar between two panes and moves it by calls, by dragging and on resizing. The bar has
 * two linked values, position_ in pixels and proportion_ in parts of kWholeProportion.
 * SetSplitterPos derives the proportion from the position, while the percentage, the least extent
 * and a resize go through FollowProportion, which derives the position from the proportion. Both
 * ways end in UpdateSplitterLayout, which places, shows or hides the panes and asks for a repaint.
 */
#include "platform/toolkit/panes/splitter_window.h"

#include "platform/os/device_context.h"

#include <algorithm>

namespace {

constexpr int kWholePercent = 100;

bool IsPane(int pane) { return pane == CSplitterWindow::kFirstPane || pane == CSplitterWindow::kSecondPane; }

// value * numerator / denominator, rounded.
int Scaled(int value, int numerator, int denominator) { return (value * numerator + denominator / 2) / denominator; }

} // namespace

void CSplitterWindow::SetSplitterPane(int pane, os::Window* window)
{
    if (IsPane(pane)) {
        SetSplitterPanes(pane == kFirstPane ? window : GetSplitterPane(kFirstPane),
                         pane == kSecondPane ? window : GetSplitterPane(kSecondPane));
    }
}

void CSplitterWindow::SetSplitterPanes(os::Window* first, os::Window* second)
{
    // Runs before panes_ is overwritten. A window that merely changes sides is not hidden in
    // between.
    for (const os::WindowRef& old : panes_) {
        if (old && old.Get() != first && old.Get() != second)
            old->Show(false);
    }
    panes_[kFirstPane] = first;
    panes_[kSecondPane] = second;
    UpdateSplitterLayout();
}

os::Window* CSplitterWindow::GetSplitterPane(int pane) const { return IsPane(pane) ? panes_[pane].Get() : nullptr; }

void CSplitterWindow::SetSinglePaneMode(int pane)
{
    // An index that is no pane brings back both.
    singlePane_ = IsPane(pane) ? pane : kNoPane;
    UpdateSplitterLayout();
}

void CSplitterWindow::SetSplitterPosPct(int percent)
{
    // In a window without a size the position stays 0, but the proportion is kept, and OnSize
    // applies it later.
    proportion_ = Scaled(std::clamp(percent, 0, kWholePercent), kWholeProportion, kWholePercent);
    FollowProportion();
}

void CSplitterWindow::SetLeastFirstPane(int extent)
{
    leastFirstPane_ = std::max(extent, 0);
    FollowProportion();
}

void CSplitterWindow::SetSplitterPos(int position)
{
    // An explicit position ends the least extent; otherwise the next resize could push the bar
    // away from it.
    leastFirstPane_ = 0;
    const int far = GetFarPosition();
    position_ = std::clamp(position, 0, far);
    // Without room there is nothing to divide by, and the old proportion stays for when the window
    // grows.
    if (far > 0)
        proportion_ = Scaled(position_, kWholeProportion, far);
    UpdateSplitterLayout();
}

void CSplitterWindow::FollowProportion()
{
    const int far = GetFarPosition();
    // With far 400, a proportion of 2500 gives 100, and a least extent of 150 raises that to 150.
    // The proportion itself is unchanged, so at far 800 the bar stands at 200.
    position_ = std::max(Scaled(far, proportion_, kWholeProportion), std::min(leastFirstPane_, far / 2));
    UpdateSplitterLayout();
}

int CSplitterWindow::GetFarPosition() const
{
    const os::Rect client = GetClientRect();
    return std::max(Along({client.right, client.bottom}) - kBarThickness, 0);
}

os::Rect CSplitterWindow::Band(int from, int to) const
{
    const os::Rect client = GetClientRect();
    return HasVerticalBar() ? os::Rect{from, 0, to, client.bottom} : os::Rect{0, from, client.right, to};
}

os::Rect CSplitterWindow::GetSplitterBarRect() const
{
    return singlePane_ == kNoPane ? Band(position_, position_ + kBarThickness) : os::Rect{};
}

os::Rect CSplitterWindow::GetPaneRect(int pane) const
{
    if (singlePane_ != kNoPane)
        return pane == singlePane_ ? GetClientRect() : os::Rect{};
    // The second pane ends at the client's edge. If the window is thinner than the bar, the pane
    // is empty and not inverted.
    return pane == kFirstPane ? Band(0, position_) : Band(position_ + kBarThickness, GetFarPosition() + kBarThickness);
}

void CSplitterWindow::UpdateSplitterLayout()
{
    for (const int pane : {kFirstPane, kSecondPane}) {
        os::Window* window = GetSplitterPane(pane);
        if (!window)
            continue;
        const bool shown = singlePane_ == kNoPane || singlePane_ == pane;
        // Bounds are set before the pane is shown, so that it appears in its place. A hidden pane
        // keeps its old ones.
        if (shown && window->GetBounds() != GetPaneRect(pane))
            window->SetBounds(GetPaneRect(pane));
        if (window->IsShown() != shown)
            window->Show(shown);
    }
    Invalidate();
}

void CSplitterWindow::DrawSplitterBar(os::DeviceContext& dc)
{
    dc.FillRect(GetSplitterBarRect(), os::GetSysColor(os::SystemColor::ButtonFace));
}

bool CSplitterWindow::OnPaint(os::DeviceContext& dc)
{
    // Just the places without a window are filled here; in single-pane mode the other pane's
    // rectangle is empty.
    for (const int pane : {kFirstPane, kSecondPane}) {
        if (!panes_[pane])
            dc.FillRect(GetPaneRect(pane), os::GetSysColor(os::SystemColor::AppWorkspace));
    }
    if (!GetSplitterBarRect().IsEmpty())
        DrawSplitterBar(dc);
    return true;
}

void CSplitterWindow::OnSize(os::Size) { FollowProportion(); }

bool CSplitterWindow::OnMouseDown(const os::MouseEvent& event)
{
    if (!interactive_ || event.button != os::MouseButton::Left || !IsOverSplitterBar(event.position))
        return false;
    // Keeps the bar from jumping to the mouse: with the bar at 100 and a press at 103, a move to
    // 153 puts it at 150.
    dragOffset_ = Along(event.position) - position_;
    return true;
}

bool CSplitterWindow::OnMouseMove(const os::MouseEvent& event)
{
    // A move without the left button ends a drag whose release did not arrive here.
    if (event.button != os::MouseButton::Left)
        dragOffset_.reset();
    if (dragOffset_) {
        SetSplitterPos(Along(event.position) - *dragOffset_);
        return true;
    }
    const os::Cursor resize = HasVerticalBar() ? os::Cursor::SizeHorizontal : os::Cursor::SizeVertical;
    SetCursor(interactive_ && IsOverSplitterBar(event.position) ? resize : os::Cursor::Arrow);
    return false;
}

bool CSplitterWindow::OnMouseUp(const os::MouseEvent& event)
{
    if (event.button == os::MouseButton::Left)
        dragOffset_.reset();
    return false;
}

bool CSplitterWindow::OnMouseDoubleClick(const os::MouseEvent& event)
{
    if (!interactive_ || event.button != os::MouseButton::Left || !IsOverSplitterBar(event.position))
        return false;
    SetSplitterPosPct(kWholePercent / 2);
    return true;
}
