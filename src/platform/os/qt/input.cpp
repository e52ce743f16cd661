#include "platform/os/qt/input.h"

#include "platform/os/controls.h"
#include "platform/os/qt/peer.h"
#include "platform/os/top_level.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>

#include <optional>
#include <utility>

namespace os {
namespace {

std::optional<Point> cursorInside;
Modifiers lastModifiers;

// Where two of Qt's keys are one of ours, the first is the usual one.
constexpr std::pair<Qt::Key, Key> kNamedKeys[] = {
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Menu, Key::Menu},
    {Qt::Key_Asterisk, Key::Multiply},
    {Qt::Key_Plus, Key::Plus},
    {Qt::Key_Minus, Key::Minus},
};

bool IsLetterOrDigit(int code) { return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'); }

Key KeyFromQt(int code)
{
    for (const auto& [qtKey, key] : kNamedKeys)
        if (qtKey == code)
            return key;
    if (code >= Qt::Key_F1 && code <= Qt::Key_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + code - Qt::Key_F1);
    return IsLetterOrDigit(code) ? static_cast<Key>(code) : Key::None;
}

Modifiers FromQt(Qt::KeyboardModifiers modifiers)
{
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

MouseButton FromQt(Qt::MouseButtons buttons)
{
    return buttons & Qt::LeftButton     ? MouseButton::Left
           : buttons & Qt::RightButton  ? MouseButton::Right
           : buttons & Qt::MiddleButton ? MouseButton::Middle
                                        : MouseButton::None;
}

QString MimeTypeOf(const CString& format) { return "application/x-qd-" + ToQt(format); }

Point PositionIn(const Window& window, const QSinglePointEvent& event)
{
    return window.ScreenToClient(os::FromQt(event.globalPosition().toPoint()));
}

template <class Event>
Handler Call(bool (WindowEvents::*handler)(const Event&), Event event)
{
    return [=](WindowEvents& target) { return (target.*handler)(event); };
}

// The call that stands for a mouse or key event; empty for any other.
Handler InputHandler(const Window& window, const QEvent& event)
{
    const auto mouse = [&] {
        const auto& from = static_cast<const QMouseEvent&>(event);
        const Qt::MouseButtons buttons = event.type() == QEvent::MouseMove ? from.buttons() : from.button();
        return MouseEvent{PositionIn(window, from), FromQt(buttons), FromQt(from.modifiers())};
    };
    const auto key = [&] {
        const auto& from = static_cast<const QKeyEvent&>(event);
        return KeyEvent{KeyFromQt(from.key()), FromQt(from.modifiers())};
    };
    switch (event.type()) {
    case QEvent::MouseButtonPress: return Call(&WindowEvents::OnMouseDown, mouse());
    case QEvent::MouseButtonRelease: return Call(&WindowEvents::OnMouseUp, mouse());
    case QEvent::MouseButtonDblClick: return Call(&WindowEvents::OnMouseDoubleClick, mouse());
    case QEvent::MouseMove: return Call(&WindowEvents::OnMouseMove, mouse());
    case QEvent::KeyPress: return Call(&WindowEvents::OnKeyDown, key());
    case QEvent::KeyRelease: return Call(&WindowEvents::OnKeyUp, key());
    case QEvent::Wheel: {
        const auto& from = static_cast<const QWheelEvent&>(event);
        const QPoint delta = from.angleDelta();
        const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
        return Call(&WindowEvents::OnMouseWheel,
                    WheelEvent{PositionIn(window, from), sideways ? delta.x() : delta.y(),
                               sideways ? Orientation::Horizontal : Orientation::Vertical, FromQt(from.modifiers())});
    }
    case QEvent::ContextMenu: {
        const auto& from = static_cast<const QContextMenuEvent&>(event);
        return Call(&WindowEvents::OnContextMenu,
                    ContextMenuEvent{os::FromQt(from.globalPos()), from.reason() == QContextMenuEvent::Keyboard});
    }
    default: return {};
    }
}

bool IsFromUser(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ToolTip:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close: return true;
    default: return false;
    }
}

bool IsBlocked(const Window& window)
{
    const auto* topLevel = dynamic_cast<TopLevelWindow*>(window.GetTopLevel());
    return topLevel && topLevel->IsInputBlocked();
}

void TrackPointerAndModifiers(const QWidget& receiver, const QEvent& event)
{
    if (event.isSinglePointEvent())
        cursorInside = os::FromQt(static_cast<const QSinglePointEvent&>(event).globalPosition().toPoint());
    else if (event.type() == QEvent::Leave && receiver.isWindow())
        cursorInside.reset();
    if (event.isInputEvent() && event.type() != QEvent::Enter)
        lastModifiers = FromQt(static_cast<const QInputEvent&>(event).modifiers());
}

// The desktop activates windows at times of its own, so our focus follows what the user then does in them.
void FollowUser(Window& window)
{
    const QWidget* top = WidgetOf(window)->window();
    if (WidgetOf(window)->focusPolicy() != Qt::NoFocus && WindowOf(top->focusWidget()) == &window &&
        !top->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        AdoptFocus(&window);
}

CString TypedText(const QKeyEvent& event)
{
    const Modifiers modifiers = FromQt(event.modifiers());
    const bool isShortcut = modifiers.control != modifiers.alt;
    const QString text = event.text();
    return isShortcut || text.isEmpty() || text[0].category() == QChar::Other_Control ? CString() : os::FromQt(text);
}

bool DeliverText(WindowId id, const CString& text)
{
    const Handler handler = Call(&WindowEvents::OnTextInput, text);
    const bool consumed = Deliver(id, handler);
    DeliverAfter(id, handler);
    return consumed;
}

// What a key that no handler wanted means, before the stock control sees it.
bool InterpretKey(Window& window, const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Paste)) {
        if (auto* box = dynamic_cast<TextBox*>(&window)) {
            box->Paste();
            return true;
        }
        if (dynamic_cast<ComboBox*>(&window))
            return Deliver(window.GetId(), &WindowEvents::OnPaste);
    }
    const CString text = TypedText(event);
    return !text.IsEmpty() && DeliverText(window.GetId(), text);
}

bool InterpretDialogKey(Dialog& dialog, const QKeyEvent& event)
{
    const Key key = KeyFromQt(event.key());
    if (FromQt(event.modifiers()).Any() || (key != Key::Escape && key != Key::Enter))
        return false;
    if (key == Key::Escape) {
        dialog.RequestClose();
        return true;
    }
    QWidget* widget = WidgetOf(dialog);
    auto* button = qobject_cast<QPushButton*>(widget->focusWidget());
    for (QPushButton* candidate : widget->findChildren<QPushButton*>())
        if (!button && candidate->isDefault() && candidate->isVisible() && candidate->window() == widget)
            button = candidate;
    if (button)
        button->click();
    return true;
}

bool HandleKeyPress(Window& window, const QKeyEvent& event, bool isFirst)
{
    if (!isFirst && !window.GetPeer()->desktop)
        return false;
    if (Deliver(window.GetId(), InputHandler(window, event)) || (isFirst && InterpretKey(window, event)))
        return true;
    auto* dialog = dynamic_cast<Dialog*>(&window);
    return dialog && InterpretDialogKey(*dialog, event);
}

bool HandleInputMethod(Window& window, QInputMethodEvent& event)
{
    // Qt's line edit would take what a composition commits even when it is read-only.
    if (const auto* box = dynamic_cast<const TextBox*>(&window); box && box->IsReadOnly())
        return true;
    Peer& peer = *window.GetPeer();
    const bool paintsItself = peer.paintsItself;
    if (paintsItself) {
        peer.composition = os::FromQt(event.preeditString());
        window.Invalidate();
    }
    // A stock control must still learn that the composition is over.
    if (!event.commitString().isEmpty() && DeliverText(peer.id, os::FromQt(event.commitString())))
        event.setCommitString({});
    return paintsItself;
}

bool AnswerInputMethodQuery(const Peer& peer, QInputMethodQueryEvent& query)
{
    if (!peer.paintsItself)
        return false;
    query.setValue(Qt::ImEnabled, peer.widget->testAttribute(Qt::WA_InputMethodEnabled));
    query.setValue(Qt::ImCursorRectangle, ToQt(peer.inputMethodPlace));
    query.setValue(Qt::ImHints, 0);
    return true;
}

std::optional<DragEvent> ReadDrag(const Peer& peer, const QDropEvent& event)
{
    for (const CString& format : peer.dropFormats) {
        if (!event.mimeData()->hasFormat(MimeTypeOf(format)))
            continue;
        const QByteArray bytes = event.mimeData()->data(MimeTypeOf(format));
        return DragEvent{{format, {bytes.begin(), bytes.end()}}, os::FromQt(event.position().toPoint())};
    }
    return std::nullopt;
}

bool AskWhetherDropIsAllowed(WindowId id, const DragEvent& drag)
{
    bool allowed = false;
    Deliver(id, [&](WindowEvents& target) { return allowed = target.OnDragOver(drag); });
    Window* window = LiveWindow(id);
    return window && (window->GetPeer()->dropAllowed = allowed);
}

// An entry is accepted for every supported format, or Qt would not report the moves that follow.
bool TakeDrag(Peer& peer, const QDropEvent& event)
{
    const std::optional<DragEvent> drag = ReadDrag(peer, event);
    const bool dropAllowed = std::exchange(peer.dropAllowed, false);
    if (!drag || (event.type() == QEvent::Drop && !dropAllowed))
        return false;
    if (event.type() == QEvent::DragMove)
        return AskWhetherDropIsAllowed(peer.id, *drag);
    const auto handler = event.type() == QEvent::Drop ? &WindowEvents::OnDrop : &WindowEvents::OnDragEnter;
    Announce(peer.id, [&](WindowEvents& target) { (target.*handler)(*drag); });
    return true;
}

// A middle click would paste past OnPaste.
bool IsSelectionPaste(const Window& window, const QEvent& event)
{
    return event.type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
           (dynamic_cast<const TextBox*>(&window) || dynamic_cast<const ComboBox*>(&window));
}

bool HandleMouse(Window& window, const QEvent& event)
{
    const bool endsHere = window.GetPeer()->paintsItself || IsSelectionPaste(window, event);
    return Deliver(window.GetId(), InputHandler(window, event)) || endsHere;
}

// The events that concern the window's own widget and none of its parts.
bool HandleWidgetEvent(Window& window, QEvent& event)
{
    Peer& peer = *window.GetPeer();
    switch (event.type()) {
    case QEvent::Paint:
        if (!peer.paintsItself)
            return false;
        PaintWindow(window, os::FromQt(static_cast<QPaintEvent&>(event).rect()));
        return true;
    case QEvent::Resize: ReportSize(window); return false;
    case QEvent::Leave: Announce(peer.id, &WindowEvents::OnMouseLeave); return false;
    case QEvent::DragLeave:
        peer.dropAllowed = false;
        Announce(peer.id, &WindowEvents::OnDragLeave);
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(event);
        drop.setDropAction(Qt::MoveAction);
        drop.setAccepted(TakeDrag(peer, drop));
        return true;
    }
    case QEvent::InputMethodQuery: return AnswerInputMethodQuery(peer, static_cast<QInputMethodQueryEvent&>(event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !IsBlocked(window))
            FollowUser(window);
        return false;
    }
    case QEvent::WindowActivate:
        if (peer.desktop && IsBlocked(window))
            Application::Post([] {
                if (Dialog* dialog = Dialog::GetRunning())
                    dialog->Activate();
            });
        return false;
    case QEvent::Close:
        event.ignore();
        if (auto* topLevel = dynamic_cast<TopLevelWindow*>(&window))
            topLevel->RequestClose();
        return true;
    default: return false;
    }
}

