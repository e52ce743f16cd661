#include "controls/title/gradient_static.h"
#include "controls/title/title_bands.h"
#include "controls/title/title_dialog.h"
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

class ScopeDialog : public SWTTitleDialog {
public:
    ScopeDialog() : SWTTitleDialog(steel_quota_scope::kDialog) {}
    os::Rect titleRect{0, 0, 800, 50};

private:
    os::Rect GetTitleRect() const override { return titleRect; }
    void CreateDialogContents(const CompositePtr&, AutoUICreate&) override { SetTitle("设置未计价钢筋定额"); }
};

class CodedDialog : public CMyTitleDialogImpl {
    void CreateDialogContents(const CompositePtr&) override { getShell()->setText("批量设置"); }
};

class BandDialog : public tabrin::CTitleDialogImpl {
public:
    BandDialog(int id, tabrin::TitleBand band) : CTitleDialogImpl(id, std::move(band)) {}
    using CTitleDialogImpl::SetBand;
};

class TitleDialogs : public UiTest {
protected:
    // Opens the dialog for the length of `look`.
    void LookAt(rcp::application::Window& dialog, const std::function<void(UiWindow)>& look)
    {
        ExpectDialog("", [&](UiWindow window) {
            look(window);
            window.Close();
        });
        dialog.open();
    }

    static os::Color PixelAt(UiWindow window, os::Point point)
    {
        const os::Image picture = window.Screenshot();
        const int width = window->GetClientRect().Width();
        return picture.GetPixel({point.x * picture.GetSize().width / width, point.y * picture.GetSize().width / width});
    }
};

TEST_F(TitleDialogs, ATemplateDialogHandsOverItsTextsOnceAndMakesRoomForThem)
{
    ScopeDialog dialog;
    dialog.SetSubTitle("请选择“未计价钢筋定额”的统计范围，统计的结果将写入所选的每一个项目划分。\r\n第二行\r\n第三行");
    dialog.SetSubTitleWordWrap(true);
    dialog.SetTitleAlignment(SWT::TOP);
    dialog.SetTitleAlignment(SWT::LEFT);
    LookAt(dialog, [&](UiWindow window) {
        dialog.SetTitle("太迟了");
        const CImageTitle& banner = *dialog.GetBanner();
        EXPECT_EQ(banner.getText(), "设置未计价钢筋定额");
        EXPECT_FALSE(banner.getSubText().Contains(u'\r'));
        EXPECT_EQ(banner.GetLook().iconAlignment, BannerAlignment::Top);
        EXPECT_TRUE(banner.getImage());
        EXPECT_GT(banner.getSize().height, 50);
        EXPECT_EQ(banner.getSize(), banner.computeSize());
        EXPECT_EQ(banner.getSize().width, window->GetClientRect().Width());
        EXPECT_THAT(LayoutFaults(*dialog.getShell()), IsEmpty());
    });
}

TEST_F(TitleDialogs, WithoutATitleRectThereIsNoBanner)
{
    ScopeDialog dialog;
    dialog.titleRect = {};
    LookAt(dialog, [&](UiWindow) { EXPECT_FALSE(dialog.GetBanner()); });
}

TEST_F(TitleDialogs, ACodedDialogFindsItsLineBreaksAndShowsChangesAtOnce)
{
    constexpr os::Color kCream = os::Rgb(255, 250, 220);
    CodedDialog dialog;
    dialog.SetSubTitle("第一行\r\n第二行");
    dialog.SetTitleImage("toolicon16\\没有这个文件.svg");
    LookAt(dialog, [&](UiWindow window) {
        EXPECT_EQ(window->GetClientRect().GetSize(), (os::Size{600, 400}));
        EXPECT_EQ(dialog.GetBanner()->getText(), "主标题。");
        EXPECT_EQ(dialog.GetBanner()->getSubText(), "第一行\n第二行");
        EXPECT_EQ(PixelAt(window, {590, 5}), os::kWhite);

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
        const int right = window->GetClientRect().right - 3;
        EXPECT_EQ(PixelAt(window, {right, 40}), os::kWhite);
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
        EXPECT_NEAR((first + last) / 2.0, (banner.getSize().height - 3) / 2.0, 3);
    });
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
        Settle();
        EXPECT_TRUE(window.Shows("*"));
        EXPECT_GT(mark->getSize().width, 0);
        EXPECT_THAT(LayoutFaults(*dialog.getShell()), IsEmpty());
    });
}

} // namespace
