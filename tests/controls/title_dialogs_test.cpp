/*
 * Opens dialogs that carry a title at their top, either a banner or a band, and judges them by
 * their texts, sizes and pixels. LookAt runs a check while a dialog is open and then closes it;
 * LookAtBanner builds on it and hands over a picture of the banner with the colours it should
 * have. Weight and place of the texts are read from that picture as ink, the share of the text's
 * colour in a pixel. Pictures are in pixels of the display and controls in units of their own, so
 * coordinates are scaled between the two.
 */
#include "controls/title/gradient_static.h"
#include "controls/title/title_bands.h"
#include "controls/title/title_dialog.h"
#include "platform/toolkit/graphics/theme.h"
#include "platform/toolkit/workbench/action.h"
#include "resources/input_dialogs.h"
#include "resources/option_dialogs.h"
#include "support/layout_faults.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using testing::IsEmpty;

namespace {

// A dialog made from a template. `titleRect` has to be set before it opens, as the banner takes
// its place and height from it.
class ScopeDialog : public SWTTitleDialog {
public:
    ScopeDialog() : SWTTitleDialog(steel_quota_scope::kDialog) {}
    os::Rect titleRect{0, 0, 800, 50};

private:
    os::Rect GetTitleRect() const override { return titleRect; }
    void CreateDialogContents(const CompositePtr&, AutoUICreate&) override { SetTitle("设置未计价钢筋定额"); }
};

// A dialog without a template or a title of its own, which leaves the built-in title to be seen.
class CodedDialog : public CMyTitleDialogImpl {
    void CreateDialogContents(const CompositePtr&) override { getShell()->setText("批量设置"); }
};

class BandDialog : public tabrin::CTitleDialogImpl {
public:
    BandDialog(int id, tabrin::TitleBand band) : CTitleDialogImpl(id, std::move(band)) {}
    using CTitleDialogImpl::SetBand;
};

constexpr os::Color kCream = os::Rgb(255, 250, 220);
constexpr char16_t kBannerText[] = u"批量设置主材";

// A picture of a banner as the screen shows it, in pixels of the display.
struct Banner {
    // Refers to the live control, so a Banner must not outlive the dialog it was taken from.
    const CImageTitle& banner;
    os::Image picture;
    os::Color ground;
    os::Color titleColour;
    os::Color subTextColour;

    // For example 1.5 on a display at 150 %.
    double Scale() const { return double(picture.GetSize().width) / banner.getSize().width; }

    // From 0 for the ground to 1 for the text's own colour.
    static double InkOf(os::Color pixel, os::Color ground, os::Color text)
    {
        const auto lightness = [](os::Color c) { return os::RedOf(c) + os::GreenOf(c) + os::BlueOf(c); };
        // On cream (725) with black text (0), a pixel that sums to 290 has (725 - 290) / 725 = 0.6
        // of ink. Text and ground must differ in lightness, or this divides by zero. The clamp
        // catches pixels lighter than the ground or darker than the text.
        return std::clamp(double(lightness(ground) - lightness(pixel)) / (lightness(ground) - lightness(text)), 0.0,
                          1.0);
    }

    // Summed over the rows of the display from `top` to `bottom`, right of the icon.
    double Ink(int top, int bottom, os::Color text) const
    {
        double ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = int(60 * Scale()); x < picture.GetSize().width; ++x)
                ink += InkOf(picture.GetPixel({x, y}), ground, text);
        return ink;
    }
    double TitleInk() const { return Ink(0, int(Half() * Scale()), titleColour); }
    double SubTextInk() const { return Ink(int(Half() * Scale()), FootTop(), subTextColour); }

    // The rows of the display with ink in the lower half. Neither looks at the two lines at the foot.
    std::vector<int> SubTextRows() const
    {
        std::vector<int> rows;
        // A row counts from half a pixel's worth of ink, which keeps faint traces out.
        for (int y = int(Half() * Scale()); y < FootTop(); ++y)
            if (Ink(y, y + 1, subTextColour) > 0.5)
                rows.push_back(y);
        return rows;
    }

private:
    // Halved in whole numbers, so heights of 54 and 55 both give 27, and the foot begins at 52 for
    // both. The same rows are thus searched in either banner, and their results can be compared
    // directly.
    int Half() const { return banner.getSize().height / 2; }
    int FootTop() const { return int((2 * Half() - 2) * Scale()); }
};

