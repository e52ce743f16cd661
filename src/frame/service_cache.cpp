/*
 * Looks up host services by id, remembers the answers and hands them out cast to the wanted
 * interface. The typed getters go through the Get template to GetService, which alone talks to the
 * bundle context. Callers share one map of answers, so GetService and Clear hold the same lock
 * while they touch it. Clear drops the answers, after which the next request for an id goes to the
 * context again.
 */
#include "frame/service_cache.h"

#include "platform/foundation/service_ids.h"
#include "platform/foundation/threads.h"
#include "platform/services/application_service.h"
#include "platform/services/auto_stat_quantity_service.h"
#include "platform/services/bill_character_stat_service.h"
#include "platform/services/bill_res_input_service.h"
#include "platform/services/file_dialog_service.h"
#include "platform/services/load_system_config_service.h"
#include "platform/services/main_module_service.h"
#include "platform/services/network_temp_service.h"
#include "platform/services/option_service.h"
#include "platform/services/project_calc_service.h"
#include "platform/services/res_intel_input_service.h"
#include "platform/services/resource_service.h"
#include "platform/services/share_price_service.h"
#include "platform/services/software_listener_service.h"
#include "platform/services/stat_manager_service.h"
#include "platform/services/tip_again_dlg_service.h"
#include "platform/services/user_config_service.h"
#include "platform/services/user_define_dlg_service.h"
#include "platform/services/wastage_outlay_calc_service.h"

using namespace Bill_Rcp::Service_Rcp;
using orvane::framework::IService;
using service::filedialog::IKqFileDialogService;
using trelvo::share_ptr;
using trelvo::commkit::CCriticalSectionSync;

trelvo::share_ptr<IService> CQdServiceCache::GetService(const CString& id)
{
    // Held while the context is asked as well, so that two threads wanting the same id cannot both
    // ask for it. The lock is recursive: a service that requests another on this thread while it
    // is being created gets through.
    const CCriticalSectionSync sync(lock_);
    // A request nested in getService may add entries, even one for this id. emplace then keeps the
    // entry that is there and answers it, so both requests end with the same service.
    auto entry = services_.find(id);
    // Without a context the answer is empty and is remembered too. A service that becomes
    // available after a failed request stays missing here until Clear.
    if (entry == services_.end())
        entry = services_.emplace(id, context_ ? context_->getService(id) : nullptr).first;
    // The pointer is copied out before the lock is released, so a Clear on another thread cannot
    // pull the entry away meanwhile.
    return entry->second;
}

void CQdServiceCache::Clear()
{
    // The old map dies at the end of the exchange, still under this lock. A dying service that
    // calls GetService on this thread finds an empty map, and what it obtains goes into the new
    // one.
    const CCriticalSectionSync sync(lock_);
    // Emptied first, since a dying service may ask for another.
    std::exchange(services_, {});
}

// The getters are defined here, not in the header, because the dynamic cast in Get needs the full
// definition of each interface.
share_ptr<IResourceService> CQdServiceCache::GetResourceService() { return Get<IResourceService>(kResourceServiceId); }

share_ptr<ILoadSystemConfigService> CQdServiceCache::GetLoadSystemConfigService()
{
    return Get<ILoadSystemConfigService>(QD_SERVICE_LOAD_SYSTEM_CONFIG);
}

share_ptr<IMainModuleService> CQdServiceCache::GetMainModuleService()
{
    return Get<IMainModuleService>(QD_SERVICE_MAIN_MODULE);
}

share_ptr<IOptionService> CQdServiceCache::GetOptionService() { return Get<IOptionService>(QD_SERVICE_PROJECT_OPTION); }

share_ptr<IApplicationService> CQdServiceCache::GetApplicationService()
{
    return Get<IApplicationService>(kApplicationServiceId);
}

share_ptr<ISoftwareListenerService> CQdServiceCache::GetSoftwareListenerService()
{
    return Get<ISoftwareListenerService>(QD_SERVICE_SOFTWARE_LISTENER);
}

share_ptr<IResIntelInputService> CQdServiceCache::GetResIntelInputService()
{
    return Get<IResIntelInputService>(kResIntelInputServiceId);
}

// Has a different id constant from GetResIntelInputService, though the names are close.
share_ptr<IBillResInputService> CQdServiceCache::GetBillResInputService()
{
    return Get<IBillResInputService>(QD_SERVICE_RESOURCE_INPUT);
}

share_ptr<INetworkTempService> CQdServiceCache::GetNetworkTempService()
{
    return Get<INetworkTempService>(kNetworkTempServiceId);
}

share_ptr<CUserConfigService> CQdServiceCache::GetUserConfigService()
{
    return Get<CUserConfigService>(QD_SERVICE_USER_CONFIG);
}

share_ptr<IBillCharacterStatService> CQdServiceCache::GetBillCharacterStatService()
{
    return Get<IBillCharacterStatService>(QD_SERVICE_CHARACTER_AUTO_STAT);
}

share_ptr<ISharePriceService> CQdServiceCache::GetSharePriceService()
{
    return Get<ISharePriceService>(kSharePriceServiceId);
}

share_ptr<IProjectCalcService> CQdServiceCache::GetProjectCalcService()
{
    return Get<IProjectCalcService>(kProjectCalcServiceId);
}

share_ptr<IWastageOutLayCalcService> CQdServiceCache::GetWastageOutLayCalcService()
{
    return Get<IWastageOutLayCalcService>(kWastageOutLayCalcServiceId);
}

share_ptr<IUserDefineDlgService> CQdServiceCache::GetUserDefineDlgService()
{
    return Get<IUserDefineDlgService>(QD_SERVICE_USER_DEFINE_DLG);
}

share_ptr<IStatManagerService> CQdServiceCache::GetStatManagerService()
{
    return Get<IStatManagerService>(kStatManagerServiceId);
}

share_ptr<IAutoStatQuantityService> CQdServiceCache::GetAutoStatQuantityService()
{
    return Get<IAutoStatQuantityService>(kAutoStatQuantityServiceId);
}

share_ptr<IKqFileDialogService> CQdServiceCache::GetFileDialogService()
{
    return Get<IKqFileDialogService>(kFileDialogServiceId);
}

share_ptr<ITipAgainDlgService> CQdServiceCache::GetTipAgainDlgService()
{
    return Get<ITipAgainDlgService>(kTipAgainDlgServiceId);
}
