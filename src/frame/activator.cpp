/*
 * Ties the plug-in's life to its services: makers collect in a table through AddOfferedService,
 * OnStart creates and registers one service from each, and Services() hands out the cache that
 * exists from OnStart to OnStop.
 */
#include "frame/activator.h"

#include "frame/constants.h"
#include "frame/object_creator.h"

using namespace orvane::framework;

namespace {

const RegisterObjectFactory<CKqBillQuantityEditorRCPPlugin> kRegistration(QD_PLUGIN_ID);

CKqBillQuantityEditorRCPPlugin* instance = nullptr;

// A local static is built on first use, so static objects in other source files can register
// before this file's own statics are set up.
std::map<CString, trelvo::share_ptr<IService> (*)()>& OfferedServices()
{
    static std::map<CString, trelvo::share_ptr<IService> (*)()> services;
    return services;
}

} // namespace

CKqBillQuantityEditorRCPPlugin::CKqBillQuantityEditorRCPPlugin() { instance = this; }

CKqBillQuantityEditorRCPPlugin::~CKqBillQuantityEditorRCPPlugin()
{
    // A newer object may have taken the pointer over; only its present holder clears it.
    if (instance == this)
        instance = nullptr;
}

CKqBillQuantityEditorRCPPlugin* CKqBillQuantityEditorRCPPlugin::GetInstance() { return instance; }

void CKqBillQuantityEditorRCPPlugin::OnStart(IBundleContext* context)
{
    cache_ = std::make_unique<CQdServiceCache>(GetBundleContext());
    for (const auto& [id, create] : OfferedServices())
        context->registerService(id, create());
}

void CKqBillQuantityEditorRCPPlugin::OnStop(IBundleContext*) { cache_.reset(); }

CQdServiceCache& Services()
{
    static CQdServiceCache none(nullptr);
    CQdServiceCache* running = instance ? instance->GetServiceCache() : nullptr;
    return running ? *running : none;
}

void AddOfferedService(const char16_t* id, trelvo::share_ptr<IService> (*create)()) { OfferedServices()[id] = create; }