class TitleDialogs : public UiTest {
protected:
    // Opens the dialog for the length of `look`.
    void LookAt(rcp::application::Window& dialog, const std::function<void(UiWindow)>& look)
    {
        // Set up before open(), which returns after the dialog has been closed; the closing is
        // done in here.
        ExpectDialog("", [&](UiWindow window) {
            look(window);
            window.Close();
        });
        dialog.open();
    }

    // Opens a dialog whose banner is `height` high, with the same text over and under the line, and looks at it.
    void LookAtBanner(int height, bool ownColours, bool boldTitle, const std::function<void(const Banner&)>& look)
    {
        ScopeDialog dialog;
        dialog.titleRect = {0, 0, 800, height};
        dialog.SetSubTitle(kBannerText);
        if (ownColours)
            dialog.SetTitleBackground(kCream);
        LookAt(dialog, [&](UiWindow) {
            CImageTitle& banner = *dialog.GetBanner();
            // Changes the weight in a copy of the look and leaves its other settings as the dialog
            // chose them.
            BannerLook bannerLook = banner.GetLook();
            bannerLook.boldTitle = boldTitle;
            banner.SetLook(bannerLook);
            // Replaces the title that the dialog gave itself. With the same text in both halves, a
            // difference in ink comes from the weight of the font.
            banner.setText(kBannerText);
            // A failure here leaves the lambda alone, so `look` is not called and the caller's
            // results stay empty.
            ASSERT_EQ(banner.getSize().height, height);
            const auto& theme = graphics::currentTheme();
            look(Banner{banner, UiWindow(*banner.getHandle()).Screenshot(),
                        ownColours ? kCream : theme.GetColor(u"background"),
                        ownColours ? os::kBlack : theme.GetColor(u"text"),
                        ownColours ? os::kBlack : theme.GetColor(u"text_sub")});
        });
    }

    static os::Color PixelAt(UiWindow window, os::Point point)
    {
        const os::Image picture = window.Screenshot();
        const int width = window->GetClientRect().Width();
        // Both coordinates use the ratio of the widths, since the display scales alike in both
        // directions.
        return picture.GetPixel({point.x * picture.GetSize().width / width, point.y * picture.GetSize().width / width});
    }
};

TEST_F(TitleDialogs, ATemplateDialogHandsOverItsTextsOnceAndMakesRoomForThem)
{
    ScopeDialog dialog;
    dialog.SetSubTitle("请选择“未计价钢筋定额”的统计范围，统计的结果将写入所选的每一个项目划分。\r\n第二行\r\n第三行");
    dialog.SetSubTitleWordWrap(true);
    dialog.SetTitleAlignment(SWT::TOP);
    // LEFT says nothing about the height and must not undo the TOP before it.
    dialog.SetTitleAlignment(SWT::LEFT);
    LookAt(dialog, [&](UiWindow window) {
        // The banner has already taken its texts, so a title set now is ignored.
        dialog.SetTitle("太迟了");
        const CImageTitle& banner = *dialog.GetBanner();
        EXPECT_EQ(banner.getText(), "设置未计价钢筋定额");
        EXPECT_FALSE(banner.getSubText().Contains(u'\r'));
        EXPECT_EQ(banner.GetLook().iconAlignment, BannerAlignment::Top);
        EXPECT_TRUE(banner.getImage());
        // The text needs more than the 50 of the title rect. The banner grows to what it asks for,
        // and the contents below have to move with it, which the check for layout faults confirms.
        EXPECT_GT(banner.getSize().height, 50);
        EXPECT_EQ(banner.getSize(), banner.computeSize());
        EXPECT_EQ(banner.getSize().width, window->GetClientRect().Width());
        EXPECT_THAT(LayoutFaults(*dialog.getShell()), IsEmpty());
    });
}

