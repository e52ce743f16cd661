/*
 * Shows the resource lines of a quota in a tree, through row adapters that this control owns and
 * the tree gets as a bare pointer. SetWastNode stores the quota, and Refresh rebuilds the
 * adapters, carrying the open lines over by the address of their node because the rows themselves
 * are replaced. createWidget has to run first, as tree_ is used unchecked.
 */
#include "controls/list/rcj_item_list_ctrl.h"

#include "platform/editing/control_styles.h"
#include "platform/model/wastage.h"
#include "platform/os/icons.h"
#include "platform/toolkit/layout/layouts.h"

#include <algorithm>

using namespace rcp::swt;
using namespace VrQdProjectLib;

CRcjItemListCtrl::CRcjItemListCtrl(widgets::ParentRef parent, ResourceLines which) : Composite(parent), which_(which) {}

void CRcjItemListCtrl::createWidget()
{
    Composite::createWidget();
    useLayout<layout::FillLayout>();
    tree_ = widgets::createChild<CAtlKqTreeListCtrlEx>(this);
    tree_->SetImageList(CSingleImageLoader::GetStandardImageList());
}

void CRcjItemListCtrl::InitColumns(const tabrin::CListCtrlEditConfig::CStyleDefine* style)
{
    tree_->InitializeColumn(style);
    tree_->SetControlStyle(std::make_unique<CWorkViewControlStyle>(KeyOf(WastRcjEnum::Name)));
}

void CRcjItemListCtrl::SetWastNode(const IWastRatNode* ration)
{
    ration_ = ration;
    Refresh();
}

void CRcjItemListCtrl::Refresh()
{
    const std::vector<const IBillNode*> expanded = SaveExpandState();
    auto rows = ration_ ? std::make_unique<CWastRcjNodeAdapters>(*ration_, which_) : nullptr;
    // The tree moves to the new rows before the assignment below frees the old ones, so it is not
    // left pointing at deleted adapters.
    tree_->SetRootNodes(rows.get());
    rows_ = std::move(rows);
    RestoreExpandState(expanded);
}

std::vector<const IBillNode*> CRcjItemListCtrl::SaveExpandState() const
{
    std::vector<const IBillNode*> expanded;
    for (auto* row : tree_->GetRootNodes()) {
        if (tree_->GetTreeNodeExpand(row))
            expanded.push_back(NodeOfRow(row));
    }
    return expanded;
}

void CRcjItemListCtrl::RestoreExpandState(const std::vector<const IBillNode*>& expanded)
{
    // Sets both states: a line that was not open before, such as one of another quota, is closed.
    for (auto* row : tree_->GetRootNodes())
        tree_->SetTreeNodeExpand(row, std::ranges::count(expanded, NodeOfRow(row)) > 0);
    tree_->Populate();
}

CWastRcjNodeAdapter* CRcjItemListCtrl::GetSelectedAdapter() const
{
    return static_cast<CWastRcjNodeAdapter*>(tree_->GetSelectNode());
}

ResourceRecord* CRcjItemListCtrl::GetSelectedRecord() const
{
    return static_cast<ResourceRecord*>(NodeOfRow(GetSelectedAdapter()));
}

void CRcjItemListCtrl::SelectRecord(const ResourceRecord* record, int column)
{
    if (!record || !rows_)
        return;
    // By address alone: the record may be one that is gone.
    CWastRcjNodeAdapter* found = nullptr;
    rows_->ForEachRow([&](CWastRcjNodeAdapter& row) { found = row.GetBillNode() == record ? &row : found; });
    // A split record lies below its line, so a closed parent is opened and the tree populated
    // before the row is selected.
    if (found && found->GetParent() && !tree_->GetTreeNodeExpand(found->GetParent())) {
        tree_->SetTreeNodeExpand(found->GetParent(), true);
        tree_->Populate();
    }
    if (found)
        tree_->SetSelectNode(found, column);
    else if (tree_->GetSelectedCount() == 0)
        tree_->SelectItem(0, column);
}
