// Questions about item layers that the commands of the tree share.
#pragma once

#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <vector>

// A drawing budget in its check phase, in which only what that phase has added may be reshaped.
bool IsDrawingBudgetPhase6(const VrQdProjectLib::IBillProject& project);
// False for a row that such a project has from an earlier phase.
bool IsOpenInCheckPhase(const VrQdProjectLib::EstimateRow& row);

// At any depth; in that check phase only under the bills that are not deleted.
bool ExistsWastageOfKind(const VrQdProjectLib::IItemLayerNode& layer, VrQdProjectLib::bpResTypeEnum kind);
// The records, not deleted, that the layer and those below it hold without a bill.
std::vector<VrQdProjectLib::IWastNode*> CollectWastageNodes(const VrQdProjectLib::IItemLayerNode& layer);
