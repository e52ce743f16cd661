// The titled pane as a widget: make the child in it, then SetClient(child->getHandle()).
#pragma once

#include "controls/atl_control_proxy_impl.h"
#include "platform/toolkit/panes/color_pane_container.h"

class RcpColorPaneContainer : public rcp::swt::widgets::CAtlControlProxyImpl<tabrin::CColorPaneContainer> {
public:
    using CAtlControlProxyImpl::CAtlControlProxyImpl;
};
