/*
 * Measures and paints a one-line label whose appearance comes from a look copied at construction.
 * Painting goes from back to front: background, text, then the shaded edge line, so the line stays
 * visible over the others.
 */
#include "controls/title/gradient_static.h"

#include "platform/os/device_context.h"

using os::TextFormat;

namespace tabrin {

CGradientStatic::CGradientStatic(rcp::swt::widgets::ParentRef parent, const GradientLook& look)
    : TextControl(parent, rcp::swt::SWT::NONE), look_(look)
{}

os::Size CGradientStatic::computeContentSize(int) const
{
    // The margin counts on both sides: a text 30 wide with a margin of 2 asks for 34.
    return {getFont().GetTextWidth(getText()) + 2 * look_.textMargin, getFont().GetLineHeight()};
}

bool CGradientStatic::this_WM_PAINT(os::DeviceContext& dc)
{
    using Shading = GradientLook::Shading;
    const os::Rect area = os::Rect::At({}, getSize());
    // Shades the full width between two rows; the painter uses it for the whole area and for lines
    // one pixel high.
    const auto shade = [&](int top, int bottom) {
        dc.FillGradient({0, top, area.right, bottom}, look_.gradientStart, look_.gradientEnd);
    };

    // Background shading needs drawsBackground as well; with that off, neither colour nor gradient
    // is laid under the text.
    if (look_.drawsBackground && look_.shading == Shading::Background)
        shade(0, area.bottom);
    else if (look_.drawsBackground)
        dc.FillRect(area, look_.background);

    const TextFormat alignment = look_.alignment == os::Alignment::Left     ? TextFormat::Left
                                 : look_.alignment == os::Alignment::Center ? TextFormat::Center
                                                                            : TextFormat::Right;
    dc.SetTextColor(look_.textColor);
    dc.DrawText(getText(), area.Inflated(-look_.textMargin, 0),
                alignment | TextFormat::VCenter | TextFormat::SingleLine);

    // The bottom bound is exclusive: in a label 20 high the bottom line fills row 19.
    if (look_.shading == Shading::TopLine)
        shade(0, 1);
    else if (look_.shading == Shading::BottomLine)
        shade(area.bottom - 1, area.bottom);
    return true;
}

} // namespace tabrin

void CreateRequiredMark(rcp::swt::widgets::ParentRef mark)
{
    using tabrin::GradientLook;
    const GradientLook look{
        .textColor = os::Rgb(255, 0, 0), .drawsBackground = false, .shading = GradientLook::Shading::None};
    rcp::swt::widgets::createChild<tabrin::CGradientStatic>(mark, look)->setText(u"*");
}
