// The header's part of ListPainter: cells, group bands, captions and the sort arrow.
#include "platform/grid/cell_layout.h"
#include "platform/grid/list_painter.h"
#include "platform/os/device_context.h"

#include <algorithm>

namespace tabrin::listctrl {

namespace {

using os::TextFormat;

constexpr int kCaptionLeftMargin = 7;
constexpr int kCaptionRightMargin = 5;
constexpr int kCaptionImageGap = 4;
constexpr int kSortArrowRoom = 15;

// A column before the first or after the last is read as an empty one by GetColumn, so callers can
// ask about neighbours without checking the range.
bool HasGroupLevel(const CListImpl& list, int column, int level, const CString& title)
{
    const CListArray<CString> levels = CListImpl::GetColumnGroupArray(list.GetColumn(column).group);
    return level < std::ssize(levels) && levels[level] == title;
}

// Text wider than the room starts at the room's left edge whatever the alignment, so its beginning
// stays visible. In a room from 7 to 57, centring a width of 80 would give 32 - 40 = -8, and 7 is
// used.
int AlignedLeft(CaptionAlignment alignment, const os::Rect& room, int width)
{
    switch (alignment) {
    case CaptionAlignment::Centre: return std::max(room.left, room.Center().x - width / 2);
    case CaptionAlignment::Right: return std::max(room.left, room.right - width);
    default: return room.left;
    }
}

} // namespace

// Draws all columns at the scrolled position and then the frozen ones again at offset 0, on top of
// whatever was scrolled beneath them. The border lines come last so that no cell's background
// covers them.
void ListPainter::drawHeader()
{
    const os::Rect band{client_.left, client_.top, client_.right, body_.top};
    if (!band.Intersects(dc_.GetClipBox()))
        return;
    dc_.SetFont(list_.GetFont());
    dc_.FillRect(band, Colour(u"header"));
    drawHeaderColumns(list_.GetColumnCount(), list_.GetHorizontalOffset());

    // A band that crosses the edge of the frozen columns stays whole.
    int frozenEnd = list_.GetFixedColumn() + 1;
    const CString& group = list_.GetColumn(list_.GetFixedColumn()).group;
    // The loop ends at the last column at the latest: past it GetColumn gives an empty group,
    // which cannot equal a group that is not empty.
    while (!group.IsEmpty() && list_.GetColumn(frozenEnd).group == group)
        ++frozenEnd;
    drawHeaderColumns(frozenEnd, 0);

    const os::Color line = Colour(u"headerborder");
    drawBottomEdge(band, line);
    dc_.DrawLine(band.TopLeft(), {band.right, band.top}, {line});
    dc_.DrawLine(band.TopLeft(), {band.left, band.bottom}, {line});
}

void ListPainter::drawHeaderColumns(int end, int offset)
{
    // With an offset of 30 and widths of 50 and 80, the columns stand at -30 to 20 and 20 to 100.
    // Columns wholly to the left are still visited, because a group band that begins there may
    // reach into view.
    int left = -offset;
    for (int column = 0; column < end && left < client_.right; ++column) {
        const int right = left + list_.GetColumnWidth(column);
        drawHeaderColumn(column, {left, client_.top, right, body_.top});
        left = right;
    }
}

void ListPainter::drawHeaderColumn(int column, const os::Rect& rect)
{
    os::Rect own = rect;
    for (int level = 0; const CString& title : CListImpl::GetColumnGroupArray(list_.GetColumn(column).group)) {
        // Only the first column of a run draws the band; the others find the same title at the
        // same level in the column before them and just leave room for it.
        if (!HasGroupLevel(list_, column - 1, level, title))
            drawGroupBand(column, level, title, {own.left, own.top, own.right, own.top + list_.GetItemHeight()});
        // Each level takes one row height off the top. In a header 60 high with rows of 20, the
        // group "A|B" leaves the lowest 20 for the caption.
        own.top += list_.GetItemHeight();
        ++level;
    }
    // Tested only after the bands, since a hidden or scrolled-out column may be the one that has
    // to draw a band for its neighbours.
    if (own.IsEmpty() || own.right <= client_.left)
        return;
    drawHeaderCell(column, own, column == list_.GetHighlightedColumn());
    drawHeaderCaption(column, own);
}

// Each level is merged by itself, whatever the levels above it say.
void ListPainter::drawGroupBand(int column, int level, const CString& title, os::Rect rect)
{
    int last = column;
    // The band grows by the width of each following column that has the title at this level, and
    // stops at the first that lacks it.
    while (HasGroupLevel(list_, last + 1, level, title))
        rect.right += list_.GetColumnWidth(++last);
    if (rect.IsEmpty())
        return;
    // The last column is passed, not the first, because the band's right edge is that column's
    // edge and needs the double line if it is the fixed one.
    drawHeaderCell(last, rect, false);
    drawBottomEdge(rect, Colour(u"headerborder"));
    dc_.SetTextColor(Colour(u"headertext"));
    dc_.DrawText(title, rect, TextFormat::SingleLine | TextFormat::VCenter | TextFormat::Center);
}

void ListPainter::drawHeaderCell(int column, const os::Rect& rect, bool highlighted)
{
    dc_.FillRect(rect, Colour(highlighted ? u"headerhighlight" : u"header"));
    // The line at the right runs down to the body even when the rectangle is a group band, so it
    // also parts the cells below the band.
    const os::Rect separated{rect.left, rect.top, rect.right, body_.top};
    drawRightEdge(separated, Colour(u"headerborder"));
    // The last frozen column gets a second line just inside the first, to mark where scrolling
    // begins.
    if (column == list_.GetFixedColumn())
        drawRightEdge(separated.Moved(-kGridLineWidth, 0), Colour(u"headerborder"));
}

void ListPainter::drawHeaderCaption(int column, const os::Rect& rect)
{
    const CListColumn& record = list_.GetColumn(column);
    const os::ImageList& images = CListImpl::GetHeaderImageList();
    const os::Size imageSize = images.GetImageSize();
    const int imageTop = rect.Center().y - imageSize.height / 2;
    // The first column also has the header's left line to keep clear of.
    os::Rect room{rect.left + kCaptionLeftMargin + (column == 0 ? kGridLineWidth : 0), rect.top + kGridLineWidth,
                  rect.right - kCaptionRightMargin, rect.bottom - kGridLineWidth};

    // A column no wider than the arrow's room shows no arrow and keeps its space for the caption.
    if (list_.IsHeaderSortShown() && column == list_.GetSortColumn() && !record.noSortArrow &&
        rect.Width() > kSortArrowRoom) {
        room.right -= kSortArrowRoom;
        // In a cell whose right edge is at 100, the caption's room now ends at 80 and the arrow
        // starts at 84, so the two do not overlap. The rectangle is cut to the cell for an image
        // too large for it.
        const os::Rect arrow = os::Rect::At({rect.right - kSortArrowRoom - kGridLineWidth, imageTop}, imageSize);
        CListImpl::DrawSortArrow(dc_, arrow.Intersected(rect), list_.IsSortAscending());
    }

    const os::Font& font = dc_.GetFont();
    const int textWidth = font.MeasureText(record.text).width;
    const int imageRoom = record.image == kNone ? 0 : imageSize.width + kCaptionImageGap;
    // Image and text are aligned together as one block, so a centred caption stays centred with
    // its image.
    room.left = AlignedLeft(record.captionAlignment, room, imageRoom + textWidth);
    if (imageRoom > 0) {
        const os::DeviceContext::SavedState saved(dc_);
        // The clip keeps a wide image off the separator lines, of which the fixed column has two.
        // The saved state is restored at the end of this block, before the text is drawn.
        dc_.IntersectClip({rect.left, rect.top, rect.right - 2 * kGridLineWidth, rect.bottom});
        dc_.DrawImage(images.GetImage(record.image), os::Point{room.left, imageTop});
        room.left += imageRoom;
    }
    // In a narrow column the margins, the arrow or the image may have used up the room, and then
    // there is no text to draw.
    if (room.IsEmpty())
        return;

    // Lines that would be cut in half help nobody, so a caption wraps only where the header has the room.
    const bool wraps = font.MeasureText(record.text, TextFormat::WordBreak, room.Width()).height <= room.Height();
    dc_.SetTextColor(Colour(u"grouptext"));
    dc_.DrawText(record.text, room,
                 TextFormat::VCenter |
                     (wraps ? TextFormat::WordBreak : TextFormat::SingleLine | TextFormat::EndEllipsis));
}

} // namespace tabrin::listctrl
