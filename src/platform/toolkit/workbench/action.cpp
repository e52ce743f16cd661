#include "platform/toolkit/workbench/action.h"

#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/os/menu.h"
#include "platform/toolkit/graphics/image.h"

using rcp::swt::graphics::ImageDescriptor;

namespace rcp::application {

void ShowActionState(const Interface::IAction& action, os::MenuItem& item)
{
    item.SetEnabled(action.isEnabled());
    item.SetChecked(action.isChecked());
}

Action::Action(CString text, Style style) : text_(std::move(text)), style_(style) {}

void Action::setState(bool& state, bool value)
{
    if (std::exchange(state, value) != value && stateListener_)
        stateListener_();
}

CString WorkbenchPlugin::getGeneratedImageFolder()
{
    return vrqd::toolkit::CConfigToolkit::GetUserCacheDirectory() + u"resource/";
}

trelvo::share_ptr<ImageDescriptor> WorkbenchPlugin::getImageDescriptor(const CString& path)
{
    const CString shipped = trelvo::commkit::CLibToolkit::GetAppModulePath() + u"resource/" + path;
    const bool isShipped = trelvo::commkit::CFileToolkit::FileExist(shipped);
    return ImageDescriptor::createFromFile(isShipped ? shipped : getGeneratedImageFolder() + path);
}

} // namespace rcp::application