TEST_F(TitleDialogs, WithoutATitleRectThereIsNoBanner)
{
    ScopeDialog dialog;
    // An empty rect is the way to ask for no banner.
    dialog.titleRect = {};
    LookAt(dialog, [&](UiWindow) { EXPECT_FALSE(dialog.GetBanner()); });
}

TEST_F(TitleDialogs, ACodedDialogFindsItsLineBreaksAndShowsChangesAtOnce)
{
    CodedDialog dialog;
    dialog.SetSubTitle("第一行\r\n第二行");
    // No such picture exists; the dialog must open all the same.
    dialog.SetTitleImage("toolicon16\\没有这个文件.svg");
    LookAt(dialog, [&](UiWindow window) {
        EXPECT_EQ(window->GetClientRect().GetSize(), (os::Size{600, 400}));
        EXPECT_EQ(dialog.GetBanner()->getText(), "主标题。");
        EXPECT_EQ(dialog.GetBanner()->getSubText(), "第一行\n第二行");
        // A point near the right end of the banner, clear of its texts, shows the plain ground.
        EXPECT_EQ(PixelAt(window, {590, 5}), os::kWhite);

        // Unlike the dialog from a template, this one passes changes on while it is open.
        dialog.SetTitle("批量设置主材");
        dialog.SetTitleBackground(kCream);
        EXPECT_EQ(dialog.GetBanner()->getText(), "批量设置主材");
        EXPECT_EQ(PixelAt(window, {590, 5}), kCream);
    });
}

TEST_F(TitleDialogs, TheBandSpansAWidenedDialogAndGrowsForASecondLine)
{
    BandDialog dialog(consumable_materials::kDialog, title_bands::ConsumableMaterials());
    LookAt(dialog, [&](UiWindow window) {
        dialog.getShell()->setSize({dialog.getShell()->getSize().width + 100, 500});
        // Lies within the 100 that were added, where a band of the old width would not reach.
        const int right = window->GetClientRect().right - 3;
        EXPECT_EQ(PixelAt(window, {right, 40}), os::kWhite);
        // With its first texts the band ends between 40 and 65; a second line pushes its end below
        // 65.
        EXPECT_NE(PixelAt(window, {right, 65}), os::kWhite);

        dialog.SetBand({"标题", {"第一行", "第二行"}});
        Settle();
        EXPECT_EQ(PixelAt(window, {right, 65}), os::kWhite);
    });
}

