// The line statistics as other plug-ins reach them: "QD_统计工程量".
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

namespace trelvo::commkit {
class CommandCompleteNotify;
class CommandManager;
} // namespace trelvo::commkit

namespace Bill_Rcp::Service_Rcp {

class IStatQuantityService : public orvane::framework::IService {
public:
    // Builds the environment of the project's two rule libraries and has the statistics input command run with an
    // empty result list, through the manager. Without a library or a rule library it does nothing; it reports nothing.
    virtual void StatQuantity(CString& projectText, trelvo::commkit::CommandManager& commands,
                              trelvo::commkit::CommandCompleteNotify* notify, VrQdProjectLib::IBillProject& project,
                              VrQdProjectLib::IItemLayerManager& page) = 0;
};

} // namespace Bill_Rcp::Service_Rcp
