// Locks, and the worker thread behind a progress dialog.
#pragma once

#include "platform/foundation/string.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace trelvo::commkit {

// A thread that holds it may take it again.
using CCriticalSectionHandle = std::recursive_mutex;
using CCriticalSectionSync = std::lock_guard<CCriticalSectionHandle>;

// A worker that is created suspended. Its owner resumes it, polls HasEnded, and calls Join before it reads the results
// or destroys it.
class CThreadImpl {
public:
    virtual ~CThreadImpl();

    void Resume();
    bool HasEnded() const { return ended_; }
    void Join();
    // After Join: the message of the exception that ended Run, if one did.
    const std::optional<CString>& GetFailure() const { return failure_; }

protected:
    virtual void Run() = 0;

private:
    std::thread thread_;
    std::atomic<bool> ended_ = false;
    std::optional<CString> failure_;
};

} // namespace trelvo::commkit
