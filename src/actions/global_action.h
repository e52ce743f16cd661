// The bases of the toolbar and menu actions, which belong to the window and follow whichever page is in front.
#pragma once

#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/editor_command.h"
#include "platform/toolkit/workbench/part_event_action.h"

class IBillEditorPart;
namespace bcg {
class IBcgElementContainer;
}
namespace VrQdProjectLib {
class IBillProject;
}

// Hears of activations at every level: of editors, of their pages, and of the inner pages of a work part. It starts
// as a disabled push button without a text.
class CGlobalActionBase : public rcp::application::PartEventAction {
public:
    using Part = trelvo::share_ptr<rcp::Interface::IWorkbenchPart>;

    CGlobalActionBase();

    void init(trelvo::share_ptr<rcp::Interface::IWorkbenchWindow> window) override;
    void dispose() override;
    void partOpened(Part part) override;

protected:
    // The window's toolbar and menus; null when it has none.
    bcg::IBcgElementContainer* GetElementContainer() const;
    // Takes the action off the toolbar and the menus, or puts it back wherever the layout has it.
    void Offer(bool offered) const;

private:
    using Subscription =
        void (rcp::Interface::IPartService::*)(const trelvo::share_ptr<rcp::Interface::IPartListener>&);

    void ForOpenEditors(Subscription change);
    void ForPartServicesOf(rcp::Interface::IWorkbenchPart& editor, Subscription change);
};

// Attaches itself to the view of the page in front. A subclass writes `run` and `Update`; the view calls `Update`
// whenever its states may have changed. When the editor closes, the action forgets all of it and is disabled.
class CPageAction : public CGlobalActionBase, public IActionObserver {
public:
    ~CPageAction() override;

    void dispose() override;
    void partActivated(Part part) override;
    void partDeactivated(Part part) override;
    void partClosed(Part part) override;

protected:
    // Each is null while there is none.
    IEditorCommand* GetEditorCommand() const { return command_; }
    IBillEditorPart* GetBillEditorPart() const { return billEditor_; }
    VrQdProjectLib::IBillProject* GetProject() const;

    // Nothing, and false, without an editor command.
    void Execute(CommandId id) const;
    bool IsCommandEnabled(CommandId id) const;

    // The two halves of partActivated. RememberEditor answers the page that the editor shows, or any other part
    // itself; AttachTo observes the view that the part is or hosts, and calls Update if there is one.
    Part RememberEditor(const Part& part);
    void AttachTo(const Part& part);

private:
    void StopObserving();
    void Forget();

    Part view_; // keeps `command_` alive
    IEditorCommand* command_ = nullptr;
    IBillEditorPart* billEditor_ = nullptr;
};

// Sends one command id, and is enabled on every page that takes commands.
class CSysActionBase : public CPageAction {
public:
    explicit CSysActionBase(CommandId id = CommandId::None, CString text = {}) : id_(id) { setText(std::move(text)); }

    void run() override { Execute(id_); }
    void Update() override { setEnabled(true); }

protected:
    CommandId GetCommandId() const { return id_; }
    void SetCommandId(CommandId id) { id_ = id; }

private:
    CommandId id_;
};

// Sends one command id, and is enabled exactly when the page enables that id.
class CForwardingAction : public CSysActionBase {
public:
    using CSysActionBase::CSysActionBase;

    void Update() override { setEnabled(IsCommandEnabled(GetCommandId())); }
};
