// Derives the values of bills' characteristics from what the bills hold.
#pragma once

#include "platform/commands/command.h"
#include "platform/foundation/object.h"

namespace VrQdProjectLib {
class IBillProject;
class IItemLayerNode;
} // namespace VrQdProjectLib

namespace Bill_Rcp::Service_Rcp {

struct CharacterStatResult {
    trelvo::commkit::CommandList commands; // not yet executed
    int assignedCount = 0;
};

class IBillCharacterStatService : public orvane::framework::IService {
public:
    // For the bills in and below the layer, or for all without one. It only reads the project, so a worker may call it.
    // Characteristics that have a value are left alone unless `allCharacters` is set.
    virtual CharacterStatResult StatCharacters(VrQdProjectLib::IItemLayerNode* scope,
                                               VrQdProjectLib::IBillProject& project, bool allCharacters) = 0;
};

} // namespace Bill_Rcp::Service_Rcp
