/*
 * Shows one consumption record on a set of tabs and turns the user's edits and menu commands into
 * undoable commands. BuildPartWidgets makes the pages and wires each list to its RecordTab; Show
 * then fills them and decides which tabs are visible. An edit passes MayEdit, Accepts and Commit
 * of its tab and is executed with this view as the listener. The completion comes back through
 * ShowCompletion, which refreshes the same record and puts the selection where the change took
 * place. All tabs read the one record_ of the view, so changing its node redirects them together.
 */
#include "attribute_views/record/record_attribute_view.h"

#include "actions/view_actions.h"
#include "attribute_views/formula_tab.h"
#include "attribute_views/record/basic_data_tab.h"
#include "attribute_views/record/coefficient_tab.h"
#include "attribute_views/record/resource_tab.h"
#include "controls/edit/text_edit_ctrl.h"
#include "frame/active_view.h"
#include "frame/command_kind.h"
#include "frame/constants.h"
#include "frame/listener_agents.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/resource_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/model/project.h"
#include "platform/services/hardware_calc.h"
#include "platform/toolkit/workbench/menu_manager.h"
#include "statistics/stat_source_ctrl.h"

#include <algorithm>
#include <array>

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace VrQdProjectLib;
using trelvo::commkit::CommandBase;

namespace {

constexpr char16_t kBasicDataTab[] = u"基本信息";
constexpr char16_t kResourceTab[] = u"材机列表";
constexpr char16_t kUnpricedTab[] = u"未计价材料列表";
constexpr char16_t kCoefficientTab[] = u"定额系数调整";

// Adapts the shared FormulaTab to the RecordTab interface; page and list are the same control.
// Changes made in it come back through the callback and are executed on the shown record.
class RecordFormulaTab final : public RecordTab {
public:
    // The callback keeps a reference to the record, so the record must outlive this tab.
    RecordFormulaTab(const ShownRecord& record, ParentRef parent)
        : RecordTab(record),
          list_(createChild<FormulaTab>(parent, *record.editor->GetListEditConfig(),
                                        [&record](auto command) { record.Execute(std::move(command)); }))
    {}

    const trelvo::share_ptr<FormulaTab>& Page() const { return list_; }
    FormulaTab& List() const override { return *list_; }
    void Show(bool) override { list_->ShowRow(record_.node); }
    void Commit(const Cell& cell) override { list_->ModifyFormulaCell(cell); }

    void RunHardwareCalculation() const
    {
        // The unit of the record goes into the dialog. The expression is entered only when the
        // dialog returns true, so otherwise the formula list stays untouched.
        if (CString expression; vrqd::toolkit::CConfigToolkit::ShowHardwareCalcDlg(expression, record_.node->GetUnit()))
            list_->EnterExpression(expression);
    }

private:
    trelvo::share_ptr<FormulaTab> list_;
};

// Surrounding blanks do not count: "12 " against "12" is unchanged, so neither Accepts nor Commit
// is called.
bool HasChanged(const RecordTab::Cell& cell) { return cell.newText.Trimmed() != cell.oldText.Trimmed(); }

} // namespace

struct CBillWastItemAttributeWorkView::Pages {
    Pages(const ShownRecord& record, ParentRef tabs, IEditorCommand& view)
        : basicData(record, tabs), formula(record, tabs), resources(record, tabs), unpriced(record, tabs),
          coefficients(record, tabs), statSources(createChild<CStatSourceCtrl>(tabs)),
          annotation(createChild<CTextEditCtrl>(tabs, view))
    {}

    // Only the pages with an editable list are here. Statistics sources and the annotation are no
    // RecordTab, so Show handles them separately.
    std::array<RecordTab*, 5> Lists() { return {&basicData, &formula, &resources, &unpriced, &coefficients}; }

