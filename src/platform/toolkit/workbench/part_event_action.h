// An action that belongs to a workbench window and hears of the editors that open and become active in it.
#pragma once

#include "platform/toolkit/workbench/action.h"
#include "platform/toolkit/workbench/workbench.h"

namespace rcp::Interface {

class IInitWorkbenchWindowAction {
public:
    // Called once, after the action has its id and its place on the toolbar, and before any part event.
    virtual void init(trelvo::share_ptr<IWorkbenchWindow> window) = 0;

protected:
    ~IInitWorkbenchWindowAction() = default;
};

} // namespace rcp::Interface

namespace rcp::application {

class PartEventAction : public Action, public Interface::IInitWorkbenchWindowAction {
public:
    using Action::Action;
    ~PartEventAction() override;

    // Starts and stops listening to the window's part service.
    void init(trelvo::share_ptr<Interface::IWorkbenchWindow> window) override;
    void dispose() override;

    virtual void partOpened(trelvo::share_ptr<Interface::IWorkbenchPart>) {}
    virtual void partActivated(trelvo::share_ptr<Interface::IWorkbenchPart>) {}
    virtual void partDeactivated(trelvo::share_ptr<Interface::IWorkbenchPart>) {}
    virtual void partClosed(trelvo::share_ptr<Interface::IWorkbenchPart>) {}

    // Empty before init and after dispose.
    const trelvo::share_ptr<Interface::IWorkbenchWindow>& GetWorkWindow() const { return window_; }
    // Always the same listener; it passes the events of any part service to the four operations above.
    trelvo::share_ptr<Interface::IPartListener> getPartListener();

private:
    class Listener;

    trelvo::share_ptr<Interface::IWorkbenchWindow> window_;
    trelvo::share_ptr<Interface::IPartListener> listener_;
};

} // namespace rcp::application
