/*
 * Keeps the running workbench in one file-local pointer, from which the active window and editor
 * are looked up afresh at each call. Until SetWorkbench is called, and after it is given an empty
 * pointer, the getters return empty.
 */
#include "platform/toolkit/workbench/workbench.h"

#include "platform/toolkit/workbench/toolbar_wrapper.h"

using namespace rcp::Interface;
using trelvo::share_ptr;

bcg::IBcgElemenWrapper::~IBcgElemenWrapper() = default;

namespace rcp::application {

namespace {
share_ptr<IWorkbench> runningWorkbench;
}

share_ptr<IWorkbench> PlatformUI::GetWorkbench() { return runningWorkbench; }

share_ptr<IWorkbenchWindow> PlatformUI::GetActiveWindow()
{
    return runningWorkbench ? runningWorkbench->getActiveWorkbenchWindow() : nullptr;
}

share_ptr<IEditorPart> PlatformUI::GetActiveEditor()
{
    const auto window = GetActiveWindow();
    return window ? window->getActivePage()->getActiveEditor() : nullptr;
}

void PlatformUI::SetWorkbench(share_ptr<IWorkbench> workbench) { runningWorkbench = std::move(workbench); }

} // namespace rcp::application
