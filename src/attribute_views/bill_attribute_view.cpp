/*
 * Shows one bill in a strip of tabs and turns what the user changes into commands. The creator
 * installs the edit controllers, then the view builds its lists, which look those controllers up
 * by name. SetBillNode commits pending input before it fills the tabs from another bill, while
 * Refresh reads the same bill again around whatever is being typed. List cells pass through
 * beginEdit, endEditing and endEdit, and the text tabs through StoreModifiedTexts; both ways lead
 * to Execute, which needs the command manager. Focus decides which list a menu command is for.
 */
#include "attribute_views/bill_attribute_view.h"

#include "actions/view_actions.h"
#include "attribute_views/attribute_tabs.h"
#include "attribute_views/bill_detail_tab.h"
#include "attribute_views/formula_tab.h"
#include "controls/edit/text_edit_ctrl.h"
#include "controls/list/attribute_list_ctrl.h"
#include "frame/active_view.h"
#include "frame/command_kind.h"
#include "frame/edit_permissions.h"
#include "frame/listener_agents.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/project_command_manager.h"
#include "platform/editing/bill_attributes.h"
#include "platform/editing/control_styles.h"
#include "platform/foundation/text.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/icons.h"
#include "statistics/stat_source_ctrl.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace rcp::swt;
using trelvo::commkit::CommandBase;
using trelvo::commkit::CommandPtr;
using widgets::createChild;

namespace {

constexpr char16_t kWorkTextController[] = u"清单工作内容编辑控制器";
constexpr char16_t kRuleTextController[] = u"清单计算规则编辑控制器";
constexpr int kTotalPriceValueColumn = 1;

// The older bill standards describe the work in one text alone.
bool HasWorkContentTab(const IBillProject& project)
{
    // Three standards are excluded by name, so one that is not listed here gets the tab.
    const CString standard = project.GetOption().GetBillStandard();
    return standard != u"2013版" && standard != u"2014版" && standard != u"2017版";
}

bool IsBillLockedInDrawingBudget(const IItemBillNode& bill)
{
    // All three conditions must hold. A bill whose phase equals that of the project stays open
    // even in a full-scope drawing budget.
    const IBillOption& option = bill.GetProject()->GetOption();
    return option.GetProjectType() == bpProjectType::DrawingBudget &&
           option.GetPhase() == bpPhaseTypeEnum::FullScopeBudget && bill.GetPhase() != option.GetPhase();
}

CBillAttributeEditController* FindController(IEditController* root, const CString& name)
{
    // A controller of another type yields null, which the detail tabs accept as having no
    // restrictions.
    return dynamic_cast<CBillAttributeEditController*>(FindStandardDataEditController(root, name));
}

} // namespace

void CBillAttributeWorkViewCreator::init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
                                         trelvo::share_ptr<rcp::Interface::IEditorInput> input)
{
    // The base gets copies first, because the second init call moves site and input away.
    CBillPagePart::init(site, input);
    view_ = trelvo::make_share<CBillAttributeWorkView>();
    view_->init(std::move(site), std::move(input));
}

void CBillAttributeWorkViewCreator::BuildPartWidgets(trelvo::share_ptr<widgets::Composite> parent)
{
    const auto install = [this](const char16_t* name) {
        if (parentController_)
            parentController_->GetChildControllerList()->Add(
                std::make_unique<CBillAttributeEditController>(GetBillProject(), name));
    };
    install(kCharacteristicController);
    // InsertTabs applies the same test to the tab, so the controller and the tab come and go
    // together.
    if (HasWorkContentTab(*GetBillProject()))
        install(kWorkContentController);
    install(kWorkTextController);
    install(kRuleTextController);
    view_->SetEditController(parentController_);
    // The view looks its controllers up by name while building its lists, so they have to be
    // installed and the root set by now.
    view_->BuildPartWidgets(std::move(parent));
}

void CBillAttributeWorkViewCreator::dispose()
{
    CBillPagePart::dispose();
    // The view is null when the part is disposed of without having been initialised.
    if (view_)
        view_->dispose();
}

