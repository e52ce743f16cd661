// What happens to a window, and the interface through which it is told.
#pragma once

#include "platform/foundation/string.h"
#include "platform/os/geometry.h"

#include <cstdint>
#include <vector>

namespace os {

class DeviceContext;
class Window;

// Letters and digits have the code of their capital character.
// clang-format off
enum class Key {
    None = 0, Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18, Escape = 27, Space = 32,
    PageUp = 33, PageDown, End, Home, Left, Up, Right, Down, Insert = 45, Delete = 46,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'A', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Menu = 93, Multiply = 106, Plus = 107, Minus = 109,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;

    constexpr bool Any() const { return shift || control || alt; }
    friend constexpr bool operator==(Modifiers, Modifiers) = default;
};
constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kControl{.control = true};
constexpr Modifiers kAlt{.alt = true};

struct KeyEvent {
    Key key = Key::None;
    Modifiers modifiers;

    // Reads "Ctrl+Shift+S", "F5", "Delete"; the key is None for anything else.
    static KeyEvent Parse(const CString& text);
    friend constexpr bool operator==(KeyEvent, KeyEvent) = default;
};

enum class MouseButton { None, Left, Right, Middle };

struct MouseEvent {
    Point position;                         // in client coordinates
    MouseButton button = MouseButton::None; // that went down or up; for a move, the one that is held
    Modifiers modifiers;
};

constexpr int kWheelNotch = 120;

struct WheelEvent {
    Point position;
    int delta = 0; // kWheelNotch for each notch, less on a touchpad; positive is up or left
    Orientation orientation = Orientation::Vertical;
    Modifiers modifiers;
};

struct ContextMenuEvent {
    Point screenPosition;
    bool byKeyboard = false;
};

struct DragData {
    CString format;
    std::vector<std::uint8_t> payload;
};

struct DragEvent {
    DragData data;
    Point position;
};

// A window handles its own events by overriding these; others listen in through Window::AddHook. A handler that
// answers true has consumed the event: later handlers and the stock control underneath do not see it. Any handler may
// destroy or delete the window, open a dialog or throw.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;

    // Only for windows that paint themselves, not for stock controls.
    virtual bool OnPaint(DeviceContext&) { return false; }
    // Sent at once by SetBounds, also while hidden.
    virtual void OnSize(Size) {}
    // The user moved one of the window's scroll bars.
    virtual void OnScroll(Orientation, int /*position*/) {}

    // A click has moved the focus before OnMouseDown. From a press until its release, all mouse events go to the
    // pressed window. A double click is down, up, double click, up. Moves arrive with no button held, too.
    virtual bool OnMouseDown(const MouseEvent&) { return false; }
    virtual bool OnMouseUp(const MouseEvent&) { return false; }
    virtual bool OnMouseDoubleClick(const MouseEvent&) { return false; }
    virtual bool OnMouseMove(const MouseEvent&) { return false; }
    virtual void OnMouseLeave() {}
    // Goes on to the parents until it is consumed.
    virtual bool OnMouseWheel(const WheelEvent&) { return false; }
    // Follows the right button's OnMouseDown, or the menu key.
    virtual bool OnContextMenu(const ContextMenuEvent&) { return false; }

    // Goes to the focused window, Tab, Enter and Esc included. A key that neither it nor its stock control wants goes
    // to its top-level window, which is the place for shortcuts.
    virtual bool OnKeyDown(const KeyEvent&) { return false; }
    virtual bool OnKeyUp(const KeyEvent&) { return false; }
    // A typed character whose key was not consumed, or text from an input method. Consume it to keep it out of an edit.
    virtual bool OnTextInput(const CString&) { return false; }
    // Every way of pasting into an edit; consume it to paste nothing or something else.
    virtual bool OnPaste() { return false; }

    // See Window::GetFocused. The other window may be null.
    virtual void OnSetFocus(Window* /*previous*/) {}
    virtual void OnKillFocus(Window* /*next*/) {}

    // For the formats given to Window::AcceptDrops. OnDragOver follows each entry and move and answers whether a drop
    // is allowed there; OnDrop comes only when the last one did.
    virtual void OnDragEnter(const DragEvent&) {}
    virtual bool OnDragOver(const DragEvent&) { return false; }
    virtual void OnDrop(const DragEvent&) {}
    virtual void OnDragLeave() {}

    // The close box of a top-level window, or Esc in a dialog; consume it to keep the window open.
    virtual bool OnCloseRequest() { return false; }
    // The last event: the window is being destroyed, by itself or with its parent.
    virtual void OnDestroy() {}
};

} // namespace os
