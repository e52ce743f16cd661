/*
 * Keeps window-wide actions in step with the page in front. Subscriptions reach the editors
 * already open through init and later ones through partOpened, and dispose takes them back. An
 * activation then runs through partActivated, which remembers the editor, resolves it to its
 * current page and hands that to AttachTo; there the view is held, its command interface taken and
 * Update called. A change of view goes through StopObserving first, because that finds the old
 * view only through command_.
 */
#include "actions/global_action.h"

#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/work_view.h"
#include "platform/toolkit/workbench/toolbar_wrapper.h"

using namespace rcp::Interface;
using rcp::application::MultiPageEditorPart;
using trelvo::share_ptr;

CGlobalActionBase::CGlobalActionBase() : PartEventAction({}, AS_PUSH_BUTTON) { setEnabled(false); }

void CGlobalActionBase::init(share_ptr<IWorkbenchWindow> window)
{
    // ForOpenEditors reads GetWorkWindow and does nothing without a window, so the base takes it
    // first; dispose goes the other way round for the same reason.
    PartEventAction::init(std::move(window));
    ForOpenEditors(&IPartService::addPartListener);
}

void CGlobalActionBase::dispose()
{
    ForOpenEditors(&IPartService::removePartListener);
    PartEventAction::dispose();
}

void CGlobalActionBase::partOpened(Part part) { ForPartServicesOf(*part, &IPartService::addPartListener); }

bcg::IBcgElementContainer* CGlobalActionBase::GetElementContainer() const
{
    auto* toolbar = dynamic_cast<sdk::IBcgPlatformWrapper*>(GetWorkWindow().get());
    return toolbar ? toolbar->GetElementContainer() : nullptr;
}

void CGlobalActionBase::Offer(bool offered) const
{
    if (bcg::IBcgElementContainer* elements = GetElementContainer())
        elements->ShowElement(getId(), offered);
}

void CGlobalActionBase::ForOpenEditors(Subscription change)
{
    if (!GetWorkWindow())
        return;
    for (const auto& editor : GetWorkWindow()->getActivePage()->getEditors())
        ForPartServicesOf(*editor, change);
}

void CGlobalActionBase::ForPartServicesOf(IWorkbenchPart& editor, Subscription change)
{
    if (auto* pages = dynamic_cast<IKqMultiPartEditor*>(&editor)) {
        for (IPartService* service : pages->GetAllPartServices())
            (service->*change)(getPartListener());
    }
}

CPageAction::~CPageAction() { StopObserving(); }

void CPageAction::dispose()
{
    Forget();
    CGlobalActionBase::dispose();
}

void CPageAction::partActivated(Part part)
{
    // Disabled first, so a part without a command view leaves it that way; AttachTo calls Update
    // only when it found one.
    setEnabled(false);
    AttachTo(RememberEditor(part));
}

void CPageAction::partDeactivated(Part part)
{
    StopObserving();
    // Leaving a page keeps the editor, since another of its pages may come next; leaving the
    // editor itself drops it.
    if (dynamic_cast<MultiPageEditorPart*>(part.get()))
        billEditor_ = nullptr;
}

// Pages close only together with their editor.
void CPageAction::partClosed(Part) { Forget(); }

VrQdProjectLib::IBillProject* CPageAction::GetProject() const
{
    return billEditor_ ? billEditor_->GetBillProject() : nullptr;
}

void CPageAction::Execute(CommandId id) const
{
    if (command_)
        command_->ExecuteCommand(id);
}

bool CPageAction::IsCommandEnabled(CommandId id) const { return command_ && command_->IsCommandEnabled(id); }

CPageAction::Part CPageAction::RememberEditor(const Part& part)
{
    auto* editor = dynamic_cast<MultiPageEditorPart*>(part.get());
    if (!editor)
        return part;
    billEditor_ = dynamic_cast<IBillEditorPart*>(editor);
    return editor->getPartService()->getActivePart();
}

void CPageAction::AttachTo(const Part& part)
{
    StopObserving();
    view_ = trelvo::share(WorkViewOf(part.get()));
    command_ = dynamic_cast<IEditorCommand*>(view_.get());
    if (!command_)
        return;
    // A view that manages no observers still gets the one Update below, but is not observed.
    if (auto* observers = dynamic_cast<IActionObserverManager*>(command_))
        observers->AddObserver(this);
    Update();
}

void CPageAction::StopObserving()
{
    if (auto* observers = dynamic_cast<IActionObserverManager*>(command_))
        observers->RemoveObserver(this);
}

void CPageAction::Forget()
{
    StopObserving();
    // command_ points into the object that view_ keeps alive, so it goes first, and StopObserving,
    // which needs both, before them.
    command_ = nullptr;
    view_ = nullptr;
    billEditor_ = nullptr;
    setEnabled(false);
    setChecked(false);
}