// The timer keeps a reference to this view as its observer manager. The view owns the timer, so
// the reference does not outlive it.
CBillAttributeWorkView::CBillAttributeWorkView() : editTimer_(std::make_unique<EditTimer>(*this)) {}

// Defined here because the header only declares EditTimer and the total price adapter, and a
// unique_ptr needs the complete type to delete its object.
CBillAttributeWorkView::~CBillAttributeWorkView() = default;

void CBillAttributeWorkView::BuildPartWidgets(trelvo::share_ptr<widgets::Composite> parent)
{
    tabs_ = createChild<AttributeTabs>(parent);
    tabs_->onSelected([this] { NotifyObservers(); });
    tabs_->addListener(SWT::MouseUp, [this](event::Event&) { NotifyObservers(); });
    BuildLists();
    BuildTotalPriceList();
    for (TextTab* text : texts_)
        text->editor = createChild<CTextEditCtrl>(tabs_, *this);
    statSources_ = createChild<CStatSourceCtrl>(tabs_);
    // The pages must all exist before they are inserted, and the lists before BuildMenus attaches
    // menus to them.
    InsertTabs();
    BuildMenus();
    GetBillEditorPart()->AddViewUpdateObserver(this);
}

template <class List>
void CBillAttributeWorkView::Listen(List& list)
{
    // Modify events arrive in beginEdit, endEditing and endEdit. The plain events below only
    // announce that focus or selection may have changed, on which QueryCommandState bases its
    // answers.
    list.addAtlListCtrlModifyListener(AgentOf<CAtlListCtrlModifyListenerAgent>(this));
    for (SWT::EventType type : {SWT::Selection, SWT::AtlListCtrlMouseClick, SWT::FocusIn})
        list.addListener(type, [this](event::Event&) { NotifyObservers(); });
}

void CBillAttributeWorkView::BuildLists()
{
    const tabrin::CListCtrlEditConfig& styles = *GetBillEditorPart()->GetListEditConfig();
    // The manager is read when a command runs, not here, so the lists can be built before
    // SetCommandManager is called.
    const auto execute = [this](CommandPtr command) { Execute(std::move(command)); };

    characters_ = CreateCharacterTab(tabs_, {FindController(controller_, kCharacteristicController), execute});
    LimitRowHeight(*characters_);
    characters_->InitializeColumn(styles.GetStyleDefine(u"清单属性工程特征"));
    characters_->SetControlStyle(std::make_unique<CStandardControlStyle>(KeyOf(BillCharEnum::Name)));
    characters_->SetImageList(CSingleImageLoader::GetStandardImageList());
    Listen(*characters_);

    formula_ = createChild<FormulaTab>(tabs_, styles, execute);
    Listen(*formula_);

    // Built even where its tab is left out, so the other methods can use contents_ without a null
    // check.
    contents_ = CreateContentTab(tabs_, {FindController(controller_, kWorkContentController), execute});
    contents_->InitializeColumn(styles.GetStyleDefine(
        GetBillProject()->GetOption().IsEstimate() ? u"清单属性工程内容" : u"工程量清单清单属性工程内容"));
    Listen(*contents_);
}

void CBillAttributeWorkView::BuildTotalPriceList()
{
    totalPrice_ = createChild<AtlStandardAttributeListCtrl>(tabs_);
    totalPrice_->SetNameColumnWidth();
    totalPrice_->SetValueColumnWidth();
    totalPrice_->InitializeColumns();
    totalPrice_->SetColumnAutoNewLine(kTotalPriceValueColumn, true);
}

void CBillAttributeWorkView::InsertTabs()
{
    const IBillProject& project = *GetBillProject();
    const auto add = [this](const CString& title, const trelvo::share_ptr<widgets::Control>& page,
                            bool present = true) {
        if (present)
            tabs_->AddTab(title, page);
        else
            page->setVisible(false);
    };
    // AddTab appends, so the order of these calls is the order of the tabs.
    add(u"项目特征", characters_);
    add(TabTitle::kFormula, formula_);
    add(u"工程内容", contents_, HasWorkContentTab(project));
    add(u"工作内容", workText_.editor);
    add(u"计算规则", ruleText_.editor);
    add(u"合价计算式", totalPrice_, !BillProjectIsTouBiaoPhaseOrSGTType(&project));
    // In other project styles the title is never added, and the ShowTab call in ShowTexts has no
    // effect.
    add(TabTitle::kStatSources, statSources_, project.GetOption().GetStyle() == bpBillPrjStyleEnum::OverheadLine);
    add(TabTitle::kAnnotation, annotation_.editor);
}

