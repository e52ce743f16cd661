#include "platform/toolkit/widgets/control.h"

#include "platform/toolkit/widgets/control_draw.h"
#include "platform/toolkit/widgets/shell.h"

namespace rcp::swt::widgets {

// Hears of the native window's events before the window does.
class Control::Relay final : public os::WindowEvents {
public:
    explicit Relay(Control& control) : control_(control) {}

    bool OnPaint(os::DeviceContext& dc) override { return control_.paint(dc); }
    bool OnKeyDown(const os::KeyEvent& key) override { return isRefused(SWT::KeyDown, key); }
    bool OnKeyUp(const os::KeyEvent& key) override { return isRefused(SWT::KeyUp, key); }

    bool OnContextMenu(const os::ContextMenuEvent& request) override
    {
        return control_.opensMenuOnRightClick() && control_.showContextMenu(request.screenPosition);
    }

    void OnDestroy() override { control_.dispose(); }

private:
    bool isRefused(SWT::EventType type, const os::KeyEvent& key)
    {
        event::Event event{.key = key.key, .modifiers = key.modifiers};
        control_.sendEvent(type, event);
        return !event.doit;
    }

    Control& control_;
};

// Hears of them afterwards, so that listeners see what a click has done.
class Control::LateRelay final : public os::WindowEvents {
public:
    explicit LateRelay(Control& control) : control_(control) {}

    bool OnMouseDown(const os::MouseEvent& mouse) override { return report(SWT::MouseDown, mouse); }
    bool OnMouseUp(const os::MouseEvent& mouse) override { return report(SWT::MouseUp, mouse); }
    bool OnMouseDoubleClick(const os::MouseEvent& mouse) override { return report(SWT::MouseDoubleClick, mouse); }
    bool OnMouseMove(const os::MouseEvent& mouse) override { return report(SWT::MouseMove, mouse); }
    void OnSetFocus(os::Window*) override { control_.sendEvent(SWT::FocusIn); }
    void OnKillFocus(os::Window*) override { control_.sendEvent(SWT::FocusOut); }

    void OnSize(os::Size) override
    {
        control_.onResize();
        control_.sendEvent(SWT::Resize);
    }

private:
    bool report(SWT::EventType type, const os::MouseEvent& mouse)
    {
        event::Event event{.position = mouse.position, .button = mouse.button, .modifiers = mouse.modifiers};
        control_.sendEvent(type, event);
        return false;
    }

