/*
 * Paints a title band in theme colours and gives the room below it to one client window. The
 * band's height follows from the font, not from the title, so a new title needs just a repaint. A
 * new client or a new size runs UpdateLayout, which takes the same rectangle that OnPaint fills.
 */
#include "platform/toolkit/panes/color_pane_container.h"

#include "platform/os/device_context.h"
#include "platform/toolkit/graphics/theme.h"

#include <algorithm>

namespace tabrin {
namespace {

constexpr int kTitlePadding = 5;
constexpr int kTitleIndent = 8;

} // namespace

void CColorPaneContainer::SetTitle(const CString& title)
{
    title_ = title;
    Invalidate();
}

void CColorPaneContainer::SetClient(os::Window* client)
{
    client_ = client;
    UpdateLayout();
}

os::Rect CColorPaneContainer::GetTitleRect() const
{
    return {0, 0, GetClientRect().right, GetFont().GetLineHeight() + 2 * kTitlePadding};
}

void CColorPaneContainer::UpdateLayout()
{
    os::Rect body = GetClientRect();
    // In a window lower than the band, the client gets an empty rectangle, not an inverted one.
    body.top = std::min(GetTitleRect().bottom, body.bottom);
    if (client_)
        client_->SetBounds(body);
}

bool CColorPaneContainer::OnPaint(os::DeviceContext& dc)
{
    using os::TextFormat;
    const IUxGuiStyleReader& theme = rcp::swt::graphics::currentTheme();
    const os::Rect band = GetTitleRect();
    dc.FillRect(band, theme.GetColor(u"headerhighlight"));
    dc.SetTextColor(theme.GetColor(u"text"));
    dc.DrawText(title_, band.Inflated(-kTitleIndent, 0),
                TextFormat::SingleLine | TextFormat::VCenter | TextFormat::EndEllipsis);
    return true;
}

} // namespace tabrin
