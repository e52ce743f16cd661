#include "platform/toolkit/graphics/theme.h"

namespace rcp::swt::graphics {
namespace {

using os::Rgb;

struct ThemeColor {
    std::u16string_view key;
    os::Color color;
};

constexpr os::Color kInk = Rgb(31, 41, 55);

constexpr ThemeColor kLightColors[] = {
    {u"background", os::kWhite},
    {u"border", Rgb(196, 203, 212)},
    {u"griddingborder", Rgb(222, 226, 232)},
    {u"header", Rgb(240, 243, 247)},
    {u"headerborder", Rgb(205, 211, 219)},
    {u"headerhighlight", Rgb(219, 231, 246)},
    {u"headershadow", Rgb(160, 169, 181)},
    {u"headertext", kInk},
    {u"grouptext", kInk},
    {u"itemtext", kInk},
    {u"itemfocus", Rgb(47, 111, 196)},
    // Lists mix it half and half with a cell's own colour, and dark text stays legible on either.
    {u"selecteditem", Rgb(166, 202, 245)},
    {u"selectedtext", Rgb(15, 23, 42)},
    {u"separator", Rgb(212, 217, 224)},
    {u"text", kInk},
    {u"text_sub", Rgb(84, 95, 111)},
};

class LightTheme final : public IUxGuiStyleReader {
public:
    os::Color GetColor(std::u16string_view key) const override
    {
        for (const ThemeColor& entry : kLightColors) {
            if (entry.key == key)
                return entry.color;
        }
        return os::kNoColor;
    }
};

} // namespace

const IUxGuiStyleReader& currentTheme()
{
    static const LightTheme theme;
    return theme;
}

} // namespace rcp::swt::graphics
