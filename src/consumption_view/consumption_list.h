// The tree list of the consumption view. It owns its rows and remembers by node which of them are open.
#pragma once

#include "consumption_view/selected_rows.h"
#include "controls/tree/drag_list_ctrl.h"
#include "platform/editing/node_adapters.h"

class ConsumptionList final : public DragTreeList {
public:
    using Row = tabrin::listctrl::IStandardData;

    explicit ConsumptionList(rcp::swt::widgets::ParentRef parent);
    ~ConsumptionList() override;

    // Shows new rows, with nothing selected and the rows above those nodes open. Answers the old rows.
    std::unique_ptr<CBillNodeAdapters> Fill(VrQdProjectLib::IBillNode* root, EmptyLayers empty,
                                            const std::vector<VrQdProjectLib::IBillNode*>& revealed);
    // The same for what is below one row, which is opened and must be in view. It touches no other row.
    ReplacedRows RefillBelow(CBillNodeAdapter& row);
    // At every depth, those inside closed rows too.
    const CBillNodeAdapters& GetRows() const { return *rows_; }
    // Opens the rows above it, which clears the selection if any was closed. Null when the node has no row.
    CBillNodeAdapter* FindNodeRow(const VrQdProjectLib::IBillNode* node);

    const SelectedRows& GetSelectedRows() const;

    bool GetTreeNodeExpand(Row* row) const override;
    void SetTreeNodeExpand(Row* row, bool expanded) override;

protected:
    void UpdateVisibleNodes() override;
    bool wmNotifyChild(tabrin::listctrl::CListNotify& notification) override;

private:
    bool OpenRowsAbove(const Row* row);
    // Visits the rows in view below the row, in their order.
    template <class Visit>
    void ForEachShownBelow(CBillNodeAdapter& row, const Visit& visit) const;

    std::unique_ptr<CBillNodeAdapters> rows_;
    // Only the nodes that are not as they start out.
    std::unordered_map<const VrQdProjectLib::IBillNode*, bool> expansion_;
    mutable SelectedRows selected_;
    mutable bool selectionKnown_ = false;
};
