// The Qt side of a window, and how events reach its handlers.
#pragma once

#include "platform/os/application.h"
#include "platform/os/qt/convert.h"
#include "platform/os/window.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QScrollBar;

namespace os {

class TopLevelWindow;
struct ModalRun;

struct Peer {
    struct ScrollBar {
        ScrollInfo info;
        QScrollBar* widget = nullptr;

        bool IsNeeded() const { return info.total > info.page; }
    };

    // What only a top-level window has.
    struct Desktop {
        std::size_t dialogsBelow = 0; // how many dialogs were running when it was last shown
        bool inputBlocked = false;
        bool placed = false;
        bool resizable = true;
        WindowRef lastFocus;
        std::shared_ptr<ModalRun> modalRun;
    };

    WindowId id = 0;
    QWidget* widget = nullptr;
    // The owner of a top-level window stands here too, and the windows it owns among its children.
    Window* parent = nullptr;
    std::vector<Window*> children;
    std::unique_ptr<Desktop> desktop;
    bool paintsItself = false;
    bool shown = false;
    bool dying = false;
    bool paintFailed = false;

    // The window itself is the last of the first.
    std::vector<WindowEvents*> handlers;
    std::vector<WindowEvents*> handlersAfter;

    Size reportedSize;
    Font font;
    Color background = kNoColor;
    Color textColor = kNoColor;
    std::array<ScrollBar, 2> scrollBars;
    std::vector<CString> dropFormats;
    bool dropAllowed = false;
    Rect inputMethodPlace;
    CString composition;
    // Through which a tool bar shows or hides the control.
    QPointer<QAction> toolBarSlot;

    QWidget* ParentWidget() const { return parent ? parent->GetPeer()->widget : nullptr; }
};

// Null unless the window is alive.
template <class Widget = QWidget>
Widget* WidgetOf(const Window& window)
{
    return window.IsWindow() ? static_cast<Widget*>(window.GetPeer()->widget) : nullptr;
}

// The window that the widget is, or is a part of; null for Qt's own menus, lists and boxes.
Window* WindowOf(const QWidget* widget);
// Null also while the window is dying.
Window* LiveWindow(WindowId id);
std::vector<Window*> AllWindows();

using Handler = std::function<bool(WindowEvents&)>;
// To the early hooks and the window. True when one consumed the event, threw or destroyed the window.
bool Deliver(WindowId id, const Handler& handler);
void DeliverAfter(WindowId id, const Handler& handler);
// For events that nobody consumes: to all hooks and the window.
void Announce(WindowId id, const std::function<void(WindowEvents&)>& handler);

// Sends OnSize if the size is not the one last sent.
void ReportSize(Window& window);
void PaintWindow(Window& window, const Rect& area);
bool IsPainting();

// Makes it the focused window and tells both sides; Qt's own focus is left alone.
void AdoptFocus(Window* window);
// Gives the focus to the window in the top-level one that had it last, or else to its first.
void RestoreFocus(Window& topLevel);

void ShowOnDesktop(TopLevelWindow& window);
bool IsBlockedByDialog(const TopLevelWindow& window);

// Whether a FrozenViews holds the window back, or a timer that was started at that mark.
bool IsFrozen(const Window& window);
bool IsFrozenSince(std::uint64_t mark);
std::uint64_t GetFreezeMark();

// Deletes the object once no event, handler or modal loop is under way, so that Qt never returns into a dead one.
void Bury(QObject* object);

// Keeps buried objects while it lives.
class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// The time in which a menu, a dialog, a message box or a file dialog waits for the user. It stands over what the tips
// that are on show are about, so they go when it opens.
class AwaitingUserScope {
public:
    AwaitingUserScope();
    ~AwaitingUserScope();
    AwaitingUserScope(const AwaitingUserScope&) = delete;
    AwaitingUserScope& operator=(const AwaitingUserScope&) = delete;
};

// Hides every Tooltip.
void HideTips();

// The time in which the program waits for the user inside a call: the wait cursor is put aside.
class WaitForUserScope : BusyScope, AwaitingUserScope {
public:
    WaitForUserScope();
    ~WaitForUserScope();

    // How many there have been.
    static std::uint64_t GetCount();

private:
    int waitCursors_;
};

// A slot that runs one of the window's callbacks for as long as the window lives.
template <class Control>
auto CallbackSlot(const Peer& peer, std::function<void()> Control::*member)
{
    return [id = peer.id, member] {
        if (auto* control = dynamic_cast<Control*>(LiveWindow(id)); control && control->*member)
            Application::RunGuarded(std::function(control->*member));
    };
}

} // namespace os
