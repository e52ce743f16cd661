/*
 * Swaps the followed view when a part is activated, deactivated or closed, observes the actions of
 * the new one, and tells the owner through onSwitch or onUpdate.
 */
#include "workbench/active_view.h"

#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/work_view.h"

namespace workbench {

ActiveView::~ActiveView() { Follow(nullptr); }

void ActiveView::RefreshActions()
{
    if (auto* observers = As<IActionObserverManager>())
        observers->NotifyObservers();
    else
        Update();
}

void ActiveView::partOpened(Part part)
{
    if (auto* editor = dynamic_cast<IKqMultiPartEditor*>(part.get())) {
        for (rcp::Interface::IPartService* service : editor->GetAllPartServices())
            service->addPartListener(trelvo::share(this));
    }
}

void ActiveView::partActivated(Part part)
{
    if (auto* editor = dynamic_cast<IKqMultiPartEditor*>(part.get()))
        part = editor->getActiveWorkbenchPart();
    Follow(trelvo::share(WorkViewOf(part.get())));
    onSwitch();
}

// The bars keep their entries until the next activation, so that a switch does not make them flicker.
void ActiveView::partDeactivated(Part)
{
    Follow(nullptr);
    Update();
}

void ActiveView::partClosed(Part)
{
    Follow(nullptr);
    onSwitch();
}

void ActiveView::Update() { onUpdate(); }

void ActiveView::Follow(Part view)
{
    // The removal must come while view_ still holds the old view, because As looks for the manager
    // there. The destructor passes null, so that the last manager followed is not left with a
    // pointer to this object.
    if (auto* observers = As<IActionObserverManager>())
        observers->RemoveObserver(this);
    view_ = std::move(view);
    if (auto* observers = As<IActionObserverManager>())
        observers->AddObserver(this);
}

} // namespace workbench
