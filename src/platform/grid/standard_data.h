// Rows that answer by field name, and the styles that decide how their cells look and are edited.
#pragma once

#include "platform/grid/list_types.h"

namespace os {
struct FontDescription;
}

namespace tabrin::listctrl {

// The value of one field.
struct DataValue {
    enum class Kind { Empty = 0, Integer = 1, Real = 2, Text = 3 };

    DataValue() = default;
    DataValue(int value) : kind(Kind::Integer), integer(value) {}
    DataValue(double value) : kind(Kind::Real), real(value) {}
    DataValue(CString value) : kind(Kind::Text), text(std::move(value)) {}
    DataValue(const char16_t* value) : kind(Kind::Text), text(value) {}

    // A real number is rounded to the decimals (-1: not at all) and loses its trailing zeros.
    CString ToText(int decimals = -1) const&;
    CString ToText(int decimals = -1) &&;
    // Empty, or an empty text.
    bool IsBlank() const { return kind == Kind::Empty || (kind == Kind::Text && text.IsEmpty()); }

    Kind kind = Kind::Empty;
    CString text;
    int integer = 0;
    double real = 0;
};

class IStandardDatas;

// One row. A list never owns its rows: keep them alive until it has been given others.
class IStandardData {
public:
    virtual ~IStandardData();

    // Null for a root row.
    virtual IStandardData* GetParent() const = 0;
    // Null or empty for a leaf.
    virtual IStandardDatas* GetChilds() const = 0;
    // Asked for every painted cell, so keep it cheap.
    virtual DataValue GetFieldValue(const CString& field) const = 0;
    // The collection that holds this row; by default its parent's children, and null for a root.
    virtual IStandardDatas* GetBelongDatas() const;

    // What an editor starts with: the field "Edit_" + field, or the field itself when that is blank.
    DataValue GetPrefixedEditValue(const CString& field) const;
};

class IStandardDatas {
public:
    virtual ~IStandardDatas();

    virtual int GetCount() const = 0;
    // In constant time; null for an index outside the collection.
    virtual IStandardData* GetRecord(int index) const = 0;
};

// Decides single cells of a list. An operation answers true when it has decided; by default none does. The flags and
// the colours come in holding what the cell would otherwise have.
class IControlStyle {
public:
    virtual ~IControlStyle();

    // An index into the list's image list, or kNone.
    virtual int GetItemImage(IStandardData* row, const CString& field);
    virtual bool GetItemColours(IStandardData* row, const CString& field, const CString& text, os::Color& back,
                                os::Color& textColour);
    // An attribute list asks with a null row and the attribute's name.
    virtual bool GetItemComboList(IStandardData* row, const CString& field, CListArray<CString>& list);
    virtual bool GetItemFormat(IStandardData* row, const CString& field, CellFormat& format);
    virtual bool GetItemFlags(IStandardData* row, const CString& field, CellFlags& flags);
};

// The flags of a cell under a style: the style's own when it decides, added to the cell's if they ask for custom
// drawing.
CellFlags ApplyStyleFlags(IControlStyle& style, IStandardData* row, const CString& field, CellFlags cellFlags);

} // namespace tabrin::listctrl

// A row that can also choose its font, its edit text and whether it is expanded.
class IStandardDataEx : public tabrin::listctrl::IStandardData {
public:
    // True when the row has changed the description for that cell.
    virtual bool GetFont(const CString& field, os::FontDescription& font) const;
    // The value that an editor starts with; by default GetFieldValue.
    virtual tabrin::listctrl::DataValue GetEditFieldValue(const CString& field) const;
    // Both answer true when the row keeps its own expanded state; by default the list does.
    virtual bool GetNodeExpand(bool& expanded) const;
    virtual bool SetNodeExpand(bool expanded);
};

// How the value of an attribute is edited.
enum class ATTRIBUTETYPE { None = 0, ReadOnly = 1, Text = 2, Number = 3, DropDown = 4, Check = 5, ReadOnlyCheck = 10 };

// The attributes of one record, as an attribute list shows them: pairs of a name and a value.
class IStandardDataAttribute {
public:
    virtual ~IStandardDataAttribute();

    virtual int GetCount() const = 0;
    virtual CString GetName(int index) const = 0;
    virtual tabrin::listctrl::DataValue GetValue(int index) const = 0;
    virtual ATTRIBUTETYPE GetType(int index) const = 0;
};
