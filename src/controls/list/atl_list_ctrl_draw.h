// The draw object of the list widgets: it paints them in the theme that the toolkit hands it.
#pragma once

#include "platform/toolkit/widgets/control_draw.h"

namespace rcp::swt::widgets {

class AtlListCtrlDraw : public ControlDraw {
public:
    AtlListCtrlDraw();

    // Paints nothing for a control that is no list.
    static void paintControl(Control& control, graphics::GC& gc, const IUxGuiStyleReader& reader);
};

} // namespace rcp::swt::widgets
