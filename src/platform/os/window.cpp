/*
 * Implements the window tree over Qt widgets: lifetime, geometry, events, painting, focus and
 * scroll bars. Create gives a window its Peer and Destroy takes it away; without one, the methods
 * do nothing or return a default. Events travel by id through Deliver, which stops when one is
 * consumed, and DeliverAfter, which does not. A handler may destroy windows, so the code looks up
 * the id or tests a WindowRef before it goes on. The focus is kept here apart from Qt's own:
 * SetFocus checks the conditions, AdoptFocus makes the change and announces it, and then Qt's
 * focus follows.
 */
#include "platform/os/window.h"

#include "platform/os/qt/painting.h"
#include "platform/os/qt/peer.h"
#include "platform/os/top_level.h"

#include <QAction>
#include <QApplication>
#include <QInputMethod>
#include <QScrollBar>
#include <QStyle>

#include <map>
#include <unordered_map>

namespace os {
namespace {

struct Registry {
    // Sorted by id, and ids only rise, so walking the map gives the order of creation.
    std::map<WindowId, Window*> byId;
    // A null entry marks the widget of a destroyed window that Qt has not deleted yet.
    std::unordered_map<const QWidget*, Window*> byWidget;
};

// Never destroyed, since windows in other static objects may outlive it.
Registry& Windows()
{
    static auto* registry = new Registry;
    return *registry;
}

// Raised before use, so the first window gets 1, and 0 can mean a window that was not created.
WindowId lastId = 0;
// Changed in AdoptFocus alone, so that the loser and the winner are told in a fixed order.
WindowRef focused;
// A count rather than a flag, so that painting one window inside the paint of another does not end
// the outer state early.
int paintDepth = 0;

Peer::ScrollBar& BarOf(Peer& peer, Orientation bar) { return peer.scrollBars[static_cast<std::size_t>(bar)]; }

// Returns true when the caller should go no further: the event was consumed, the window is gone,
// or RunGuarded returned false.
bool Call(WindowId id, std::vector<WindowEvents*> Peer::*list, const Handler& handler, bool untilConsumed)
{
    Window* window = LiveWindow(id);
    if (!window)
        return true;
    // Walks a copy, since a handler may add or remove hooks. One removed meanwhile is skipped by
    // the count below, and one added meanwhile waits for the next event.
    for (WindowEvents* target : std::vector(window->GetPeer()->*list)) {
        if (std::ranges::count(window->GetPeer()->*list, target) == 0)
            continue;
        bool consumed = false;
        if (!Application::RunGuarded([&] { consumed = handler(*target); }) || !LiveWindow(id))
            return true;
        if (consumed && untilConsumed)
            return true;
    }
    return false;
}

void MarkDying(Peer& peer)
{
    peer.dying = true;
    // The children here include owned desktop windows, so the whole tree is marked before the
    // first OnDestroy runs. From then on LiveWindow does not return these windows.
    for (Window* child : peer.children)
        MarkDying(*child->GetPeer());
}

// Who takes the focus when the window that holds it goes away.
Window* FocusHeirOf(const Window& window)
{
    const Peer& peer = *window.GetPeer();
    // The owner is returned as it is; PassFocusTo then picks a window inside it.
    if (peer.desktop)
        return peer.parent;
    Window* heir = peer.parent;
    // Climbs to the nearest ancestor that is not dying and can take the focus. The result is null
    // if there is none.
    while (heir && (heir->GetPeer()->dying || WidgetOf(*heir)->focusPolicy() == Qt::NoFocus))
        heir = heir->GetParent();
    return heir;
}

void PassFocusTo(Window* heir)
{
    if (heir && heir->GetPeer()->desktop)
        RestoreFocus(*heir);
    else if (heir)
        heir->SetFocus();
}

// Or Qt would pass it to whatever comes next in the Tab order.
void ClearQtFocusInside(QWidget& widget)
{
    QWidget* holder = widget.window()->focusWidget();
    // A top-level widget is left alone, since its focus does not pass to another window in the
    // same Tab order.
    if (!widget.isWindow() && holder && (holder == &widget || widget.isAncestorOf(holder)))
        holder->clearFocus();
}

void PlaceScrollBars(Window& window)
{
    Peer& peer = *window.GetPeer();
    const Rect client = window.GetClientRect();
    const int thickness = Window::GetScrollBarThickness();
    // In the order of Orientation, horizontal first. With a thickness of 17 and both bars in a
    // window of 200 by 100, the client area is 183 by 83; the bars lie at (0, 83) and (183, 0) and
    // leave a free corner of 17 by 17.
    const Rect places[] = {Rect::At({0, client.bottom}, {client.right, thickness}),
                           Rect::At({client.right, 0}, {thickness, client.bottom})};
    for (std::size_t i = 0; i < peer.scrollBars.size(); ++i) {
        const Peer::ScrollBar& bar = peer.scrollBars[i];
        if (!bar.widget)
            continue;
        bar.widget->setGeometry(ToQt(places[i]));
        bar.widget->setVisible(bar.IsNeeded());
        // Child windows created later than the bar would otherwise cover it.
        bar.widget->raise();
    }
}

QScrollBar* CreateScrollBar(Peer& peer, Orientation orientation)
{
    auto* widget = new QScrollBar(orientation == Orientation::Vertical ? Qt::Vertical : Qt::Horizontal, peer.widget);
    widget->setContextMenuPolicy(Qt::PreventContextMenu);
    widget->setCursor(Qt::ArrowCursor);
    widget->setAutoFillBackground(true);
    // The connection holds the id and not a pointer, so a signal that comes after the window has
    // gone finds nothing.
    QObject::connect(widget, &QScrollBar::valueChanged, [id = peer.id, orientation](int position) {
        // Stored before the announcement, so that a handler calling GetScrollInfo sees the new
        // position.
        if (Window* window = LiveWindow(id))
            BarOf(*window->GetPeer(), orientation).info.position = position;
        Announce(id, [&](WindowEvents& target) { target.OnScroll(orientation, position); });
    });
    return widget;
}

void UpdateScrollBars(WindowId id)
{
    Window* window = LiveWindow(id);
    if (!window)
        return;
    bool roomChanged = false;
    for (const Orientation orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        Peer::ScrollBar& bar = BarOf(*window->GetPeer(), orientation);
        // Asks isHidden and not isVisible, which would be false for any bar in a window that is
        // itself not on the screen. It must run before the bar is created below.
        roomChanged |= bar.IsNeeded() != (bar.widget && !bar.widget->isHidden());
        if (!bar.IsNeeded())
            continue;
        if (!bar.widget)
            bar.widget = CreateScrollBar(*window->GetPeer(), orientation);
        // A change made by the program must not come back as OnScroll, which is meant for the
        // user's scrolling.
        const QSignalBlocker silence(bar.widget);
        // The last position is the one that shows the final page: a total of 100 with a page of 30
        // gives 0 to 70.
        bar.widget->setRange(0, bar.info.total - bar.info.page);
        bar.widget->setPageStep(bar.info.page);
        bar.widget->setSingleStep(bar.info.lineStep);
        bar.widget->setValue(bar.info.position);
    }
    // A bar that came or went changes the client area, so both bars are placed anew and the
    // content is painted again.
    if (roomChanged) {
        PlaceScrollBars(*window);
        window->Invalidate();
    }
}

void PaintComposition(DeviceContext& dc, const Peer& peer)
{
    Rect place = peer.inputMethodPlace;
    dc.SetFont(peer.font.WithUnderline());
    dc.SetTextColor(GetSysColor(SystemColor::WindowText));
    // The place given may be narrower than the text being composed, so it grows to the right to
    // fit.
    place.right = std::max(place.right, place.left + dc.GetFont().GetTextWidth(peer.composition));
    dc.FillRect(place, GetSysColor(SystemColor::Window));
    dc.DrawText(peer.composition, place, TextFormat::SingleLine | TextFormat::VCenter);
}

void SetPaletteColor(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, Color color)
{
    QPalette palette = widget.palette();
    for (const auto role : roles)
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role,
                             color == kNoColor ? QApplication::palette().color(group, role) : ToQtColor(color));
    widget.setPalette(palette);
}

} // namespace

