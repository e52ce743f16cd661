// One page of the batch replacement dialog: a tree over its rows, with a link to choose by and a factor to type.
#pragma once

#include "controls/list/atl_list_ctrl_impl.h"
#include "dialogs/replace_rows.h"
#include "platform/grid/tree_list_impl.h"

class ReplaceTree : public tabrin::listctrl::CTreeListImpl<ReplaceRow> {
public:
    enum class Columns { Resources, Materials, MaterialsOfComponents, Equipment };

    // The children of the root, which must outlive the list, are its top rows.
    void ShowRows(ReplaceRow& root, Columns columns, CString linkText);

    CString GetItemText(int row, int column) const override;
    tabrin::listctrl::CellFormat GetItemFormat(int row, int column) const override;
    // Only the factor has an editor.
    bool SetItemText(int row, int column, const CString& text) override;

    ReplaceRow* GetTreeNodeParent(ReplaceRow* row) const override;
    ReplaceRow* GetFirstChildNode(ReplaceRow* row) const override { return (row ? row : root_)->GetChild(0); }
    ReplaceRow* GetNextSiblingNode(ReplaceRow* row) const override { return row->parent->GetChild(row->index + 1); }
    bool GetTreeNodeExpand(ReplaceRow* row) const override { return row->expanded; }
    void SetTreeNodeExpand(ReplaceRow* row, bool expanded) override { row->expanded = expanded; }

protected:
    void UpdateVisibleNodes() override;

private:
    ReplaceRow* root_ = nullptr;
    Columns columns_ = Columns::Resources;
    CString linkText_;
};

using ReplaceList = rcp::swt::widgets::AtlListCtrlImpl<ReplaceTree>;
