/*
 * Wraps a QTimer whose ticks wait while the previous call still runs or a freeze holds them back.
 * The state lives in shared Data, which can outlast the Timer during a call.
 */
#include "platform/os/timer.h"

#include "platform/os/qt/peer.h"

#include <QTimer>

namespace os {

struct Timer::Data : std::enable_shared_from_this<Data> {
    QTimer timer;
    int period = 0;
    bool once = false;
    bool ticking = false;
    std::uint64_t freezeMark = 0;

    void Start(int milliseconds, bool justOnce)
    {
        period = std::max(0, milliseconds);
        once = justOnce;
        freezeMark = GetFreezeMark();
        timer.start(period);
    }

    void Tick(std::function<void()> call)
    {
        // A tick that must wait asks again at leisure.
        constexpr int kRetryMilliseconds = 50;
        const bool mustWait = ticking || IsFrozenSince(freezeMark);
        // A waiting tick tries again after 50 milliseconds; the first that may run restores the
        // period.
        if (const int next = mustWait ? kRetryMilliseconds : period; next != timer.interval())
            timer.setInterval(next);
        if (mustWait)
            return;
        // Stopped before the call, so that the callback can start the timer again.
        if (once)
            timer.stop();
        // The callback may delete the Timer; this keeps ticking valid until it is reset.
        const std::shared_ptr<Data> keep = shared_from_this();
        ticking = true;
        if (call)
            Application::RunGuarded(call);
        ticking = false;
    }
};

Timer::Timer(std::function<void()> tick) : onTick(std::move(tick)), data_(std::make_shared<Data>())
{
    QObject::connect(&data_->timer, &QTimer::timeout, [this] { data_->Tick(onTick); });
}

Timer::~Timer() { Stop(); }

void Timer::Start(int milliseconds) { data_->Start(milliseconds, false); }

void Timer::StartOnce(int milliseconds) { data_->Start(milliseconds, true); }

void Timer::Stop() { data_->timer.stop(); }

bool Timer::IsRunning() const { return data_->timer.isActive(); }

} // namespace os