Window* WindowOf(const QWidget* widget)
{
    // Climbs from inner widgets such as scroll bars to the registered one. It stops at a widget
    // that is a window, so a Qt popup does not count as part of its parent, and a null entry ends
    // the search as well.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (const auto found = Windows().byWidget.find(widget); found != Windows().byWidget.end())
            return found->second;
    return nullptr;
}

Window* LiveWindow(WindowId id)
{
    Window* window = Window::FromId(id);
    return window && !window->GetPeer()->dying ? window : nullptr;
}

std::vector<Window*> AllWindows()
{
    // A copy, so handlers may create or destroy windows while a caller loops, though its pointers
    // can then go stale. Dying windows are included.
    std::vector<Window*> windows;
    for (const auto& [id, window] : Windows().byId)
        if (window)
            windows.push_back(window);
    return windows;
}

bool Deliver(WindowId id, const Handler& handler) { return Call(id, &Peer::handlers, handler, true); }

void DeliverAfter(WindowId id, const Handler& handler) { Call(id, &Peer::handlersAfter, handler, false); }

void Announce(WindowId id, const std::function<void(WindowEvents&)>& handler)
{
    // Reports nothing as consumed, so one handler cannot keep the news from the next.
    const Handler unconsumed = [&](WindowEvents& target) {
        handler(target);
        return false;
    };
    Deliver(id, unconsumed);
    DeliverAfter(id, unconsumed);
}