void CBillAttributeWorkView::BuildMenus()
{
    recordMenu_.add<CAddItemAction>(this);
    recordMenu_.addSeparator();
    recordMenu_.add<CCutItemAction>(this);
    recordMenu_.add<CCopyItemAction>(this);
    recordMenu_.add<CPasteItemAction>(this);
    recordMenu_.add<CDeleteItemAction>(this);
    // Both lists take their menu from recordMenu_, so its commands find their target by focus
    // through FocusedDetailTab.
    characters_->setMenu(recordMenu_.createContextMenu());
    contents_->setMenu(recordMenu_.createContextMenu());

    formulaMenu_.add<CAddItemAction>(this);
    formulaMenu_.add<CDeleteItemAction>(this);
    formula_->setMenu(formulaMenu_.createContextMenu());

    // The clipboard can change without an event reaching this view, so the states are read again
    // whenever a menu opens.
    for (auto* menu : {&recordMenu_, &formulaMenu_})
        menu->createContextMenu()->addListener(SWT::Show, [this](event::Event&) { NotifyObservers(); });
}

void CBillAttributeWorkView::dispose()
{
    if (isDisposed())
        return;
    CBillPagePart::dispose();
    // A tick after this point would notify observers of a view that is gone.
    editTimer_->Stop();
    // Without a bill and a manager IsAllowEdit answers false, so a late event can start no
    // command.
    bill_ = nullptr;
    manager_ = nullptr;
    controller_ = nullptr;
    recordMenu_.dispose();
    formulaMenu_.dispose();
    // The observer was registered in BuildPartWidgets, so it is removed only if the tabs were
    // built.
    if (tabs_) {
        tabs_->dispose();
        GetBillEditorPart()->RemoveViewUpdateObserver(this);
    }
}

void CBillAttributeWorkView::SetBillNode(IItemBillNode* bill)
{
    // The exchange has to stand on the left, where it runs for every call. Behind the comparison
    // it would be skipped for a different bill, and the flag would force a needless refill on the
    // next call. With the flag set, the same address is treated as another bill.
    if (std::exchange(showsAnew_, false) || bill != bill_) {
        // Has to run while bill_ is still the old bill, since the commands are made for that one.
        CommitTypedTexts();
        ShowAnotherBill(bill);
    } else {
        Refresh();
    }
}

void CBillAttributeWorkView::CommitTypedTexts()
{
    characters_->CommitEdit();
    contents_->CommitEdit();
    formula_->CommitEdit();
    for (const TextTab* text : texts_)
        text->editor->Commit();
}

void CBillAttributeWorkView::ShowAnotherBill(IItemBillNode* bill)
{
    bill_ = bill;
    characters_->ShowBill(bill);
    contents_->ShowBill(bill);
    formula_->ShowRow(bill);

    const auto* style = GetBillEditorPart()->GetListEditConfig()->GetStyleDefine(u"清单合价计算式");
    // The list gets the new rows before the assignment below destroys the old ones, so it is not
    // left pointing at freed rows. Without a bill it gets null.
    auto rows = bill ? std::make_unique<CJSBillTotalCostInfoAttributeAdapter>(*bill, style) : nullptr;
    totalPrice_->SetAttributeData(rows.get());
    totalPrice_->ResetSelected();
    totalPriceRows_ = std::move(rows);
    // ShowTexts reads through bill_ and must not run without one.
    if (bill)
        ShowTexts();
}

void CBillAttributeWorkView::Refresh()
{
    if (!bill_)
        return;
    characters_->Rows().Follow();
    contents_->Rows().Follow();
    // Filling the list again would discard the cell being typed, so an open editor postpones it to
    // a later refresh.
    if (!formula_->IsEditing())
        formula_->RefreshFormulaList(bill_);
    totalPrice_->Invalidate();
    ShowTexts();
}