    BasicDataTab basicData;
    RecordFormulaTab formula;
    ResourceTab resources;
    UnpricedTab unpriced;
    CoefficientTab coefficients;
    trelvo::share_ptr<CStatSourceCtrl> statSources;
    trelvo::share_ptr<CTextEditCtrl> annotation;
};

// Every command of the tabs is executed with this pointer, which is how completions find their way
// back to the view.
CBillWastItemAttributeWorkView::CBillWastItemAttributeWorkView() { record_.view = this; }

// Defined here because the unique_ptr can only destroy Pages where that type is complete.
CBillWastItemAttributeWorkView::~CBillWastItemAttributeWorkView() = default;

void CBillWastItemAttributeWorkView::BuildPartWidgets(trelvo::share_ptr<Composite> parent)
{
    // The editor has to be known before Pages is made: the formula and unpriced tabs read their
    // list configuration from it while they are constructed.
    record_.editor = GetBillEditorPart();
    record_.editor->AddResetFocusObserver(this);
    tabs_ = createChild<AttributeTabs>(parent);
    pages_ = std::make_unique<Pages>(record_, tabs_, *this);
    AddTabs();
    ListenTo(pages_->basicData.List(), pages_->basicData);
    ListenTo(pages_->formula.List(), pages_->formula);
    ListenTo(pages_->resources.List(), pages_->resources);
    ListenTo(pages_->unpriced.List(), pages_->unpriced);
    ListenTo(pages_->coefficients.List(), pages_->coefficients);
    tabs_->addListener(SWT::MouseUp, [this](event::Event&) { NotifyObservers(); });
    CreateMenus();
}

void CBillWastItemAttributeWorkView::AddTabs()
{
    // The titles are also the keys by which ShowTabsOfRecord and SelectTabByTitle find a tab, so
    // both sides must use the same constants.
    tabs_->AddTab(kBasicDataTab, pages_->basicData.Page());
    tabs_->AddTab(TabTitle::kStatSources, pages_->statSources);
    tabs_->AddTab(TabTitle::kFormula, pages_->formula.Page());
    tabs_->AddTab(kResourceTab, pages_->resources.Page());
    tabs_->AddTab(kUnpricedTab, pages_->unpriced.Page());
    tabs_->AddTab(kCoefficientTab, pages_->coefficients.Page());
    tabs_->AddTab(TabTitle::kAnnotation, pages_->annotation);
}

// The handlers hold the tab by reference. It lives in pages_, so the list must raise no events
// once pages_ is gone.
void CBillWastItemAttributeWorkView::ListenTo(Control& list, RecordTab& tab)
{
    LimitRowHeight(tab.List());
    list.addListener(SWT::AtlListCtrlBeginEdit, [this, &tab](event::Event& event) {
        // The record is tested first, so a tab is never asked to edit a cell while no record is
        // shown.
        event.doit = record_.MayBeEdited() && tab.MayEdit(*event.getListNotify());
        if (event.doit)
            editTimer_.Start();
    });
    list.addListener(SWT::AtlListCtrlEndEditing, [&tab](event::Event& event) {
        // An unchanged text is no refusal: Enter and Tab move on from it.
        event.doit = !HasChanged(*event.getListNotify()) || tab.Accepts(*event.getListNotify());
    });
    list.addListener(SWT::AtlListCtrlEndEdit, [&tab](event::Event& event) {
        // Without this test, leaving a cell untouched would add an empty step to the undo history.
        if (HasChanged(*event.getListNotify()))
            tab.Commit(*event.getListNotify());
    });
    list.addListener(SWT::AtlListCtrlMouseClick, [&tab](event::Event& event) { tab.OnClick(*event.getListNotify()); });
    // The list also gets the focus back whenever its cell editor closes.
    for (const SWT::EventType type : {SWT::FocusIn, SWT::Selection}) {
        list.addListener(type, [this](event::Event&) {
            // Show refills the lists, and focus or selection events raised meanwhile would make
            // observers query tabs that are only partly filled.
            if (!showing_)
                NotifyObservers();
        });
    }
}

