/*
 * Translates a style definition into list columns. ApplyStyleColumns clears the list's columns,
 * then sends each shown field either to AddFreeColumn, when its name starts with the mark, or to
 * AddDefinedColumn, which looks up the kind and adds flags for alignment and editing. Both end in
 * AddColumnFromField, which tags the column with the field's name, so that the list can later find
 * the value by it.
 */
#include "platform/grid/styled_columns.h"

#include "platform/grid/list_impl.h"

namespace tabrin::listctrl {

namespace {

using Field = CListCtrlEditConfig::EDITCOLUMN;
using Kind = CListCtrlEditConfig::ColumnKind;
using Alignment = CListCtrlEditConfig::Alignment;

constexpr char16_t kFreeFieldMark = u':';

struct KindLook {
    Kind kind;
    CellFormat format;
    CellFlags flags;
};

// A kind that is not in this table gets the plain look from LookOf. The two drop-down kinds share
// a format and differ only in FreeText.
constexpr KindLook kKindLooks[] = {
    {Kind::Text, CellFormat::Text, CellFlags::None},
    {Kind::Number, CellFormat::Text, CellFlags::Numeric | CellFlags::AlignRight},
    {Kind::DropDown, CellFormat::DropDown, CellFlags::None},
    {Kind::FreeDropDown, CellFormat::DropDown, CellFlags::FreeText},
    {Kind::CheckBox, CellFormat::CheckBox, CellFlags::None},
    {Kind::TriStateCheckBox, CellFormat::TriStateCheckBox, CellFlags::None},
};

KindLook LookOf(Kind kind)
{
    for (const KindLook& look : kKindLooks) {
        if (look.kind == kind)
            return look;
    }
    return {Kind::Plain, CellFormat::Plain, CellFlags::None};
}

CellFlags FlagsOf(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: return CellFlags::AlignLeft;
    case Alignment::Centre: return CellFlags::AlignCentre;
    case Alignment::Right: return CellFlags::AlignRight;
    default: return CellFlags::None;
    }
}

void AddFreeColumn(CListImpl& list, const Field& field)
{
    // The mark is cut off, so a field named ":Remark" is tagged "Remark". Only the members named
    // here are carried over; kind, alignment, freezing and the rest stay at their defaults, and
    // the column is plain editable text.
    const Field bare{.fieldName = field.fieldName.Mid(1),
                     .caption = field.caption.Mid(1),
                     .groupCaption = field.groupCaption,
                     .width = field.width};
    AddColumnFromField(list, bare, CellFormat::Text, CellFlags::None);
}

int AddDefinedColumn(CListImpl& list, const Field& field, StyleOptions options)
{
    KindLook look = LookOf(field.kind);
    if (options.alignment)
        look.flags |= FlagsOf(field.alignment);
    if (!field.editable)
        look.flags |= CellFlags::ReadOnly;
    // The choices are split for every kind, but AddColumnFromField keeps them only for the
    // drop-down format.
    const int column = AddColumnFromField(list, field, look.format, look.flags, field.comboItems.Split(u','));
    if (field.autoNewLine)
        list.SetColumnAutoNewLine(column, true);
    // The index comes from the list, so freezing has to wait until the column has been added.
    if (field.frozen && options.frozenColumns)
        list.SetFixedColumn(column);
    return column;
}

} // namespace

int AddColumnFromField(CListImpl& list, const Field& field, CellFormat format, CellFlags flags,
                       const CListArray<CString>& comboList)
{
    // A field without a caption is headed by its own name.
    return list.AddColumn({.text = field.caption.IsEmpty() ? field.fieldName : field.caption,
                           .group = field.groupCaption,
                           .tag = field.fieldName,
                           .width = field.width,
                           .format = format,
                           .flags = flags,
                           .comboList = format == CellFormat::DropDown ? comboList : CListArray<CString>(),
                           .fieldDecimals = field.decimals,
                           .captionAlignment = CaptionAlignment::Centre});
}

int ApplyStyleColumns(CListImpl& list, const CListCtrlEditConfig::CStyleDefine* style, StyleOptions options)
{
    list.ResetSelected();
    list.DeleteAllColumns();
    // Null stops here, after the old columns are gone, which is how a list is left without
    // columns.
    if (!style)
        return 0;

    list.ShowHeader(style->showHeader);
    int treeColumn = 0;
    for (const Field& field : style->columns) {
        // Skipped fields take no index, so a column's index can differ from its place in the
        // style: with a shown, b hidden and c shown, c becomes column 1. The test for an empty
        // name must also come before its first character is read.
        if (!field.shown || field.fieldName.IsEmpty())
            continue;
        if (field.fieldName[0] == kFreeFieldMark)
            AddFreeColumn(list, field);
        else if (const int column = AddDefinedColumn(list, field, options); field.treeColumn)
            treeColumn = column;
    }
    return treeColumn;
}

} // namespace tabrin::listctrl
