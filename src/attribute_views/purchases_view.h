// The page of the materials, parts and equipment that the project buys (采购材料、设备表), and the part that makes it.
#pragma once

#include "platform/commands/command.h"
#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/editor_command.h"
#include "platform/interfaces/kq_editor_part.h"
#include "platform/interfaces/work_view.h"
#include "platform/model/model_fwd.h"
#include "platform/toolkit/events/listeners.h"
#include "platform/toolkit/workbench/menu_manager.h"

class CAtlKqTreeListCtrlEx;
class CViewController;
class PurchaseEdits;
class RcpColorPaneContainer;
class RecordRows;
template <class List>
class CDragListCtrl;

// The page comes to life in steps: init makes the manager, BuildPartWidgets makes the list, rows_
// and edits_, and only then may it be activated or its records be read. The command queries also
// work outside that span, because they test edits_ first.
class CBillMatAndEquipEditWorkView final : public CBillPagePart,
                                           public IEditorPartActive,
                                           public CEditCommandTarget,
                                           public CActionObserverManager,
                                           public trelvo::commkit::CommandCompleteNotify,
                                           public rcp::swt::event::AtlListCtrlModifyListener {
public:
    // The controller is the creator's, and is equipped before the build.
    explicit CBillMatAndEquipEditWorkView(const CViewController& controller);
    // Defined in the source file, where the forward declared types held by unique_ptr are
    // complete.
    ~CBillMatAndEquipEditWorkView() override;

    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;
    trelvo::share_ptr<rcp::swt::widgets::Control> GetTopControl() const;

    // Reads the records anew, with none of them selected.
    void ReloadRecords();

    void OnPartActivate() override;
    void OnPartDeactivate() override;
    void RedrawPart() override;
    bool IsContributionVisible(const CString& caption) override;

    void ExecuteCommand(CommandId id) override;
    void QueryCommandState(CommandId id, int& state) override;
    // The page keeps ownership. The pointer is null before init and after dispose.
    CPrjCmdCaclNoWait* GetCommandManager() override { return manager_.get(); }
    VrQdProjectLib::IBillNode* GetFocusNode() override { return nullptr; }

    void CommandExecuteComplate(trelvo::commkit::CommandBase* command) override;
    // An undone command needs the same refresh, selection and notices as an executed one.
    void CommandUndoComplate(trelvo::commkit::CommandBase* command) override { CommandExecuteComplate(command); }

    void beginEdit(rcp::swt::event::AtlListCtrlEvent& event) override;
    void endEditing(rcp::swt::event::AtlListCtrlEvent& event) override;
    void endEdit(rcp::swt::event::AtlListCtrlEvent& event) override;

private:
    void InitColumns();
    void BuildContextMenu();
    VrQdProjectLib::PurchasedRecord* RecordOf(const rcp::swt::event::AtlListCtrlEvent& event) const;
    const CString& FieldOf(const rcp::swt::event::AtlListCtrlEvent& event) const;

    // A reference to an object of the creator, which therefore has to outlive the page's use of
    // it.
    const CViewController& controller_;
    // Declared before edits_, which refers to it and so must be destroyed first; dispose keeps the
    // same order.
    std::unique_ptr<CPrjCmdCaclNoWait> manager_;
    trelvo::share_ptr<RcpColorPaneContainer> pane_;
    trelvo::share_ptr<CDragListCtrl<CAtlKqTreeListCtrlEx>> list_;
    // Works on the list, so it is made after it, and edits_ in turn refers to both.
    std::unique_ptr<RecordRows> rows_;
    std::unique_ptr<PurchaseEdits> edits_;
    rcp::application::MenuManager menu_;
    // True from OnPartActivate to the next OnPartDeactivate, which does nothing while it is false.
    bool active_ = false;
};

// Makes the page in init and builds it in BuildPartWidgets. The getters that go through view_ need
// init to have run, since they do not test it.
class CBillMatAndEquipEditWorkViewCreator final : public IKqEditorPart,
                                                  public IViewCreatorEditorPart,
                                                  public IEditPartVisiable,
                                                  public IViewUpdateObserver {
public:
    CBillMatAndEquipEditWorkViewCreator();
    ~CBillMatAndEquipEditWorkViewCreator() override;

    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    // Only a bare bill of quantities that is not read-only has the page.
    bool IsPartVisiable() override;
    trelvo::share_ptr<rcp::application::EditorPart> GetWorkView() override { return view_; }
    trelvo::share_ptr<rcp::swt::widgets::Control> GetTopControl() override { return view_->GetTopControl(); }
    CPrjCmdCaclNoWait* GetMainCommandManager() override { return view_->GetCommandManager(); }
    // Arrives only while observing_ is true, and loses the selection, as the records are read
    // anew.
    void OnViewUpdate() override { view_->ReloadRecords(); }

private:
    // Made in the constructor and declared before view_, so it is there when the page takes its
    // reference and is destroyed after this object's hold on the page ends.
    std::unique_ptr<CViewController> controller_;
    trelvo::share_ptr<CBillMatAndEquipEditWorkView> view_;
    // Records whether the editor knows this object as an observer, so that dispose removes it just
    // once and only if it was added.
    bool observing_ = false;
};
