/*
 * Measures and paints a dialog's banner from its texts, icon and look, with two painters:
 * PaintThemed takes its colours from the theme, this_WM_PAINT from the look. followsTheme tells
 * the two cases apart by the look's three colours. Both painters share the helpers for background,
 * icon and title, and computeContentSize measures with the same fonts that they draw in. The sub
 * text is kept in a form that depends on the look, so a new look passes it through setSubText
 * again.
 */
#include "controls/title/image_title.h"

#include "platform/toolkit/widgets/control_draw.h"

#include <algorithm>

using namespace rcp::swt;
using os::TextFormat;

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = tabrin::dpi::ImageDpiTool::kIconSize;
constexpr int kFontHeight = 12;
// Weights are not lengths: they stay the same at every display scale.
constexpr int kOwnBoldWeight = 800;
// Above a sub text of several lines.
constexpr int kOwnTitleRowHeight = 25;
constexpr int kThemedTitleTop = 3;
constexpr int kFootRoom = 4;
// A longer text ends in an ellipsis rather than widen the dialog further.
constexpr int kWidestRequest = 860;

constexpr TextFormat kOneLine = TextFormat::EndEllipsis | TextFormat::SingleLine | TextFormat::VCenter;

os::Font BannerFont(int weight = os::kNormalWeight) { return os::Font().WithHeight(kFontHeight).WithWeight(weight); }

// The floor of 25 - 3 = 22 lets a title of one line end at row 25, as in the other painter. A
// wrapped title 32 high ends at 3 + 32 = 35 instead and pushes the sub text down.
int TitleHeight(const CString& title)
{
    return std::max(BannerFont().MeasureText(title).height, kOwnTitleRowHeight - kThemedTitleTop);
}

} // namespace

void DrawEtchedFoot(os::DeviceContext& dc, const os::Rect& area)
{
    // The area's bottom is exclusive: in a band 50 high the dark line takes row 48 and the light
    // one row 49. Call it after the background is filled, or the fill covers both.
    dc.DrawLine({area.left, area.bottom - 2}, {area.right, area.bottom - 2},
                {os::GetSysColor(os::SystemColor::ButtonShadow)});
    dc.DrawLine({area.left, area.bottom - 1}, {area.right, area.bottom - 1},
                {os::GetSysColor(os::SystemColor::ButtonHighlight)});
}

class CImageTitle::MyImageTitleDraw final : public widgets::ControlDraw {
public:
    MyImageTitleDraw()
    {
        // The callback gets a plain Control, hence the cast; a control of another type is left
        // unpainted.
        paint = [](widgets::Control& control, graphics::GC& gc, const IUxGuiStyleReader& theme) {
            if (const auto* banner = dynamic_cast<CImageTitle*>(&control))
                banner->PaintThemed(gc, theme);
        };
    }
};

CImageTitle::CImageTitle(widgets::ParentRef parent, int leastHeight)
    : ImageTitle(parent, SWT::NONE), leastHeight_(leastHeight)
{}

void CImageTitle::setSubText(const CString& text)
{
    // Rows are split at a bare "\n", so the "\r" has to go first or it would stay at the end of
    // each row. Without lines the text is kept as given.
    ImageTitle::setSubText(look_.subTextHasLines ? text.Replaced(u"\r\n", u"\n") : text);
}

void CImageTitle::SetLook(const BannerLook& look)
{
    // The look goes in first because setSubText reads it: turning subTextHasLines on converts the
    // text already held. Turning it off does not bring the "\r" back.
    look_ = look;
    setSubText(getSubText());
}

void CImageTitle::createThemeDraw() { setControlDraw(std::make_unique<MyImageTitleDraw>()); }

bool CImageTitle::followsTheme() const
{
    // Only the colours count. Wrapping, icon alignment and boldTitle can differ from the defaults
    // and the banner still follows the theme.
    const BannerLook plain;
    return look_.background == plain.background && look_.titleColor == plain.titleColor &&
           look_.subTextColor == plain.subTextColor;
}

// An image of another type counts as none, both for painting and for the room beside the text.
bool CImageTitle::HasIcon() const { return getImage() && getImage()->getType() == SWT::ICON; }

os::Rect CImageTitle::TextRect(int top, int bottom) const
{
    // Without an icon the text starts at 12; with one, a further margin and the icon's width come
    // before it. The right edge is the banner's own, with no margin taken off.
    return {(HasIcon() ? kMargin + kIconSize : 0) + kMargin, top, getSize().width, bottom};
}

os::Size CImageTitle::computeContentSize(int) const
{
    // The format has to match the painting: as a single line, a text with breaks would be measured
    // too wide and too low.
    const TextFormat format = look_.subTextHasLines ? TextFormat::Left : TextFormat::SingleLine;
    const os::Size subText = SubTextFont().MeasureText(getSubText(), format);
    const int textWidth = std::max(TitleFont().MeasureText(getText()).width, subText.width);
    // With lines, a sub text 30 high asks for 25 + 30 + 4 = 59, which wins over a least height of
    // 50. Without lines the 0 leaves the least height to decide.
    const int height = look_.subTextHasLines ? kOwnTitleRowHeight + subText.height + kFootRoom : 0;
    return {std::min(TextRect(0, 0).left + textWidth + kMargin, kWidestRequest), std::max(height, leastHeight_)};
}