void ReportSize(Window& window)
{
    Peer& peer = *window.GetPeer();
    const Size size = FromQt(peer.widget->size());
    // A frozen window leaves reportedSize as it was, so a later call still sees a difference and
    // reports the final size.
    if (size == peer.reportedSize || IsFrozen(window))
        return;
    // Set before the announcement, so a handler that causes another report of the same size does
    // not start a loop.
    peer.reportedSize = size;
    PlaceScrollBars(window);
    Announce(peer.id, [&](WindowEvents& target) { target.OnSize(size); });
}

void PaintWindow(Window& window, const Rect& area)
{
    if (IsFrozen(window))
        return;
    const Peer& peer = *window.GetPeer();
    // Copied because the peer may be gone once the handlers have run.
    const WindowId id = peer.id;
    DeviceContext dc(std::make_unique<DeviceContext::Data>(*peer.widget, area));
    dc.FillRect(area, peer.background);
    dc.SetFont(peer.font);
    if (peer.textColor != kNoColor)
        dc.SetTextColor(peer.textColor);

    // A paint that keeps failing is reported once, or its message would cover the window and paint it for ever.
    bool failed = false;
    // The flag of the previous paint is captured by value, so the first failure is thrown on to
    // RunGuarded and a repeated one ends the paint quietly.
    const Handler paint = [&, reported = peer.paintFailed](WindowEvents& target) {
        // Restores the context after each handler, so the next one does not inherit its font or
        // colours.
        const DeviceContext::SavedState saved(dc);
        try {
            return target.OnPaint(dc);
        } catch (...) {
            failed = true;
            if (!reported)
                throw;
            return true;
        }
    };
    // While this is raised, Repaint and SetScrollInfo put their work off instead of changing
    // widgets in the middle of a paint.
    ++paintDepth;
    Deliver(id, paint);
    DeliverAfter(id, paint);
    --paintDepth;
    if (!LiveWindow(id))
        return;
    // A paint that succeeds clears the flag, so a later failure is reported again.
    window.GetPeer()->paintFailed = failed;
    if (!peer.composition.IsEmpty())
        PaintComposition(dc, peer);
    // Fills the corner between two scroll bars. With one bar or none, the rectangle has no width
    // or no height.
    const Rect client = window.GetClientRect();
    dc.FillRect({client.right, client.bottom, peer.widget->width(), peer.widget->height()},
                GetSysColor(SystemColor::ButtonFace));
}

bool IsPainting() { return paintDepth > 0; }

void AdoptFocus(Window* window)
{
    const WindowRef previous = focused;
    if (previous.Get() == window)
        return;
    // Changed before anyone is told, so GetFocused already gives the new window inside
    // OnKillFocus.
    const WindowRef next = focused = window;
    if (window && window->GetTopLevel()->GetPeer()->desktop)
        window->GetTopLevel()->GetPeer()->desktop->lastFocus = window;
    if (previous) {
        // Text still being composed is dropped with the focus, and the window is painted again
        // without it.
        if (!std::exchange(previous->GetPeer()->composition, {}).IsEmpty())
            previous->Invalidate();
        Announce(previous->GetId(), [&](WindowEvents& target) { target.OnKillFocus(next.Get()); });
    }
    // The loser may have moved the focus on.
    if (next && focused.Get() == next.Get())
        Announce(next->GetId(), [&](WindowEvents& target) { target.OnSetFocus(previous.Get()); });
}

