// The engine that counts a line project's quantities from its components.
#pragma once

#include "platform/foundation/object.h"

namespace BillGroupwareLib {
class CStatResultList;
class CStatSimpleEnvironment;
} // namespace BillGroupwareLib
namespace VrQdProjectLib {
class IItemLayerNode;
}

class IAutoStatQuantityService : public orvane::framework::IService {
public:
    // Fills the results for the layer and those below it. It only reads the project, reports errors to the environment
    // and stops when the environment says so; a worker may call it.
    virtual void StatQuantity(BillGroupwareLib::CStatSimpleEnvironment& environment,
                              BillGroupwareLib::CStatResultList& results, VrQdProjectLib::IItemLayerNode& root) = 0;
};
