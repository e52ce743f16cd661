// The tree lists of the views and panels, over rows that may be IStandardDataEx.
#pragma once

#include "controls/list/atl_list_ctrl_impl.h"
#include "platform/grid/standard_tree_list_ctrl.h"

// A row that is a Row chooses its edit text, its fonts and whether it is expanded; any other is as in the base.
template <class Row>
class CKqStandardTreeListCtrl : public tabrin::listctrl::CStandardTreeListCtrl {
public:
    CString GetItemEditText(int row, int column) const override;
    // The column's flags as the control style leaves them, whatever it answers.
    tabrin::listctrl::CellFlags GetItemFlags(int row, int column) const override;
    os::Font GetItemFont(int row, int column) const override;
    bool GetTreeNodeExpand(tabrin::listctrl::IStandardData* node) const override;
    void SetTreeNodeExpand(tabrin::listctrl::IStandardData* node, bool expanded) override;

    // Both read the n-th shown column of the style definition, or entry n when fewer are shown. The first answers
    // whether it holds real numbers, the second whether it exists; the decimals are given with a yes.
    bool GetVisibleColumnKind(int n, int& decimals) const;
    bool GetVisibleColumnValue(int n, int& decimals) const;
};

extern template class CKqStandardTreeListCtrl<IStandardDataEx>;

// The widget. Its rows stay in the order that their owner gave them.
template <class Row>
class CAtlKqTreeListCtrl : public rcp::swt::widgets::AtlListCtrlImpl<CKqStandardTreeListCtrl<Row>> {
public:
    explicit CAtlKqTreeListCtrl(rcp::swt::widgets::ParentRef parent)
        : rcp::swt::widgets::AtlListCtrlImpl<CKqStandardTreeListCtrl<Row>>(parent)
    {}

    void SortItems(int, bool) override {}
    void ReverseItems() override {}
};

// Adds the standard expand buttons, and a red corner on each custom-drawn cell.
class CAtlKqTreeListCtrlEx : public CAtlKqTreeListCtrl<IStandardDataEx> {
public:
    explicit CAtlKqTreeListCtrlEx(rcp::swt::widgets::ParentRef parent);

    bool DrawCustomItem(os::DeviceContext& dc, const tabrin::listctrl::CellPaint& cell) override;
};

class CSortTreeCtrl;

class ISortView {
public:
    virtual ~ISortView() = default;

    // The view keeps the direction, sorts its rows and hands them to the list again. kNone: the column sorted last.
    virtual void SortByColumn(CSortTreeCtrl& list, int column) = 0;
};

// Hands each click on a header to its owner, once ShowHeaderSort is on.
class CSortTreeCtrl : public CAtlKqTreeListCtrlEx {
public:
    CSortTreeCtrl(rcp::swt::widgets::ParentRef parent, ISortView& owner);

    void SortItems(int column, bool ascending) override;
    void ReverseItems() override;

private:
    ISortView& owner_;
    int lastSortedColumn_ = tabrin::listctrl::kNone;
};
