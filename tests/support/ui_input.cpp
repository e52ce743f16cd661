/*
 * Feeds mouse, keyboard, input method and drag events to Qt by hand. The mouse functions share one
 * state: MoveMouse sets the window and the screen point, presses and releases set the held button,
 * and SendMouse reports them together. DragMouse walks along a path with plain moves; if
 * ContinueDrag is called while one of them is being handled, it takes over the spots still ahead,
 * and CarryData turns them into drag events instead. Keys and composed text go to the window that
 * KeyboardWindow picks.
 */
#include "support/ui_input.h"

#include "platform/os/qt/input.h"
#include "platform/os/qt/peer.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <deque>

namespace ui_input {
namespace {

// Outlives the single calls, so that a release finds the button that an earlier press has set. The
// window is a QPointer: once it is destroyed, SendMouse sends nothing.
struct Mouse {
    // Event time, not real time. Each event adds 1, so the two presses of a double click are 2
    // apart.
    int clock = 0;
    Qt::MouseButton held = Qt::NoButton;
    QPointer<QWindow> window;
    QPoint screenPoint;
    std::deque<UiSpot> wayAhead;
} mouse;

void SendMouse(QEvent::Type type, Qt::MouseButton button, os::Modifiers modifiers = {})
{
    if (mouse.window)
        qt_handleMouseEvent(mouse.window, mouse.window->mapFromGlobal(mouse.screenPoint), mouse.screenPoint, mouse.held,
                            button, type, os::ToQt(modifiers), ++mouse.clock);
}

void PressButton(Qt::MouseButton button, os::Modifiers modifiers)
{
    mouse.held = button;
    SendMouse(QEvent::MouseButtonPress, button, modifiers);
}

void ReleaseButton(os::Modifiers modifiers)
{
    // A second release finds no button and sends nothing, so DragMouse can end with LetGo even if
    // the button was let go on the way.
    if (const Qt::MouseButton button = std::exchange(mouse.held, Qt::NoButton); button != Qt::NoButton)
        SendMouse(QEvent::MouseButtonRelease, button, modifiers);
}

// As the desktop does on a click; a pause before it keeps two clicks from making a double one.
void PrepareToPress(QWidget& widget, QPoint point)
{
    mouse.clock += QApplication::doubleClickInterval() + 1;
    if (const Qt::WindowType type = widget.window()->windowType(); type != Qt::ToolTip && type != Qt::Popup)
        QApplication::setActiveWindow(widget.window());
    MoveMouse(widget, point);
}

QPoint OnScreen(const UiSpot& spot) { return os::ToQt(spot.window->ClientToScreen(spot.point)); }

QWidget* DropTargetAt(const UiSpot& spot)
{
    QWidget* top = os::WidgetOf(spot.window.Get())->window();
    QWidget* target = top->childAt(top->mapFromGlobal(OnScreen(spot)));
    // Climbs from the innermost child to the first widget that accepts drops, but not past the
    // window: a dialog that takes none does not hand the drag on to its parent.
    for (target = target ? target : top; target && !target->acceptDrops();)
        target = target->isWindow() ? nullptr : target->parentWidget();
    return target;
}

template <class Event>
bool SendDrag(QWidget& target, const UiSpot& spot, const QMimeData& mime)
{
    Event event(target.mapFromGlobal(OnScreen(spot)), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
    return event.isAccepted();
}

void SendDragLeave(QWidget* target)
{
    QDragLeaveEvent leave;
    if (target)
        QApplication::sendEvent(target, &leave);
}

class ReleaseSwallower : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The release sent to the QWindow passes; its delivery to a widget is what gets stopped.
        return watched->isWidgetType() && event->type() == QEvent::MouseButtonRelease;
    }
};

// The keyboard is with the window that the program holds to be focused.
QWidget& KeyboardWindow()
{
    // A file dialog is Qt's own, and none of the program's windows.
    if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        QApplication::setActiveWindow(files);
        return *files;
    }
    const os::Window* front = os::Window::GetFocused();
    if (!front)
        front = os::Dialog::GetRunning() ? os::Dialog::GetRunning() : &UiDriver::MainWindow().Get();
    QWidget* top = os::WidgetOf(*front)->window();
    QApplication::setActiveWindow(top);
    return *top;
}

} // namespace

