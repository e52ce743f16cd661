// The consumption-item attribute view: the tabs under the list for the record that has the focus.
#pragma once

#include "attribute_views/attribute_tabs.h"
#include "attribute_views/record/record_tab.h"
#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/editor_command.h"
#include "platform/interfaces/work_view.h"

class RationResourceCommand;
namespace rcp::application {
class MenuManager;
}

// Command target, completion listener and focus observer for one shown record. BuildPartWidgets
// comes first, then the controller and manager are set, and only then is a record shown. After
// dispose the pages are gone, and calls such as SetWastNode, RedrawPart and OnPartDeactivate do
// nothing.
class CBillWastItemAttributeWorkView final : public CBillPagePart,
                                             public IEditorPartActive,
                                             public CEditCommandTarget,
                                             public CActionObserverManager,
                                             public trelvo::commkit::CommandCompleteNotify,
                                             public IResetFocusObserver,
                                             private rcp::swt::event::MenuListener {
public:
    CBillWastItemAttributeWorkView();
    ~CBillWastItemAttributeWorkView() override;

    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    // The controller may be null.
    void SetEditController(const IEditController* controller) { record_.controller = controller; }
    // Not owned. It must be set before a record is edited, since ShownRecord::Execute uses it
    // without a test.
    void SetCommandManager(CPrjCmdCaclNoWait* manager) { record_.manager = manager; }

    // Null is ignored. The same record again is read anew, and keeps the selections.
    void SetWastNode(VrQdProjectLib::IWastNode* node);
    // Goes straight to Show, because SetWastNode would ignore the null.
    void ForgetWastNode() { Show(nullptr); }
    // Reads the record that is shown anew, its formula list included.
    void Refresh() { SetWastNode(record_.node); }

    // Needs BuildPartWidgets to have run, as do the other calls that go to tabs_.
    CString GetSelectedTabTitle() const { return tabs_->GetSelectedTabTitle(); }
    void SelectTabByTitle(const CString& title) { tabs_->SelectTabByTitle(title); }

    void OnPartActivate() override {}
    void OnPartDeactivate() override;
    void RedrawPart() override;
    bool IsContributionVisible(const CString&) override { return true; }

    void ExecuteCommand(CommandId id) override;
    void QueryCommandState(CommandId id, int& state) override;
    CPrjCmdCaclNoWait* GetCommandManager() override { return record_.manager; }
    VrQdProjectLib::IBillNode* GetFocusNode() override { return nullptr; }
    void NotifyObservers() override;

    void CommandExecuteComplate(trelvo::commkit::CommandBase* command) override;
    void CommandUndoComplate(trelvo::commkit::CommandBase* command) override;
    // Shows a resource line of the quota.
    void ResetFocus(VrQdProjectLib::IBillNode* node) override;

private:
    // Defined in the source file, which keeps the headers of the single tabs out of this one.
    struct Pages;

    // Item states depend on focus and selection, so they are asked for anew each time a menu
    // opens.
    void menuShown(rcp::swt::event::MenuEvent&) override { NotifyObservers(); }

    void AddTabs();
    void ListenTo(rcp::swt::widgets::Control& list, RecordTab& tab);
    void CreateMenus();
    rcp::application::MenuManager& AddMenu(rcp::swt::widgets::Control& list);
    void Show(VrQdProjectLib::IWastNode* node);
    void ShowTabsOfRecord();
    void CommitAnnotation();
    bool IsEditingCell() const;

    // False when the command was not about the record that is shown.
    bool ShowCompletion(trelvo::commkit::CommandBase& command);
    void ShowChangedResource(RationResourceCommand& command);

    // The tabs hold a reference to this, so it is declared before pages_ and thus destroyed after
    // it.
    ShownRecord record_;
    // Started when a cell edit is allowed to begin and stopped when the part is deactivated.
    EditTimer editTimer_{*this};
    trelvo::share_ptr<AttributeTabs> tabs_;
    // Null before BuildPartWidgets and after dispose.
    std::unique_ptr<Pages> pages_;
    // Keeps the context menus alive; dispose empties it.
    std::vector<trelvo::share_ptr<rcp::application::MenuManager>> menus_;
    // True while Show fills the tabs. The list events raised meanwhile are then not passed to
    // observers.
    bool showing_ = false;
};

// Makes and hosts the view.
class CWastItemAttributeWorkViewCreator final : public rcp::application::EditorPart, public IViewCreatorEditorPart {
public:
    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    trelvo::share_ptr<rcp::application::EditorPart> GetWorkView() override { return view_; }
    CBillWastItemAttributeWorkView& View() const { return *view_; }

private:
    // Made together with the creator, so View() and the setters can be used before init.
    const trelvo::share_ptr<CBillWastItemAttributeWorkView> view_ =
        trelvo::make_share<CBillWastItemAttributeWorkView>();
};
