// The banner across the top of a framework dialog: an icon, a bold title and a sub text.
#pragma once

#include "platform/toolkit/graphics/theme.h"
#include "platform/toolkit/widgets/image_title.h"

enum class BannerAlignment { Top = 1, Center = 2, Bottom = 3 };

struct BannerLook {
    os::Color background = os::GetSysColor(os::SystemColor::Window);
    os::Color titleColor = os::kBlack;
    os::Color subTextColor = os::kBlack;
    bool titleWraps = false;
    bool subTextHasLines = false; // its line breaks show as such
    BannerAlignment iconAlignment = BannerAlignment::Center;
    // Where the banner paints itself; the theme has a weight of its own.
    bool boldTitle = true;
};

// The theme paints it, unless it is given colours of its own. It asks for the room that its texts need.
class CImageTitle : public rcp::swt::widgets::ImageTitle {
public:
    CImageTitle(rcp::swt::widgets::ParentRef parent, int leastHeight);

    void setSubText(const CString& text) override;
    void SetLook(const BannerLook& look);
    const BannerLook& GetLook() const { return look_; }
    // What the texts are drawn in, by whichever of the two painters draws them.
    os::Font TitleFont() const;
    os::Font SubTextFont() const;

protected:
    void createThemeDraw() override;
    bool followsTheme() const override;
    bool this_WM_PAINT(os::DeviceContext& dc) override;
    os::Size computeContentSize(int widthHint) const override;

private:
    class MyImageTitleDraw;

    void PaintThemed(os::DeviceContext& dc, const IUxGuiStyleReader& theme) const;
    void PaintBackground(os::DeviceContext& dc, os::Color color) const;
    void PaintIcon(os::DeviceContext& dc) const;
    void PaintTitle(os::DeviceContext& dc, const os::Rect& place, os::Color color) const;
    bool HasIcon() const;
    os::Rect ClientRect() const { return os::Rect::At({}, getSize()); }
    // From `top` to `bottom`, right of the icon.
    os::Rect TextRect(int top, int bottom) const;

    BannerLook look_;
    int leastHeight_;
};

// Two lines, dark over light, along the foot of a banner or a title band.
void DrawEtchedFoot(os::DeviceContext& dc, const os::Rect& area);
