// How a plug-in is started, and the registry through which plug-ins and the host offer one another services.
#pragma once

#include "platform/foundation/share_ptr.h"
#include "platform/foundation/string.h"

#include <map>
#include <memory>

namespace orvane::framework {

using Properties = std::map<CString, CString>;

// Safe to call from any thread.
class IBundleContext {
public:
    virtual ~IBundleContext();

    // The context keeps the service, in place of any other of that name.
    virtual void registerService(const CString& name, trelvo::share_ptr<IService> service,
                                 const Properties& properties = {}) = 0;
    // Empty when there is none.
    virtual trelvo::share_ptr<IService> getService(const CString& name) const = 0;

    template <class T>
    trelvo::share_ptr<T> getServiceAs(const CString& name) const
    {
        return trelvo::dynamic_pointer_cast<T>(getService(name));
    }
};

class BundleContext final : public IBundleContext {
public:
    BundleContext();
    ~BundleContext() override;

    void registerService(const CString& name, trelvo::share_ptr<IService> service,
                         const Properties& properties = {}) override;
    trelvo::share_ptr<IService> getService(const CString& name) const override;

    // Drops every service, the last registered first. A plug-in's services must go before its library does.
    void unregisterAll();

private:
    struct Registry;
    std::unique_ptr<Registry> registry_;
};

class IBundleActivator : public virtual IObject {
public:
    ~IBundleActivator() override;

    virtual void start(IBundleContext* context) = 0;
    virtual void stop(IBundleContext* context) = 0;
};

} // namespace orvane::framework

namespace rcp::core {

// The base of a plug-in's activator. It holds the context from before OnStart until after OnStop.
class AbstractUIPlugin : public orvane::framework::IBundleActivator {
public:
    void start(orvane::framework::IBundleContext* context) final;
    void stop(orvane::framework::IBundleContext* context) final;

    orvane::framework::IBundleContext* GetBundleContext() const { return context_; }

protected:
    virtual void OnStart(orvane::framework::IBundleContext* context) = 0;
    virtual void OnStop(orvane::framework::IBundleContext* context) = 0;

private:
    orvane::framework::IBundleContext* context_ = nullptr;
};

} // namespace rcp::core
