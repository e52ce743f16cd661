/*
 * Turns field values into text and gives rows and styles their default answers, so that a derived
 * class overrides only what it decides itself. The style defaults decline, which leaves a cell as
 * its column has it.
 */
#include "platform/grid/standard_data.h"

#include "platform/foundation/data_convert.h"

namespace tabrin::listctrl {

namespace DataConvert = trelvo::commkit::DataConvert;

CString DataValue::ToText(int decimals) const&
{
    switch (kind) {
    case Kind::Integer: return DataConvert::Long2Text(integer);
    case Kind::Real: return DataConvert::Float2Text(real, decimals);
    case Kind::Empty:
    case Kind::Text: return text;
    }
    return {};
}

// Inside the method *this is an lvalue, so the inner call picks the const& overload and does not
// come back here.
CString DataValue::ToText(int decimals) && { return kind == Kind::Text ? std::move(text) : ToText(decimals); }

IStandardData::~IStandardData() = default;

IStandardDatas* IStandardData::GetBelongDatas() const
{
    const IStandardData* parent = GetParent();
    return parent ? parent->GetChilds() : nullptr;
}

DataValue IStandardData::GetPrefixedEditValue(const CString& field) const
{
    // Only an empty value or an empty text falls back to the plain field. An "Edit_" field that
    // answers the number 0 is kept.
    DataValue value = GetFieldValue(CString(u"Edit_") + field);
    return value.IsBlank() ? GetFieldValue(field) : value;
}

IStandardDatas::~IStandardDatas() = default;

IControlStyle::~IControlStyle() = default;

int IControlStyle::GetItemImage(IStandardData*, const CString&) { return kNone; }

bool IControlStyle::GetItemColours(IStandardData*, const CString&, const CString&, os::Color&, os::Color&)
{
    return false;
}

bool IControlStyle::GetItemComboList(IStandardData*, const CString&, CListArray<CString>&) { return false; }

bool IControlStyle::GetItemFormat(IStandardData*, const CString&, CellFormat&) { return false; }

bool IControlStyle::GetItemFlags(IStandardData*, const CString&, CellFlags&) { return false; }

CellFlags ApplyStyleFlags(IControlStyle& style, IStandardData* row, const CString& field, CellFlags cellFlags)
{
    CellFlags flags = cellFlags;
    // The style works on a copy, so what it changed is dropped when it declines. For a Numeric
    // cell, a style that decides on ReadOnly alone gives ReadOnly, but ReadOnly with CustomDrawn
    // gives all three.
    if (!style.GetItemFlags(row, field, flags))
        return cellFlags;
    return Has(flags, CellFlags::CustomDrawn) ? flags | cellFlags : flags;
}

} // namespace tabrin::listctrl

bool IStandardDataEx::GetFont(const CString&, os::FontDescription&) const { return false; }

tabrin::listctrl::DataValue IStandardDataEx::GetEditFieldValue(const CString& field) const
{
    return GetFieldValue(field);
}

bool IStandardDataEx::GetNodeExpand(bool&) const { return false; }

bool IStandardDataEx::SetNodeExpand(bool) { return false; }

IStandardDataAttribute::~IStandardDataAttribute() = default;
