// The plug-in object: it offers the plug-in's services when it starts and holds the cache of the host's.
#pragma once

#include "frame/service_cache.h"
#include "platform/foundation/bundle.h"

class CKqBillQuantityEditorRCPPlugin final : public rcp::core::AbstractUIPlugin {
public:
    CKqBillQuantityEditorRCPPlugin();
    ~CKqBillQuantityEditorRCPPlugin() override;

    // The activator that was created last.
    static CKqBillQuantityEditorRCPPlugin* GetInstance();
    // Null unless the plug-in is running.
    CQdServiceCache* GetServiceCache() const { return cache_.get(); }

private:
    void OnStart(orvane::framework::IBundleContext* context) override;
    void OnStop(orvane::framework::IBundleContext* context) override;

    std::unique_ptr<CQdServiceCache> cache_;
};

// The running plug-in's cache. While the plug-in is not running, every service is missing.
CQdServiceCache& Services();

// Has the activator offer a service of the plug-in at every start.
void AddOfferedService(const char16_t* id, trelvo::share_ptr<orvane::framework::IService> (*create)());

// Stands beside the service:  const RegisterService<CSomeService> kRegistration(QD_SERVICE_SOME);
template <class T>
struct RegisterService {
    explicit RegisterService(const char16_t* id)
    {
        AddOfferedService(id, [] { return trelvo::share_ptr<orvane::framework::IService>(new T); });
    }
};