    Control& control_;
};

Control::Control(ParentRef parent, int style)
    : Widget(style), parent_(parent.get()), relay_(std::make_unique<Relay>(*this)),
      lateRelay_(std::make_unique<LateRelay>(*this))
{}

Control::~Control()
{
    markDisposed();
    Control::releaseWidget();
}

void Control::createWidget()
{
    checkWidget();
    if (getHandle())
        return;
    if (parent_)
        parent_->checkWidget();
    Widget::createWidget();
    if (!parent_)
        return;
    parent_->children_.push_back(trelvo::share(this));
    inParent_ = true;
    // At once, because a list that is filled next scrolls by its size.
    parent_->layout();
    requestLayout();
}

os::Window* Control::nativeParent() const { return parent_ ? parent_->getHandle() : nullptr; }

void Control::attach(os::Window& window)
{
    if (!window.IsWindow())
        window.Create(nativeParent());
    else if (window.GetParent() != nativeParent())
        window.SetParent(nativeParent());
    handle_ = &window;
    window.AddHook(*relay_, os::HookOrder::Before);
    relayMouseOf(window);
}

os::Window& Control::own(std::unique_ptr<os::Window> window)
{
    ownWindow_ = std::move(window);
    attach(*ownWindow_);
    return *ownWindow_;
}

void Control::relayMouseOf(os::Window& window) { window.AddHook(*lateRelay_, os::HookOrder::After); }

void Control::releaseWidget()
{
    Widget::releaseWidget();
    destroyHandle();
    menu_ = nullptr;
    if (Composite* parent = std::exchange(parent_, nullptr); parent && inParent_) {
        std::erase(parent->children_, this);
        parent->scheduleLayout();
    }
}

void Control::destroyHandle()
{
    os::Window* window = std::exchange(handle_, {}).Get();
    if (!window)
        return;
    window->RemoveHook(*relay_);
    window->RemoveHook(*lateRelay_);
    window->Destroy();
}

bool Control::admitEvent()
{
    Control* outermost = this;
    while (!outermost->isDisposed() && outermost->parent_)
        outermost = outermost->parent_;
    if (outermost->isDisposed())
        return false;
    auto* shell = dynamic_cast<AppShell*>(outermost);
    return !shell || shell->admitEventInside();
}

trelvo::share_ptr<AppShell> Control::getShell()
{
    return parent_ ? parent_->getShell() : trelvo::share(dynamic_cast<AppShell*>(this));
}

void Control::setBounds(const os::Rect& bounds)
{
    if (handle_ && bounds != getBounds())
        handle_->SetBounds(bounds);
}

os::Rect Control::getBounds() const { return handle_ ? handle_->GetBounds() : os::Rect{}; }

os::Size Control::computeSize(int widthHint, int heightHint) const
{
    if (widthHint != SWT::DEFAULT && heightHint != SWT::DEFAULT)
        return {widthHint, heightHint};
    const os::Size content = computeContentSize(widthHint);
    return {widthHint == SWT::DEFAULT ? content.width : widthHint,
            heightHint == SWT::DEFAULT ? content.height : heightHint};
}

os::Size Control::computeContentSize(int) const { return handle_ ? handle_->GetPreferredSize() : os::Size{}; }

void Control::requestLayout()
{
    if (parent_ && handle_)
        parent_->scheduleLayout();
}

void Control::setVisible(bool visible)
{
    if (!handle_ || visible == getVisible())
        return;
    requestLayout();
    handle_->Show(visible);
}

bool Control::getVisible() const { return handle_ && handle_->IsShown(); }

bool Control::isVisible() const { return handle_ && handle_->IsVisible(); }

void Control::setEnabled(bool enabled)
{
    if (handle_)
        handle_->Enable(enabled);
}

bool Control::getEnabled() const { return handle_ && handle_->IsEnabled(); }

bool Control::setFocus()
{
    if (!handle_ || !takesFocus())
        return false;
    // The shell itself may still be hidden: then this chooses who starts with the focus.
    for (const Control* control = this; control->parent_; control = control->parent_) {
        if (!control->getVisible() || !control->getEnabled())
            return false;
    }
    handle_->SetFocus();
    return true;
}

bool Control::isFocusControl() const { return handle_ && handle_->HasFocus(); }

bool Control::containsFocus() const { return handle_ && handle_->Contains(os::Window::GetFocused()); }

void Control::setToolTipText(const CString& text)
{
    if (handle_)
        handle_->SetToolTip(text);
}

void Control::setFont(const os::Font& font)
{
    if (handle_)
        handle_->SetFont(font);
    requestLayout();
}

os::Font Control::getFont() const { return handle_ ? handle_->GetFont() : os::Font(); }

void Control::setBackground(os::Color color)
{
    background_ = color;
    if (handle_)
        handle_->SetBackground(color);
}

void Control::setForeground(os::Color color)
{
    if (handle_)
        handle_->SetTextColor(color);
}

void Control::redraw()
{
    if (handle_)
        handle_->Invalidate();
}

void Control::setControlDraw(std::unique_ptr<ControlDraw> draw)
{
    draw_ = std::move(draw);
    redraw();
}

bool Control::paint(os::DeviceContext& dc)
{
    if (!draw_ || !draw_->paint || !followsTheme())
        return this_WM_PAINT(dc);
    draw_->paint(*this, dc, graphics::currentTheme());
    return true;
}

bool Control::showContextMenu(os::Point screenPoint)
{
    const auto menu = menu_; // one of its actions may dispose the control
    if (menu)
        menu->popUp(screenPoint);
    return static_cast<bool>(menu);
}

void Control::addFocusListener(const trelvo::share_ptr<event::FocusListener>& listener)
{
    hookAll({SWT::FocusIn, SWT::FocusOut}, listener);
}

void Control::addKeyListener(const trelvo::share_ptr<event::KeyListener>& listener)
{
    hookAll({SWT::KeyDown, SWT::KeyUp}, listener);
}

void Control::addMouseListener(const trelvo::share_ptr<event::MouseListener>& listener)
{
    hookAll({SWT::MouseDoubleClick, SWT::MouseDown, SWT::MouseUp}, listener);
}

void Control::addMouseMoveListener(const trelvo::share_ptr<event::MouseMoveListener>& listener)
{
    addSwtListener(SWT::MouseMove, listener);
}

void Control::removeMouseMoveListener(const trelvo::share_ptr<event::MouseMoveListener>& listener)
{
    removeSwtListener(SWT::MouseMove, listener);
}

} // namespace rcp::swt::widgets
