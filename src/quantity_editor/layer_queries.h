// Questions about item layers that the commands of the tree share, and the one that they put to the user.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

// A drawing budget in its check phase, in which only what that phase has added may be reshaped.
bool IsDrawingBudgetPhase6(const VrQdProjectLib::IBillProject& project);
// False for a row that such a project has from an earlier phase.
bool IsOpenInCheckPhase(const VrQdProjectLib::EstimateRow& row);

// At any depth; in that check phase only under the bills that are not deleted.
bool ExistsWastageOfKind(const VrQdProjectLib::IItemLayerNode& layer, VrQdProjectLib::bpResTypeEnum kind);
// The records, not deleted, that the layer and those below it hold without a bill.
std::vector<VrQdProjectLib::IWastNode*> CollectWastageNodes(const VrQdProjectLib::IItemLayerNode& layer);

// Whether there is anything under the layer to set or to replace in a batch.
bool HasBatchSetTarget(const VrQdProjectLib::IItemLayerNode& layer, bool includeBills);

// OK or Cancel.
bool Confirms(const CString& question, const CString& caption);
