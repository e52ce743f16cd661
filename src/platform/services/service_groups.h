// The parts of RegisterHostServices, one for each file of implementations.
#pragma once

#include "platform/foundation/bundle.h"

void RegisterSettingsServices(orvane::framework::IBundleContext& context);
void RegisterResourceServices(orvane::framework::IBundleContext& context);
void RegisterResIntelInputService(orvane::framework::IBundleContext& context);
void RegisterProjectServices(orvane::framework::IBundleContext& context);
void RegisterCharacterStatService(orvane::framework::IBundleContext& context);
void RegisterStatisticsServices(orvane::framework::IBundleContext& context);
void RegisterNetworkTempService(orvane::framework::IBundleContext& context);
void RegisterSoftwareListenerService(orvane::framework::IBundleContext& context);
// After the settings services, in which a tip that is switched off is remembered.
void RegisterWindowServices(orvane::framework::IBundleContext& context);
