// The list's columns.
#include "platform/grid/cell_layout.h"
#include "platform/grid/list_impl.h"

#include <algorithm>

namespace tabrin::listctrl {

namespace {

constexpr char16_t kGroupSeparator = u'|';
constexpr CellFlags kAlignments = CellFlags::AlignLeft | CellFlags::AlignRight | CellFlags::AlignCentre;
constexpr int kMaxColumnWidth = 10'000;

// Sizing a column to its texts must be instant in a list of any length.
constexpr int kAutoSizeRows = 500;
constexpr int kMaxAutoWidth = 600;
constexpr int kCaptionMargins = 16;

} // namespace

// The caption takes its alignment from the cell flags by the same precedence as the cells: centre,
// then left, then right.
int CListImpl::AddColumn(const CString& text, int width, CellFormat format, CellFlags flags)
{
    CListColumn column{.text = text, .width = width, .format = format, .flags = flags};
    if (Has(flags, CellFlags::AlignCentre))
        column.captionAlignment = CaptionAlignment::Centre;
    else if (Has(ValidateFlags(flags), CellFlags::AlignRight))
        column.captionAlignment = CaptionAlignment::Right;
    return AddColumn(std::move(column));
}

int CListImpl::AddColumn(CListColumn column)
{
    // The width is limited before the column is stored, so the edges summed up in ColumnsChanged
    // never run backwards.
    column.width = std::clamp(column.width, 0, kMaxColumnWidth);
    columns_.push_back(std::move(column));
    ColumnsChanged();
    return GetColumnCount() - 1;
}

void CListImpl::DeleteAllColumns()
{
    columns_.clear();
    // Both hold positions in the columns just removed, so they are cleared before ColumnsChanged
    // lets the view be worked out again.
    fixedColumn_ = kNone;
    sortColumn_ = kNone;
    ColumnsChanged();
    CancelEdit();
}

// Rebuilds everything derived from the columns, and must run after any change to their number,
// widths, groups or wrapping. The edges have one entry more than there are columns: widths of 50,
// 0 and 80 give 0, 50, 50, 130, so column i lies between entries i and i + 1.
void CListImpl::ColumnsChanged()
{
    columnEdges_.assign(1, 0);
    wrappedColumns_.clear();
    groupLevels_ = 0;
    for (int index = 0; const CListColumn& column : columns_) {
        columnEdges_.push_back(columnEdges_.back() + column.width);
        // A column of width 0 is hidden, and neither adds group rows to the header nor counts
        // among the wrapped columns.
        if (column.width > 0) {
            groupLevels_ = std::max(groupLevels_, static_cast<int>(GetColumnGroupArray(column.group).size()));
            if (column.autoNewLine)
                wrappedColumns_.push_back(index);
        }
        ++index;
    }
    ViewChanged();
}

const CListColumn& CListImpl::GetColumn(int column) const
{
    // One shared empty column answers for every index out of range, so callers can read its
    // members without a check.
    static const CListColumn absent;
    return HasColumn(column) ? columns_[column] : absent;
}

int CListImpl::GetColumnIndex(const CString& text) const
{
    // All the texts are searched before any tag, so a column whose text matches wins over an
    // earlier one whose tag does. Among equal names the first column is found.
    for (const auto name : {&CListColumn::text, &CListColumn::tag}) {
        if (const auto column = std::ranges::find(columns_, text, name); column != columns_.end())
            return static_cast<int>(column - columns_.begin());
    }
    return kNone;
}

bool CListImpl::GetColumnComboList(int column, CListArray<CString>& list) const
{
    if (!HasColumn(column))
        return false;
    list = columns_[column].comboList;
    return true;
}

CListArray<CString> CListImpl::GetColumnGroupArray(const CString& group) { return group.Split(kGroupSeparator); }

bool CListImpl::SetColumnWidth(int column, int width)
{
    if (!HasColumn(column))
        return false;
    columns_[column].width = std::clamp(width, 0, kMaxColumnWidth);
    ColumnsChanged();
    return true;
}

// Ignores an unknown column and only asks for a repaint. That is enough for members that
// ColumnsChanged does not read; a change to width, group or wrapping needs ColumnsChanged as well.
template <class Value>
void CListImpl::SetColumnMember(int column, Value CListColumn::*member, const Value& value)
{
    if (HasColumn(column)) {
        columns_[column].*member = value;
        Invalidate();
    }
}

void CListImpl::SetColumnTag(int column, const CString& tag) { SetColumnMember(column, &CListColumn::tag, tag); }

void CListImpl::SetColumnData(int column, int data) { SetColumnMember(column, &CListColumn::data, data); }

void CListImpl::SetColumnImage(int column, int headerImage)
{
    SetColumnMember(column, &CListColumn::image, headerImage);
}

void CListImpl::SetColumnTextColour(int column, os::Color colour)
{
    SetColumnMember(column, &CListColumn::textColour, colour);
}

void CListImpl::SetColumnFormat(int column, CellFormat format, CellFlags flags)
{
    SetColumnMember(column, &CListColumn::format, format);
    SetColumnMember(column, &CListColumn::flags, flags);
}

void CListImpl::SetColumnFormat(int column, CellFormat format, CellFlags flags, const CListArray<CString>& comboList)
{
    SetColumnFormat(column, format, flags);
    SetColumnMember(column, &CListColumn::comboList, comboList);
}

void CListImpl::SetColumnAutoNewLine(int column, bool wrap)
{
    SetColumnMember(column, &CListColumn::autoNewLine, wrap);
    // The setter above only repaints, while the list of wrapped columns depends on this member and
    // has to be rebuilt.
    ColumnsChanged();
}

// Takes the widest of the caption and the texts of the rows near the top one shown, so the result
// depends on where the list is scrolled.
void CListImpl::AutoSizeColumn(int column)
{
    const CListColumn& record = GetColumn(column);
    int width = GetFont().GetTextWidth(record.text) + kCaptionMargins;
    // The room is kept whenever sorting by header is on, so the caption still fits once the arrow
    // appears in this column.
    if (record.image != kNone || showHeaderSort_)
        width += GetHeaderImageList().GetImageSize().width + kImageGap;

    // With row 2000 at the top of a list of 10,000, rows 1500 to 2499 are measured. Near either
    // end the range is cut to the rows there are.
    const int first = std::max(0, GetTopItem() - kAutoSizeRows);
    const int end = std::min(GetItemCount(), GetTopItem() + kAutoSizeRows);
    for (int row = first; row < end; ++row) {
        const CString text = GetItemShownText(row, column, GetItemFlags(row, column));
        width = std::max(width, GetItemFont(row, column).MeasureText(text).width + GetItemOtherWidth(row, column));
    }
    // The limit of 600 holds for automatic sizing only; SetColumnWidth itself accepts up to
    // 10,000.
    SetColumnWidth(column, std::min(width, kMaxAutoWidth));
}

void CListImpl::AutoSizeAllColumn()
{
    for (int column = 0; column < GetColumnCount(); ++column)
        AutoSizeColumn(column);
}

// Passing kNone unfreezes the columns; any other index without a column is ignored and the present
// setting stays.
void CListImpl::SetFixedColumn(int column)
{
    if (column == kNone || HasColumn(column)) {
        fixedColumn_ = column;
        ViewChanged();
    }
}

// Leaves a single alignment where several are set: centre wins over left, and left over right.
// AlignLeft with AlignRight becomes AlignLeft alone; flags with neither centre nor left come back
// unchanged.
CellFlags CListImpl::ValidateFlags(CellFlags flags)
{
    for (const CellFlags alignment : {CellFlags::AlignCentre, CellFlags::AlignLeft}) {
        if (Has(flags, alignment))
            return (flags & ~kAlignments) | alignment;
    }
    return flags;
}

// Starts beside the given column and skips hidden ones. With widths of 50, 0 and 80, a step of 1
// from column 0 gives 2, and a further step gives kNone. The step must not be 0, or a hidden
// column would be tested for ever.
int CListImpl::NextShownColumn(int column, int step) const
{
    for (column += step; HasColumn(column); column += step) {
        if (columns_[column].width > 0)
            return column;
    }
    return kNone;
}

// A click on a header's check box is for ticking.
bool CListImpl::IsSortable(int column) const
{
    return showHeaderSort_ && HasColumn(column) && !columns_[column].noSortArrow && columns_[column].image == kNone;
}

void CListImpl::SortByHeader(int column)
{
    // The selection is by position, and the rows are about to move.
    ResetSelected();
    // A second click on the same header turns the rows round instead of comparing them again,
    // which relies on their still standing in the order of the last sort. Another column always
    // starts ascending.
    if (column == sortColumn_) {
        sortAscending_ = !sortAscending_;
        ReverseItems();
    } else {
        sortColumn_ = column;
        sortAscending_ = true;
        SortItems(column, true);
    }
}

} // namespace tabrin::listctrl