TEST_F(TitleDialogs, ATitleWithoutSubtitleStandsLevelWithTheIcon)
{
    ScopeDialog dialog;
    dialog.titleRect = {0, 0, 1000, 40};
    dialog.SetSubTitle({});
    LookAt(dialog, [&](UiWindow window) {
        const CImageTitle& banner = *dialog.GetBanner();
        const os::Image picture = window.Screenshot();
        const double scale = double(picture.GetSize().width) / window->GetClientRect().Width();
        // The rows with ink right of the icon are those of the title.
        int first = -1, last = -1;
        // Leaves out the 3 rows at the foot, where lines are drawn that would pass for text. One
        // dark pixel, below 300 of 765, is enough for a row to count.
        for (int y = 0; y < banner.getSize().height - 3; ++y) {
            for (int x = 60; x < banner.getSize().width; ++x) {
                const os::Color pixel = picture.GetPixel({int(x * scale), int(y * scale)});
                if (os::RedOf(pixel) + os::GreenOf(pixel) + os::BlueOf(pixel) < 300) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        }
        ASSERT_GE(first, 0);
        // Compares the middle of the inked rows with that of the space above the foot: 18.5 for a
        // height of 40. The 3 allow for the shape of the characters.
        EXPECT_NEAR((first + last) / 2.0, (banner.getSize().height - 3) / 2.0, 3);
    });
}

// Whether the theme paints the banner or the banner paints itself in colours of its own.
TEST_F(TitleDialogs, ASubTextOfOneLineTakesTheLowerHalfAndLeavesTheOddRowBelow)
{
    for (const bool ownColours : {false, true}) {
        for (const int half : {27, 28}) {
            SCOPED_TRACE(testing::Message() << (ownColours ? "own colours, " : "theme, ") << 2 * half << " high");
            std::vector<int> even, odd;
            LookAtBanner(2 * half, ownColours, true, [&](const Banner& banner) { even = banner.SubTextRows(); });
            LookAtBanner(2 * half + 1, ownColours, true, [&](const Banner& banner) { odd = banner.SubTextRows(); });
            // Two empty results would be equal as well, so the comparison proves nothing without
            // this.
            EXPECT_FALSE(even.empty());
            EXPECT_EQ(odd, even);
        }
    }
}

// The weights are the same at every display scale: these tests run at 150 % too.
TEST_F(TitleDialogs, TheTitleIsBoldUnlessItsBannerSaysOtherwiseAndTheSubTextNever)
{
    struct Case {
        bool ownColours;
        bool boldTitle;
        int titleWeight;
    };
    // The theme has a bold title of its own.
    for (const auto& [ownColours, boldTitle, titleWeight] :
         {Case{false, true, 700}, Case{false, false, 700}, Case{true, true, 800}, Case{true, false, 400}}) {
        SCOPED_TRACE(testing::Message() << (ownColours ? "own colours, " : "theme, ") << boldTitle);
        LookAtBanner(50, ownColours, boldTitle, [&](const Banner& banner) {
            // The theme's font is 700 whatever the banner asks for; the banner's own is 800 when
            // bold and 400 when not.
            EXPECT_EQ(banner.banner.TitleFont().GetDescription().weight, titleWeight);
            EXPECT_EQ(banner.banner.SubTextFont().GetDescription().weight, os::kNormalWeight);
            // Each half is measured against its own text colour, so a paler sub text does not pass
            // for a thinner one. Equal weights give about 1, and a bold title clearly more.
            const double ratio = banner.TitleInk() / banner.SubTextInk();
            if (titleWeight > os::kNormalWeight)
                EXPECT_GT(ratio, 1.15);
            else
                EXPECT_NEAR(ratio, 1, 0.05);
        });
    }
}

TEST_F(TitleDialogs, TheIconsOfBandsAndBannersAreShipped)
{
    for (const auto& band :
         {title_bands::SameAttributes(), title_bands::UnpricedMaterials(true), title_bands::ConsumableMaterials(),
          title_bands::QuantityPrecision(), title_bands::SiteTransport()})
        EXPECT_FALSE(band.icon.IsNull()) << band.title;

    // A banner leaves out an image that is no icon.
    for (const char* path : {"toolicon16\\项目特征.svg", "toolicon16\\批量设置混凝土.svg", "toolicon16\\统计说明.svg",
                             "toolicon16\\统计工程量.svg", "toolicon16\\统计钢筋量.svg", "toolicon16\\合并工程量.svg",
                             "toolicon16\\批量替换.svg", "toolicon16\\excel.svg", "toolicon16\\定额系数调整.png"}) {
        // The path alone does not show that the picture is there, so the image is really made.
        const auto image = rcp::application::WorkbenchPlugin::getImageDescriptor(path)->createImage();
        ASSERT_TRUE(image) << path;
        EXPECT_EQ(image->getType(), SWT::ICON) << path;
    }
}

TEST_F(TitleDialogs, ARequiredMarkTakesItsRoomBesideTheLabel)
{
    BandDialog dialog(user_defined_bill::kDialog, {"添加自定义清单"});
    LookAt(dialog, [&](UiWindow window) {
        const auto mark = dialog.GetDlgItem<Composite>(user_defined_bill::kNameMark);
        CreateRequiredMark(mark);
        // The mark gets its width in a later layout, so it is measured after that has run.
        Settle();
        EXPECT_TRUE(window.Shows("*"));
        EXPECT_GT(mark->getSize().width, 0);
        EXPECT_THAT(LayoutFaults(*dialog.getShell()), IsEmpty());
    });
}

} // namespace
