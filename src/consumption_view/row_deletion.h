// Deleting the selected layer, bills or records of the consumption list, and bringing back or dropping marked bills.
#pragma once

#include "consumption_view/consumption_context.h"

// Whether to put questions to the user. A drag does not, and leaves alone what would need one.
enum class Confirm { No, Yes };

class RowDeletion final : public ConsumptionConcern {
public:
    using Row = ConsumptionContext::Row;
    using Nodes = std::vector<VrQdProjectLib::IBillNode*>;

    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override;

    // By what the node is. CanDeleteRow also asks the row permission.
    bool IsDeletable(const VrQdProjectLib::IBillNode& node) const;
    bool CanDeleteRow(const Row* row) const;

    // The nodes of the selected rows that Delete or Cut may take.
    Nodes GetRemovableSelection(CommandId id) const;
    // The nodes are of one kind. Null when there are none, or after a refusal or a Cancel.
    trelvo::commkit::CommandPtr NewDeleteCommand(const Nodes& nodes, Confirm confirm) const;

private:
    void DeleteSelected();
    bool CanRecoverBill() const;
};

// A composite material or part must keep one of its sub-records. Tells the user when it would not.
bool CanRemoveCompositeChildren(const std::vector<VrQdProjectLib::IWastNode*>& records);
