// A modeless window at the right edge of the workbench. It is built when it is first shown, and closing only hides it.
#pragma once

#include "platform/toolkit/dialogs/window.h"

namespace rcp::Interface {
class IWorkbenchWindow;
}

class SideWindow : public rcp::application::ApplicationWindow {
public:
    bool IsShown() const;
    // True also makes it the active window.
    void Show(bool show);
    bool close() override;
    // For good, before whatever its contents refer to goes.
    void DisposeContents();

protected:
    using WorkbenchWindow = trelvo::share_ptr<rcp::Interface::IWorkbenchWindow>;

    // `toggleKey` is the shortcut that opens it, and so closes it too while it has the keyboard, as Esc does.
    SideWindow(WorkbenchWindow workbench, CString title, int width, const CString& toggleKey);

    virtual ControlPtr CreateWindowContents(const CompositePtr& parent) = 0;
    // It starts level with the top of this window, so that the menus and the tool bars above it stay uncovered.
    virtual const os::Window& Beside() const = 0;
    // Comes each time that it appears.
    virtual void OnShown() = 0;
    // Has the actions of the page in front read their states again.
    void NotifyActions() const;

private:
    ControlPtr createContents(const CompositePtr& parent) final;
    os::Size getInitialSize() final;
    os::Point getInitialLocation(os::Size size) final;

    int Top() const;

    WorkbenchWindow workbench_;
    CString title_;
    int width_;
    os::KeyEvent toggleKey_;
};
