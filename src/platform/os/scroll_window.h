// A window that shows a part of a larger document and scrolls it by pixels, with its bars or the wheel.
#pragma once

#include "platform/os/window.h"

namespace tabrin::report {

class CScrollWindow : public os::Window {
public:
    virtual os::Rect GetDocumentRect() const = 0;
    // The pixels of one step.
    virtual int GetLineSkip() const = 0;

    using Window::GetScrollPos;
    os::Point GetScrollPos() const;
    // Kept inside the document.
    void ScrollToPos(os::Point position);
    // Fits the bars to the document and the window.
    void UpdateScrollBar();

protected:
    // The position has changed, by whatever means other than UpdateScrollBar.
    virtual void OnScrolled() = 0;

    void OnScroll(os::Orientation, int) override { OnScrolled(); }
    bool OnMouseWheel(const os::WheelEvent& event) override;
};

} // namespace tabrin::report
