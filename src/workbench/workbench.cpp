#include "workbench/workbench.h"

#include "platform/foundation/paths.h"
#include "platform/foundation/service_ids.h"
#include "platform/os/application.h"
#include "platform/services/host_services.h"

using rcp::application::PlatformUI;

namespace workbench {

Workbench::Workbench(Layout layout, ObjectFactory createObject)
    : layout_(std::move(layout)), createObject_(std::move(createObject))
{
    try {
        Start();
    } catch (...) {
        Stop();
        throw;
    }
}

Workbench::~Workbench() { Stop(); }

// The plug-in remembers a missing service for the whole run, so all of them are there before it makes anything.
void Workbench::Start()
{
    RegisterHostServices(services_);
    activator_ = trelvo::dynamic_pointer_cast<orvane::framework::IBundleActivator>(createObject_(QD_PLUGIN_ID));
    if (!activator_)
        throw trelvo::Exception(u"插件中没有工程量编辑模块。");
    activator_->start(&services_);

    PlatformUI::SetWorkbench(trelvo::share(this));
    window_ = trelvo::make_share<MainWindow>(layout_, createObject_, services_);
    window_->Build();
}

// Nothing of the plug-in's may be left afterwards, for its library is unloaded next.
void Workbench::Stop()
{
    if (window_)
        window_->DisposeContents();
    if (activator_)
        activator_->stop(&services_);
    services_.unregisterAll();
    activator_ = nullptr;
    PlatformUI::SetWorkbench(nullptr);
    window_ = nullptr;
    os::Application::ProcessPendingEvents();
    vrqd::toolkit::CConfigToolkit::RemoveTemporaryFiles();
}

} // namespace workbench
