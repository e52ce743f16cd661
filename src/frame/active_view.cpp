/*
 * Follows the window to its active page, the multi-page editor there and the part active inside
 * it, then notifies that part's action observers; a missing link ends the walk with false.
 */
#include "frame/active_view.h"

#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/work_view.h"
#include "platform/toolkit/workbench/multi_page_editor.h"

using namespace rcp::Interface;

bool NotifyActiveViewObservers(const trelvo::share_ptr<IWorkbenchWindow>& window, const IActionObserverManager* skipped)
{
    const IWorkbenchPage* page = window ? window->getActivePage() : nullptr;
    if (!page)
        return false;
    const auto editor = trelvo::dynamic_pointer_cast<rcp::application::AtlMultiPageEditor>(page->getActiveEditor());
    if (!editor)
        return false;
    trelvo::share_ptr<IWorkbenchPart> view = editor->getPartService()->getActivePart();
    // Such a part only hosts a view, so the observers are looked for on the work view instead.
    if (auto* creator = dynamic_cast<IViewCreatorEditorPart*>(view.get()))
        view = creator->GetWorkView();
    auto* observers = dynamic_cast<IActionObserverManager*>(view.get());
    if (!observers || observers == skipped)
        return false;
    observers->NotifyObservers();
    return true;
}
