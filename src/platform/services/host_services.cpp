#include "platform/services/host_services.h"

#include "platform/services/service_groups.h"

void RegisterHostServices(orvane::framework::IBundleContext& context)
{
    RegisterSettingsServices(context);
    RegisterResourceServices(context);
    RegisterResIntelInputService(context);
    RegisterProjectServices(context);
    RegisterCharacterStatService(context);
    RegisterStatisticsServices(context);
    RegisterNetworkTempService(context);
    RegisterSoftwareListenerService(context);
    RegisterWindowServices(context);
}
