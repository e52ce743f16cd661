/*
 * Keeps a tool window at the right edge of the workbench, hiding it on close so that its contents
 * survive. Show opens it first, then calls OnShown, and lastly has the actions read their states,
 * so a subclass finds its widgets built. Only DisposeContents reaches the base's close.
 */
#include "quantity_editor/side_window.h"

#include "frame/active_view.h"
#include "platform/toolkit/workbench/workbench.h"

#include <algorithm>

using namespace rcp::swt;

SideWindow::SideWindow(WorkbenchWindow workbench, CString title, int width, const CString& toggleKey)
    : ApplicationWindow(workbench->getShell()), workbench_(std::move(workbench)), title_(std::move(title)),
      width_(width), toggleKey_(os::KeyEvent::Parse(toggleKey))
{
    setShellStyle(SWT::DIALOG_TRIM | SWT::RESIZE | SWT::MODELESS);
}

bool SideWindow::IsShown() const { return getShell() && getShell()->getVisible(); }

void SideWindow::Show(bool show)
{
    if (!show) {
        close();
        return;
    }
    open();
    OnShown();
    NotifyActions();
}

bool SideWindow::close()
{
    // Closing a hidden or unbuilt window changes no state, so nobody is told.
    if (IsShown()) {
        getShell()->setVisible(false);
        NotifyActions();
    }
    return true;
}

void SideWindow::DisposeContents() { ApplicationWindow::close(); }

void SideWindow::NotifyActions() const { NotifyActiveViewObservers(workbench_); }

SideWindow::ControlPtr SideWindow::createContents(const CompositePtr& parent)
{
    getShell()->setText(title_);
    getShell()->addListener(SWT::KeyDown, [this](event::Event& event) {
        const os::KeyEvent key{event.key, event.modifiers};
        if (key == toggleKey_ || key == os::KeyEvent{os::Key::Escape})
            close();
    });
    return CreateWindowContents(parent);
}

int SideWindow::Top() const
{
    const os::Rect workbench = getParentShell()->getBounds();
    // In a workbench from 0 to 1000, a neighbour at 150 gives a top of 150 and a height of 850.
    // The clamp keeps the top within the workbench.
    return std::clamp(Beside().ClientToScreen({}).y, workbench.top, workbench.bottom);
}

os::Size SideWindow::getInitialSize() { return {width_, getParentShell()->getBounds().bottom - Top()}; }

os::Point SideWindow::getInitialLocation(os::Size size)
{
    return {getParentShell()->getBounds().right - size.width, Top()};
}