bool Consume(QEvent& event, bool consumed)
{
    if (consumed)
        event.accept();
    return consumed;
}

} // namespace

bool EventRouter::Route(QObject* receiver, QEvent* event, const std::function<bool()>& send)
{
    if (!receiver->isWidgetType() || (!IsFromUser(event->type()) && event->type() != QEvent::Leave))
        return send();
    const auto* widget = static_cast<QWidget*>(receiver);
    TrackPointerAndModifiers(*widget, *event);
    Window* window = WindowOf(widget);
    if (!window || event->type() == QEvent::Leave)
        return send();
    if (IsBlocked(*window)) {
        event->ignore();
        return true;
    }

    const WindowId id = window->GetId();
    const bool reachesWindow = widget->isEnabled() && !qobject_cast<const QScrollBar*>(widget);
    const Handler afterwards = reachesWindow ? InputHandler(*window, *event) : Handler();
    QObject* outerReceiver = std::exchange(firstReceiver_, receiver);
    const Window* outerWindow = std::exchange(lastWindow_, nullptr);
    const std::uint64_t outerWaits = std::exchange(userWaitsAtPress_, WaitForUserScope::GetCount());
    const bool result = send();
    userWaitsAtPress_ = outerWaits;
    firstReceiver_ = outerReceiver;
    lastWindow_ = outerWindow;
    if (afterwards)
        DeliverAfter(id, afterwards);
    return result;
}

