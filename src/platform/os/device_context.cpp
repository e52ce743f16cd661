/*
 * Draws shapes, text, pictures and stock parts with the QPainter in Data, which also holds the
 * font, the text colour and the clip box. Text passes from DrawText through DrawTextLine to
 * DrawGlyphs, which draws a glyph run or, failing that, leaves the line to Qt's layout. Frames and
 * straight lines are filled rectangles, slanted lines are polygons. The clip box repeats in
 * logical coordinates what the painter is told, so that drawing outside it can be skipped early;
 * whatever changes one must change the other.
 */
#include "platform/os/device_context.h"

#include "platform/os/qt/convert.h"
#include "platform/os/qt/painting.h"

#include <QApplication>
#include <QStyleOption>

#include <cmath>
#include <optional>

namespace os {
namespace {

constexpr std::u16string_view kEllipsis = u"…";

// Serves polygons only. NoPen leaves a shape without an outline but still filled.
QPen ToQt(const Pen& pen)
{
    if (pen.color == kNoColor)
        return Qt::NoPen;
    return {ToQtColor(pen.color), static_cast<qreal>(pen.width),
            pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap};
}

// A whole number of the display's pixels, so that lines are even at 150 %.
double Thickness(const DeviceContext::Data& dc, const Pen& pen)
{
    // At 150 % a pen of 1 gives floor(1.5) = 1 pixel, or 0.67 logical units, and a pen of 2 gives
    // 3 pixels, or 2 units. Even a width of 0 yields one pixel.
    return std::max(1.0, std::floor(pen.width * dc.scale)) / dc.scale;
}

void FillLine(DeviceContext::Data& dc, const QRectF& line, const Pen& pen)
{
    // The pattern covers about half of the pixels, so a thin line looks dotted.
    if (pen.style == PenStyle::Dot)
        dc.painter.fillRect(line, QBrush(ToQtColor(pen.color), Qt::Dense4Pattern));
    else
        dc.painter.fillRect(line, ToQtColor(pen.color));
}

// False when a character needs Qt's layout. Glyphs that cannot reach into the columns `from` to `to` are left out.
bool PlaceGlyphs(DeviceContext::Data& dc, std::u16string_view line, float from, float to)
{
    Font::Data& font = dc.font.GetData();
    dc.glyphs.clear();
    dc.positions.clear();
    float x = 0;
    for (const char16_t character : line) {
        // Characters past the right edge are not looked up, so they cannot force the slower layout
        // either.
        if (x > to)
            break;
        const Font::Data::Glyph& glyph = font.GlyphOf(character);
        if (glyph.index == 0)
            return false;
        // With `from` at 20 and advances of 8, the glyph at 8 ends at 16 and is dropped, while the
        // one at 16 reaches 24 and stays. Dropped ones still advance x, so the rest keep their
        // places.
        if (x + glyph.advance >= from) {
            dc.glyphs.push_back(glyph.index);
            dc.positions.emplace_back(x, 0);
        }
        x += glyph.advance;
    }
    return true;
}

// Qt loses those of a glyph run on a scaled display.
void DrawDecorations(DeviceContext::Data& dc, std::u16string_view line, QPoint origin)
{
    Font::Data& font = dc.font.GetData();
    const auto rule = [&](int belowBaseline) {
        const Pen pen{dc.textColor};
        FillLine(dc, QRectF(origin.x(), origin.y() + belowBaseline, font.WidthOf(line), Thickness(dc, pen)), pen);
    };
    // Offsets count downwards from the baseline. With a line height of 20 and an ascent of 16 the
    // underline lies 3 below it and the strike-out, at -16 / 3 - 1, 6 above.
    if (font.description.underline)
        rule(font.lineHeight - font.ascent - 1);
    if (font.description.strikeOut)
        rule(-font.ascent / 3 - 1);
}

void DrawGlyphs(DeviceContext::Data& dc, std::u16string_view line, QPoint origin, const Rect& rect)
{
    const Font::Data& font = dc.font.GetData();
    // The columns are passed relative to the origin, because glyph positions start at 0 there.
    if (!PlaceGlyphs(dc, line, static_cast<float>(rect.left - origin.x()),
                     static_cast<float>(rect.right - origin.x()))) {
        QString shown = os::ToQt(line);
        // Tabs, line ends and other control characters become blanks, so that the layout shows no
        // signs for them.
        std::ranges::replace_if(
            shown, [](QChar character) { return character < u' '; }, u' ');
        dc.painter.setFont(font.font);
        return dc.painter.drawText(origin, shown);
    }
    if (dc.glyphs.empty())
        return;
    dc.run.setRawFont(font.rawFont);
    // setRawData copies nothing: both vectors must stay unchanged until the run is drawn.
    dc.run.setRawData(dc.glyphs.data(), dc.positions.data(), static_cast<int>(dc.glyphs.size()));
    dc.painter.drawGlyphRun(origin, dc.run);
    DrawDecorations(dc, line, origin);
}

void DrawTextLine(DeviceContext::Data& dc, std::u16string_view line, int top, const Rect& rect, TextFormat format)
{
    Font::Data& font = dc.font.GetData();
    const auto room = static_cast<float>(rect.Width());
    float width = font.WidthOf(line);
    // Declared outside the branch because `line` becomes a view of it and is used until the end.
    std::u16string shortened;
    if (width > room && Has(format, TextFormat::EndEllipsis)) {
        // The ellipsis takes its share first: with room for 50 and an ellipsis of 10, the
        // characters kept must fit into 40.
        shortened.append(line, 0, font.CountFitting(line, room - font.WidthOf(kEllipsis))).append(kEllipsis);
        line = shortened;
        width = font.WidthOf(line);
    }
    // The width is rounded up: 41.2 in 50 leaves 8, and centred text starts 4 in. Text that is too
    // wide makes this negative, so right-aligned text then shows its end and centred text its
    // middle.
    const int spare = rect.Width() - static_cast<int>(std::ceil(width));
    const int left = rect.left + (Has(format, TextFormat::Right)    ? spare
                                  : Has(format, TextFormat::Center) ? spare / 2
                                                                    : 0);

    // Clipping costs more than drawing, and most texts fit.
    const bool overflows = spare < 0 || top < rect.top || top + font.lineHeight > rect.bottom;
    if (overflows) {
        dc.painter.save();
        dc.painter.setClipRect(os::ToQt(rect), Qt::IntersectClip);
    }
    DrawGlyphs(dc, line, {left, top + font.ascent}, rect);
    if (overflows)
        dc.painter.restore();
}

void DrawStockPart(DeviceContext::Data& dc, QStyle::PrimitiveElement part, const Rect& rect, int side,
                   QStyle::State state)
{
    QStyleOptionButton option;
    // A square of the given side around the middle of `rect`. It may be larger than `rect`, hence
    // the clip below.
    option.rect = os::ToQt(Rect::At(rect.Center() - Point{side / 2, side / 2}, {side, side}));
    option.state = state;
    option.palette = QApplication::palette();
    // The style takes its colours from the current group, so the state flag alone would not grey
    // the part.
    option.palette.setCurrentColorGroup(state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled);
    dc.painter.save();
    dc.painter.setClipRect(os::ToQt(rect), Qt::IntersectClip);
    QApplication::style()->drawPrimitive(part, &option, &dc.painter);
    dc.painter.restore();
}

} // namespace

DeviceContext::DeviceContext(std::unique_ptr<Data> data) : data_(std::move(data)) {}

// Paints into the image itself: the bitmap gets new Data with its picture rendered at scale 1, and
// this context shares that Data. A null image stays null, and the painter works on a spare pixel
// instead.
DeviceContext::DeviceContext(Image& bitmap)
{
    // Qt cannot paint on nothing; the clip box of a null image stays empty.
    const Size size = bitmap.GetSize();
    auto target = std::make_shared<Image::Data>();
    target->size = size;
    target->bitmap = bitmap.IsNull() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : Render(bitmap, size, 1);
    if (!bitmap.IsNull())
        bitmap.data_ = target;
    data_ = std::make_unique<Data>(target->bitmap, Rect::At({}, size));
    // Keeps the pixels alive while the painter uses them, even if the image goes first.
    data_->target = std::move(target);
}

// A painter must end before its paint device goes, whatever the order in which the members of Data
// are destroyed.
DeviceContext::~DeviceContext() { data_->painter.end(); }

Rect DeviceContext::GetClipBox() const { return data_->clipBox; }

void DeviceContext::FillRect(const Rect& rect, Color color)
{
    if (color != kNoColor && !rect.IsEmpty())
        data_->painter.fillRect(os::ToQt(rect), ToQtColor(color));
}

void DeviceContext::BlendRect(const Rect& rect, Color color, int opacity)
{
    if (color == kNoColor || rect.IsEmpty())
        return;
    QColor translucent = ToQtColor(color);
    // Opacity runs from 0 to 255, not in percent; 300 counts as 255.
    translucent.setAlpha(std::clamp(opacity, 0, 255));
    data_->painter.fillRect(os::ToQt(rect), translucent);
}

void DeviceContext::FillGradient(const Rect& rect, Color from, Color to, Orientation direction)
{
    if (rect.IsEmpty())
        return;
    // The corners of a QRectF are the true edges, while those of a QRect at the right and bottom
    // lie one unit further in.
    const QRectF area = os::ToQt(rect);
    QLinearGradient gradient(area.topLeft(),
                             direction == Orientation::Horizontal ? area.topRight() : area.bottomLeft());
    gradient.setColorAt(0, ToQtColor(from));
    gradient.setColorAt(1, ToQtColor(to));
    data_->painter.fillRect(area, gradient);
}

void DeviceContext::FrameRect(const Rect& rect, const Pen& pen)
{
    if (pen.color == kNoColor || rect.IsEmpty())
        return;
    const QRectF area = os::ToQt(rect);
    const double thickness = Thickness(*data_, pen);
    // All four strips lie inside the rectangle: with a height of 100 and a thickness of 1 the
    // bottom one starts at 99.
    FillLine(*data_, {area.left(), area.top(), area.width(), thickness}, pen);
    FillLine(*data_, {area.left(), area.bottom() - thickness, area.width(), thickness}, pen);
    FillLine(*data_, {area.left(), area.top(), thickness, area.height()}, pen);
    FillLine(*data_, {area.right() - thickness, area.top(), thickness, area.height()}, pen);
}

void DeviceContext::DrawLine(Point from, Point to, const Pen& pen)
{
    if (pen.color == kNoColor || from == to)
        return;
    const double thickness = Thickness(*data_, pen);
    // The start point is drawn and the end point is not, in either direction: 2 to 6 covers 2 to
    // 5, and 6 to 2 starts at 3 and covers 3 to 6.
    const auto first = [](int start, int end) -> double { return start < end ? start : end + 1; };
    const int halfWidth = pen.width / 2;
    // The thickness is spread around the given row or column: a pen of 3 at 10 starts at 9.
    const auto across = [halfWidth](int middle) -> double { return middle - halfWidth; };
    if (from.y == to.y)
        return FillLine(*data_, QRectF(first(from.x, to.x), across(from.y), std::abs(to.x - from.x), thickness), pen);
    if (from.x == to.x)
        return FillLine(*data_, QRectF(across(from.x), first(from.y, to.y), thickness, std::abs(to.y - from.y)), pen);
    // A slanted line is a polygon with two corners and no fill.
    const Point ends[] = {from, to};
    DrawPolygon(ends, pen, {});
}

void DeviceContext::DrawPolygon(std::span<const Point> corners, const Pen& pen, const Brush& brush)
{
    constexpr double kPixelCentre = 0.5;
    QPolygonF polygon;
    // With corners at pixel centres an antialiased edge of width 1 fills one pixel instead of half
    // of two.
    for (const Point corner : corners)
        polygon << QPointF(corner.x + kPixelCentre, corner.y + kPixelCentre);
    QPainter& painter = data_->painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ToQt(pen));
    painter.setBrush(brush.color == kNoColor ? QBrush() : QBrush(ToQtColor(brush.color)));
    painter.drawPolygon(polygon);
    painter.restore();
}

