#include "frame/service_cache.h"

#include "platform/foundation/threads.h"

using orvane::framework::IService;
using trelvo::commkit::CCriticalSectionSync;

trelvo::share_ptr<IService> CQdServiceCache::GetService(const CString& id)
{
    const CCriticalSectionSync sync(lock_);
    auto entry = services_.find(id);
    if (entry == services_.end())
        entry = services_.emplace(id, context_ ? context_->getService(id) : nullptr).first;
    return entry->second;
}

void CQdServiceCache::Clear()
{
    const CCriticalSectionSync sync(lock_);
    // Emptied first, since a dying service may ask for another.
    std::exchange(services_, {});
}
