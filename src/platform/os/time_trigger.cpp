/*
 * Passes each tick of a timer on to a list of listeners that may change during the tick.
 */
#include "platform/os/time_trigger.h"

#include <algorithm>

namespace trelvo::commkit {

CTimeTrigger::CTimeTrigger(int milliseconds)
    : period_(milliseconds), listeners_(std::make_shared<std::vector<ITimeListenner*>>())
{
    timer_.onTick = [weak = std::weak_ptr(listeners_)] {
        // The copy keeps the loop valid while listeners come and go. Those removed meanwhile are
        // passed over, and the expired pointer ends the calls once the trigger is deleted.
        const std::vector<ITimeListenner*> atStart = *weak.lock();
        for (ITimeListenner* listener : atStart)
            if (!weak.expired() && std::ranges::count(*weak.lock(), listener) > 0)
                listener->OnTimer();
    };
}

void CTimeTrigger::AddTimeListenner(ITimeListenner* listener)
{
    if (listener && std::ranges::count(*listeners_, listener) == 0)
        listeners_->push_back(listener);
}

void CTimeTrigger::RemoveTimeListenner(ITimeListenner* listener) { std::erase(*listeners_, listener); }

} // namespace trelvo::commkit