void CBillAttributeWorkView::ShowTexts()
{
    for (const TextTab* text : texts_) {
        // A text that is modified but not yet stored wins over the one in the bill.
        if (!text->editor->IsModified())
            text->editor->SetText(bill_->GetText(text->field));
        text->editor->setEnabled(MayEditText(text->field));
    }
    statSources_->ShowStatSource(bill_);
    // Visibility has to be settled before the selection. If the user last chose the source tab, a
    // bill without sources brings the first visible tab to the front, and the next bill with
    // sources brings the source tab back.
    tabs_->ShowTab(TabTitle::kStatSources, CStatSourceCtrl::HasStatSource(bill_));
    tabs_->SelectTabByTitle(tabs_->GetSelectedTabTitle());
}

void CBillAttributeWorkView::RedrawPart()
{
    characters_->Invalidate();
    contents_->Invalidate();
    totalPrice_->Invalidate();
}

CString CBillAttributeWorkView::GetSelectedTabTitle() const { return tabs_->GetSelectedTabTitle(); }

void CBillAttributeWorkView::SelectTabByTitle(const CString& title) { tabs_->SelectTabByTitle(title); }

bool CBillAttributeWorkView::IsAllowEdit() const
{
    // True implies that bill_ and manager_ are set, and callers dereference both on the strength
    // of it. A missing controller forbids nothing.
    return bill_ && manager_ && (!controller_ || controller_->IsAllowEdit());
}

bool CBillAttributeWorkView::IsDescriptionFrozen() const
{
    // Reads bill_ unchecked, so IsAllowEdit must have been asked first.
    return IsBillLockedInDrawingBudget(*bill_) || (BillProjectIsFixZHDJ(GetBillProject()) && !bill_->HasLumpSumFee());
}

bool CBillAttributeWorkView::MayEditText(WastageEditEnum field) const
{
    // The annotation is spared the limits below. On a deleted bill that is otherwise editable, the
    // annotation gives true while the work text and the rule text give false.
    if (!IsAllowEdit() || field == WastageEditEnum::Annotation)
        return IsAllowEdit();
    const bool released = BillProjectIsImportReleaseDZBS(GetBillProject()) && bill_->HasReleaseFlag();
    return !bill_->IsDeleted() && !released && !IsDescriptionFrozen();
}

bool CBillAttributeWorkView::MayEditCell(event::AtlListCtrlEvent& event) const
{
    if (!IsAllowEdit())
        return false;
    auto* tab = dynamic_cast<BillDetailTab*>(event.widget);
    // A widget that is no detail tab is the formula list. The freeze on descriptions does not
    // reach it; only deletion of the bill does.
    return tab ? !IsDescriptionFrozen() && tab->CanEditAttributeCell(*event.getListNotify()) : !bill_->IsDeleted();
}

void CBillAttributeWorkView::beginEdit(event::AtlListCtrlEvent& event)
{
    // For the characteristics the check also fills the drop-down of the cell, so it has to run
    // before the editor opens.
    event.doit = MayEditCell(event);
    // The editor is not open yet, so IsBarred would still miss it. The timer has the states read
    // again shortly afterwards.
    if (event.doit)
        editTimer_->Start();
}

void CBillAttributeWorkView::endEditing(event::AtlListCtrlEvent& event)
{
    // An edit that ends before the tick no longer needs it.
    editTimer_->Stop();
    const auto* tab = dynamic_cast<BillDetailTab*>(event.widget);
    // Permission is asked again, as it may have gone since the editor opened. Formula cells get no
    // check of their text here.
    event.doit = IsAllowEdit() && (!tab || tab->ValidateAttributeCell(*event.getListNotify()));
}

void CBillAttributeWorkView::endEdit(event::AtlListCtrlEvent& event)
{
    if (auto* tab = dynamic_cast<BillDetailTab*>(event.widget))
        tab->CommitAttributeCell(*event.getListNotify());
    else
        formula_->ModifyFormulaCell(*event.getListNotify());
}

