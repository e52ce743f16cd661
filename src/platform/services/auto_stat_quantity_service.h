// The engine that counts a line project's quantities from its components (see libraries/line_statistics.h).
#pragma once

#include "platform/foundation/object.h"
#include "platform/model/model_fwd.h"

#include <memory>

namespace BillGroupwareLib {
class CStatResultList;
class CStatSimpleEnvironment;
} // namespace BillGroupwareLib

class IStatQuantityEngine {
public:
    virtual ~IStatQuantityEngine();

    // Fills the results for the bills of the page. It only reads the project, clears the environment's error report
    // first, reports errors and material problems to it and stops, with what it has, when it says so. A worker may
    // call it. The second list is left as it is.
    virtual void StatProjectQuantity(BillGroupwareLib::CStatSimpleEnvironment& environment,
                                     BillGroupwareLib::CStatResultList& results,
                                     BillGroupwareLib::CStatResultList& second,
                                     const VrQdProjectLib::IItemLayerManager& page) = 0;
};

class IAutoStatQuantityService : public orvane::framework::IService {
public:
    virtual std::unique_ptr<IStatQuantityEngine> NewStatEngine() const = 0;
};