void RestoreFocus(Window& topLevel)
{
    QWidget* top = WidgetOf(topLevel);
    const auto canTakeFocus = [&](const Window* window) {
        return topLevel.Contains(window) && window->IsVisible() && window->IsEnabled();
    };
    // The window that had the focus last is preferred. If it is gone, hidden or disabled, the Tab
    // order is searched once round, and failing that the top-level window takes the focus itself.
    Window* chosen = topLevel.GetPeer()->desktop->lastFocus.Get();
    for (QWidget* next = top->nextInFocusChain(); !canTakeFocus(chosen) && next != top; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus && next->isVisible())
            chosen = WindowOf(next);
    (canTakeFocus(chosen) ? chosen : &topLevel)->SetFocus();
}

Window::Window() = default;

// The derived parts are gone by now, so a derived OnDestroy runs only if Destroy was called
// earlier, for example in the derived destructor.
Window::~Window() { Destroy(); }

void Window::CreateWidget(Peer& peer)
{
    peer.widget = new QWidget(peer.ParentWidget());
    peer.paintsItself = true;
}

bool Window::Create(Window* parent)
{
    // Refuses a second creation, and a parent that was not created or is being destroyed.
    if (peer_ || (parent && !LiveWindow(parent->GetId())))
        return false;
    auto peer = std::make_unique<Peer>();
    peer->id = ++lastId;
    peer->parent = parent;
    // The window itself stays last in this list; AddHook inserts in front of it.
    peer->handlers = {this};
    // May replace the parent, as dialogs do, so below the parent is read from the peer and not
    // from the argument.
    CreateWidget(*peer);

    QWidget* widget = peer->widget;
    widget->setMouseTracking(true);
    if (!peer->desktop)
        widget->setGeometry(0, 0, 0, 0);
    if (peer->parent)
        peer->parent->peer_->children.push_back(this);
    Windows().byId[peer->id] = this;
    Windows().byWidget[widget] = this;
    peer_ = std::move(peer);
    // A child is shown at once, with no size until SetBounds; a desktop window waits for a call to
    // Show.
    if (!peer_->desktop)
        Show();
    OnCreate();
    return true;
}

// Each step is taken off its list before it runs, so a handler may call this again or delete the object.
void Window::Destroy()
{
    if (!peer_)
        return;
    const BusyScope busy;
    const WindowRef self = this;
    // Looked up while the tree is still intact. A child destroyed along with its parent is already
    // dying and seeks no heir, so the focus passes once, from the outermost window.
    const WindowRef heir = !peer_->dying && Contains(GetFocused()) ? FocusHeirOf(*this) : nullptr;
    MarkDying(*peer_);
    for (const auto list : {&Peer::handlers, &Peer::handlersAfter}) {
        while (self && !((*peer_).*list).empty()) {
            std::vector<WindowEvents*>& targets = (*peer_).*list;
            WindowEvents* target = targets.front();
            targets.erase(targets.begin());
            Application::RunGuarded([&] { target->OnDestroy(); });
        }
    }
    // Each child takes itself off this list as it is destroyed, which is what ends the loop.
    while (self && !peer_->children.empty())
        peer_->children.back()->Destroy();
    if (self) {
        // From here on the window counts as not created, while the local peer keeps the widget
        // within reach for the steps below.
        const std::unique_ptr<Peer> peer = std::move(peer_);
        if (peer->parent)
            std::erase(peer->parent->peer_->children, this);
        Windows().byId.erase(peer->id);
        // Until it is deleted, the widget must not count as a part of its parent.
        Windows().byWidget[peer->widget] = nullptr;
        // Removes the null entry once the widget is really gone, as Qt may use the same address
        // for another widget.
        QObject::connect(peer->widget, &QObject::destroyed, [key = peer->widget] { Windows().byWidget.erase(key); });
        ClearQtFocusInside(*peer->widget);
        if (peer->toolBarSlot) {
            peer->toolBarSlot->setVisible(false);
            Bury(peer->toolBarSlot);
        }
        peer->widget->hide();
        Bury(peer->widget);
    }
    // Comes last, because the focus handlers it runs may look at the tree and must not find this
    // window there.
    PassFocusTo(heir.Get());
}

WindowId Window::GetId() const { return peer_ ? peer_->id : 0; }

Window* Window::FromId(WindowId id)
{
    const auto found = Windows().byId.find(id);
    // Unlike LiveWindow, this also finds a window that is being destroyed.
    return found == Windows().byId.end() ? nullptr : found->second;
}

