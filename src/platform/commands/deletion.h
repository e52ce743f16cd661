// What deleting a row means. One that the contract or a released bill of quantities knows must stay in its list.
#pragma once

#include "platform/commands/project_command.h"

// A bill with a release flag or from an earlier phase is marked deleted; any other is removed.
void DeleteBills(ProjectEdit& edit, const std::vector<VrQdProjectLib::IItemBillNode*>& bills);

// A record that must stay is marked deleted, or in a tender or a drawing budget loses its quantity; any other is
// removed. A sub-record may be named together with its parent.
void DeleteRecords(ProjectEdit& edit, const std::vector<VrQdProjectLib::IWastNode*>& records);

// The layer is removed whole, unless it is one of the contract or a released one, or holds a row that must stay: then
// only its bills and records are deleted, as above.
void DeleteLayer(ProjectEdit& edit, VrQdProjectLib::IItemLayerNode& layer);

// Marks every bill under the layer, and every record that a layer holds, deleted and removes nothing.
void MarkContentsDeleted(ProjectEdit& edit, VrQdProjectLib::IItemLayerNode& layer);

void SetDeletedMark(ProjectEdit& edit, VrQdProjectLib::EstimateRow& row, bool deleted);

// Empties the quantity with its formulas.
void EmptyQuantity(ProjectEdit& edit, VrQdProjectLib::EstimateRow& row);

// Takes the deleted mark off bills or records; GetModifiedNodes are those that had it.
class RecoverCommand : public ProjectCommand {
protected:
    RecoverCommand(CString title, Nodes rows);

    bool Apply(ProjectEdit& edit) override;

private:
    Nodes rows_;
};
