// Our values as Qt's, and back.
#pragma once

#include "platform/foundation/string.h"
#include "platform/os/geometry.h"

#include <QColor>
#include <QRect>
#include <QString>

class QFont;
class QIcon;
class QImage;

namespace os {

class Font;
class Image;

inline QString ToQt(std::u16string_view text) { return QStringView(text.data(), text.size()).toString(); }
inline CString FromQt(const QString& text) { return std::u16string_view(QStringView(text).utf16(), text.size()); }
inline QPoint ToQt(Point point) { return {point.x, point.y}; }
inline Point FromQt(QPoint point) { return {point.x(), point.y()}; }
inline QSize ToQt(Size size) { return {size.width, size.height}; }
inline Size FromQt(QSize size) { return {size.width(), size.height()}; }
inline QRect ToQt(const Rect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }
inline Rect FromQt(const QRect& rect) { return Rect::At(FromQt(rect.topLeft()), FromQt(rect.size())); }
inline QColor ToQtColor(Color color) { return {RedOf(color), GreenOf(color), BlueOf(color)}; }
inline Color FromQt(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

// Qt takes a tip that looks like markup for markup.
inline QString PlainToolTip(const CString& text)
{
    return text.Contains(u'<') ? "<p style='white-space:pre-wrap'>" + ToQt(text).toHtmlEscaped() : ToQt(text);
}

const QFont& ToQt(const Font& font);
QIcon ToIcon(const Image& image);
// The picture at a logical size, with `scale` pixels for each logical one.
QImage Render(const Image& image, Size size, double scale);

} // namespace os
