/*
 * Passes part events to a PartEventAction through a separate listener object that may outlive it.
 * init subscribes the listener to the window's part service and dispose unsubscribes it. The
 * action's destructor clears the listener's pointer back, so that events arriving later are
 * dropped.
 */
#include "platform/toolkit/workbench/part_event_action.h"

using namespace rcp::Interface;
using trelvo::share_ptr;

namespace rcp::application {

// A part service may hold it for longer than the action lives.
class PartEventAction::Listener final : public IPartListener {
public:
    explicit Listener(PartEventAction& action) : action_(&action) {}

    void orphan() { action_ = nullptr; }

private:
    using Part = share_ptr<IWorkbenchPart>;

    void partOpened(Part part) override { pass(&PartEventAction::partOpened, part); }
    void partActivated(Part part) override { pass(&PartEventAction::partActivated, part); }
    void partDeactivated(Part part) override { pass(&PartEventAction::partDeactivated, part); }
    void partClosed(Part part) override { pass(&PartEventAction::partClosed, part); }

    void pass(void (PartEventAction::*event)(Part), const Part& part)
    {
        if (action_)
            (action_->*event)(part);
    }

    PartEventAction* action_;
};

PartEventAction::~PartEventAction()
{
    // Null if nobody ever asked for the listener. The cast holds because getPartListener, the one
    // place that sets it, makes a Listener.
    if (listener_)
        static_cast<Listener&>(*listener_).orphan();
}

void PartEventAction::init(share_ptr<IWorkbenchWindow> window)
{
    window_ = std::move(window);
    window_->getPartService()->addPartListener(getPartListener());
}

void PartEventAction::dispose()
{
    // Emptied first, so that a second dispose, or one without init, does nothing.
    if (const auto window = std::exchange(window_, nullptr))
        window->getPartService()->removePartListener(getPartListener());
}

share_ptr<IPartListener> PartEventAction::getPartListener()
{
    if (!listener_)
        listener_ = trelvo::make_share<Listener>(*this);
    return listener_;
}

} // namespace rcp::application
