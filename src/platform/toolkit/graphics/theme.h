// The colours that our own painters use, by key.
#pragma once

#include "platform/os/geometry.h"

#include <string_view>

class IUxGuiStyleReader {
public:
    virtual ~IUxGuiStyleReader() = default;

    // Lists ask for "background", "border", "griddingborder", "header", "headerborder", "headerhighlight",
    // "headershadow", "headertext", "grouptext", "itemtext", "itemfocus", "selecteditem" and "selectedtext"; banners
    // for "background", "separator", "text" and "text_sub". os::kNoColor for any other key.
    virtual os::Color GetColor(std::u16string_view key) const = 0;
};

namespace rcp::swt::graphics {

const IUxGuiStyleReader& currentTheme();

} // namespace rcp::swt::graphics
