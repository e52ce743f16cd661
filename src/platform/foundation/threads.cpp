/*
 * Runs a worker at most once and hands its exception to the owner as text.
 */
#include "platform/foundation/threads.h"

#include "platform/foundation/exception.h"

namespace trelvo::commkit {

CThreadImpl::~CThreadImpl() { Join(); }

void CThreadImpl::Resume()
{
    if (thread_.joinable() || ended_)
        return;
    thread_ = std::thread([this] {
        try {
            // An exception that left the thread's function would terminate the program.
            Run();
        } catch (...) {
            failure_ = CurrentExceptionMessage();
        }
        // Set last, so failure_ is already written when a poller sees it.
        ended_ = true;
    });
}

void CThreadImpl::Join()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace trelvo::commkit
