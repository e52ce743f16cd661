// Copy, cut and paste in the consumption list. A drag uses the same rules on the other clipboard.
#pragma once

#include "consumption_view/consumption_context.h"

class CClipboardDataManager;

class RowClipboard final : public ConsumptionConcern {
public:
    using Row = ConsumptionContext::Row;
    using Nodes = std::vector<VrQdProjectLib::IBillNode*>;

    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override;

    // By what the node is. CanCopyRow also asks the row permission.
    bool IsCopyable(const VrQdProjectLib::IBillNode& node) const;
    bool CanCopyRow(const Row* row) const;
    // The nodes are of one kind, and there is at least one.
    void Copy(const Nodes& nodes, CClipboardDataManager& clipboard) const;

    bool CanPasteOn(const VrQdProjectLib::IBillNode& target, const CClipboardDataManager& clipboard) const;
    // Null when the clipboard holds nothing that has a place there.
    trelvo::commkit::CommandPtr PasteOn(VrQdProjectLib::IBillNode* target,
                                        const CClipboardDataManager& clipboard) const;

private:
    Nodes CopyableOf(const Nodes& nodes) const;
    CString GetClipboardTypeOfNodes(const Nodes& nodes) const;
    bool CanCutRow(const Row* row) const;
    trelvo::commkit::CommandPtr NewCutCommand() const;
    void CopySelected() const;
    void Paste();
};
