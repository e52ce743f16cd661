// The shipped configuration: units, deletable quota names, concrete, the options of batch setting.
#pragma once

#include "platform/foundation/object.h"
#include "platform/libraries/system_config.h"

namespace Bill_Rcp::Service_Rcp {

class ILoadSystemConfigService : public orvane::framework::IService {
public:
    virtual const vrqd::CSystemConfig& GetConfig() const = 0;
};

} // namespace Bill_Rcp::Service_Rcp