bool EventRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const WindowRef window = WindowOf(widget);
    if (!window || window->GetPeer()->dying)
        return false;
    const bool isFirst = watched == firstReceiver_;
    const bool isNewWindow = IsFromUser(event->type()) && std::exchange(lastWindow_, window.Get()) != window.Get();
    const bool isUsable = widget->isEnabled() && !qobject_cast<QScrollBar*>(widget);

    const QEvent::Type type = event->type();
    if (isFirst && isUsable &&
        (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::InputMethod)) {
        FollowUser(*window.Get());
        // When the loser of the focus has shown a message, the button is long up and would stay drawn as pressed.
        if (!window || (type == QEvent::MouseButtonPress && qobject_cast<QAbstractButton*>(widget) &&
                        userWaitsAtPress_ != WaitForUserScope::GetCount()))
            return Consume(*event, true);
    }

    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu: return Consume(*event, isFirst && isUsable && HandleMouse(*window.Get(), *event));
    case QEvent::Wheel:
        return Consume(*event,
                       isNewWindow && isUsable && Deliver(window->GetId(), InputHandler(*window.Get(), *event)));
    case QEvent::KeyPress:
        return Consume(*event, isNewWindow && isUsable &&
                                   HandleKeyPress(*window.Get(), static_cast<QKeyEvent&>(*event), isFirst));
    case QEvent::KeyRelease:
        return Consume(*event, isFirst && isUsable && Deliver(window->GetId(), InputHandler(*window.Get(), *event)));
    case QEvent::InputMethod:
        return Consume(*event, isFirst && HandleInputMethod(*window.Get(), static_cast<QInputMethodEvent&>(*event)));
    default: return widget == WidgetOf(*window.Get()) && HandleWidgetEvent(*window.Get(), *event);
    }
}

