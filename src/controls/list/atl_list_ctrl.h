// The plain list as a widget, for rows that are filled cell by cell.
#pragma once

#include "controls/list/atl_list_ctrl_impl.h"
#include "controls/list/list_ctrl_data.h"

namespace rcp::swt::widgets {

class AtlListCtrl : public AtlListCtrlImpl<tabrin::listctrl::CListCtrl> {
public:
    using AtlListCtrlImpl::AtlListCtrlImpl;
};

} // namespace rcp::swt::widgets
