/*
 * Reads its cells from records that it points at but does not own. The cell getters look the
 * record up through RecordOfCell; image, format, flags and colours give a neutral answer without
 * one, and otherwise follow the control style if it is set, or else the column or the base class.
 * The row count is kept apart from the records: DeleteAllItems clears the count alone, and
 * SetRecords adds to it.
 */
#include "controls/list/standard_list_ctrl.h"

#include "platform/grid/styled_columns.h"

using namespace tabrin::listctrl;

namespace billcontrol {

AtlStandardListCtrl::AtlStandardListCtrl(rcp::swt::widgets::ParentRef parent) : AtlListCtrlImpl(parent) {}

void AtlStandardListCtrl::InitializeColumn(const tabrin::CListCtrlEditConfig::CStyleDefine* style)
{
    ApplyStyleColumns(*this, style, {.frozenColumns = false});
}

void AtlStandardListCtrl::SetControlStyle(std::unique_ptr<IControlStyle> style)
{
    controlStyle_ = std::move(style);
    Invalidate();
}

void AtlStandardListCtrl::SetRecords(CListArray<IStandardData*> records)
{
    // The selection is dropped before the records change, so that it does not carry over to other
    // records.
    ResetSelected();
    records_ = std::move(records);
    // Adds to the count instead of setting it: after five records, setting three without
    // DeleteAllItems gives eight rows, and GetRecord answers null for rows 3 to 7.
    rowCount_ += static_cast<int>(records_.size());
    AddItem();
}

bool AtlStandardListCtrl::DeleteAllItems()
{
    rowCount_ = 0;
    return CListImpl::DeleteAllItems();
}

IStandardData* AtlStandardListCtrl::GetRecord(int index) const
{
    return index >= 0 && index < std::ssize(records_) ? records_[index] : nullptr;
}

IStandardData* AtlStandardListCtrl::RecordOfCell(int row, int column) const
{
    return HasItem(row) && HasColumn(column) ? GetRecord(row) : nullptr;
}

CString AtlStandardListCtrl::GetItemText(int row, int column) const
{
    const IStandardData* record = RecordOfCell(row, column);
    return record ? record->GetFieldValue(GetColumnTag(column)).ToText(GetColumn(column).fieldDecimals) : CString();
}

CString AtlStandardListCtrl::GetItemEditText(int row, int column) const
{
    const IStandardData* record = RecordOfCell(row, column);
    if (!record)
        return {};
    return record->GetPrefixedEditValue(GetColumnTag(column)).ToText(GetColumn(column).fieldDecimals);
}

int AtlStandardListCtrl::GetItemImage(int row, int column) const
{
    IStandardData* record = RecordOfCell(row, column);
    if (!record)
        return kNone;
    return controlStyle_ ? controlStyle_->GetItemImage(record, GetColumnTag(column))
                         : CListImpl::GetItemImage(row, column);
}

CellFormat AtlStandardListCtrl::GetItemFormat(int row, int column) const
{
    IStandardData* record = RecordOfCell(row, column);
    if (!record)
        return CellFormat::Plain;
    if (!controlStyle_)
        return GetColumnFormat(column);
    const CellFormat own = CListImpl::GetItemFormat(row, column);
    // The style writes to a copy, which counts only if it answers true; after false the base
    // class's format stands, even if the copy was changed.
    CellFormat styled = own;
    return controlStyle_->GetItemFormat(record, GetColumnTag(column), styled) ? styled : own;
}

CellFlags AtlStandardListCtrl::GetItemFlags(int row, int column) const
{
    IStandardData* record = RecordOfCell(row, column);
    if (!record)
        return CellFlags::None;
    if (!controlStyle_)
        return GetColumnFlags(column);
    return ApplyStyleFlags(*controlStyle_, record, GetColumnTag(column), CListImpl::GetItemFlags(row, column));
}

bool AtlStandardListCtrl::GetItemComboList(int row, int column, CListArray<CString>& list) const
{
    IStandardData* record = RecordOfCell(row, column);
    // The base class is asked when the record or the style is missing or the style answers false,
    // so this getter has no neutral answer of its own.
    return (record && controlStyle_ && controlStyle_->GetItemComboList(record, GetColumnTag(column), list)) ||
           CListImpl::GetItemComboList(row, column, list);
}

bool AtlStandardListCtrl::GetItemColours(int row, int column, os::Color& back, os::Color& text) const
{
    IStandardData* record = RecordOfCell(row, column);
    if (!record)
        return false;
    return controlStyle_ ? controlStyle_->GetItemColours(record, GetColumnTag(column), {}, back, text)
                         : CListImpl::GetItemColours(row, column, back, text);
}

} // namespace billcontrol
