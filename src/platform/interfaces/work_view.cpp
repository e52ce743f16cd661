#include "platform/interfaces/work_view.h"

#include <utility>

// Defined here so that the workbench and the plug-in share one copy of each type's information.
IEditorPartActive::~IEditorPartActive() = default;
IFirstActivatedView::~IFirstActivatedView() = default;
IViewCreatorEditorPart::~IViewCreatorEditorPart() = default;
IViewUpdateObserver::~IViewUpdateObserver() = default;
IResetFocusObserver::~IResetFocusObserver() = default;
IStepItemViewCreator::~IStepItemViewCreator() = default;
IStepItemViewEditorPart::~IStepItemViewEditorPart() = default;
INetTempActions::~INetTempActions() = default;
IMulitTimeListenner::~IMulitTimeListenner() = default;

void IFirstActivatedView::ActivateOnce()
{
    if (std::exchange(pending_, false))
        OnFirstActivated();
}

rcp::Interface::IWorkbenchPart* WorkViewOf(rcp::Interface::IWorkbenchPart* part)
{
    auto* creator = dynamic_cast<IViewCreatorEditorPart*>(part);
    return creator ? creator->GetWorkView().get() : part;
}
