// What a line project's statistics work on: its route and its components.
#pragma once

#include "platform/foundation/object.h"

namespace BillGroupwareLib {
class IGroupwareCatalog;
class ILineCharacter;
} // namespace BillGroupwareLib
namespace VrQdProjectLib {
class IBillProject;
}

class IStatManagerService : public orvane::framework::IService {
public:
    // Both belong to the project and are saved with it. They are empty, not null, in a project without a line.
    virtual BillGroupwareLib::ILineCharacter* GetLineCharacter(VrQdProjectLib::IBillProject& project) const = 0;
    virtual BillGroupwareLib::IGroupwareCatalog* GetGroupwareCatalog(VrQdProjectLib::IBillProject& project) const = 0;
};
