// The record that a widget hands to its listeners.
#pragma once

#include "platform/os/events.h"
#include "platform/toolkit/swt.h"

namespace tabrin::listctrl {
struct CListNotify;
}

namespace rcp::swt::widgets {
class Widget;
}

namespace rcp::swt::event {

struct Event {
    SWT::EventType type = SWT::None;
    widgets::Widget* widget = nullptr; // the sender
    // The continue flag: a listener clears it to refuse, and the sender reads it afterwards.
    bool doit = true;
    // The id of the pressed button in a tab pane's bar; 0 when a tab was chosen.
    int detail = 0;

    os::Point position; // of the mouse, in the sender's coordinates
    os::MouseButton button = os::MouseButton::None;
    os::Key key = os::Key::None;
    os::Modifiers modifiers;

    // The sender's own record.
    void* data = nullptr;
    // Of an event sent by a list: the row, the column and the texts.
    tabrin::listctrl::CListNotify* getListNotify() const { return static_cast<tabrin::listctrl::CListNotify*>(data); }
};

using SelectionEvent = Event;
using ModifyEvent = Event;
using FocusEvent = Event;
using KeyEvent = Event;
using MouseEvent = Event;
using MenuEvent = Event;
using AtlListCtrlEvent = Event;

} // namespace rcp::swt::event
