#include "controls/list/attribute_list_ctrl.h"

#include "platform/editing/wastage_attributes.h"

#include <algorithm>

using namespace tabrin::listctrl;

namespace {

constexpr int kColumnsPerPair = 2;
constexpr int kWideNameColumn = 300;
constexpr int kWideValueColumn = 600;
constexpr int kUsualDecimals = 2;
constexpr int kFineDecimals = 3;

constexpr os::Color kNameGround = os::Rgb(241, 241, 236);
constexpr os::Color kNameText = os::Rgb(0, 33, 59);
constexpr os::Color kStyledNameGround = os::Rgb(235, 240, 245);
constexpr os::Color kReadOnlyText = os::Rgb(150, 150, 150);

struct ValueEditor {
    ATTRIBUTETYPE type;
    CellFormat format;
    CellFlags flags;
};

constexpr ValueEditor kValueEditors[] = {
    {ATTRIBUTETYPE::Text, CellFormat::Text, CellFlags::None},
    {ATTRIBUTETYPE::Number, CellFormat::Text, CellFlags::Numeric},
    {ATTRIBUTETYPE::DropDown, CellFormat::DropDown, CellFlags::None},
    {ATTRIBUTETYPE::Check, CellFormat::CheckBox, CellFlags::None},
    {ATTRIBUTETYPE::ReadOnlyCheck, CellFormat::CheckBox, CellFlags::ReadOnly},
};

ValueEditor EditorOf(ATTRIBUTETYPE type)
{
    const auto editor = std::ranges::find(kValueEditors, type, &ValueEditor::type);
    return editor != std::end(kValueEditors) ? *editor : ValueEditor{type, CellFormat::Plain, CellFlags::None};
}

// Coefficients, rates and weights.
bool IsFineField(VrQdProjectLib::WastageEditEnum field)
{
    using enum VrQdProjectLib::WastageEditEnum;
    constexpr VrQdProjectLib::WastageEditEnum kFineFields[] = {
        RationCoefficient, LabourCoefficient, MaterialCoefficient, MachineCoefficient, LossRate, UnitWeight, Weight,
        FreightRate};
    return std::ranges::find(kFineFields, field) != std::end(kFineFields);
}

int DecimalsOf(const IStandardDataAttribute& source, int index)
{
    const auto* record = dynamic_cast<const IWastageAttributes*>(&source);
    return record && IsFineField(record->GetField(index)) ? kFineDecimals : kUsualDecimals;
}

} // namespace

AtlStandardAttributeListCtrl::AtlStandardAttributeListCtrl(rcp::swt::widgets::ParentRef parent)
    : AtlListCtrlImpl(parent)
{}

void AtlStandardAttributeListCtrl::SetPairsPerRow(int pairs) { pairsPerRow_ = std::max(pairs, 1); }

void AtlStandardAttributeListCtrl::SetNameColumnWidth()
{
    nameWidth_ = kWideNameColumn;
    ResizeColumns(kNameColumn, nameWidth_);
}

void AtlStandardAttributeListCtrl::SetValueColumnWidth()
{
    valueWidth_ = kWideValueColumn;
    ResizeColumns(kValueColumn, valueWidth_);
}

void AtlStandardAttributeListCtrl::ResizeColumns(ColumnRole role, int width)
{
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (GetColumnData(column) == role)
            SetColumnWidth(column, width);
    }
}

void AtlStandardAttributeListCtrl::InitializeColumns()
{
    DeleteAllItems();
    DeleteAllColumns();
    for (int pair = 0; pair < pairsPerRow_; ++pair) {
        SetColumnData(AddColumn(u"属性", nameWidth_), kNameColumn);
        SetColumnData(AddColumn(u"属性内容", valueWidth_), kValueColumn);
    }
}

void AtlStandardAttributeListCtrl::SetControlStyle(std::unique_ptr<IControlStyle> style)
{
    controlStyle_ = std::move(style);
    Invalidate();
}

void AtlStandardAttributeListCtrl::SetAttributeData(IStandardDataAttribute* source)
{
    DeleteAllItems();
    source_ = source;
    AddItem();
}

bool AtlStandardAttributeListCtrl::DeleteAllItems()
{
    source_ = nullptr;
    return CListImpl::DeleteAllItems();
}

int AtlStandardAttributeListCtrl::GetItemCount() const
{
    return source_ ? (source_->GetCount() + pairsPerRow_ - 1) / pairsPerRow_ : 0;
}

int AtlStandardAttributeListCtrl::GetAttributeIndex(int row, int column) const
{
    if (!HasItem(row) || !HasColumn(column))
        return kNone;
    const int index = pairsPerRow_ == 1 ? row : row * pairsPerRow_ + column / kColumnsPerPair;
    return index < source_->GetCount() ? index : kNone;
}

ATTRIBUTETYPE AtlStandardAttributeListCtrl::GetValueType(int row, int column) const
{
    const int index = GetAttributeIndex(row, column);
    return index != kNone && GetColumnData(column) == kValueColumn ? source_->GetType(index) : ATTRIBUTETYPE::None;
}

CString AtlStandardAttributeListCtrl::GetItemText(int row, int column) const
{
    const int index = GetAttributeIndex(row, column);
    if (index == kNone)
        return {};
    if (GetColumnData(column) == kNameColumn)
        return source_->GetName(index);
    return source_->GetValue(index).ToText(DecimalsOf(*source_, index));
}

CellFormat AtlStandardAttributeListCtrl::GetItemFormat(int row, int column) const
{
    return EditorOf(GetValueType(row, column)).format;
}

CellFlags AtlStandardAttributeListCtrl::GetItemFlags(int row, int column) const
{
    return EditorOf(GetValueType(row, column)).flags;
}

bool AtlStandardAttributeListCtrl::GetItemComboList(int row, int column, CListArray<CString>& list) const
{
    const int index = GetAttributeIndex(row, column);
    return controlStyle_ && index != kNone && GetColumnData(column) == kValueColumn &&
           controlStyle_->GetItemComboList(nullptr, source_->GetName(index), list);
}

bool AtlStandardAttributeListCtrl::GetItemColours(int row, int column, os::Color& back, os::Color& text) const
{
    if (GetAttributeIndex(row, column) == kNone)
        return false;
    if (GetColumnData(column) == kNameColumn) {
        back = controlStyle_ ? kStyledNameGround : kNameGround;
        if (!controlStyle_)
            text = kNameText;
        return true;
    }
    const ATTRIBUTETYPE type = GetValueType(row, column);
    if (!controlStyle_ || (type != ATTRIBUTETYPE::ReadOnly && type != ATTRIBUTETYPE::ReadOnlyCheck))
        return false;
    text = kReadOnlyText;
    return true;
}