Window* Window::FromPoint(Point screenPoint) { return WindowOf(QApplication::widgetAt(ToQt(screenPoint))); }

// An owner is not a parent: null here makes Contains, GetTopLevel and IsVisible stop at the
// desktop window.
Window* Window::GetParent() const { return peer_ && !peer_->desktop ? peer_->parent : nullptr; }

void Window::SetParent(Window* parent)
{
    // Contains(parent) refuses the window itself and its descendants, which would close the tree
    // into a ring.
    if (!peer_ || peer_->desktop || parent == peer_->parent || Contains(parent) ||
        (parent && !LiveWindow(parent->GetId())))
        return;
    const WindowRef holder = Contains(GetFocused()) ? GetFocused() : nullptr;
    ClearQtFocusInside(*peer_->widget);
    if (peer_->parent)
        std::erase(peer_->parent->peer_->children, this);
    peer_->parent = parent;
    if (parent)
        parent->peer_->children.push_back(this);
    const QRect bounds = peer_->widget->geometry();
    peer_->widget->setParent(peer_->ParentWidget());
    // Qt moves a widget to the origin and hides it when its parent changes, so the bounds are put
    // back and Show is called again with the old state.
    peer_->widget->setGeometry(bounds);
    Show(peer_->shown);
    // If the window is not visible in its new place, the focus goes to nobody.
    if (holder && holder->IsVisible())
        holder->SetFocus();
    else if (holder)
        AdoptFocus(nullptr);
}

std::vector<Window*> Window::GetChildren() const
{
    std::vector<Window*> children = peer_ ? peer_->children : std::vector<Window*>();
    std::erase_if(children, [](const Window* child) { return child->peer_->desktop != nullptr; });
    return children;
}

// The lookup gives null for a window without a peer. A child without a parent is its own top
// level, so callers still have to test for desktop.
Window* Window::GetTopLevel() const { return GetParent() ? GetParent()->GetTopLevel() : FromId(GetId()); }

bool Window::Contains(const Window* window) const
{
    return window && (window == this || Contains(window->GetParent()));
}

void Window::SetBounds(const Rect& bounds)
{
    if (!peer_)
        return;
    const WindowRef self = this;
    // Negative sizes become 0.
    const QSize size = ToQt(bounds.GetSize()).expandedTo({0, 0});
    if (peer_->desktop)
        peer_->desktop->placed = true;
    // In a tool bar only the width is taken; the position and the height given are ignored.
    if (peer_->toolBarSlot)
        peer_->widget->setFixedWidth(size.width());
    else if (peer_->desktop && !peer_->desktop->resizable)
        peer_->widget->setFixedSize(size);
    if (self && !peer_->toolBarSlot)
        peer_->widget->setGeometry({ToQt(bounds.TopLeft()), size});
    if (self)
        ReportSize(*this);
}

Rect Window::GetBounds() const { return peer_ ? FromQt(peer_->widget->geometry()) : Rect(); }

Rect Window::GetClientRect() const
{
    if (!peer_)
        return {};
    // Goes by whether a bar is needed, not by whether its widget is visible yet, so the answer is
    // right even while UpdateScrollBars is still posted.
    const auto roomOf = [&](Orientation bar) { return BarOf(*peer_, bar).IsNeeded() ? GetScrollBarThickness() : 0; };
    return {0, 0, std::max(0, peer_->widget->width() - roomOf(Orientation::Vertical)),
            std::max(0, peer_->widget->height() - roomOf(Orientation::Horizontal))};
}

Size Window::GetPreferredSize() const { return peer_ ? FromQt(peer_->widget->sizeHint().expandedTo({0, 0})) : Size(); }

Point Window::ClientToScreen(Point point) const
{
    return peer_ ? FromQt(peer_->widget->mapToGlobal(ToQt(point))) : point;
}

Point Window::ScreenToClient(Point point) const
{
    return peer_ ? FromQt(peer_->widget->mapFromGlobal(ToQt(point))) : point;
}