// The font and text colour are only stored here and reach the painter when text is drawn.
void DeviceContext::SetFont(const Font& font) { data_->font = font; }

const Font& DeviceContext::GetFont() const { return data_->font; }

void DeviceContext::SetTextColor(Color color) { data_->textColor = color; }

Color DeviceContext::GetTextColor() const { return data_->textColor; }

void DeviceContext::DrawText(const CString& text, const Rect& rect, TextFormat format)
{
    Data& dc = *data_;
    if (text.IsEmpty() || dc.textColor == kNoColor || !rect.Intersects(dc.clipBox))
        return;
    // Compares with the painter's real pen and not a remembered colour, so it stays right after a
    // restore.
    if (const QColor color = ToQtColor(dc.textColor); dc.painter.pen().color() != color)
        dc.painter.setPen(color);

    const int lineHeight = dc.font.GetLineHeight();
    const auto topFor = [&](std::size_t lineCount) {
        // Two lines of 20 in a height of 50 leave 10: VCenter starts 5 down and Bottom 10. A
        // single line that is too tall keeps its alignment, and both its ends may be cut.
        const int spare = rect.Height() - static_cast<int>(lineCount) * lineHeight;
        // Of several lines that do not fit, the first ones are shown.
        if (spare < 0 && lineCount > 1)
            return rect.top;
        return rect.top + (Has(format, TextFormat::Bottom) ? spare : Has(format, TextFormat::VCenter) ? spare / 2 : 0);
    };
    if (Has(format, TextFormat::SingleLine))
        return DrawTextLine(dc, text, topFor(1), rect, format);
    const std::vector<std::u16string_view> lines = dc.font.BreakLines(text, format, rect.Width());
    int top = topFor(lines.size());
    // Stops at the first line that would start below the rectangle; one that is partly inside is
    // clipped by DrawTextLine.
    for (auto line = lines.begin(); line != lines.end() && top < rect.bottom; ++line, top += lineHeight)
        DrawTextLine(dc, *line, top, rect, format);
}

