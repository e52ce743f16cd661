// The calculation of a project. It runs on the caller's thread, so there is never one in the background to wait for.
#pragma once

#include "platform/foundation/object.h"

namespace VrQdProjectLib {
class IBillProject;
}

class IProjectCalcService : public orvane::framework::IService {
public:
    // Brings every figure up to date that a change has left stale. Costs nothing when there is none.
    virtual void UpdateCalculation(VrQdProjectLib::IBillProject& project) = 0;
};
