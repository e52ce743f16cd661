// The base of everything on the screen; by itself, a window that paints itself or holds others.
#pragma once

#include "platform/os/events.h"
#include "platform/os/font.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace os {

enum class Cursor { Arrow, Hand, IBeam, SizeHorizontal, SizeVertical };

// The content runs from 0 to `total`, of which `page` units are in view, starting at `position`.
struct ScrollInfo {
    int total = 0;
    int page = 0;
    int position = 0;
    int lineStep = 1;

    friend constexpr bool operator==(const ScrollInfo&, const ScrollInfo&) = default;
};

enum class HookOrder {
    Before, // ahead of the window's own handlers; may consume the event
    After,  // once the window and its stock control are done, whether or not they consumed the event
};

// Never reused; 0 is no window.
using WindowId = std::uint32_t;

struct Peer;

// The object belongs to whoever made it; a parent does not own its children's objects. It is on the screen from Create
// until Destroy, its parent's destruction or its own deletion. Outside that span setters do nothing, getters give
// neutral answers and no event arrives. A class whose handlers use its members calls Destroy first in its destructor.
class Window : public WindowEvents {
public:
    Window();
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // A child starts visible and of size 0; Tab visits children in the order of their creation. For a top-level window
    // `parent` is any window of its owner, or null, and it starts hidden. A child without a parent stays off the screen
    // until SetParent. False when the parent is not alive.
    bool Create(Window* parent);
    void Destroy();
    bool IsWindow() const { return peer_ != nullptr; }

    WindowId GetId() const;
    // Null once that window is destroyed.
    static Window* FromId(WindowId id);
    // The innermost visible window at a point of the screen.
    static Window* FromPoint(Point screenPoint);

    // Null for a top-level window.
    Window* GetParent() const;
    void SetParent(Window* parent);
    std::vector<Window*> GetChildren() const;
    Window* GetTopLevel() const;
    // Whether `window` is this one or lies inside it.
    bool Contains(const Window* window) const;

    // In the parent's coordinates; on the screen, without the frame, for a top-level window.
    void SetBounds(const Rect& bounds);
    Rect GetBounds() const;
    // From (0, 0), without the scroll bars.
    Rect GetClientRect() const;
    // What a stock control needs to show its content unclipped; 0 by 0 for a plain window.
    virtual Size GetPreferredSize() const;
    Point ClientToScreen(Point point) const;
    Point ScreenToClient(Point point) const;

    void Show(bool show = true);
    // Not hidden itself; IsVisible also asks that of all its parents.
    bool IsShown() const;
    bool IsVisible() const;
    void BringToTop();
    // Greys the window and all inside it. See also TopLevelWindow::BlockInput.
    void Enable(bool enable = true);
    bool IsEnabled() const;

    // The caption, title or content. In captions '&' marks the mnemonic.
    virtual void SetText(const CString& text);
    virtual CString GetText() const;
    void SetToolTip(const CString& text);
    void SetFont(const Font& font);
    Font GetFont() const;
    // Neither colour is handed down to children. Without a background a plain window shows its parent's.
    void SetBackground(Color color);
    void SetTextColor(Color color);
    void SetCursor(Cursor cursor);

    void Invalidate();
    void Invalidate(const Rect& rect);
    // Paints the whole window now.
    void Repaint();

    // The window that keys go to. A stock control counts as one window, whatever it is made of. Menus, tool bars,
    // popups, message boxes, file dialogs and other programs leave it unchanged; a dialog gives it back as it ends.
    static Window* GetFocused();
    // Takes effect, with its events, before it returns. Does nothing for a hidden or disabled window; in a top-level
    // window that is not yet shown it chooses who starts with the focus. A focused window that is destroyed hands the
    // focus to its parent, if that is focusable.
    void SetFocus();
    bool HasFocus() const { return GetFocused() == this; }
    // Whether clicks and Tab bring the focus here. Off for a plain window, on for stock controls that take keys.
    void SetFocusable(bool focusable);
    // Moves the focus as Tab or Shift+Tab would.
    void FocusNext(bool forward = true);
    // Lets input methods compose text in a plain window, showing it and their candidates at `place`.
    void EnableInputMethod(const Rect& place);

    // Scroll bars of a plain window. One shows, and takes its room from the client area, while total exceeds page.
    // Setting them sends neither OnScroll nor OnSize, does nothing when nothing changes and is allowed while painting.
    // The position is kept between 0 and total - page.
    void SetScrollInfo(Orientation bar, const ScrollInfo& info);
    ScrollInfo GetScrollInfo(Orientation bar) const;
    void SetScrollPos(Orientation bar, int position);
    int GetScrollPos(Orientation bar) const { return GetScrollInfo(bar).position; }
    static int GetScrollBarThickness();

    // The drag formats that reach the drag handlers; none switches dropping off.
    void AcceptDrops(std::vector<CString> formats);

    // The hook is not owned: remove it before it dies. Destroy removes all hooks.
    void AddHook(WindowEvents& hook, HookOrder order = HookOrder::Before);
    void RemoveHook(WindowEvents& hook);

    // The window system's side; see qt/peer.h.
    Peer* GetPeer() const { return peer_.get(); }

protected:
    // Called at the end of Create.
    virtual void OnCreate() {}

private:
    virtual void CreateWidget(Peer& peer);

    std::unique_ptr<Peer> peer_;
};

// A pointer that turns null when the window is destroyed. Take one before calling out of a handler.
class WindowRef {
public:
    WindowRef() = default;
    WindowRef(const Window* window) : id_(window ? window->GetId() : 0) {}

    Window* Get() const { return Window::FromId(id_); }
    Window* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    WindowId id_ = 0;
};

} // namespace os
