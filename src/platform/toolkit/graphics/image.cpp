#include "platform/toolkit/graphics/image.h"

namespace rcp::swt::graphics {

trelvo::share_ptr<ImageDescriptor> ImageDescriptor::createFromFile(const CString& path)
{
    const SWT::ImageType type = path.Lower().EndsWith(u".bmp") ? SWT::BITMAP : SWT::ICON;
    return trelvo::share_ptr(new ImageDescriptor([path] { return os::Image::Load(path); }, type));
}

trelvo::share_ptr<ImageDescriptor> ImageDescriptor::createFromResource(tabrin::dpi::IconResource icon)
{
    const auto load = [icon] { return tabrin::dpi::ImageDpiTool::ApliLoadIcon(icon); };
    return trelvo::share_ptr(new ImageDescriptor(load, SWT::ICON));
}

trelvo::share_ptr<Image> ImageDescriptor::createImage() const
{
    const os::Image picture = load_();
    return picture.IsNull() ? nullptr : trelvo::make_share<Image>(picture, type_);
}

} // namespace rcp::swt::graphics
