/*
 * Runs a single worker thread that drops shared references handed over by callers. Add queues a
 * reference under the mutex and wakes the worker, which takes the whole queue at once and releases
 * it with the mutex unlocked. WaitUntilIdle sleeps on a second condition until the queue is empty
 * and no batch is in progress.
 */
#include "platform/commands/disposal.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace trelvo::commkit {

namespace {

class Disposal {
public:
    Disposal() : thread_([this] { FreeUntilStopped(); }) {}
    Disposal(const Disposal&) = delete;
    Disposal& operator=(const Disposal&) = delete;
    ~Disposal()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void WaitUntilIdle()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return pending_.empty() && !freeing_; });
    }

    void Add(std::shared_ptr<const void> garbage)
    {
        {
            const std::lock_guard lock(mutex_);
            pending_.push_back(std::move(garbage));
        }
        wake_.notify_one();
    }

private:
    void FreeUntilStopped()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            // Woken with an empty queue means stopping; a queue that still holds something is
            // freed first, even after stopping_ is set.
            if (pending_.empty())
                return;
            std::vector<std::shared_ptr<const void>> taken;
            taken.swap(pending_);
            // The batch has already left pending_, so without this flag WaitUntilIdle would take
            // an empty queue for finished work.
            freeing_ = true;
            // Destructors may run long; unlocked, Add can go on queueing meanwhile.
            lock.unlock();
            taken.clear();
            lock.lock();
            freeing_ = false;
            if (pending_.empty())
                idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<std::shared_ptr<const void>> pending_;
    bool stopping_ = false;
    bool freeing_ = false;
    // Last, so that it starts once the rest is there.
    std::thread thread_;
};

Disposal& TheDisposal()
{
    static Disposal disposal;
    return disposal;
}

} // namespace

void FreeInBackground(std::shared_ptr<const void> garbage)
{
    if (garbage)
        TheDisposal().Add(std::move(garbage));
}

void FinishFreeing() { TheDisposal().WaitUntilIdle(); }

} // namespace trelvo::commkit
