// The flat list widget over IStandardData records, with the columns of a style definition.
#pragma once

#include "controls/list/atl_list_ctrl_impl.h"
#include "platform/grid/list_edit_config.h"
#include "platform/grid/standard_data.h"

namespace billcontrol {

// Cells are read from the records at every paint and never written. To refresh: DeleteAllItems, then SetRecords.
class AtlStandardListCtrl : public rcp::swt::widgets::AtlListImpl {
public:
    using IStandardData = tabrin::listctrl::IStandardData;

    explicit AtlStandardListCtrl(rcp::swt::widgets::ParentRef parent);

    // Replaces the columns and keeps the rows; null leaves no columns.
    void InitializeColumn(const tabrin::CListCtrlEditConfig::CStyleDefine* style);
    void SetControlStyle(std::unique_ptr<tabrin::listctrl::IControlStyle> style);

    // Replaces the records, which stay their owner's, and appends a row for each.
    void SetRecords(tabrin::listctrl::CListArray<IStandardData*> records);
    // Of those set last, whatever has become of the rows since; null outside them.
    IStandardData* GetRecord(int index) const;

    int GetItemCount() const override { return rowCount_; }
    bool DeleteAllItems() override;
    CString GetItemText(int row, int column) const override;
    CString GetItemEditText(int row, int column) const override;
    int GetItemImage(int row, int column) const override;
    tabrin::listctrl::CellFormat GetItemFormat(int row, int column) const override;
    tabrin::listctrl::CellFlags GetItemFlags(int row, int column) const override;
    bool GetItemComboList(int row, int column, tabrin::listctrl::CListArray<CString>& list) const override;
    bool GetItemColours(int row, int column, os::Color& back, os::Color& text) const override;
    bool SetItemText(int, int, const CString&) override { return true; }

private:
    // Null unless the row, its record and the column exist.
    IStandardData* RecordOfCell(int row, int column) const;

    tabrin::listctrl::CListArray<IStandardData*> records_;
    int rowCount_ = 0;
    std::unique_ptr<tabrin::listctrl::IControlStyle> controlStyle_;
};

} // namespace billcontrol
