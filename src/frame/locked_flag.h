// CLockedFlag: carries a request, such as "stop", from the user-interface thread to a worker.
#pragma once

#include "platform/foundation/threads.h"

class CLockedFlag {
public:
    CLockedFlag& Set(bool value)
    {
        const trelvo::commkit::CCriticalSectionSync sync(lock_);
        value_ = value;
        return *this;
    }

    bool Get() const
    {
        const trelvo::commkit::CCriticalSectionSync sync(lock_);
        return value_;
    }

private:
    bool value_ = false;
    mutable trelvo::commkit::CCriticalSectionHandle lock_;
};
