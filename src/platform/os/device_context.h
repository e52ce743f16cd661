// Painting on a window or a bitmap.
#pragma once

#include "platform/os/font.h"
#include "platform/os/geometry.h"

#include <memory>
#include <span>

namespace os {

class Image;

enum class PenStyle { Solid, Dot };

struct Pen {
    Color color = kBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
};

struct Brush {
    Color color = kNoColor;
};

// Windows are double-buffered already: paint straight into the context that OnPaint receives.
class DeviceContext {
public:
    // Paints into the bitmap until the context is destroyed. Copies of the image made earlier do not change.
    explicit DeviceContext(Image& bitmap);
    ~DeviceContext();

    // The part that needs painting.
    Rect GetClipBox() const;

    void FillRect(const Rect& rect, Color color);
    // Lays the colour over what is there; opacity 0 to 255.
    void BlendRect(const Rect& rect, Color color, int opacity);
    // Shades from the left edge to the right one, or from the top to the bottom.
    void FillGradient(const Rect& rect, Color from, Color to, Orientation direction = Orientation::Horizontal);
    // An outline just inside the rectangle.
    void FrameRect(const Rect& rect, const Pen& pen);
    // The end point is left out.
    void DrawLine(Point from, Point to, const Pen& pen);
    void DrawPolygon(std::span<const Point> corners, const Pen& pen, const Brush& brush);

    // A context starts with its window's font and text colour.
    void SetFont(const Font& font);
    const Font& GetFont() const;
    void SetTextColor(Color color);
    Color GetTextColor() const;
    // Clipped to the rectangle, on a transparent ground.
    void DrawText(const CString& text, const Rect& rect, TextFormat format);

    void DrawImage(const Image& image, Point topLeft);
    void DrawImage(const Image& image, const Rect& stretchedTo);

    // Parts of the stock controls, centred in the rectangle, for cells that look like them.
    void DrawCheckBox(const Rect& rect, bool checked, bool enabled = true);
    void DrawDropDownArrow(const Rect& rect);

    // Both last until the enclosing SavedState ends.
    void IntersectClip(const Rect& rect);
    void MoveOrigin(Point offset);

    // Puts the clip, the origin, the font and the text colour back when it goes out of scope.
    class SavedState {
    public:
        explicit SavedState(DeviceContext& dc);
        ~SavedState();
        SavedState(const SavedState&) = delete;
        SavedState& operator=(const SavedState&) = delete;

    private:
        DeviceContext& dc_;
        Font font_;
        Color textColor_;
        Rect clipBox_;
    };

    struct Data;
    explicit DeviceContext(std::unique_ptr<Data> data);

private:
    std::unique_ptr<Data> data_;
};

} // namespace os
