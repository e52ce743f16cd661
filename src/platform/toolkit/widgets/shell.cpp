#include "platform/toolkit/widgets/shell.h"

#include "platform/os/application.h"
#include "platform/os/top_level.h"

#include <algorithm>

namespace rcp::swt::widgets {
namespace {

// What the window manager's frame may add to a client area.
constexpr os::Size kFrameAllowance{16, 48};

os::Size WithinScreen(os::Size size, os::Point screenPoint)
{
    const os::Rect screen = os::GetWorkArea(screenPoint);
    return {std::min(size.width, screen.Width() - kFrameAllowance.width),
            std::min(size.height, screen.Height() - kFrameAllowance.height)};
}

} // namespace

class AppShell::CloseHook final : public os::WindowEvents {
public:
    explicit CloseHook(AppShell& shell) : shell_(shell) {}

    bool OnCloseRequest() override
    {
        event::Event event;
        shell_.sendEvent(SWT::Close, event);
        return !event.doit;
    }

private:
    AppShell& shell_;
};

AppShell::AppShell(const trelvo::share_ptr<AppShell>& owner, int style)
    : Composite(nullptr, style), owner_(owner), closeHook_(std::make_unique<CloseHook>(*this))
{
    if (!owner_ && !isMainFrame())
        owner_ = Display::getDefault()->getActiveShell();
}

AppShell::~AppShell() { dispose(); }

bool AppShell::isMainFrame() const { return (getStyle() & SWT::SHELL_TRIM) && !(getStyle() & SWT::PRIMARY_MODAL); }

void AppShell::createHandle()
{
    if (isMainFrame())
        createNative<os::Frame>();
    else if (getStyle() & SWT::PRIMARY_MODAL)
        createNative<os::Dialog>();
    else
        createNative<os::ToolWindow>();
    getWindow()->SetResizable(getStyle() & (SWT::RESIZE | SWT::SHELL_TRIM));
    getWindow()->SetCloseBox(getStyle() & (SWT::DIALOG_TRIM | SWT::SHELL_TRIM));
    getWindow()->AddHook(*closeHook_);
    Display::getDefault()->shells_.push_back(this);
}

os::Window* AppShell::nativeParent() const { return owner_ ? owner_->getHandle() : nullptr; }

void AppShell::releaseWidget()
{
    std::erase(Display::getDefault()->shells_, this);
    if (getHandle())
        getHandle()->RemoveHook(*closeHook_);
    Composite::releaseWidget();
    owner_ = nullptr;
}

os::TopLevelWindow* AppShell::getWindow() const { return static_cast<os::TopLevelWindow*>(getHandle()); }

void AppShell::setText(const CString& title)
{
    if (getHandle())
        getHandle()->SetText(title);
}

CString AppShell::getText() const { return getHandle() ? getHandle()->GetText() : CString(); }

os::Point AppShell::screenAnchor() const { return (owner_ ? owner_->getBounds() : getBounds()).Center(); }

void AppShell::setSize(os::Size size)
{
    if (getWindow())
        getWindow()->SetClientSize(WithinScreen(size, screenAnchor()));
}

void AppShell::setLocation(os::Point location)
{
    const os::Rect screen = os::GetWorkArea(screenAnchor());
    const os::Size size = getSize();
    const int highest = screen.top + kFrameAllowance.height - kFrameAllowance.width;
    setBounds(os::Rect::At({std::max(screen.left, std::min(location.x, screen.right - size.width)),
                            std::max(highest, std::min(location.y, screen.bottom - size.height))},
                           size));
}

void AppShell::fitContents()
{
    fitsContents_ = true;
    layout();
}

void AppShell::layoutChildren()
{
    if (fitsContents_) {
        const os::Size needed = WithinScreen(computeSize(), screenAnchor());
        const os::Size present = getSize();
        if (needed.width > present.width || needed.height > present.height)
            setSize({std::max(needed.width, present.width), std::max(needed.height, present.height)});
        if (getStyle() & SWT::RESIZE)
            getWindow()->SetMinimumSize(needed);
    }
    Composite::layoutChildren();
}

void AppShell::open()
{
    layoutAll();
    setVisible(true);
    setActive();
}

void AppShell::setActive()
{
    if (getWindow())
        getWindow()->Activate();
}

void AppShell::runModal()
{
    layoutAll();
    if (auto* dialog = dynamic_cast<os::Dialog*>(getHandle()))
        dialog->RunModal();
}

void AppShell::endModal()
{
    if (auto* dialog = dynamic_cast<os::Dialog*>(getHandle())) {
        ending_ = true;
        dialog->EndModal(os::kDialogCancel);
    }
}

bool AppShell::admitEventInside()
{
    if (ending_)
        return false;
    if (isListening(SWT::Settled) && !std::exchange(settledScheduled_, true)) {
        postWhileAlive([this] {
            const auto alive = keepAlive();
            os::Application::RunGuarded([this] { sendEvent(SWT::Settled); });
            settledScheduled_ = false;
        });
    }
    return true;
}

Display* Display::getDefault()
{
    static Display display;
    return &display;
}

trelvo::share_ptr<AppShell> Display::getActiveShell() const
{
    const os::Window* active = os::Dialog::GetRunning();
    if (!active)
        active = os::Frame::GetMain();
    const auto found = std::ranges::find(shells_, active, &AppShell::getHandle);
    return found == shells_.end() ? nullptr : trelvo::share(*found);
}

} // namespace rcp::swt::widgets
