// The shipped icons, under resource/ in the data folder.
#pragma once

#include "platform/os/image.h"

namespace os {

// The 16-pixel icon resource/toolicon16/<name>.svg, such as "copy" or "统计钢筋量"; null when there is none. Cached.
Image LoadIcon(const CString& name);

} // namespace os

// Image lists of 16-pixel icons that all lists share.
class CSingleImageLoader {
public:
    static const os::ImageList& GetStandardImageList();
    // 0 is an unticked box, 1 a ticked one.
    static const os::ImageList& GetListItemsImageList();
};

namespace tabrin::dpi {

// Icons that have a resource number.
enum class IconResource { ClearSearch = 112, Dialog = 135, Information = 32516 };

class ImageDpiTool {
public:
    static constexpr int kIconSize = 32;

    // These answer a null image for an unknown number or a missing file.
    static os::Image ApliLoadIcon(IconResource id) { return ApiLoadImage(id, kIconSize); }
    static os::Image ApiLoadImage(IconResource id, int size);
    static os::Image LoadSvgToIcon(const CString& path, int size = kIconSize);
};

} // namespace tabrin::dpi
