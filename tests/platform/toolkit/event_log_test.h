// A fixture with an open main frame and a log of what its widgets send.
#pragma once

#include "platform/toolkit/widgets/basic_controls.h"
#include "support/widget_test.h"

#include <gmock/gmock.h>

class EventLogTest : public WidgetTest {
protected:
    EventLogTest() : WidgetTest({600, 400}) {}

    // Notes `entry` in the log for each such event of the widget.
    void LogEvents(rcp::swt::widgets::Widget& widget, rcp::swt::SWT::EventType type, const CString& entry)
    {
        widget.addListener(type, [this, entry](auto&) { log.push_back(entry); });
    }
    std::vector<CString> TakeLog() { return std::exchange(log, {}); }

    std::vector<CString> log;
};
