// CQdServiceCache: the one place through which the plug-in finds the host's services. Workers may use it too.
#pragma once

#include "platform/foundation/bundle.h"

#include <mutex>

class CQdServiceCache {
public:
    explicit CQdServiceCache(orvane::framework::IBundleContext* context) : context_(context) {}

    // Asks the context once for each id and remembers the answer, an empty one too.
    trelvo::share_ptr<orvane::framework::IService> GetService(const CString& id);
    void Clear();

private:
    // Empty when the service is missing or of another interface.
    template <class T>
    trelvo::share_ptr<T> Get(const CString& id)
    {
        return trelvo::dynamic_pointer_cast<T>(GetService(id));
    }

    std::recursive_mutex lock_;
    std::map<CString, trelvo::share_ptr<orvane::framework::IService>> services_;
    orvane::framework::IBundleContext* context_;
};