void DeviceContext::DrawImage(const Image& image, Point topLeft)
{
    DrawImage(image, Rect::At(topLeft, image.GetSize()));
}

void DeviceContext::DrawImage(const Image& image, const Rect& stretchedTo)
{
    // Render gets the final size and the display's scale, so the painter only has to place the
    // result.
    if (!image.IsNull() && stretchedTo.Intersects(data_->clipBox))
        data_->painter.drawImage(os::ToQt(stretchedTo.TopLeft()), Render(image, stretchedTo.GetSize(), data_->scale));
}

void DeviceContext::DrawCheckBox(const Rect& rect, bool checked, bool enabled)
{
    QStyle::State state = checked ? QStyle::State_On : QStyle::State_Off;
    // The box keeps the style's own size and is centred, however large `rect` is.
    DrawStockPart(*data_, QStyle::PE_IndicatorCheckBox, rect,
                  QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth),
                  state.setFlag(QStyle::State_Enabled, enabled));
}

void DeviceContext::DrawDropDownArrow(const Rect& rect)
{
    constexpr int kArrowSide = 12;
    DrawStockPart(*data_, QStyle::PE_IndicatorArrowDown, rect, kArrowSide, QStyle::State_Enabled);
}

void DeviceContext::IntersectClip(const Rect& rect)
{
    // The clip can only shrink; a SavedState brings the larger one back.
    data_->clipBox = data_->clipBox.Intersected(rect);
    data_->painter.setClipRect(os::ToQt(data_->clipBox), Qt::IntersectClip);
}

void DeviceContext::MoveOrigin(Point offset)
{
    // After a move by (10, 5) the old point (10, 5) is the new (0, 0), so a box from 0 to 100
    // across runs from -10 to 90. The painter's own clip stays in place on the display without
    // help.
    data_->clipBox = data_->clipBox.Moved(-offset.x, -offset.y);
    data_->painter.translate(os::ToQt(offset));
}

// The painter does not know the font, text colour and clip box kept beside it, so they are copied
// here. The context must outlive this object.
DeviceContext::SavedState::SavedState(DeviceContext& dc)
    : dc_(dc), font_(dc.GetFont()), textColor_(dc.GetTextColor()), clipBox_(dc.GetClipBox())
{
    dc.data_->painter.save();
}

DeviceContext::SavedState::~SavedState()
{
    Data& data = *dc_.data_;
    // Takes back the latest save, so nested states must end in the reverse order of their
    // creation.
    data.painter.restore();
    data.font = font_;
    data.textColor = textColor_;
    data.clipBox = clipBox_;
}

} // namespace os
