#include "platform/grid/wrapped_heights.h"

namespace tabrin::listctrl {

namespace {

// Many pages of rows.
constexpr size_t kCapacity = 4096;

} // namespace

int WrappedHeights::Measure(CString text, const os::Font& font, int width)
{
    // No character is wider than its line is tall.
    const int lineHeight = font.GetLineHeight();
    if (text.GetLength() <= width / lineHeight && !text.Contains(u'\n'))
        return lineHeight;

    if (heights_.size() >= kCapacity)
        heights_.clear();
    const auto [entry, isNew] = heights_.try_emplace({std::move(text), font, width});
    if (isNew)
        entry->second = font.MeasureText(entry->first.text, os::TextFormat::WordBreak, width).height;
    return entry->second;
}

} // namespace tabrin::listctrl
