// Follows the work view of the page in front, through every switch of tab or inner page.
#pragma once

#include "platform/interfaces/action_observer.h"
#include "platform/toolkit/workbench/workbench.h"

#include <functional>

namespace workbench {

class ActiveView final : public rcp::Interface::IPartListener, private IActionObserver {
public:
    ~ActiveView() override;

    // Another view, or none, is in front.
    std::function<void()> onSwitch;
    // The states of its commands may have changed.
    std::function<void()> onUpdate;

    // The view in one of its roles; null when there is no view or it has no such role.
    template <class Role>
    Role* As() const
    {
        return dynamic_cast<Role*>(view_.get());
    }
    // Has every action that follows the view, the plug-in's included, read its state again.
    void RefreshActions();

private:
    using Part = trelvo::share_ptr<rcp::Interface::IWorkbenchPart>;

    void partOpened(Part part) override;
    void partActivated(Part part) override;
    void partDeactivated(Part part) override;
    void partClosed(Part part) override;
    void Update() override;

    void Follow(Part view);

    Part view_;
};

} // namespace workbench