int ToQt(Key key)
{
    for (const auto& [qtKey, ours] : kNamedKeys)
        if (ours == key)
            return qtKey;
    const int code = static_cast<int>(key);
    return key >= Key::F1 ? Qt::Key_F1 + code - static_cast<int>(Key::F1) : code;
}

Qt::KeyboardModifiers ToQt(Modifiers modifiers)
{
    Qt::KeyboardModifiers result;
    result.setFlag(Qt::ShiftModifier, modifiers.shift);
    result.setFlag(Qt::ControlModifier, modifiers.control);
    result.setFlag(Qt::AltModifier, modifiers.alt);
    return result;
}

std::unique_ptr<QMimeData> ToMimeData(const DragData& data)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(MimeTypeOf(data.format), QByteArrayView(data.payload).toByteArray());
    return mime;
}

KeyEvent KeyEvent::Parse(const CString& text)
{
    const QKeySequence sequence = QKeySequence::fromString(ToQt(text), QKeySequence::PortableText);
    if (sequence.count() != 1)
        return {};
    return {KeyFromQt(sequence[0].key()), FromQt(sequence[0].keyboardModifiers())};
}

Point GetCursorPos() { return cursorInside ? *cursorInside : os::FromQt(QCursor::pos()); }

Modifiers GetModifiers() { return lastModifiers; }

} // namespace os
