// Reads RTF: paragraphs, fonts, sizes, colours, bold, italic, underline and simple tables.
#pragma once

#include "platform/os/rich_text/rich_text.h"

#include <optional>

namespace os {

// Chinese may be written as \uN or in code page 936. Pictures and unknown groups are left out. Nothing for what is
// not RTF, is cut short, or is too large or too deeply nested to be a real document.
std::optional<RichText> ReadRtf(std::string_view bytes);

} // namespace os
