// The Qt side of fonts, images and device contexts.
#pragma once

#include "platform/os/device_context.h"
#include "platform/os/image.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <array>

class QSvgRenderer;

namespace os {

// Chinese and Latin text needs no shaping, so each character's glyph is looked up once and text is drawn from those.
struct Font::Data {
    struct Glyph {
        quint32 index = 0; // 0: the character needs Qt's layout
        float advance = -1;
    };

    explicit Data(const FontDescription& wanted);

    const Glyph& GlyphOf(char16_t character)
    {
        auto& page = pages[character >> 8];
        if (!page)
            page = std::make_unique<Page>();
        Glyph& glyph = (*page)[character & 0xFF];
        if (glyph.advance < 0)
            glyph = LookUp(character);
        return glyph;
    }
    float WidthOf(std::u16string_view text);
    // How many characters from the start fit the width.
    std::size_t CountFitting(std::u16string_view text, float width);

    FontDescription description;
    QFont font;
    QRawFont rawFont;
    int ascent;
    int lineHeight;

private:
    using Page = std::array<Glyph, 256>;
    Glyph LookUp(char16_t character) const;

    std::array<std::unique_ptr<Page>, 256> pages;
};

struct Image::Data {
    Size size;
    std::shared_ptr<QSvgRenderer> drawing;
    QImage bitmap;
    mutable QImage lastRendered;
};

struct DeviceContext::Data {
    Data(QPaintDevice& device, const Rect& clip) : painter(&device), scale(device.devicePixelRatio()), clipBox(clip) {}

    QPainter painter;
    double scale;
    Rect clipBox;
    Font font;
    Color textColor = GetSysColor(SystemColor::WindowText);
    std::shared_ptr<Image::Data> target;

    // Kept between texts, so that drawing one allocates nothing.
    QGlyphRun run;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
};

} // namespace os
