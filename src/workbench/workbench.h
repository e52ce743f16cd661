// The running workbench: the host's services, the started plug-in and the main window, in that order.
#pragma once

#include "platform/foundation/bundle.h"
#include "workbench/main_window.h"

namespace workbench {

// Needs an os::Application. Destroying it drops the open project without a question.
class Workbench final : public rcp::Interface::IWorkbench {
public:
    // Throws trelvo::Exception when the plug-in cannot be started. The window is still hidden.
    Workbench(Layout layout, ObjectFactory createObject);
    ~Workbench() override;

    const Layout& GetLayout() const { return layout_; }
    orvane::framework::IBundleContext& GetServices() { return services_; }
    MainWindow& GetWindow() const { return *window_; }

    trelvo::share_ptr<rcp::Interface::IWorkbenchWindow> getActiveWorkbenchWindow() const override { return window_; }

private:
    void Start();
    void Stop();

    Layout layout_;
    ObjectFactory createObject_;
    orvane::framework::BundleContext services_;
    trelvo::share_ptr<orvane::framework::IBundleActivator> activator_;
    trelvo::share_ptr<MainWindow> window_;
};

} // namespace workbench
