// Points, sizes, rectangles and colours. Lengths are logical pixels: the window system does the display scaling.
#pragma once

#include <cstdint>

namespace os {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// The right and bottom edges lie outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point origin, Size size)
    {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool Intersects(const Rect& other) const { return !Intersected(other).IsEmpty(); }

    [[nodiscard]] constexpr Rect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Grown on every side; negative amounts shrink it.
    [[nodiscard]] constexpr Rect Inflated(int dx, int dy) const
    {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }
    [[nodiscard]] constexpr Rect Intersected(const Rect& other) const
    {
        const Rect common{left > other.left ? left : other.left, top > other.top ? top : other.top,
                          right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom};
        return common.IsEmpty() ? Rect{} : common;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class Orientation { Horizontal, Vertical };

// 0x00BBGGRR, as colours are stored in project files.
using Color = std::uint32_t;

constexpr Color Rgb(int red, int green, int blue)
{
    return static_cast<Color>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int RedOf(Color color) { return static_cast<int>(color & 0xFF); }
constexpr int GreenOf(Color color) { return static_cast<int>(color >> 8 & 0xFF); }
constexpr int BlueOf(Color color) { return static_cast<int>(color >> 16 & 0xFF); }

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
// "Not set"; drawing with it draws nothing.
constexpr Color kNoColor = 0xFFFFFFFF;

// The palette of the application, for windows that paint themselves and want to match the stock controls.
enum class SystemColor {
    Window, // the white ground of lists and text boxes
    WindowText,
    ButtonFace, // the ground of dialogs and bars
    ButtonText,
    ButtonShadow,
    ButtonHighlight,
    GrayText,
    Highlight,
    HighlightText,
    ActiveCaption,
    AppWorkspace,
    Link,
};
Color GetSysColor(SystemColor which);

} // namespace os
