// Pictures: loaded from SVG, PNG or BMP files, or painted in memory.
#pragma once

#include "platform/foundation/string.h"
#include "platform/os/geometry.h"

#include <memory>
#include <vector>

namespace os {

// A cheap value. An SVG picture is drawn anew for each size and display scale, so it stays sharp. A null image has
// size 0 and draws nothing.
class Image {
public:
    Image() = default;
    // A bitmap to paint on with a DeviceContext; transparent for kNoColor.
    Image(Size size, Color fill);

    // Null when the file is missing or unreadable. The path may be written with backslashes.
    static Image Load(const CString& path);
    // Writes a PNG or a 24-bit BMP file, by the path's extension.
    bool Save(const CString& path) const;

    bool IsNull() const { return !data_; }
    Size GetSize() const;
    [[nodiscard]] Image Scaled(Size size) const;
    // kNoColor outside the picture and where it is transparent.
    Color GetPixel(Point point) const;

    struct Data;
    const Data* GetData() const { return data_.get(); }

private:
    friend class DeviceContext;
    std::shared_ptr<Data> data_;
};

// Pictures of one size, addressed by index.
class ImageList {
public:
    ImageList() = default;
    explicit ImageList(Size imageSize) : imageSize_(imageSize) {}

    // Scales the picture to the list's size and answers its index. A null image keeps its place empty.
    int Add(const Image& image);
    int GetCount() const { return static_cast<int>(images_.size()); }
    Size GetImageSize() const { return imageSize_; }
    // A null image for an index outside the list.
    const Image& GetImage(int index) const;

private:
    Size imageSize_;
    std::vector<Image> images_;
};

} // namespace os
