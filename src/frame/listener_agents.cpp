/*
 * Hands a cell edit to the owner before the owner's observers are notified, so that they see its
 * result; a dynamic_cast finds out whether the owner has observers at all.
 */
#include "frame/listener_agents.h"

#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/work_view.h"

void CAtlListCtrlModifyListenerAgent::endEditing(Event& event)
{
    owner_->endEditing(event);
    NotifyOwnersObservers();
}

void CAtlListCtrlModifyListenerAgent::endEdit(Event& event)
{
    owner_->endEdit(event);
    NotifyOwnersObservers();
}

void CAtlListCtrlModifyListenerAgent::NotifyOwnersObservers()
{
    if (auto* observers = dynamic_cast<IActionObserverManager*>(owner_))
        observers->NotifyObservers();
}

void CTimeListenerAgent::OnTimer()
{
    if (timer_ == kHintTimer)
        owner_->OnTimer();
}
