// A fixture with an open main frame that one widget fills.
#pragma once

#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/widgets/shell.h"
#include "support/ui_driver.h"

class WidgetTest : public UiTest {
protected:
    explicit WidgetTest(os::Size size = {600, 300})
    {
        shell->useLayout<rcp::swt::layout::FillLayout>();
        shell->setSize(size);
        shell->open();
    }
    // The widgets go before the members of a derived fixture that they point to.
    void TearDown() override { shell->dispose(); }

    const trelvo::share_ptr<rcp::swt::widgets::AppShell> shell =
        rcp::swt::widgets::createChild<rcp::swt::widgets::AppShell>(nullptr, rcp::swt::SWT::SHELL_TRIM);
};