void CBillWastItemAttributeWorkView::CreateMenus()
{
    auto& resourceMenu = AddMenu(pages_->resources.List());
    resourceMenu.add<CAddRcjAction>(this);
    resourceMenu.add<CDeleteRcjAction>(this);
    resourceMenu.add<CReplaceRcjAction>(this);

    auto& formulaMenu = AddMenu(pages_->formula.List());
    formulaMenu.add<CAddItemAction>(this);
    formulaMenu.add<CDeleteItemAction>(this);
    formulaMenu.add<CHardwareCalcAction>(this);
}

rcp::application::MenuManager& CBillWastItemAttributeWorkView::AddMenu(Control& list)
{
    // menus_ holds the manager until dispose. The listener is this view, whose menuShown notifies
    // the observers, so the items are brought up to date as the menu opens.
    auto& manager = *menus_.emplace_back(trelvo::make_share<rcp::application::MenuManager>());
    manager.createContextMenu()->addMenuListener(AgentOf<CMenuListenerAgent>(this));
    list.setMenu(manager.createContextMenu());
    return manager;
}

void CBillWastItemAttributeWorkView::dispose()
{
    CBillPagePart::dispose();
    // Covers a view whose widgets were never built and a second call to dispose.
    if (!pages_)
        return;
    // With the node and controller gone, whatever the next steps set off finds no record to edit.
    record_.node = nullptr;
    record_.controller = nullptr;
    OnPartDeactivate();
    record_.editor->RemoveResetFocusObserver(this);
    // The member is emptied before the menus are disposed, so nothing can reach a half-disposed
    // menu through it.
    for (const auto& menu : std::exchange(menus_, {}))
        menu->dispose();
    tabs_->dispose();
    // The pages go last: OnPartDeactivate still needs the resource tab, and the listeners of the
    // controls refer to the tabs in here.
    pages_.reset();
}

void CBillWastItemAttributeWorkView::OnPartDeactivate()
{
    editTimer_.Stop();
    // A picker left open would go on reporting its choices to a tab that is no longer active.
    if (pages_)
        pages_->resources.AbandonResourcePicker();
}

void CBillWastItemAttributeWorkView::RedrawPart()
{
    if (!pages_)
        return;
    for (const RecordTab* tab : pages_->Lists())
        tab->List().Invalidate();
}

void CBillWastItemAttributeWorkView::SetWastNode(IWastNode* node)
{
    if (node)
        Show(node);
}

void CBillWastItemAttributeWorkView::Show(IWastNode* node)
{
    if (!pages_)
        return;
    // Sameness is that of the pointer. It tells the tabs to keep their focused cell, which would
    // mean nothing in the list of another record.
    const bool sameRecord = node == record_.node;
    // A tool-bar command moves the row without taking the keyboard from what is being typed.
    if (!sameRecord)
        pages_->annotation->Commit();
    // CommitAnnotation writes to record_.node, so the pointer may move only after the old text has
    // been committed.
    record_.node = node;

    // The former value is restored at the end instead of false, so a Show that runs inside another
    // one does not lift the guard too early.
    const bool wasShowing = std::exchange(showing_, true);
    for (RecordTab* tab : pages_->Lists())
        tab->Show(sameRecord);
    pages_->statSources->ShowStatSource(node);
    // Text that is still being typed survives a refresh of the same record. After a change of
    // record it has been committed above.
    if (!pages_->annotation->IsModified())
        pages_->annotation->SetText(node ? node->GetAnnotation() : CString());
    pages_->annotation->setEnabled(record_.ControllerAllowsEditing());
    // Without a record the lists are emptied but the set of visible tabs stays as it was.
    if (node)
        ShowTabsOfRecord();
    showing_ = wasShowing;
}

