// The draw object of a control that is painted in the theme's colours.
#pragma once

#include "platform/os/device_context.h"
#include "platform/toolkit/graphics/theme.h"

#include <functional>

namespace rcp::swt::graphics {
using GC = os::DeviceContext;
}

namespace rcp::swt::widgets {

class Control;

using DrawDelegate = std::function<void(Control& control, graphics::GC& gc, const IUxGuiStyleReader& reader)>;

// A control makes one in createThemeDraw and hands it to setControlDraw.
class ControlDraw {
public:
    virtual ~ControlDraw() = default;

    // Bound by the derived class, and called for every paint in place of the window's own painting.
    DrawDelegate paint;
};

} // namespace rcp::swt::widgets