void CBillAttributeWorkView::StoreModifiedTexts()
{
    for (const TextTab* text : texts_) {
        if (!text->editor->IsModified())
            continue;
        CString typed = text->editor->GetText();
        // The annotation is kept exactly as typed; the other texts have their characters
        // converted.
        if (text != &annotation_)
            typed = bill::toolkit::CCommonToolkit::DBCtoSBCEx(typed);
        // The editor shows the converted text even if no command follows.
        text->editor->SetText(typed);
        // IsAllowEdit comes first because it guarantees the bill for the second test and the
        // manager for Execute. A bill no longer in the project gets no command.
        if (IsAllowEdit() && bill_->IsInProject())
            Execute(std::make_unique<CCmd_ModifyItemBillNode>(*bill_, KeyOf(text->field), typed));
    }
}

void CBillAttributeWorkView::Execute(CommandPtr command) { manager_->Execute(std::move(command), this); }

BillDetailTab* CBillAttributeWorkView::FocusedDetailTab() const
{
    // Null means that the focus is in neither detail list, not that the formula list has it.
    return characters_->HasFocus() ? characters_.get() : contents_->HasFocus() ? contents_.get() : nullptr;
}

bool CBillAttributeWorkView::IsBarred(CommandId id) const
{
    // The permission test guards the dereference of bill_. A locked bill bars commands only while
    // a detail list has the focus, so formula rows can still be added. An open cell editor in
    // either detail list bars everything, undo included, and both lists must allow the command
    // whichever has the focus.
    return !IsAllowEdit() || (FocusedDetailTab() && IsBillLockedInDrawingBudget(*bill_)) || characters_->IsEditing() ||
           contents_->IsEditing() || !characters_->IsAllowUserCommand(id) || !contents_->IsAllowUserCommand(id);
}

void CBillAttributeWorkView::QueryCommandState(CommandId id, int& state)
{
    if (IsBarred(id))
        state = 0;
    else if (id == CommandId::Undo)
        state = manager_->GetLastCommand() != nullptr;
    else if (const BillDetailTab* tab = FocusedDetailTab())
        state = tab->CanRun(id);
    else
        state = formula_->HasFocus() &&
                (id == CommandId::Add || (id == CommandId::Delete && formula_->CanDeleteFormulaRow()));
}

void CBillAttributeWorkView::ExecuteCommand(CommandId id)
{
    // Handled before the enabled test because QueryCommandState has no branch that would enable
    // this command. StoreModifiedTexts makes its own checks.
    if (id == CommandId::EditWorkContentText)
        StoreModifiedTexts();
    else if (!IsCommandEnabled(id))
        return;
    else if (id == CommandId::Undo)
        manager_->UndoLast();
    else if (BillDetailTab* tab = FocusedDetailTab())
        tab->Run(id);
    else if (id == CommandId::Add)
        formula_->AddFormulaRow();
    else
        formula_->DeleteFormulaRow();
    NotifyObservers();
}

void CBillAttributeWorkView::NotifyObservers()
{
    if (isDisposed())
        return;
    // The observers of the active view are told as well as those registered here. The qualified
    // call below reaches the base version; an unqualified one would recurse without end.
    NotifyActiveViewObservers(getWorkbenchWindow(), this);
    CActionObserverManager::NotifyObservers();
}

void CBillAttributeWorkView::CommandExecuteComplate(CommandBase* command)
{
    const auto* change = dynamic_cast<const IFocuseNode*>(command);
    if (!bill_ || !change)
        return;
    // The command does not say which list holds its node, so both are asked to select it.
    characters_->Rows().Select(change->GetFocusNode());
    contents_->Rows().Select(change->GetFocusNode());
}

void CBillAttributeWorkView::CommandUndoComplate(CommandBase* command)
{
    if (!bill_)
        return;
    // Filling the lists anew takes the mark of a changed cell away.
    characters_->ShowBill(bill_);
    contents_->ShowBill(bill_);
    // Comes after the refill so that the selection is made on the new rows.
    CommandExecuteComplate(command);
    // An undone change of the bill itself may concern the formula, so its list gets the focus if
    // its tab is in front.
    if (IsCommandOfType<CCmd_ModifyItemBillNode>(command) && tabs_->IsInFront(TabTitle::kFormula))
        formula_->SetFocus();
}