Action::Action(bool inMenu)
{
    // Settles first, so that messages still on their way count as unread too.
    UiDriver::Settle();
    FailOnUnreadMessages();
    while (!inMenu && qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        QApplication::activePopupWidget()->close();
}

Action::~Action() { UiDriver::Settle(); }

void MoveMouse(QWidget& widget, QPoint point)
{
    if (!widget.isVisible())
        Fail(u"the window is not on the screen");
    mouse.window = widget.window()->windowHandle();
    mouse.screenPoint = widget.mapToGlobal(point);
    SendMouse(QEvent::MouseMove, Qt::NoButton);
}

void Click(QWidget& widget, QPoint point, Qt::MouseButton button, os::Modifiers modifiers, int times)
{
    PrepareToPress(widget, point);
    for (int click = 0; click < times; ++click) {
        PressButton(button, modifiers);
        ReleaseButton(modifiers);
    }
}

void LetGo() { ReleaseButton({}); }

void DragMouse(const UiSpot& from, const std::vector<UiSpot>& path)
{
    PrepareToPress(*os::WidgetOf(from.window.Get()), os::ToQt(from.point));
    PressButton(Qt::LeftButton, {});
    mouse.wayAhead.assign(path.begin(), path.end());
    // Both ends can come from inside SendMouse: LetGo clears the held button, and ContinueDrag
    // empties the way. For the same reason the way is looked at again before pop_front, which
    // needs an element.
    while (!mouse.wayAhead.empty() && mouse.held != Qt::NoButton) {
        mouse.screenPoint = OnScreen(mouse.wayAhead.front());
        SendMouse(QEvent::MouseMove, Qt::NoButton);
        if (!mouse.wayAhead.empty())
            mouse.wayAhead.pop_front();
    }
    mouse.wayAhead.clear();
    LetGo();
}

bool ContinueDrag(const os::DragData& data)
{
    // The front spot is the one whose move is being handled, so the drag begins there and not one
    // spot later.
    const std::vector<UiSpot> way(mouse.wayAhead.begin(), mouse.wayAhead.end());
    mouse.wayAhead.clear();
    // As in a real drag, the windows see nothing of the release.
    ReleaseSwallower swallower;
    qApp->installEventFilter(&swallower);
    LetGo();
    qApp->removeEventFilter(&swallower);
    return CarryData(data, way);
}

bool CarryData(const os::DragData& data, const std::vector<UiSpot>& path)
{
    const std::unique_ptr<QMimeData> mime = os::ToMimeData(data);
    QPointer<QWidget> entered;
    bool allowed = false;
    for (const UiSpot& spot : path) {
        // A target that refused the enter leaves entered null, so it is asked again at the next
        // spot.
        if (QWidget* target = DropTargetAt(spot); target != entered) {
            SendDragLeave(entered);
            entered = target && SendDrag<QDragEnterEvent>(*target, spot, *mime) ? target : nullptr;
        }
        // The answer at the last spot decides about the drop. Settle may let the widget be
        // destroyed, hence the QPointer and the second test after the loop.
        allowed = entered && SendDrag<QDragMoveEvent>(*entered, spot, *mime);
        UiDriver::Settle();
    }
    if (allowed && entered)
        return SendDrag<QDropEvent>(*entered, path.back(), *mime);
    SendDragLeave(entered);
    return false;
}

void PressKey(os::KeyEvent key, const QString& text)
{
    // Without a named key the text must not be empty: its first character gives the code, so "a"
    // becomes "A", 65, which is Qt::Key_A.
    int code = key.key == os::Key::None ? text.toUpper().at(0).unicode() : os::ToQt(key.key);
    if (key.key == os::Key::Tab && key.modifiers.shift)
        code = Qt::Key_Backtab;
    qt_handleKeyEvent(KeyboardWindow().windowHandle(), QEvent::KeyPress, code, os::ToQt(key.modifiers), text);
    // The key may have closed the last window.
    if (os::Window::GetFocused())
        qt_handleKeyEvent(KeyboardWindow().windowHandle(), QEvent::KeyRelease, code, os::ToQt(key.modifiers), text);
}

void SendInputMethod(const QString& composition, const QString& commit)
{
    QWidget* target = KeyboardWindow().focusWidget();
    if (!target)
        Fail(u"nothing has the focus");
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(target, &query);
    // A widget that takes no composed text gets none, and that is no failure.
    if (!query.value(Qt::ImEnabled).toBool())
        return;
    QInputMethodEvent event(composition, {});
    event.setCommitString(commit);
    QApplication::sendEvent(target, &event);
}

} // namespace ui_input
