/*
 * Holds services by name in a list under a mutex, and wraps a plug-in's start and stop so that its
 * context is set around both hooks. A service that is replaced or dropped is first moved out of
 * the list and then released once the lock is free.
 */
#include "platform/foundation/bundle.h"

#include <algorithm>
#include <mutex>

namespace orvane::framework {

IBundleContext::~IBundleContext() = default;

IBundleActivator::~IBundleActivator() = default;

// A service is never released under the lock, since its destructor may ask for another.
struct BundleContext::Registry {
    struct Entry {
        CString name;
        trelvo::share_ptr<IService> service;
        Properties properties;
    };

    Entry* Find(const CString& name)
    {
        // The caller must hold the mutex, and may use the pointer only while holding it, since a
        // later push_back can move the entries.
        const auto found = std::ranges::find(entries, name, &Entry::name);
        return found == entries.end() ? nullptr : &*found;
    }

    trelvo::share_ptr<IService> TakeLast(bool& wasLast)
    {
        const std::lock_guard lock(mutex);
        trelvo::share_ptr<IService> service;
        if (!entries.empty()) {
            service = std::move(entries.back().service);
            entries.pop_back();
        }
        wasLast = entries.empty();
        return service;
    }

    std::mutex mutex;
    std::vector<Entry> entries;
};

BundleContext::BundleContext() : registry_(std::make_unique<Registry>()) {}

BundleContext::~BundleContext() { unregisterAll(); }

void BundleContext::registerService(const CString& name, trelvo::share_ptr<IService> service,
                                    const Properties& properties)
{
    // Declared before the lock and so destroyed after it. When the name is taken, the swap leaves
    // the earlier service in here, to be released outside the lock.
    Registry::Entry entry{name, std::move(service), properties};
    const std::lock_guard lock(registry_->mutex);
    if (Registry::Entry* earlier = registry_->Find(name))
        std::swap(*earlier, entry);
    else
        registry_->entries.push_back(std::move(entry));
}

trelvo::share_ptr<IService> BundleContext::getService(const CString& name) const
{
    const std::lock_guard lock(registry_->mutex);
    const Registry::Entry* entry = registry_->Find(name);
    // The copy is made under the lock, so the caller's service lives on even if it is unregistered
    // right afterwards.
    return entry ? entry->service : nullptr;
}

void BundleContext::unregisterAll()
{
    // An empty registry also reports wasLast, which ends the loop after one call. The returned
    // service is released at the end of the statement, before the next lock.
    for (bool wasLast = false; !wasLast;)
        registry_->TakeLast(wasLast);
}

} // namespace orvane::framework

namespace rcp::core {

void AbstractUIPlugin::start(orvane::framework::IBundleContext* context)
{
    context_ = context;
    OnStart(context);
}

void AbstractUIPlugin::stop(orvane::framework::IBundleContext* context)
{
    OnStop(context);
    context_ = nullptr;
}

} // namespace rcp::core
