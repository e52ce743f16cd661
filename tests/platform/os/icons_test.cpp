#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/os/icons.h"
#include "support/ui_driver.h"

namespace {

namespace files = trelvo::commkit::CFileToolkit;
using Icons = UiTest;

TEST_F(Icons, EveryShippedPictureLoads)
{
    const CString folder = trelvo::commkit::CLibToolkit::GetAppModulePath() + u"resource\\toolicon16\\";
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
    EXPECT_EQ(box.GetPixel({7, 32}), os::kNoColor);
    EXPECT_EQ(box.GetPixel({8, 32}), box.GetPixel({11, 32}));
    EXPECT_EQ(box.GetPixel({12, 32}), os::kWhite);
}

} // namespace
