// Timers that tick on the user-interface thread.
#pragma once

#include <functional>
#include <memory>

namespace os {

// It may be stopped, restarted or deleted inside its own tick, and does not tick again while a tick is running.
class Timer {
public:
    explicit Timer(std::function<void()> tick = {});
    ~Timer();

    std::function<void()> onTick;

    // Both start the wait anew when the timer is running.
    void Start(int milliseconds);
    void StartOnce(int milliseconds);
    void Stop();
    bool IsRunning() const;

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

} // namespace os
