// The selection of the consumption list, worked out once for each change of it.
#pragma once

#include "platform/model/model_fwd.h"

#include <cstdint>
#include <vector>

namespace tabrin::listctrl {
class IStandardData;
}

struct SelectedRows {
    // Side by side, in the order of the list. A command may replace both, so copy what is needed after it.
    std::vector<tabrin::listctrl::IStandardData*> rows;
    std::vector<VrQdProjectLib::IBillNode*> nodes;
    // At most one row, or only bills, or only records.
    bool isOfOneKind = true;
    // Differs from that of every earlier selection.
    std::uint64_t stamp = 0;

    bool IsAtMostOne() const { return nodes.size() <= 1; }
    bool IsExactlyOne() const { return nodes.size() == 1; }
};
