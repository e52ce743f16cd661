// A tip that its owner shows for a part of a window, such as one cell of a list.
// For a whole control, Control::setToolTipText is enough.
#pragma once

#include "platform/os/timer.h"
#include "platform/os/top_level.h"

struct tagPPTOOLTIP_INFO {
    os::Rect bounds; // of what the tip is about, in the coordinates of its tool window
    CString text;
};

// Never takes the focus; a click on it hides it.
class CPPToolTip : public os::Tooltip {
public:
    CPPToolTip();
    ~CPPToolTip() override;

    void SetBorder(os::Color color);
    void SetColorBk(os::Color color);
    void SetMaxTipWidth(int width) { SetMaxWidth(width); }
    // How long a tip stays.
    void SetAutoPopDelay(int milliseconds) { autoPopDelay_ = milliseconds; }

    // Shows the tip under its bounds, in place of the one on show. One without a text counts as on show, unseen.
    void SetNewTooltip(os::Window& tool, const tagPPTOOLTIP_INFO& info);
    bool IsTooltipOnShow(const os::Window& tool, const os::Rect& bounds) const;
    // Lets the tip on show stay for the whole delay again.
    void SetAutoPopTimer();
    void HideTooltip();
    bool IsCursorOverTooltip() const;

protected:
    bool OnMouseDown(const os::MouseEvent& event) override;

private:
    os::Color back_;
    os::Color outline_;
    int autoPopDelay_;
    os::WindowRef tool_;
    os::Rect toolBounds_;
    os::Timer autoPop_;
};
