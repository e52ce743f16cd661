// The shipped icons, under resource/ in the data folder.
#pragma once

#include "platform/os/image.h"

namespace os {

// The 16-pixel icon resource/toolicon16/<name>.svg, such as "copy" or "统计钢筋量"; null when there is none. Cached.
Image LoadIcon(const CString& name);

} // namespace os

// The pictures of the standard image list.
namespace StandardImage {
enum : int {
    Search = 3,
    Add = 4,
    Delete = 5,
    BatchSet = 10,
    Folder = 15,
    Category = 16,
    Collapsed = 17,
    Expanded = 18,
    ItemLayer = 19,
    EmptyLayer = 20,
    Warning = 21,
    Quota = 23,
    MainMaterial = 24,
    Equipment = 27,
    Material = 29,
    Resources = 30,
    Bill = 35,
    OpenCategory = 36,
    SparePart = 43,
    ToItemLayers = 49,
    ToBills = 50,
    ToConsumption = 51,
    Characteristic = 52,
};
} // namespace StandardImage

// Image lists of 16-pixel icons that all lists share.
class CSingleImageLoader {
public:
    static const os::ImageList& GetStandardImageList();
    // 0 is an unticked box, 1 a ticked one.
    static const os::ImageList& GetListItemsImageList();
};

namespace tabrin::dpi {

// Icons that have a resource number.
enum class IconResource { ClearSearch = 112, UnpricedMaterial = 135, Window = 1554, Information = 32516 };

class ImageDpiTool {
public:
    static constexpr int kIconSize = 32;

    // These answer a null image for an unknown number or a missing file.
    static os::Image ApliLoadIcon(IconResource id) { return ApiLoadImage(id, kIconSize); }
    static os::Image ApiLoadImage(IconResource id, int size);
    static os::Image LoadSvgToIcon(const CString& path, int size = kIconSize);
};

} // namespace tabrin::dpi
