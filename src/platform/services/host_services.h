// The host's services as a whole.
#pragma once

namespace orvane::framework {
class IBundleContext;
}

// Registers each under its id (foundation/service_ids.h). Call it before the plug-in starts, which remembers a
// service that it did not find. Throws a trelvo::Exception when the shipped data cannot be read.
void RegisterHostServices(orvane::framework::IBundleContext& context);
