// What the replacement dialogs hand to the replacement commands. A result points only into the project and the
// libraries, so it stays good when its dialog is gone.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

#include <vector>

namespace CommonResManager {
class IResourceDbObject;
}

// What is to take the place of something, and by how much its quantity is to be multiplied.
struct Replacement {
    static constexpr char16_t kSameQuantity[] = u"1";

    bool HasEntry() const { return library && !entries.empty(); }
    bool ChangesAnything() const { return HasEntry() || factor != kSameQuantity; }

    // Without a library only the quantity changes.
    CommonResManager::IResourceDbObject* library = nullptr;
    // As the resource panel gave them; the first one counts.
    std::vector<int> entries;
    CString factor = kSameQuantity;
    // Of a composite main material: "商品混凝土" when it is bought ready-mixed, else empty.
    CString concreteType;
};

// One resource line of a quota, or one of the records that such a line is split into.
struct ReplaceRcjInfo {
    VrQdProjectLib::ResourceRecord* record = nullptr;
    Replacement replacement;
};

// One main material, equipment or part, or a sub-record of one.
struct ReplaceWastInfo {
    VrQdProjectLib::IWastNode* node = nullptr;
    Replacement replacement;
};

using ReplaceRcjInfos = std::vector<ReplaceRcjInfo>;
using ReplaceWastInfos = std::vector<ReplaceWastInfo>;

struct ReplaceResults {
    bool IsEmpty() const { return lines.empty() && splitRecords.empty() && materials.empty() && equipment.empty(); }

    ReplaceRcjInfos lines;
    ReplaceRcjInfos splitRecords;
    ReplaceWastInfos materials;
    ReplaceWastInfos equipment;
};