// Needs a record, and needs the lists to be filled already, since the unpriced tab is shown by its
// row count.
void CBillWastItemAttributeWorkView::ShowTabsOfRecord()
{
    const IWastNode& node = *record_.node;
    const bool isRation = record_.Ration() != nullptr;
    // The source tab appears only when all three hold: the project uses the overhead-line style,
    // the record is no combined quota, and it has a statistics source.
    const bool fromStatistics = record_.Project()->GetOption().GetStyle() == bpBillPrjStyleEnum::OverheadLine &&
                                node.GetResType() != bpResTypeEnum::CombinedRation &&
                                CStatSourceCtrl::HasStatSource(&node);
    tabs_->ShowTab(TabTitle::kStatSources, fromStatistics);
    // A record below a material node has no formula tab.
    tabs_->ShowTab(TabTitle::kFormula, !dynamic_cast<const IWastMatNode*>(node.GetParent()));
    tabs_->ShowTab(kResourceTab, isRation);
    tabs_->ShowTab(kUnpricedTab, pages_->unpriced.List().GetItemCount() > 0);
    tabs_->ShowTab(kCoefficientTab, isRation);
    tabs_->SelectTabByTitle(tabs_->GetSelectedTabTitle());
}

void CBillWastItemAttributeWorkView::ResetFocus(IBillNode* node)
{
    // Only a resource line of the shown quota is followed. Other nodes are left to the other
    // observers.
    const auto* line = dynamic_cast<const IWastRatRcjRecord*>(node);
    if (!line || !record_.node || line->GetRation() != record_.node)
        return;
    tabs_->SelectTabByTitle(kResourceTab);
    pages_->resources.Page()->SelectRecord(line);
}

bool CBillWastItemAttributeWorkView::IsEditingCell() const
{
    return std::ranges::any_of(pages_->Lists(), [](const RecordTab* tab) { return tab->List().IsEditing(); });
}

void CBillWastItemAttributeWorkView::QueryCommandState(CommandId id, int& state)
{
    // An open cell editor switches off every command here, Undo included, so none can change the
    // list under the text being typed.
    if (!record_.TakesCommands() || IsEditingCell()) {
        state = 0;
        return;
    }
    const FormulaTab& formula = pages_->formula.List();
    const auto& resources = pages_->resources.List();
    // Focus and selection are both needed, since a selection stays in the list after the keyboard
    // has moved elsewhere.
    const bool onResource = resources.HasFocus() && resources.GetSelectedCount() > 0;
    switch (id) {
    case CommandId::Undo: state = record_.manager->GetLastCommand() != nullptr; break;
    case CommandId::Replace: state = onResource; break;
    case CommandId::Add: state = resources.HasFocus() || formula.HasFocus(); break;
    case CommandId::Delete: state = onResource || (formula.HasFocus() && formula.CanDeleteFormulaRow()); break;
    // Needs a focused row in the formula list and a material as the shown record.
    case CommandId::CalculateHardware:
        state = formula.GetFocusNode() && dynamic_cast<const IWastMatNode*>(record_.node);
        break;
    case CommandId::ClearAllFormulas:
    case CommandId::PasteFromExcel: state = 0; break;
    // For an unknown command the state is left as the caller set it.
    default: break;
    }
}

void CBillWastItemAttributeWorkView::ExecuteCommand(CommandId id)
{
    // The annotation skips IsCommandEnabled, whose tests are about the lists. CommitAnnotation
    // makes its own.
    if (id == CommandId::EditWorkContentText) {
        CommitAnnotation();
    } else if (IsCommandEnabled(id)) {
        FormulaTab& formula = pages_->formula.List();
        ResourceTab& resources = pages_->resources;
        switch (id) {
        case CommandId::Replace: resources.ReplaceResources(); break;
        // Add is enabled only when one of the two lists has the focus, so if it is not the formula
        // list it is the resource list. Delete relies on the same reasoning.
        case CommandId::Add: formula.HasFocus() ? formula.AddFormulaRow() : resources.InsertResources(); break;
        case CommandId::Delete: formula.HasFocus() ? formula.DeleteFormulaRow() : resources.DeleteResource(); break;
        case CommandId::CalculateHardware: pages_->formula.RunHardwareCalculation(); break;
        default: break;
        }
    }
    // Observers are told even when the command was refused, so that buttons are brought in line
    // with the present state.
    NotifyObservers();
}