void CImageTitle::PaintBackground(os::DeviceContext& dc, os::Color color) const
{
    if (getBackgroundImage())
        dc.DrawImage(getBackgroundImage()->getPicture(), ClientRect());
    else
        dc.FillRect(ClientRect(), color);
}

void CImageTitle::PaintIcon(os::DeviceContext& dc) const
{
    if (!HasIcon())
        return;
    // With 18 pixels to spare, Top gives 6, Bottom 18 - 6 = 12 and Center 9.
    const int spare = getSize().height - kIconSize;
    const int top = look_.iconAlignment == BannerAlignment::Top      ? kMargin / 2
                    : look_.iconAlignment == BannerAlignment::Bottom ? spare - kMargin / 2
                                                                     : spare / 2;
    dc.DrawImage(getImage()->getPicture(), os::Rect::At({kMargin, top}, {kIconSize, kIconSize}));
}

void CImageTitle::PaintTitle(os::DeviceContext& dc, const os::Rect& place, os::Color color) const
{
    dc.SetFont(TitleFont());
    dc.SetTextColor(color);
    dc.DrawText(getText(), place, look_.titleWraps ? TextFormat::WordBreak | TextFormat::VCenter : kOneLine);
}

os::Font CImageTitle::TitleFont() const
{
    // The themed case comes first, so boldTitle has a say only when the look brings colours of its
    // own.
    return BannerFont(followsTheme() ? os::kBoldWeight : look_.boldTitle ? kOwnBoldWeight : os::kNormalWeight);
}

os::Font CImageTitle::SubTextFont() const { return BannerFont(); }

bool CImageTitle::this_WM_PAINT(os::DeviceContext& dc)
{
    const int height = getSize().height;
    PaintBackground(dc, look_.background);
    DrawEtchedFoot(dc, ClientRect());
    PaintIcon(dc);

    // A title without a subtitle stands in the middle of the band, level with the icon. Otherwise a sub text of one
    // line takes the lower half, and the odd row of pixels stays below it.
    const int half = height / 2;
    // With lines the title keeps 25 rows and the sub text gets the rest. With one line, a banner
    // 51 high has a half of 25: the title takes rows 0 to 24, the sub text 25 to 49.
    const int titleBottom = getSubText().IsEmpty() ? height : look_.subTextHasLines ? kOwnTitleRowHeight : half;
    const int subTextBottom = look_.subTextHasLines ? height : 2 * half;
    PaintTitle(dc, TextRect(0, titleBottom), look_.titleColor);

    dc.SetFont(SubTextFont());
    dc.SetTextColor(look_.subTextColor);
    const std::vector<CString> rows = look_.subTextHasLines ? getSubText().Split(u'\n') : std::vector{getSubText()};
    int top = titleBottom;
    for (const CString& row : rows) {
        // Rows share the room evenly: two rows in a banner 65 high get (65 - 25) / 2 = 20 each.
        // Dividing inside the loop means that an empty list of rows never becomes a divisor.
        const int rowHeight = (subTextBottom - titleBottom) / static_cast<int>(rows.size());
        dc.DrawText(row, TextRect(top, top + rowHeight), kOneLine);
        top += rowHeight;
    }
    return true;
}

void CImageTitle::PaintThemed(os::DeviceContext& dc, const IUxGuiStyleReader& theme) const
{
    const auto [width, height] = getSize();
    PaintBackground(dc, theme.GetColor(u"background"));
    dc.DrawLine({0, height - 1}, {width, height - 1}, {theme.GetColor(u"separator")});
    PaintIcon(dc);

    const int half = height / 2;
    // The sub text below starts at this rectangle's bottom when it has lines, so the title must be
    // placed first.
    const os::Rect title = getSubText().IsEmpty()  ? TextRect(0, height)
                           : look_.subTextHasLines ? TextRect(kThemedTitleTop, kThemedTitleTop + TitleHeight(getText()))
                                                   : TextRect(0, half);
    PaintTitle(dc, title, theme.GetColor(u"text"));

    dc.SetFont(SubTextFont());
    dc.SetTextColor(theme.GetColor(u"text_sub"));
    const os::Rect subText = look_.subTextHasLines ? TextRect(title.bottom, height) : TextRect(half, 2 * half);
    // Here the text is drawn in one call, which breaks it at its "\n" and also wraps long lines;
    // the other painter cuts each row with an ellipsis.
    dc.DrawText(getSubText(), subText, look_.subTextHasLines ? TextFormat::WordBreak : kOneLine);
}
