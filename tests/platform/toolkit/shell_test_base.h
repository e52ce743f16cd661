// A test with an open main window to put widgets in.
#pragma once

#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "platform/toolkit/widgets/shell.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

class ShellTest : public UiTest {
protected:
    ShellTest()
    {
        shell->setSize({600, 400});
        shell->open();
    }
    ~ShellTest() override { shell->dispose(); }

    // Notes `entry` in the log for each such event of the widget.
    void LogEvents(rcp::swt::widgets::Widget& widget, rcp::swt::SWT::EventType type, const CString& entry)
    {
        widget.addListener(type, [this, entry](auto&) { log.push_back(entry); });
    }
    std::vector<CString> TakeLog() { return std::exchange(log, {}); }

    std::vector<CString> log;
    trelvo::share_ptr<rcp::swt::widgets::AppShell> shell =
        rcp::swt::widgets::createChild<rcp::swt::widgets::AppShell>(nullptr, rcp::swt::SWT::SHELL_TRIM);
};
