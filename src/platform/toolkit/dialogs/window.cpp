#include "platform/toolkit/dialogs/window.h"

#include "platform/os/application.h"
#include "platform/toolkit/layout/layouts.h"

namespace rcp::application {

using namespace swt;

Window::Window(ShellPtr parentShell, int shellStyle) : parentShell_(std::move(parentShell)), shellStyle_(shellStyle) {}

Window::~Window() { disposeShell(); }

bool Window::isModal() const { return blockOnOpen_ || (shellStyle_ & SWT::PRIMARY_MODAL); }

void Window::create()
{
    if (shell_ && !shell_->isDisposed())
        return;
    returnCode_ = IDCANCEL;
    const ShellPtr shell =
        widgets::createChild<widgets::AppShell>(parentShell_, shellStyle_ | (isModal() ? SWT::PRIMARY_MODAL : 0));
    shell_ = shell;
    shell->useLayout<layout::FillLayout>();
    shell->addListener(SWT::Close, [this](event::Event& event) {
        event.doit = false;
        handleShellCloseEvent();
    });
    try {
        createContents(shell);
    } catch (...) {
        disposeShell();
        throw;
    }
    if (!shell_)
        return;
    shell->setSize(getInitialSize());
    shell->setLocation(getInitialLocation(shell->getSize()));
    shell->layoutAll();
}

int Window::open()
{
    create();
    const ShellPtr shell = shell_;
    if (shell && isModal()) {
        shell->runModal();
        disposeShell();
    } else if (shell) {
        shell->open();
    }
    return returnCode_;
}

bool Window::close()
{
    if (!shell_)
        return true;
    if (isModal()) {
        shell_->endModal();
        return true;
    }
    const bool endsProgram = shell_->isMainFrame();
    disposeShell();
    if (endsProgram)
        os::Application::Quit();
    return true;
}

void Window::closeWith(int returnCode)
{
    const int previous = std::exchange(returnCode_, returnCode);
    if (!close())
        returnCode_ = previous;
}

void Window::disposeShell()
{
    if (const ShellPtr shell = std::exchange(shell_, nullptr))
        shell->dispose();
}

os::Size Window::getInitialSize() { return shell_->computeSize(); }

os::Point Window::getInitialLocation(os::Size size)
{
    const ShellPtr& owner = shell_->getOwner();
    const os::Rect around = owner && owner->isVisible() ? owner->getBounds() : os::GetWorkArea();
    return around.Center() - os::Point{size.width / 2, size.height / 2};
}

void Window::handleShellCloseEvent() { closeWith(IDCANCEL); }

ApplicationWindow::ApplicationWindow(ShellPtr parentShell) : Window(std::move(parentShell), SWT::SHELL_TRIM) {}

} // namespace rcp::application
