/*
 * Searches all windows for a visible tooltip and returns the first one's text.
 */
#include "support/shown_tip.h"

#include "platform/os/qt/peer.h"
#include "platform/os/top_level.h"

CString ShownTip()
{
    for (const os::Window* window : os::AllWindows()) {
        if (dynamic_cast<const os::Tooltip*>(window) && window->IsVisible())
            return window->GetText();
    }
    return {};
}
