/*
 * Paints the list from back to front: background, header, rows, selection frame, border. The paint
 * method first brings the scroll bars up to date, because the client area and the offsets used
 * afterwards depend on them, and then puts the theme's colours into the list, where the later
 * steps read them. Rows are measured from the top item down to the bottom of the body, and their
 * edges are shared by the grid lines, the cells and the record of row looks. The frozen columns
 * are drawn first, then the scrolled ones under a narrower clip, with a new RowPainter for each of
 * the two blocks.
 */
#include "platform/grid/list_painter.h"

#include "platform/grid/cell_layout.h"
#include "platform/grid/row_looks.h"
#include "platform/os/device_context.h"

#include <algorithm>
#include <utility>

namespace tabrin::listctrl {

namespace {

// Of 255; the rows keep the other 180.
constexpr int kSelectionFrameOpacity = 75;
// A centred picture stands this much above the middle.
constexpr int kPictureLift = 16;

// Averages each channel in whole numbers, rounding down: 255 and 100 give 177.
os::Color Mean(os::Color a, os::Color b)
{
    return os::Rgb((os::RedOf(a) + os::RedOf(b)) / 2, (os::GreenOf(a) + os::GreenOf(b)) / 2,
                   (os::BlueOf(a) + os::BlueOf(b)) / 2);
}

} // namespace

// The clip box and the focus are read once here, so a painter must be made after the clip is set
// and not kept for a later paint. An open editor counts as focus of the list. If the list does not
// show a focused cell, the focus row is kNone and no cell matches it.
RowPainter::RowPainter(CListImpl& list, os::DeviceContext& dc)
    : list_(list), dc_(dc), clip_(dc.GetClipBox()), listFocused_(list.HasFocus() || list.IsEditing()),
      focusRow_(list.IsFocusSubItem() ? list.GetFocusRow() : kNone), focusColumn_(list.GetFocusColumn())
{}

void RowPainter::drawItemRow(int row, const os::Rect& rect, int first, int end)
{
    // Columns before `first` are walked as well, because a cell's left edge is the sum of the
    // widths before it; they only move `left` on and are not drawn.
    const bool selected = list_.IsSelected(row);
    int left = rect.left;
    for (int column = 0; column < end && left < clip_.right; ++column) {
        const int right = left + list_.GetColumnWidth(column);
        // The cell stops one grid line short on the right and at the bottom, so that its fill does
        // not cover the lines drawn before it.
        const os::Rect cell{left, rect.top, right - kGridLineWidth, rect.bottom - kGridLineWidth};
        if (column >= first && cell.Intersects(clip_))
            drawItemCell(row, column, cell, selected);
        left = right;
    }
}

void RowPainter::drawItemCell(int row, int column, const os::Rect& rect, bool selected)
{
    const ListColours& colours = list_.GetColours();
    CellPaint cell{.row = row,
                   .column = column,
                   .rect = rect,
                   .format = list_.GetItemFormat(row, column),
                   .flags = list_.GetItemFlags(row, column),
                   .back = colours.background,
                   .text = colours.itemText,
                   .listFocused = listFocused_,
                   .selected = selected,
                   .focusedCell = row == focusRow_ && column == focusColumn_};
    // Both colours go in as the list's defaults, and GetItemColours may replace them. A text
    // colour still equal to the default counts as unset and is taken from the column, then from
    // the selection.
    list_.GetItemColours(row, column, cell.back, cell.text);

    // A colour that says something about the cell shows through the selection.
    if (const os::Color ofColumn = list_.GetColumn(column).textColour; cell.text == colours.itemText)
        cell.text = ofColumn != os::kNoColor ? ofColumn : selected ? colours.selectedText : colours.itemText;
    if (selected)
        cell.back = Mean(colours.selectedItem, cell.back);
    // A cell in the plain background colour is not filled, which lets the background picture show
    // through it.
    if (cell.back != colours.background)
        dc_.FillRect(rect, cell.back);

    // When DrawCustomItem returns false, the cell is still drawn in the ordinary way.
    const bool custom = cell.format == CellFormat::Custom || Has(cell.flags, CellFlags::CustomDrawn);
    if (!custom || !list_.DrawCustomItem(dc_, cell))
        list_.DrawSubItem(dc_, cell);
}

ListPainter::ListPainter(CListImpl& list, os::DeviceContext& dc, const IUxGuiStyleReader& theme)
    : list_(list), dc_(dc), theme_(theme)
{}

ListColours ListPainter::ReadColours(const IUxGuiStyleReader& theme)
{
    return {.background = theme.GetColor(u"background"),
            .itemText = theme.GetColor(u"itemtext"),
            .selectedItem = theme.GetColor(u"selecteditem"),
            .selectedText = theme.GetColor(u"selectedtext"),
            .itemFocus = theme.GetColor(u"itemfocus"),
            .grid = theme.GetColor(u"griddingborder"),
            .headerShadow = theme.GetColor(u"headershadow")};
}

void ListPainter::paint()
{
    // This comes before the client rectangle is read, since showing or hiding a scroll bar changes
    // it.
    list_.ResetScrollBars();
    client_ = list_.GetClientRect();
    if (client_.IsEmpty())
        return;
    body_ = client_;
    body_.top = list_.CalcHeaderHeight();
    list_.GetColours() = ReadColours(theme_);

    drawBackground();
    drawHeader();
    drawItems();
    drawSelectionFrame();
    if (list_.HasBorder())
        dc_.FrameRect(client_, {Colour(u"border")});
}

void ListPainter::drawRightEdge(const os::Rect& rect, os::Color colour)
{
    dc_.DrawLine({rect.right - kGridLineWidth, rect.top}, {rect.right - kGridLineWidth, rect.bottom}, {colour});
}

void ListPainter::drawBottomEdge(const os::Rect& rect, os::Color colour)
{
    dc_.DrawLine({rect.left, rect.bottom - kGridLineWidth}, {rect.right, rect.bottom - kGridLineWidth}, {colour});
}

void ListPainter::drawBackground()
{
    dc_.FillRect(dc_.GetClipBox(), list_.GetColours().background);
    const BackgroundPicture& picture = list_.GetBackgroundPicture();
    const os::Size size = picture.image.GetSize();
    // The size test also protects the tiling loops, which would not end with a step of zero.
    if (size.width > 0 && size.height > 0 && !(picture.onlyWhenEmpty && list_.GetItemCount() > 0))
        drawPicture(picture);
}

void ListPainter::drawPicture(const BackgroundPicture& picture)
{
    const os::Size size = picture.image.GetSize();
    // Tiles start at the client's corner and run beneath the header, which is painted over them
    // afterwards.
    if (picture.tiled) {
        for (int y = 0; y < client_.bottom; y += size.height) {
            for (int x = 0; x < client_.right; x += size.width)
                dc_.DrawImage(picture.image, os::Point{x, y});
        }
        return;
    }
    // A picture that does not fit in one direction starts at the body's left or top edge there, so
    // its beginning stays in view.
    const int height = size.height + kPictureLift;
    dc_.DrawImage(picture.image, os::Point{size.width < body_.Width() ? body_.Width() / 2 - size.width / 2 : body_.left,
                                           height < body_.Height() ? body_.Height() / 2 - height / 2 : body_.top});
}

void ListPainter::drawItems()
{
    // There is one edge more than there are rows: row i of the view lies between edges i and i +
    // 1. With a body from 20 to 100 and rows of 30 the edges are 20, 50, 80 and 110, so the last
    // row may be cut off. An empty list leaves a single edge.
    std::vector<int> rowEdges{body_.top};
    for (int row = list_.GetTopItem(); list_.HasItem(row) && rowEdges.back() < body_.bottom; ++row)
        rowEdges.push_back(rowEdges.back() + list_.GetRowHeight(row));

    // The fixed column is the index of the last frozen one, so kNone gives a count of 0 and the
    // first drawColumns call returns at once.
    const int frozenColumns = list_.GetFixedColumn() + 1;
    const int frozenWidth = list_.GetFrozenWidth();
    drawColumns(rowEdges, 0, frozenColumns, 0);
    if (frozenWidth > 0)
        drawRightEdge({0, body_.top, frozenWidth, rowEdges.back()}, Colour(u"headerborder"));

    const os::DeviceContext::SavedState saved(dc_);
    // Without this clip, scrolled cells would paint over the frozen columns.
    if (frozenWidth > 0)
        dc_.IntersectClip({frozenWidth, body_.top, body_.right, body_.bottom});
    drawColumns(rowEdges, frozenColumns, list_.GetColumnCount(), list_.GetHorizontalOffset());
    forgetLooks(rowEdges);
}

void ListPainter::forgetLooks(const std::vector<int>& rowEdges)
{
    RowLooks* looks = list_.looks_.get();
    if (!looks)
        return;
    const os::Rect clip = dc_.GetClipBox();
    if (clip.left <= body_.left && clip.top <= body_.top && clip.right >= body_.right && clip.bottom >= body_.bottom) {
        // A pending whole repaint is used up by this paint and leaves the known looks in place;
        // without one, a paint of the whole body forgets them all.
        if (!std::exchange(looks->isWholeRepaintPending, false))
            looks->Forget();
        return;
    }
    // A partial paint drops only the rows whose band meets the clip.
    int row = list_.GetTopItem();
    for (size_t edge = 1; edge < rowEdges.size(); ++edge, ++row) {
        if (os::Rect{body_.left, rowEdges[edge - 1], body_.right, rowEdges[edge]}.Intersects(clip))
            looks->Drop(row);
    }
}

void ListPainter::drawColumns(const std::vector<int>& rowEdges, int first, int end, int offset)
{
    if (first == end)
        return;
    const os::Color grid = list_.GetColours().grid;
    int right = 0;
    for (int column = first; column < end; ++column) {
        // GetColumnLeft already allows for scrolling. After the loop `right` is the right edge of
        // the last column, where the row rectangles below end.
        right = list_.GetColumnLeft(column) + list_.GetColumnWidth(column);
        drawRightEdge({0, rowEdges.front(), right, rowEdges.back()}, grid);
    }

    RowPainter painter(list_, dc_);
    int row = list_.GetTopItem();
    for (size_t edge = 1; edge < rowEdges.size(); ++edge, ++row) {
        // The rectangle begins where column 0 would be after scrolling, as drawItemRow expects.
        // With an offset of 30 and a first column 100 wide, column 1 starts at 70, the same place
        // that GetColumnLeft gives for its grid line.
        const os::Rect rect{-offset, rowEdges[edge - 1], right, rowEdges[edge]};
        drawBottomEdge(rect, grid);
        painter.drawItemRow(row, rect, first, end);
    }
}

void ListPainter::drawSelectionFrame()
{
    const std::optional<os::Rect> frame = list_.GetSelectionFrame();
    if (!frame)
        return;
    const os::DeviceContext::SavedState saved(dc_);
    // Keeps the frame off the header when the drag reaches above the body.
    dc_.IntersectClip(body_);
    dc_.BlendRect(*frame, list_.GetColours().itemFocus, kSelectionFrameOpacity);
    dc_.FrameRect(*frame, {list_.GetColours().itemText});
}

} // namespace tabrin::listctrl
