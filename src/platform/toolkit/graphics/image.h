// Shared pictures, and descriptors that say where one is found.
#pragma once

#include "platform/foundation/share_ptr.h"
#include "platform/os/icons.h"
#include "platform/toolkit/swt.h"

#include <functional>

namespace rcp::swt::graphics {

class Image : public virtual orvane::framework::IObject {
public:
    Image(os::Image picture, SWT::ImageType type) : picture_(std::move(picture)), type_(type) {}

    const os::Image& getPicture() const { return picture_; }
    SWT::ImageType getType() const { return type_; }
    os::Rect getBounds() const { return os::Rect::At({}, picture_.GetSize()); }

private:
    os::Image picture_;
    SWT::ImageType type_;
};

class ImageDescriptor : public virtual orvane::framework::IObject {
public:
    static trelvo::share_ptr<ImageDescriptor> createFromFile(const CString& path);
    static trelvo::share_ptr<ImageDescriptor> createFromResource(tabrin::dpi::IconResource icon);

    // Reads the file; empty when it is missing. A BMP file gives a bitmap, any other an icon.
    trelvo::share_ptr<Image> createImage() const;

private:
    ImageDescriptor(std::function<os::Image()> load, SWT::ImageType type) : load_(std::move(load)), type_(type) {}

    std::function<os::Image()> load_;
    SWT::ImageType type_;
};

} // namespace rcp::swt::graphics
