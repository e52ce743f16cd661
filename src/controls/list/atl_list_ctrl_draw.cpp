#include "controls/list/atl_list_ctrl_draw.h"

#include "platform/grid/list_painter.h"
#include "platform/toolkit/widgets/control.h"

namespace rcp::swt::widgets {

AtlListCtrlDraw::AtlListCtrlDraw() { paint = &paintControl; }

void AtlListCtrlDraw::paintControl(Control& control, graphics::GC& gc, const IUxGuiStyleReader& reader)
{
    if (auto* list = dynamic_cast<tabrin::listctrl::CListImpl*>(control.getHandle()))
        tabrin::listctrl::ListPainter(*list, gc, reader).paint();
}

} // namespace rcp::swt::widgets
