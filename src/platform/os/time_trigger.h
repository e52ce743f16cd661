// A repeating timer with listeners.
#pragma once

#include "platform/os/timer.h"

#include <vector>

namespace trelvo::commkit {

class ITimeListenner {
public:
    virtual ~ITimeListenner() = default;
    virtual void OnTimer() = 0;
};

// Ticks on the user-interface thread from Start until Stop. A listener may stop, restart or delete it.
class CTimeTrigger {
public:
    explicit CTimeTrigger(int milliseconds = 1);

    // Listeners are not owned; adding one twice adds it once.
    void AddTimeListenner(ITimeListenner* listener);
    void RemoveTimeListenner(ITimeListenner* listener);
    // The period from the next Start on.
    void SetTimeElapse(int milliseconds) { period_ = milliseconds; }
    void Start() { timer_.Start(period_); }
    void Stop() { timer_.Stop(); }
    bool IsRunning() const { return timer_.IsRunning(); }

private:
    int period_;
    std::shared_ptr<std::vector<ITimeListenner*>> listeners_;
    os::Timer timer_;
};

} // namespace trelvo::commkit
