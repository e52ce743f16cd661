// CQdServiceCache: the one place through which the plug-in finds the host's services. Workers may use it too.
#pragma once

#include "platform/foundation/bundle.h"

#include <mutex>

// Names are enough for the return types below. Code that calls through a returned pointer has to
// include the header of that interface.
class IApplicationService;
class IAutoStatQuantityService;
class INetworkTempService;
class IOptionService;
class IProjectCalcService;
class IResIntelInputService;
class IResourceService;
class ISharePriceService;
class IStatManagerService;
class ITipAgainDlgService;
class IWastageOutLayCalcService;
namespace Bill_Rcp::Service_Rcp {
class CUserConfigService;
class IBillCharacterStatService;
class IBillResInputService;
class ILoadSystemConfigService;
class IMainModuleService;
class ISoftwareListenerService;
class IUserDefineDlgService;
} // namespace Bill_Rcp::Service_Rcp
namespace service::filedialog {
class IKqFileDialogService;
}

// Holds the services that it has found until Clear or its own end. The typed getters may answer an
// empty pointer, so callers have to test it before use.
class CQdServiceCache {
public:
    // The context may be null, in which case each lookup answers empty. Otherwise it must stay
    // alive for as long as services are requested.
    explicit CQdServiceCache(orvane::framework::IBundleContext* context) : context_(context) {}
    // Lets the services go while the members are still whole. Left to the destruction of the map,
    // a dying service that asks for another would reach a map already half destroyed.
    ~CQdServiceCache() { Clear(); }
    CQdServiceCache(const CQdServiceCache&) = delete;
    CQdServiceCache& operator=(const CQdServiceCache&) = delete;

    // Asks the context once for each id and remembers the answer, an empty one too.
    trelvo::share_ptr<orvane::framework::IService> GetService(const CString& id);
    // Pointers that were handed out earlier are not affected. The next request for an id asks the
    // context again.
    void Clear();

    // Each interface has a header of its name in platform/services.
    trelvo::share_ptr<IResourceService> GetResourceService();
    trelvo::share_ptr<Bill_Rcp::Service_Rcp::ILoadSystemConfigService> GetLoadSystemConfigService();
    trelvo::share_ptr<Bill_Rcp::Service_Rcp::IMainModuleService> GetMainModuleService();
    trelvo::share_ptr<IOptionService> GetOptionService();
    trelvo::share_ptr<IApplicationService> GetApplicationService();
    trelvo::share_ptr<Bill_Rcp::Service_Rcp::ISoftwareListenerService> GetSoftwareListenerService();
    trelvo::share_ptr<IResIntelInputService> GetResIntelInputService();
    trelvo::share_ptr<Bill_Rcp::Service_Rcp::IBillResInputService> GetBillResInputService();
    trelvo::share_ptr<INetworkTempService> GetNetworkTempService();
    trelvo::share_ptr<Bill_Rcp::Service_Rcp::CUserConfigService> GetUserConfigService();
    trelvo::share_ptr<Bill_Rcp::Service_Rcp::IUserDefineDlgService> GetUserDefineDlgService();
    trelvo::share_ptr<Bill_Rcp::Service_Rcp::IBillCharacterStatService> GetBillCharacterStatService();
    trelvo::share_ptr<ISharePriceService> GetSharePriceService();
    trelvo::share_ptr<IProjectCalcService> GetProjectCalcService();
    trelvo::share_ptr<IWastageOutLayCalcService> GetWastageOutLayCalcService();
    trelvo::share_ptr<IStatManagerService> GetStatManagerService();
    trelvo::share_ptr<IAutoStatQuantityService> GetAutoStatQuantityService();
    trelvo::share_ptr<service::filedialog::IKqFileDialogService> GetFileDialogService();
    trelvo::share_ptr<ITipAgainDlgService> GetTipAgainDlgService();

private:
    // Empty when the service is missing or of another interface.
    template <class T>
    trelvo::share_ptr<T> Get(const CString& id)
    {
        // The cast is repeated on each call, as the map holds the plain IService. A service of the
        // wrong interface therefore stays in the map, though its getter answers empty.
        return trelvo::dynamic_pointer_cast<T>(GetService(id));
    }

    // Recursive because creating or destroying a service may lead back into GetService on the same
    // thread. Declared before the map, so it is destroyed after it.
    std::recursive_mutex lock_;
    std::map<CString, trelvo::share_ptr<orvane::framework::IService>> services_;
    // Not owned.
    orvane::framework::IBundleContext* context_;
};
