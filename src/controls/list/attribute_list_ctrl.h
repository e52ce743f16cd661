// Shows the attributes of one record as pairs of a name and a value, one or several to a row.
#pragma once

#include "controls/list/atl_list_ctrl_impl.h"
#include "platform/grid/standard_data.h"

// It stores no text: an edit reaches the owner through the listeners, and shows once the source answers it.
class AtlStandardAttributeListCtrl : public rcp::swt::widgets::AtlListImpl {
public:
    explicit AtlStandardAttributeListCtrl(rcp::swt::widgets::ParentRef parent);

    // 1 at first; call InitializeColumns afterwards.
    void SetPairsPerRow(int pairs);
    // These widen the columns from 180 pixels to 300 and to 600, now and when they are rebuilt.
    void SetNameColumnWidth();
    void SetValueColumnWidth();
    // Rebuilds the columns and forgets the source.
    void InitializeColumns();
    // Supplies the choices of the drop-downs, and has values that cannot be changed shown in grey.
    void SetControlStyle(std::unique_ptr<tabrin::listctrl::IControlStyle> style);
    tabrin::listctrl::IControlStyle* GetControlStyle() const { return controlStyle_.get(); }

    // The source stays its owner's; null empties the list.
    void SetAttributeData(IStandardDataAttribute* source);
    IStandardDataAttribute* GetAttributeData() const { return source_; }
    // Of the attribute whose name or value the cell shows, or kNone.
    int GetAttributeIndex(int row, int column) const;

    // Forgets the source.
    bool DeleteAllItems() override;
    int GetItemCount() const override;
    CString GetItemText(int row, int column) const override;
    tabrin::listctrl::CellFormat GetItemFormat(int row, int column) const override;
    tabrin::listctrl::CellFlags GetItemFlags(int row, int column) const override;
    bool GetItemComboList(int row, int column, tabrin::listctrl::CListArray<CString>& list) const override;
    bool GetItemColours(int row, int column, os::Color& back, os::Color& text) const override;
    bool SetItemText(int, int, const CString&) override { return true; }

private:
    enum ColumnRole { kNameColumn = 1, kValueColumn = 2 };
    static constexpr int kInitialWidth = 180;

    void ResizeColumns(ColumnRole role, int width);
    // None unless the cell holds a value.
    ATTRIBUTETYPE GetValueType(int row, int column) const;

    std::unique_ptr<tabrin::listctrl::IControlStyle> controlStyle_;
    IStandardDataAttribute* source_ = nullptr;
    int pairsPerRow_ = 1;
    int nameWidth_ = kInitialWidth;
    int valueWidth_ = kInitialWidth;
};
