/*
 * Keeps a picture as an SVG drawing or a bitmap and produces pixels only when they are needed.
 * Scaling just records another size beside the same source, and rendering does the work and
 * remembers its last result. Saving, reading pixels and the icons handed to Qt all go through that
 * rendering. Failures to load or create a picture show as a null image, not as an exception.
 */
#include "platform/os/image.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/os/qt/convert.h"
#include "platform/os/qt/painting.h"

#include <QApplication>
#include <QBuffer>
#include <QIconEngine>
#include <QStyleOption>
#include <QSvgRenderer>

namespace os {
namespace {

namespace files = trelvo::commkit::CFileToolkit;

constexpr QImage::Format kPixelFormat = QImage::Format_ARGB32_Premultiplied;

bool HasExtension(const CString& path, std::u16string_view extension)
{
    return files::GetFileExtendName(path).CompareNoCase(extension) == 0;
}

// The style's grey alone leaves a bold outline as dark as a label that can be clicked, so it is faded as well, to about
// the shade of greyed text.
QPixmap Greyed(const QPixmap& picture)
{
    constexpr double kOpacity = 0.6;
    const QStyleOption option;
    const QPixmap grey = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
    QPixmap faded(grey.size());
    faded.setDevicePixelRatio(grey.devicePixelRatio());
    // A new pixmap has undefined contents, so it must be cleared before the half-transparent
    // picture is laid on it.
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(kOpacity);
    painter.drawPixmap(0, 0, grey);
    return faded;
}

// Lets Qt ask for the icon at whatever size it needs, so an SVG stays sharp.
class ImageIconEngine : public QIconEngine {
public:
    explicit ImageIconEngine(Image image) : image_(std::move(image)) {}

    QIconEngine* clone() const override { return new ImageIconEngine(image_); }

    QSize actualSize(const QSize& room, QIcon::Mode, QIcon::State) override
    {
        // Keeps the proportions: a 16 by 16 picture in a room of 40 by 20 becomes 20 by 20.
        return ToQt(image_.GetSize()).scaled(room, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& room, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = QPixmap::fromImage(Render(image_, FromQt(actualSize(room, mode, state)), 1));
        return mode == QIcon::Disabled ? Greyed(picture) : picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // On a display with ratio 2, a 16 by 16 rectangle asks for a picture of 32 by 32 pixels,
        // one for each device pixel.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

private:
    Image image_;
};

} // namespace

// Answers an image of size times scale pixels, or a null one if the image is null or the size is
// empty.
QImage Render(const Image& image, Size size, double scale)
{
    const Image::Data* data = image.GetData();
    const QSize pixels = ToQt(size) * scale;
    if (!data || pixels.isEmpty())
        return {};
    if (data->bitmap.size() == pixels && scale == 1)
        return data->bitmap;
    // One result is kept for each size and source, so switching between two scales renders anew
    // each time.
    QImage& rendered = data->lastRendered;
    if (rendered.size() == pixels && rendered.devicePixelRatio() == scale)
        return rendered;
    if (data->drawing) {
        rendered = QImage(pixels, kPixelFormat);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        data->drawing->render(&painter);
    } else {
        rendered = data->bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Set after painting, so that the drawing fills the raw pixels. At 1.5, a size of 16 gives 24
    // pixels that still count as 16 wide. The cache test above relies on this value too.
    rendered.setDevicePixelRatio(scale);
    return rendered;
}

QIcon ToIcon(const Image& image) { return image.IsNull() ? QIcon() : QIcon(new ImageIconEngine(image)); }

Image::Image(Size size, Color fill)
{
    QImage bitmap(ToQt(size), kPixelFormat);
    // Qt answers a null bitmap for an empty size or when memory runs out; the image then stays
    // null.
    if (bitmap.isNull())
        return;
    bitmap.fill(fill == kNoColor ? QColor(Qt::transparent) : ToQtColor(fill));
    data_ = std::make_shared<Data>(Data{.size = size, .bitmap = std::move(bitmap)});
}

Image Image::Load(const CString& path)
{
    QByteArray bytes;
    try {
        bytes = QByteArray::fromStdString(files::ReadFile(path));
    } catch (const trelvo::Exception&) {
        return {};
    }
    Data data;
    if (HasExtension(path, u".svg")) {
        data.drawing = std::make_shared<QSvgRenderer>(bytes);
        data.size = FromQt(data.drawing->defaultSize());
    } else {
        data.bitmap = QImage::fromData(bytes).convertToFormat(kPixelFormat);
        data.size = FromQt(data.bitmap.size());
    }
    Image image;
    // An SVG that cannot be parsed and a bitmap that cannot be decoded both end with an empty
    // size, so this one test covers them.
    if (!ToQt(data.size).isEmpty())
        image.data_ = std::make_shared<Data>(std::move(data));
    return image;
}

bool Image::Save(const CString& path) const
{
    QBuffer encoded;
    // Encodes in memory first, so a failure here leaves an existing file untouched. A null image
    // fails here as well. Extensions other than .bmp get PNG data.
    if (!Render(*this, GetSize(), 1).save(&encoded, HasExtension(path, u".bmp") ? "BMP" : "PNG"))
        return false;
    try {
        files::WriteFile(path, encoded.data().toStdString());
        return true;
    } catch (const trelvo::Exception&) {
        return false;
    }
}

Size Image::GetSize() const { return data_ ? data_->size : Size(); }

Image Image::Scaled(Size size) const
{
    Image scaled;
    // Passes on the original source, not rendered pixels, so going from 16 to 8 and back to 16
    // loses nothing.
    if (data_ && !ToQt(size).isEmpty())
        scaled.data_ = std::make_shared<Data>(Data{size, data_->drawing, data_->bitmap});
    return scaled;
}

Color Image::GetPixel(Point point) const
{
    // A null image has size 0 by 0 and contains no point, so it ends here too.
    if (!Rect::At({}, GetSize()).Contains(point))
        return kNoColor;
    const QColor color = Render(*this, GetSize(), 1).pixelColor(ToQt(point));
    return color.alpha() == 0 ? kNoColor : FromQt(color);
}

int ImageList::Add(const Image& image)
{
    // A null image stays null but still takes a place, which keeps later indexes in step.
    images_.push_back(image.Scaled(imageSize_));
    return GetCount() - 1;
}

const Image& ImageList::GetImage(int index) const
{
    static const Image none;
    return index >= 0 && index < GetCount() ? images_[static_cast<std::size_t>(index)] : none;
}

} // namespace os
