/*
 * Loads the program's pictures from their folder, by list index and by number, and then reads
 * single pixels to check how icons look when enlarged or greyed.
 */
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/os/icons.h"
#include "platform/os/qt/convert.h"
#include "support/ui_driver.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>

namespace {

namespace files = trelvo::commkit::CFileToolkit;
using Icons = UiTest;

TEST_F(Icons, EveryShippedPictureLoads)
{
    const CString folder = trelvo::commkit::CLibToolkit::GetAppModulePath() + u"resource\\toolicon16\\";
    // Without this an empty or misplaced folder would pass, as the loop would have nothing to
    // check.
    ASSERT_FALSE(files::ListFiles(folder).empty());
    for (const CString& name : files::ListFiles(folder))
        EXPECT_FALSE(os::Image::Load(folder + name).IsNull()) << name;
}

TEST_F(Icons, EveryNumberInUseHasItsPicture)
{
    for (const int index : {3, 4, 5, 10, 15, 16, 17, 18, 19, 20, 21, 23, 24, 27, 29, 30, 35, 36, 43, 49, 50, 51, 52})
        EXPECT_FALSE(CSingleImageLoader::GetStandardImageList().GetImage(index).IsNull()) << index;
    EXPECT_FALSE(CSingleImageLoader::GetListItemsImageList().GetImage(1).IsNull());
    for (const int number : {112, 135, 1554, 32516})
        EXPECT_EQ(tabrin::dpi::ImageDpiTool::ApliLoadIcon(tabrin::dpi::IconResource{number}).GetSize().width, 32);
}

TEST_F(Icons, AnEnlargedIconKeepsSharpEdges)
{
    const os::Image box = os::LoadIcon("unticked").Scaled({64, 64});
    // Enlarged from 16 to 64, each source pixel becomes a block of four, so columns 8 to 11 are
    // all the third one, the outline. Smoothing would tint its neighbours at 7 and 12.
    EXPECT_EQ(box.GetPixel({7, 32}), os::kNoColor);
    EXPECT_EQ(box.GetPixel({8, 32}), box.GetPixel({11, 32}));
    EXPECT_EQ(box.GetPixel({12, 32}), os::kWhite);
}

// A greyed button with a bold outline must not look as if it could be clicked.
TEST_F(Icons, AGreyedIconIsNoDarkerThanGreyedText)
{
    const QPalette palette = QApplication::palette();
    const int textLightness = palette.color(QPalette::Disabled, QPalette::ButtonText).lightness();
    for (const char* name : {"批量替换", "统计钢筋量", "导出工程量", "save"}) {
        QImage shown(16, 16, QImage::Format_ARGB32);
        // Half-clear pixels only have a lightness against a ground, so the icon is drawn on the
        // colour of a button.
        shown.fill(palette.color(QPalette::Button));
        // The painter is a temporary and finishes at the end of this statement, before the pixels
        // are read.
        QPainter(&shown).drawPixmap(0, 0, os::ToIcon(os::LoadIcon(name)).pixmap(16, QIcon::Disabled));
        int darkest = 255;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                darkest = std::min(darkest, QColor(shown.pixel(x, y)).lightness());
        // A lower number is darker. With greyed text at 120, for example, the darkest pixel may go
        // down to 112.
        EXPECT_GE(darkest, textLightness - 8) << name;
    }
}

} // namespace
