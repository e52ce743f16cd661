// The labour, material and machine lines of one quota as a tree, with the split records below their line.
#pragma once

#include "controls/tree/kq_tree_list_ctrl.h"
#include "platform/editing/record_adapters.h"

class CRcjItemListCtrl : public rcp::swt::widgets::Composite {
public:
    explicit CRcjItemListCtrl(rcp::swt::widgets::ParentRef parent, ResourceLines which = ResourceLines::Priced);

    void createWidget() override;
    CAtlKqTreeListCtrlEx& GetListCtrl() const { return *tree_; }

    // Refresh shows the rows again.
    void InitColumns(const tabrin::CListCtrlEditConfig::CStyleDefine* style);
    const CString& GetColumnTag(int column) const { return tree_->GetColumnTag(column); }

    // Null empties the list.
    void SetWastNode(const VrQdProjectLib::IWastRatNode* ration);
    // Reads the lines anew. Those that were open stay open, and nothing is selected.
    void Refresh();
    void RedrawList() const { tree_->Invalidate(); }

    // Null while no row is selected.
    CWastRcjNodeAdapter* GetSelectedAdapter() const;
    VrQdProjectLib::ResourceRecord* GetSelectedRecord() const;
    // Opens its line if need be. A record that has no row selects the first one when none is; null does nothing.
    void SelectRecord(const VrQdProjectLib::ResourceRecord* record, int column = tabrin::listctrl::kNone);

private:
    std::vector<const VrQdProjectLib::IBillNode*> SaveExpandState() const;
    void RestoreExpandState(const std::vector<const VrQdProjectLib::IBillNode*>& expanded);

    ResourceLines which_;
    const VrQdProjectLib::IWastRatNode* ration_ = nullptr;
    std::unique_ptr<CWastRcjNodeAdapters> rows_;
    trelvo::share_ptr<CAtlKqTreeListCtrlEx> tree_;
};
