// How the list draws and measures one cell.
#include "platform/foundation/data_convert.h"
#include "platform/grid/cell_layout.h"
#include "platform/grid/list_impl.h"
#include "platform/grid/list_painter.h"
#include "platform/grid/row_looks.h"
#include "platform/grid/wrapped_heights.h"
#include "platform/os/device_context.h"

#include <algorithm>

namespace tabrin::listctrl {

namespace {

using os::TextFormat;

constexpr TextFormat kOneLine = TextFormat::SingleLine | TextFormat::VCenter | TextFormat::EndEllipsis;

// Centring wins over right alignment. It is read from the flags as given, while right alignment is
// asked of what ValidateFlags makes of them. With neither, the text goes left.
TextFormat AlignmentOf(CellFlags flags)
{
    if (Has(flags, CellFlags::AlignCentre))
        return TextFormat::Center;
    return Has(CListImpl::ValidateFlags(flags), CellFlags::AlignRight) ? TextFormat::Right : TextFormat::Left;
}

// As many lines as fit; the last one takes the rest of the text and ends in an ellipsis.
void DrawWrappedText(os::DeviceContext& dc, const CString& text, const os::Rect& rect, TextFormat alignment)
{
    const int lineHeight = dc.GetFont().GetLineHeight();
    const auto lines = dc.GetFont().BreakLines(text.View(), TextFormat::WordBreak, rect.Width());
    // At least one line is drawn, even in a cell lower than a line. With a height of 50, a line
    // height of 16 and 5 lines, 50 / 16 gives 3 lines, and the block of 48 begins 1 below the top.
    // The text must not be empty, as clamp needs at least one line for its upper bound;
    // DrawSubItem sees to that.
    const int shown = std::clamp(rect.Height() / lineHeight, 1, static_cast<int>(lines.size()));
    os::Rect line =
        os::Rect::At({rect.left, rect.top + (rect.Height() - shown * lineHeight) / 2}, {rect.Width(), lineHeight});
    for (int index = 0; index < shown; ++index, line = line.Moved(0, lineHeight)) {
        // The ellipsis is added by hand because the last line shown may fit its width, and then
        // EndEllipsis would not mark that more follows.
        const bool cut = index == shown - 1 && shown < std::ssize(lines);
        dc.DrawText(cut ? CString(lines[index]) + u"…" : CString(lines[index]), line, kOneLine | alignment);
    }
}

void DrawCheck(os::DeviceContext& dc, const CellPaint& cell, const CString& text)
{
    constexpr int kPartMarkRadius = 3;
    dc.DrawCheckBox(cell.rect, text == kChecked, !Has(cell.flags, CellFlags::ReadOnly));
    // A tri-state text that is neither empty, checked nor unchecked counts as partly checked. The
    // box has been drawn unchecked by then, and a square of 6 by 6 goes on its centre: a rectangle
    // without size, widened by 3 on each side.
    if (cell.format == CellFormat::TriStateCheckBox && !text.IsEmpty() && text != kChecked && text != kUnchecked)
        dc.FillRect(os::Rect::At(cell.rect.Center(), {}).Inflated(kPartMarkRadius, kPartMarkRadius), cell.text);
}

// Answers where the text begins.
int DrawImages(os::DeviceContext& dc, const os::ImageList& images, const CListArray<int>& indexes, const os::Rect& room)
{
    const os::Size size = images.GetImageSize();
    int x = room.left;
    for (const int index : indexes) {
        // DrawSubItem has taken the padding off the room, so adding it here lets an image reach
        // the edge of the cell. The first image that does not fit ends the row of images.
        if (x + size.width > room.right + kCellPadding)
            break;
        dc.DrawImage(images.GetImage(index), os::Point{x, room.top + (room.Height() - size.height) / 2});
        x += size.width + kImageGap;
    }
    // This includes the gap after the last image drawn, which keeps the text clear of it.
    return x;
}

} // namespace

CListArray<int> CListImpl::GetAllItemImages(int row, int column) const
{
    if (images_.GetCount() == 0)
        return {};
    CListArray<int> indexes = GetItemImageList(row, column);
    // The cell's single image goes in front of those from its list.
    if (const int image = GetItemImage(row, column); image != kNone)
        indexes.insert(indexes.begin(), image);
    return indexes;
}

CString CListImpl::GetItemShownText(int row, int column, CellFlags flags) const
{
    using namespace trelvo::commkit;
    CString text = GetItemText(row, column);
    // -1 stands for no rounding, so a cell that is not numeric keeps its text. So does a numeric
    // cell whose text is not a number.
    if (const int decimals = Has(flags, CellFlags::Numeric) ? GetItemFloatDot(row, column) : -1; decimals >= 0) {
        if (const std::optional<double> number = CStringToolkit::ParseNumber(text))
            return DataConvert::Float2TextEx(*number, decimals, true);
    }
    return text;
}

std::size_t CListImpl::LookOfRow(int row) const
{
    using Mix = std::size_t;
    // Gathers what the drawing of the row depends on into one value. Two states that differ only
    // in something not mixed in give the same look, so a new influence on the drawing must be
    // added here too.
    std::size_t look = 0;
    RowLooks::Mix(look, static_cast<Mix>(GetRowHeight(row)));
    RowLooks::Mix(look, IsSelected(row));
    // The focused cell is drawn differently, so its column counts, but in the focus row alone.
    // Editing counts as having the focus.
    if (focusSubItem_ && row == GetFocusRow()) {
        RowLooks::Mix(look, static_cast<Mix>(GetFocusColumn()));
        RowLooks::Mix(look, HasFocus() || IsEditing());
    }
    const int right = GetClientRect().right;
    for (int column = 0; column < GetColumnCount(); ++column) {
        // What is scrolled out of view is not drawn.
        const int left = GetColumnLeft(column);
        const int end = left + GetColumnWidth(column);
        // Left out are columns without width, those beyond the right edge, and scrolling ones that
        // lie wholly beneath the frozen columns.
        if (end <= left || left >= right || (column > fixedColumn_ && end <= GetFrozenWidth()))
            continue;
        const CellFlags flags = GetItemFlags(row, column);
        // The list's own colours are the starting values and stay where GetItemColours changes
        // nothing.
        os::Color back = colours_.background, text = colours_.itemText;
        GetItemColours(row, column, back, text);
        const os::FontDescription font = GetItemFont(row, column).GetDescription();
        // The text is mixed in as shown, after rounding. The font styles are packed with weights
        // 1, 2 and 4, so that combinations stay apart: italic and struck out give 5.
        for (const Mix part :
             {static_cast<Mix>(GetItemFormat(row, column)), static_cast<Mix>(flags), static_cast<Mix>(back),
              static_cast<Mix>(text), static_cast<Mix>(GetColumn(column).textColour),
              std::hash<std::u16string_view>()(GetItemShownText(row, column, flags).View()),
              std::hash<std::u16string_view>()(font.face.View()), static_cast<Mix>(font.height),
              static_cast<Mix>(font.weight), static_cast<Mix>(font.italic + 2 * font.underline + 4 * font.strikeOut)})
            RowLooks::Mix(look, part);
        for (const int image : GetAllItemImages(row, column))
            RowLooks::Mix(look, static_cast<Mix>(image));
    }
    return look;
}

int CListImpl::GetItemOtherWidth(int row, int column) const
{
    // The parts of the column's width that text cannot use. Each image counts with its gap, as
    // DrawImages advances by both.
    const int imageCount = static_cast<int>(GetAllItemImages(row, column).size());
    return GetItemIndent(row, column) + imageCount * (images_.GetImageSize().width + kImageGap) + 2 * kCellPadding +
           kGridLineWidth;
}

int CListImpl::GetWrappedHeight(int row, int column) const
{
    const int width = GetColumnWidth(column) - GetItemOtherWidth(row, column);
    // A column with no room left for text answers 0, so Measure gets a positive width.
    return width > 0 ? heights_->Measure(GetItemText(row, column), GetItemFont(row, column), width) : 0;
}

bool CListImpl::IsItemTextCut(int row, int column) const
{
    // DrawSubItem draws no text for a check box, so none can be cut.
    if (IsCheckBox(GetItemFormat(row, column)))
        return false;
    if (GetColumn(column).autoNewLine)
        return GetWrappedHeight(row, column) > GetRowHeight(row) - kGridLineWidth;
    const CString text = GetItemShownText(row, column, GetItemFlags(row, column));
    // One-line text is measured as it is shown, after rounding. Text exactly as wide as the room
    // is not cut.
    return GetItemFont(row, column).GetTextWidth(text) > GetColumnWidth(column) - GetItemOtherWidth(row, column);
}

void CListImpl::DrawItem(os::DeviceContext& dc, int row, const os::Rect& rect)
{
    if (HasItem(row))
        RowPainter(*this, dc).drawItemRow(row, rect, 0, GetColumnCount());
}

void CListImpl::DrawSubItem(os::DeviceContext& dc, const CellPaint& cell)
{
    const CString text = GetItemShownText(cell.row, cell.column, cell.flags);
    // The images come first because they fix where the text begins. If they use up the room, the
    // text is left out.
    os::Rect room = cell.rect.Inflated(-kCellPadding, 0);
    room.left = DrawImages(dc, images_, GetAllItemImages(cell.row, cell.column), room);

    if (IsCheckBox(cell.format)) {
        DrawCheck(dc, cell, text);
    } else if (!text.IsEmpty() && !room.IsEmpty()) {
        const os::Font font = GetItemFont(cell.row, cell.column);
        const bool link = cell.format == CellFormat::Link;
        dc.SetFont(link ? font.WithUnderline() : font);
        // A link takes the system's link colour in place of the cell's own.
        dc.SetTextColor(link ? os::GetSysColor(os::SystemColor::Link) : cell.text);
        if (GetColumn(cell.column).autoNewLine)
            DrawWrappedText(dc, text, room, AlignmentOf(cell.flags));
        else
            dc.DrawText(text, room, kOneLine | AlignmentOf(cell.flags));
    }

    if (!cell.focusedCell)
        return;
    if (OffersDropDown(cell.format, cell.flags)) {
        // The arrow is cut to the cell, so in a narrow column it does not spill into the
        // neighbour. Its ground is filled first to cover any text already drawn there.
        const os::Rect arrow = DropDownArrowOf(cell.rect).Intersected(cell.rect);
        dc.FillRect(arrow, cell.back);
        dc.DrawDropDownArrow(arrow);
    }
    // The frame comes last so that the text and the arrow do not cover it.
    dc.FrameRect(cell.rect, cell.listFocused ? os::Pen{colours_.itemFocus, 2} : os::Pen{colours_.headerShadow});
}

bool CListImpl::DrawCustomItem(os::DeviceContext&, const CellPaint&) { return false; }

void CListImpl::DrawSortArrow(os::DeviceContext& dc, const os::Rect& rect, bool ascending)
{
    constexpr int kHalfWidth = 4;
    constexpr int kHalfHeight = 2;
    if (rect.IsEmpty())
        return;
    const os::Point centre = rect.Center();
    // Vertical positions grow downwards, so a negative value puts the tip on top. Ascending around
    // (50, 10) gives the base (46, 12) to (54, 12) and the tip (50, 8).
    const int toTip = ascending ? -kHalfHeight : kHalfHeight;
    const os::Point corners[] = {centre + os::Point{-kHalfWidth, -toTip}, centre + os::Point{kHalfWidth, -toTip},
                                 centre + os::Point{0, toTip}};
    const os::Color colour = os::GetSysColor(os::SystemColor::GrayText);
    dc.DrawPolygon(corners, {colour}, {colour});
}

} // namespace tabrin::listctrl