void CBillWastItemAttributeWorkView::CommitAnnotation()
{
    // Asks the controller alone, just as Show does when it enables the text control. IsInProject
    // keeps a record that has left the project from being written to.
    if (record_.node && record_.node->IsInProject() && record_.ControllerAllowsEditing()) {
        record_.Execute(std::make_unique<CCmd_ModifyWastageNode>(*record_.node, KeyOf(WastageEditEnum::Annotation),
                                                                 pages_->annotation->GetText()));
    }
}

void CBillWastItemAttributeWorkView::NotifyObservers()
{
    // Two groups are told: those that watch the active view of the window and those registered
    // with this view.
    NotifyActiveViewObservers(getWorkbenchWindow(), this);
    CActionObserverManager::NotifyObservers();
}

// The keyboard stays where it is: an edit may have been ended by a click elsewhere.
void CBillWastItemAttributeWorkView::CommandExecuteComplate(CommandBase* command) { ShowCompletion(*command); }

void CBillWastItemAttributeWorkView::CommandUndoComplate(CommandBase* command)
{
    // After an undo the keyboard goes to the visible tab, unlike after an execution, and only if
    // the command was about the shown record.
    if (ShowCompletion(*command))
        tabs_->getTabItem(tabs_->GetSelIndex())->getControl()->setFocus();
}

bool CBillWastItemAttributeWorkView::ShowCompletion(CommandBase& command)
{
    const auto* focus = dynamic_cast<const IFocuseNode*>(&command);
    // Commands whose refresh can wait, that name no focus node, or that are about another record
    // leave the view as it is.
    if (!record_.node || command.RefreshCanWait() || !focus || focus->GetFocusNode() != record_.node)
        return false;
    // The lists are refilled first, because the changed line can only be selected once its row
    // exists.
    Refresh();
    if (RationResourceCommand* change = nullptr; IsCommandOfType(&command, change))
        ShowChangedResource(*change);
    record_.editor->NotifyChanged();
    NotifyObservers();
    return true;
}

// Three outcomes: a change made in the unpriced list moves nothing, a changed cell only selects
// its line, and other resource commands also bring the resource tab to the front with the focus.
void CBillWastItemAttributeWorkView::ShowChangedResource(RationResourceCommand& command)
{
    if (command.CommandTitle() == CMD_NAME_MODIFY_RATION_UNPRICED_RCJ)
        return;
    pages_->resources.Page()->SelectRecord(command.GetCurSelNode());
    if (command.CommandTitle() == CMD_NAME_MODIFY_RATION_RCJ)
        return;
    tabs_->SelectTabByTitle(kResourceTab);
    // A replacement ends the choice, so the picker closes. After an insertion it stays open for
    // further ones.
    if (IsCommandOfType<CCmd_ReplaceRcjWastNode, CCmd_ReplaceRcjDisResource>(&command))
        pages_->resources.HideResourcePicker();
    pages_->resources.List().setFocus();
}

void CWastItemAttributeWorkViewCreator::init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
                                             trelvo::share_ptr<rcp::Interface::IEditorInput> input)
{
    // The base gets copies first, because the next line moves both pointers away.
    EditorPart::init(site, input);
    view_->init(std::move(site), std::move(input));
}

void CWastItemAttributeWorkViewCreator::BuildPartWidgets(trelvo::share_ptr<Composite> parent)
{
    view_->BuildPartWidgets(std::move(parent));
}

void CWastItemAttributeWorkViewCreator::dispose()
{
    EditorPart::dispose();
    // The creator owns the view, so it has to pass the disposal on.
    view_->dispose();
}