void Window::Show(bool show)
{
    if (!peer_ || peer_->dying)
        return;
    const BusyScope busy;
    const WindowRef self = this;
    // Records the wish even when a parent is hidden; IsVisible answers for the whole chain.
    peer_->shown = show;
    if (!show && Contains(GetFocused())) {
        PassFocusTo(FocusHeirOf(*this));
        // There may be no heir, or it may have been refused the focus, and a hidden window must
        // not keep it.
        if (self && Contains(GetFocused()))
            AdoptFocus(nullptr);
        if (!self)
            return;
    }
    // Reads peer_->shown and not the argument, because a focus handler may have called Show again
    // in the meantime.
    if (!peer_->shown)
        ClearQtFocusInside(*peer_->widget);

    if (peer_->desktop && peer_->shown)
        ShowOnDesktop(static_cast<TopLevelWindow&>(*this));
    else if (peer_->toolBarSlot)
        peer_->toolBarSlot->setVisible(peer_->shown);
    else
        peer_->widget->setVisible(peer_->shown && peer_->parent);
}

bool Window::IsShown() const { return peer_ && peer_->shown; }

bool Window::IsVisible() const { return IsShown() && (GetParent() ? GetParent()->IsVisible() : !!peer_->desktop); }

void Window::BringToTop()
{
    if (peer_)
        peer_->widget->raise();
}

void Window::Enable(bool enable)
{
    if (!peer_)
        return;
    const WindowRef self = this;
    if (peer_->toolBarSlot)
        peer_->toolBarSlot->setEnabled(enable);
    peer_->widget->setEnabled(enable);
    // Unlike hiding, disabling seeks no heir: the focus goes to nobody.
    if (self && !enable && Contains(GetFocused()))
        AdoptFocus(nullptr);
}

bool Window::IsEnabled() const { return peer_ && peer_->widget->isEnabled(); }

void Window::SetText(const CString& text)
{
    if (peer_)
        peer_->widget->setWindowTitle(ToQt(text));
}

CString Window::GetText() const { return peer_ ? FromQt(peer_->widget->windowTitle()) : CString(); }

void Window::SetToolTip(const CString& text)
{
    if (peer_)
        peer_->widget->setToolTip(PlainToolTip(text));
}

void Window::SetFont(const Font& font)
{
    if (!peer_)
        return;
    peer_->font = font;
    // PaintWindow takes the font from the peer; a Qt control draws itself and has to be given it.
    if (peer_->paintsItself)
        Invalidate();
    else
        peer_->widget->setFont(ToQt(font));
}

Font Window::GetFont() const { return peer_ ? peer_->font : Font(); }

void Window::SetBackground(Color color)
{
    if (!peer_ || std::exchange(peer_->background, color) == color)
        return;
    if (peer_->paintsItself) {
        // Tells Qt not to clear the area first, as PaintWindow fills it with this colour.
        peer_->widget->setAttribute(Qt::WA_OpaquePaintEvent, color != kNoColor);
    } else {
        SetPaletteColor(*peer_->widget, {QPalette::Window, QPalette::Base, QPalette::Button}, color);
        peer_->widget->setAutoFillBackground(color != kNoColor);
    }
    Invalidate();
}

void Window::SetTextColor(Color color)
{
    if (!peer_ || std::exchange(peer_->textColor, color) == color)
        return;
    if (!peer_->paintsItself)
        SetPaletteColor(*peer_->widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, color);
    Invalidate();
}

void Window::SetCursor(Cursor cursor)
{
    // Indexed by Cursor, so the order has to match that enumeration.
    constexpr Qt::CursorShape kShapes[] = {Qt::ArrowCursor, Qt::PointingHandCursor, Qt::IBeamCursor, Qt::SplitHCursor,
                                           Qt::SplitVCursor};
    const Qt::CursorShape shape = kShapes[static_cast<std::size_t>(cursor)];
    if (peer_ && peer_->widget->cursor().shape() != shape)
        peer_->widget->setCursor(shape);
}

void Window::Invalidate()
{
    if (peer_)
        peer_->widget->update();
}

void Window::Invalidate(const Rect& rect)
{
    if (peer_)
        peer_->widget->update(ToQt(rect));
}

void Window::Repaint()
{
    // Painting at once from inside a paint would nest, so the request is left for the next round.
    if (IsPainting())
        Invalidate();
    else if (peer_)
        peer_->widget->repaint();
}

Window* Window::GetFocused() { return focused.Get(); }

