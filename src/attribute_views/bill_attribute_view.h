// The tabs under the consumption list that show and edit the focused bill, and the part that makes them.
#pragma once

#include "platform/commands/command.h"
#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/editor_command.h"
#include "platform/interfaces/work_view.h"
#include "platform/model/field_names.h"
#include "platform/model/model_fwd.h"
#include "platform/toolkit/events/listeners.h"
#include "platform/toolkit/workbench/menu_manager.h"

#include <array>

class AtlStandardAttributeListCtrl;
class AttributeTabs;
class BillDetailTab;
class CJSBillTotalCostInfoAttributeAdapter;
class CStatSourceCtrl;
class CTextEditCtrl;
class EditTimer;
class FormulaTab;
class IEditController;

// It hears only of its own commands. Whoever hosts it calls Refresh after every command, its own included.
class CBillAttributeWorkView final : public CBillPagePart,
                                     public CEditCommandTarget,
                                     public CActionObserverManager,
                                     public trelvo::commkit::CommandCompleteNotify,
                                     public IViewUpdateObserver,
                                     public rcp::swt::event::AtlListCtrlModifyListener {
public:
    CBillAttributeWorkView();
    ~CBillAttributeWorkView() override;

    // Before the build; it may be null.
    void SetEditController(IEditController* controller) { controller_ = controller; }
    void SetCommandManager(CPrjCmdCaclNoWait* manager) { manager_ = manager; }

    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    // What is being typed goes to the bill shown so far. Null lets go of the bill.
    void SetBillNode(VrQdProjectLib::IItemBillNode* bill);
    // Reads the shown bill anew, and keeps the selections and whatever is being typed.
    void Refresh();
    void RedrawPart();
    void OnViewUpdate() override { showsAnew_ = true; }

    CString GetSelectedTabTitle() const;
    void SelectTabByTitle(const CString& title);

    void ExecuteCommand(CommandId id) override;
    void QueryCommandState(CommandId id, int& state) override;
    CPrjCmdCaclNoWait* GetCommandManager() override { return manager_; }
    VrQdProjectLib::IBillNode* GetFocusNode() override { return nullptr; }

    void NotifyObservers() override;
    void CommandExecuteComplate(trelvo::commkit::CommandBase* command) override;
    void CommandUndoComplate(trelvo::commkit::CommandBase* command) override;

    void beginEdit(rcp::swt::event::AtlListCtrlEvent& event) override;
    void endEditing(rcp::swt::event::AtlListCtrlEvent& event) override;
    void endEdit(rcp::swt::event::AtlListCtrlEvent& event) override;

private:
    struct TextTab {
        VrQdProjectLib::WastageEditEnum field;
        trelvo::share_ptr<CTextEditCtrl> editor = {};
    };

    void BuildLists();
    void BuildTotalPriceList();
    void InsertTabs();
    void BuildMenus();
    template <class List>
    void Listen(List& list);

    void CommitTypedTexts();
    void ShowAnotherBill(VrQdProjectLib::IItemBillNode* bill);
    void ShowTexts();
    void StoreModifiedTexts();
    void Execute(trelvo::commkit::CommandPtr command);

    bool IsAllowEdit() const;
    // The characteristics, work contents and texts are held, while the quantity may still change.
    bool IsDescriptionFrozen() const;
    bool MayEditText(VrQdProjectLib::WastageEditEnum field) const;
    bool MayEditCell(rcp::swt::event::AtlListCtrlEvent& event) const;
    bool IsBarred(CommandId id) const;
    BillDetailTab* FocusedDetailTab() const;

    IEditController* controller_ = nullptr;
    CPrjCmdCaclNoWait* manager_ = nullptr;
    VrQdProjectLib::IItemBillNode* bill_ = nullptr;
    // The bill's address may have passed to another one.
    bool showsAnew_ = false;

    trelvo::share_ptr<AttributeTabs> tabs_;
    trelvo::share_ptr<BillDetailTab> characters_;
    trelvo::share_ptr<BillDetailTab> contents_;
    trelvo::share_ptr<FormulaTab> formula_;
    trelvo::share_ptr<AtlStandardAttributeListCtrl> totalPrice_;
    trelvo::share_ptr<CStatSourceCtrl> statSources_;
    TextTab workText_{VrQdProjectLib::WastageEditEnum::WorkText};
    TextTab ruleText_{VrQdProjectLib::WastageEditEnum::RuleText};
    TextTab annotation_{VrQdProjectLib::WastageEditEnum::Annotation};
    const std::array<TextTab*, 3> texts_{&workText_, &ruleText_, &annotation_};
    std::unique_ptr<CJSBillTotalCostInfoAttributeAdapter> totalPriceRows_;
    std::unique_ptr<EditTimer> editTimer_;
    rcp::application::MenuManager recordMenu_;
    rcp::application::MenuManager formulaMenu_;
};

class CBillAttributeWorkViewCreator final : public CBillPagePart, public IViewCreatorEditorPart {
public:
    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    // Before the build, which puts the view's controllers under it. It may be null.
    void SetEditController(IEditController* parent) { parentController_ = parent; }
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    trelvo::share_ptr<rcp::application::EditorPart> GetWorkView() override { return view_; }
    // From init on.
    CBillAttributeWorkView& GetAttributeView() const { return *view_; }

private:
    IEditController* parentController_ = nullptr;
    trelvo::share_ptr<CBillAttributeWorkView> view_;
};
