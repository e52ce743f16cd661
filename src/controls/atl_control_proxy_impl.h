// A widget of the toolkit that is also a window of the class T, and creates that window as its native one.
#pragma once

#include "platform/toolkit/widgets/composite.h"

namespace rcp::swt::widgets {

template <class T>
class CAtlControlProxyImpl : public AtlControlProxy, public T {
public:
    explicit CAtlControlProxyImpl(ParentRef parent) : AtlControlProxy(parent) {}
    // The window dies before the widget, which must not hear of it.
    ~CAtlControlProxyImpl() override { markDisposed(); }

protected:
    void createHandle() override { attach(*this); }
};

} // namespace rcp::swt::widgets
