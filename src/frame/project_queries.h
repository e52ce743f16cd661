// Walks of the project that several views share. The tests among them stop at their first hit.
#pragma once

#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <vector>

class CPrjCmdCaclNoWait;

namespace trelvo::commkit {
class CommandCompleteNotify;
}

// None for the clearing and day-work pages.
VrQdProjectLib::ProjectTradeTypeEnum BillItemTypeToTradeType(VrQdProjectLib::bpBillItemTypeEnum page);

// Appends the bills and records of the lowest layers and, if asked, the layers too, in the order of the tree.
void CollectSubtreeNodes(const VrQdProjectLib::IItemLayerManager* layers,
                         std::vector<VrQdProjectLib::IBillNode*>& nodes, bool includeLayers);
// Whether CollectSubtreeNodes would find a bill or a record.
bool HasSubtreeRows(const VrQdProjectLib::IItemLayerManager* layers);

// Whether the page has a bill or a record to export.
bool HasExportableQuantityFormula(const VrQdProjectLib::IBillProject* project, VrQdProjectLib::bpBillItemTypeEnum page);

// Both are about the quotas that the configuration names and that no statistics run made. The deletion is one undo step
// and spares locked and deleted bills, which the test does not look at.
bool HasDeletableNonAutoStatRation(const VrQdProjectLib::IBillNode* node);
void DeleteWastageUnderNode(CPrjCmdCaclNoWait& manager, const VrQdProjectLib::IBillNode* node,
                            trelvo::commkit::CommandCompleteNotify* notify);
