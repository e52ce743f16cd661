// Lets an inner view or a tool window make the actions of the active page read their states again.
#pragma once

#include "platform/foundation/share_ptr.h"

class IActionObserverManager;

namespace rcp::Interface {
class IWorkbenchWindow;
}

// False when no page is active, or when its view is the skipped one, which notifies its observers itself.
bool NotifyActiveViewObservers(const trelvo::share_ptr<rcp::Interface::IWorkbenchWindow>& window,
                               const IActionObserverManager* skipped = nullptr);
