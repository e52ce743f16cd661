// Fonts, and measuring text without a window.
#pragma once

#include "platform/foundation/string.h"
#include "platform/os/geometry.h"

#include <string_view>
#include <vector>

namespace os {

// How text is placed in a rectangle. Without SingleLine it breaks at line feeds. '&' is an ordinary character.
enum class TextFormat : unsigned {
    Left = 0,
    Center = 0x1,
    Right = 0x2,
    VCenter = 0x4,
    Bottom = 0x8,
    WordBreak = 0x10,     // wraps between words and Chinese characters, and inside a word that is too long
    SingleLine = 0x20,    // line breaks show as blanks
    EndEllipsis = 0x8000, // a line that is too long ends in "…"
};
constexpr TextFormat operator|(TextFormat a, TextFormat b)
{
    return static_cast<TextFormat>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(TextFormat format, TextFormat flag)
{
    return (static_cast<unsigned>(format) & static_cast<unsigned>(flag)) != 0;
}

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

struct FontDescription {
    CString face;   // empty, or not installed: the application's Chinese face
    int height = 0; // of the characters, in pixels; the sign is ignored; 0: the application's
    int weight = kNormalWeight;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// A pointer-sized value; equal descriptions share one cached font. For the user-interface thread only.
class Font {
public:
    // The application's font.
    Font() = default;
    explicit Font(const FontDescription& description);

    // With the face and the height filled in.
    const FontDescription& GetDescription() const;
    [[nodiscard]] Font WithHeight(int height) const;
    [[nodiscard]] Font WithWeight(int weight) const;
    [[nodiscard]] Font WithUnderline(bool underline = true) const;
    [[nodiscard]] Font WithStrikeOut(bool strikeOut = true) const;

    int GetLineHeight() const;
    int GetAverageCharWidth() const;
    // The width of the text on one line.
    int GetTextWidth(const CString& text) const;
    // The room that DeviceContext::DrawText needs with this format; `width` matters for WordBreak only.
    Size MeasureText(const CString& text, TextFormat format = TextFormat::Left, int width = 0) const;
    // The lines that DrawText would draw, as views into `text`; one empty line for an empty text.
    std::vector<std::u16string_view> BreakLines(std::u16string_view text, TextFormat format, int width) const;

    friend bool operator==(const Font& a, const Font& b) { return &a.GetData() == &b.GetData(); }

    struct Data;
    Data& GetData() const;

private:
    Data* data_ = nullptr;
};

} // namespace os