void Window::SetFocus()
{
    if (!peer_ || peer_->dying || !IsEnabled())
        return;
    const BusyScope busy;
    auto* topLevel = dynamic_cast<TopLevelWindow*>(GetTopLevel());
    QWidget* widget = peer_->widget;
    // Visibility is judged relative to the window, so a child can be chosen before its window is
    // on the screen.
    if (!topLevel || (topLevel != this && !widget->isVisibleTo(widget->window())) ||
        widget->window()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    // Noted even if the window is hidden or blocked, so RestoreFocus picks this child when the
    // window is shown or activated.
    topLevel->GetPeer()->desktop->lastFocus = this;
    if (!topLevel->IsShown() || IsBlockedByDialog(*topLevel))
        return;

    const WindowRef self = this;
    // Has to be asked before AdoptFocus changes the answer.
    const bool entersTopLevel = !topLevel->Contains(GetFocused());
    AdoptFocus(this);
    // A handler may have deleted this window or moved the focus elsewhere; Qt's focus must not
    // follow the old wish.
    if (!self || !HasFocus())
        return;
    widget->setFocus();
    // Activation is requested only when the focus comes from outside this top-level window, not
    // for a move within it.
    if (entersTopLevel && self && HasFocus()) {
        widget->activateWindow();
        QApplication::setActiveWindow(widget->window());
    }
}

void Window::SetFocusable(bool focusable)
{
    if (peer_)
        peer_->widget->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

void Window::FocusNext(bool forward)
{
    if (!peer_)
        return;
    const QWidget* start = peer_->widget;
    const auto step = [&](const QWidget* from) {
        return forward ? from->nextInFocusChain() : from->previousInFocusChain();
    };
    // Goes round the Tab order until it is back at the start, in which case the focus stays put.
    // Widgets inside this window are skipped, or Tab would stop at its own parts.
    for (const QWidget* next = step(start); next != start; next = step(next)) {
        Window* window = WindowOf(next);
        if (window && !Contains(window) && next->window() == start->window() && next->isVisible() &&
            next->isEnabled() && next->focusPolicy() & Qt::TabFocus)
            return window->SetFocus();
    }
}

void Window::EnableInputMethod(const Rect& place)
{
    if (!peer_)
        return;
    if (!peer_->widget->testAttribute(Qt::WA_InputMethodEnabled))
        peer_->widget->setAttribute(Qt::WA_InputMethodEnabled);
    // The input method is told only when the place has really changed and this window has the
    // focus.
    if (std::exchange(peer_->inputMethodPlace, place) != place && HasFocus())
        QApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void Window::SetScrollInfo(Orientation bar, const ScrollInfo& info)
{
    if (!peer_)
        return;
    ScrollInfo wanted = info;
    // With a total of 100 and a page of 30, position 90 becomes 70; when the page is larger than
    // the total, the position is 0.
    wanted.position = std::clamp(info.position, 0, std::max(0, info.total - info.page));
    if (std::exchange(BarOf(*peer_, bar).info, wanted) == wanted)
        return;
    // The values are stored already, so just the work on the widgets is postponed; the posted call
    // carries the id in case the window goes first.
    if (IsPainting())
        Application::Post([id = peer_->id] { UpdateScrollBars(id); });
    else
        UpdateScrollBars(peer_->id);
}

ScrollInfo Window::GetScrollInfo(Orientation bar) const { return peer_ ? BarOf(*peer_, bar).info : ScrollInfo(); }

void Window::SetScrollPos(Orientation bar, int position)
{
    ScrollInfo info = GetScrollInfo(bar);
    info.position = position;
    SetScrollInfo(bar, info);
}

int Window::GetScrollBarThickness()
{
    // Asked of the style once and kept for the rest of the run.
    static const int thickness = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return thickness;
}

void Window::AcceptDrops(std::vector<CString> formats)
{
    if (!peer_)
        return;
    // Has to come before the list is moved away. An empty list turns dropping off.
    peer_->widget->setAcceptDrops(!formats.empty());
    peer_->dropFormats = std::move(formats);
}

void Window::AddHook(WindowEvents& hook, HookOrder order)
{
    if (!peer_ || peer_->dying)
        return;
    // Hooks run in the order they were added and the window itself after them: adding B to A,
    // window gives A, B, window.
    if (order == HookOrder::Before)
        peer_->handlers.insert(peer_->handlers.end() - 1, &hook);
    else
        peer_->handlersAfter.push_back(&hook);
}

void Window::RemoveHook(WindowEvents& hook)
{
    if (!peer_)
        return;
    // Works during a delivery too, since Call checks the list again before each target.
    std::erase(peer_->handlers, &hook);
    std::erase(peer_->handlersAfter, &hook);
}

} // namespace os
