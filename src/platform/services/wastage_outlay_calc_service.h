// The costs of a project's consumption records, worked out from scratch.
#pragma once

#include "platform/foundation/object.h"

namespace VrQdProjectLib {
class IBillProject;
}

class IWastageOutLayCalcService : public orvane::framework::IService {
public:
    // For after a change of prices or settings that went past the commands, as a merge does.
    virtual void RecalculateOutLay(VrQdProjectLib::IBillProject& project) = 0;
};
