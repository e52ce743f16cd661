/*
 * Shows the project's purchased records as an editable list with drag and drop and a context menu.
 * The creator makes the controller, fills it with the resource controller, edit controller and
 * list style, and only then lets the page build its widgets, which read them. From there edits
 * take two paths: typed cell text becomes a change command run by manager_, while menu commands
 * are passed to edits_. Finished commands come back through CommandExecuteComplate, which brings
 * the rows up to date and tells the editor. Activation lends edits_ to the resource input panel's
 * module, and deactivation must take it back before edits_ is destroyed.
 */
#include "attribute_views/purchases_view.h"

#include "actions/view_actions.h"
#include "attribute_views/attribute_tabs.h"
#include "attribute_views/purchase_cells.h"
#include "attribute_views/purchase_edits.h"
#include "controls/panes/color_pane.h"
#include "frame/activator.h"
#include "frame/listener_agents.h"
#include "frame/object_creator.h"
#include "frame/service_cache.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/purchase_commands.h"
#include "platform/editing/control_styles.h"
#include "platform/editing/view_controller.h"
#include "platform/foundation/text.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/icons.h"
#include "platform/services/main_module_service.h"
#include "platform/services/resource_input_panel.h"

#include <utility>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace rcp::swt;
using rcp::application::MenuManager;

namespace {

const RegisterObjectFactory<CBillMatAndEquipEditWorkViewCreator>
    kRegistration(u"orvane.ui.editors.qd.BillMatAndEquipEditWorkViewCreator");

constexpr char16_t kViewTitle[] = u"采购材料、设备表";

QD_COMMAND_ACTION(CAddBillMatAndEquipDefinePutAction, AddUserMaterial, u"消材(&X)");
QD_COMMAND_ACTION(CAddPJAction, AddUserPart, u"添加自定义配件(&A)...");

struct ListStyle {
    const char16_t* key;
    const char16_t* name;
};

// The creator registers the style under this key and InitColumns looks it up again, so both must
// get the same answer for one project. A project without parts always gets the first style,
// whatever its speciality; one that keeps parts gets the second for Substation and the third for
// the rest.
ListStyle ListStyleOf(const IBillOption& option)
{
    if (!option.KeepsParts())
        return {u"_JgMatAndEquipEditTreeCtrl", u"采购材料、设备表"};
    if (option.GetSpeciality() == bpBillSpeTypeEnum::Substation)
        return {u"_JgMatAndEquipEditTreeCtrlJXBd", u"采购材料、配件表"};
    return {u"_JgMatAndEquipEditTreeCtrlJXXl", u"采购配件表"};
}

std::unique_ptr<CResControllerBase> CreateResourceController(IBillProject& project)
{
    using Kind = CResControllerBase::Kind;
    std::vector<Kind> kinds{Kind::Material, Kind::Equipment};
    if (IsStationOrPlant(project.GetOption().GetSpeciality()))
        kinds.push_back(Kind::Rcj);
    auto controller = std::make_unique<CResControllerBase>(&project);
    controller->SetResDisplayList(std::move(kinds));
    return controller;
}

// Alters the given style in place. The flag is written both ways, not just cleared, so a style
// that had the column hidden gets it back for a speciality that needs it. A style without the
// column is left alone.
void ApplySpecialtyColumn(tabrin::CListCtrlEditConfig::CStyleDefine& style, const IBillOption& option)
{
    const bpBillSpeTypeEnum speciality = option.GetSpeciality();
    if (auto* column = style.FindColumn(KeyOf(JgMatAndYgEquipEnum::Speciality)))
        column->shown = speciality != bpBillSpeTypeEnum::PowerPlant && speciality != bpBillSpeTypeEnum::Substation;
}

// The text is converted first and trimmed last. endEditing checks this form and endEdit stores it,
// so what was accepted is also what reaches the record.
CString TypedText(const event::AtlListCtrlEvent& event)
{
    return bill::toolkit::CCommonToolkit::DBCtoSBCEx(event.getListNotify()->newText).Trimmed();
}

} // namespace

CBillMatAndEquipEditWorkViewCreator::CBillMatAndEquipEditWorkViewCreator()
    : controller_(std::make_unique<CViewController>())
{}

// Defined here because the header only forward declares CViewController, and unique_ptr needs the
// complete type to delete it.
CBillMatAndEquipEditWorkViewCreator::~CBillMatAndEquipEditWorkViewCreator() = default;

void CBillMatAndEquipEditWorkViewCreator::init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
                                               trelvo::share_ptr<rcp::Interface::IEditorInput> input)
{
    IKqEditorPart::init(site, input);
    view_ = trelvo::make_share<CBillMatAndEquipEditWorkView>(*controller_);
    view_->init(std::move(site), std::move(input));
}

bool CBillMatAndEquipEditWorkViewCreator::IsPartVisiable()
{
    return !BillProjectIsReadOnly(GetBillProject()) && BillProjectIsEletitle(GetBillProject());
}

// The controller must be complete before the view builds, since InitColumns asks it for the style
// added here.
void CBillMatAndEquipEditWorkViewCreator::BuildPartWidgets(trelvo::share_ptr<widgets::Composite> parent)
{
    IBillProject& project = *GetBillProject();
    const ListStyle style = ListStyleOf(project.GetOption());
    controller_->SetResController(CreateResourceController(project));
    controller_->SetEditController(std::make_unique<CBillViewStaticEditController>(&project));
    controller_->AddStyleDefine(style.key, style.name);
    view_->BuildPartWidgets(std::move(parent));
    // A page that is not shown is not read anew either.
    observing_ = IsPartVisiable();
    if (observing_)
        GetBillEditorPart()->AddViewUpdateObserver(this);
}

void CBillMatAndEquipEditWorkViewCreator::dispose()
{
    IKqEditorPart::dispose();
    if (view_)
        view_->dispose();
    // The exchange clears the flag, so a second dispose does not remove the observer again, and a
    // page that never registered removes nothing.
    if (IBillEditorPart* editor = GetBillEditorPart(); editor && std::exchange(observing_, false))
        editor->RemoveViewUpdateObserver(this);
}

CBillMatAndEquipEditWorkView::CBillMatAndEquipEditWorkView(const CViewController& controller) : controller_(controller)
{}

CBillMatAndEquipEditWorkView::~CBillMatAndEquipEditWorkView() = default;

void CBillMatAndEquipEditWorkView::init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
                                        trelvo::share_ptr<rcp::Interface::IEditorInput> input)
{
    CBillPagePart::init(std::move(site), std::move(input));
    manager_ = std::make_unique<CPrjCmdCaclNoWait>(GetBillProject());
    // The page has to be registered before the first command runs; otherwise the rows would not be
    // brought up to date after it.
    manager_->AddComplateNotify(this);
    if (IBillEditorPart* editor = GetBillEditorPart())
        editor->SetCommandManager(manager_.get());
}

void CBillMatAndEquipEditWorkView::BuildPartWidgets(trelvo::share_ptr<widgets::Composite> parent)
{
    pane_ = widgets::createChild<RcpColorPaneContainer>(parent);
    pane_->SetTitle(u"材料设备");
    list_ = trelvo::make_share<DragTreeList>(
        kMatAndEquipDragFormat, std::vector<CString>{kMatAndEquipDragFormat, kResourceInputDragFormat}, pane_);
    list_->createWidget();
    pane_->SetClient(list_->getHandle());

    // The order matters: rows_ keeps to the list, and edits_ takes references to the manager, the
    // list and the rows, so each must exist before the next is made.
    rows_ = std::make_unique<RecordRows>(*list_);
    edits_ = std::make_unique<PurchaseEdits>(*GetBillProject(), controller_, *manager_, *list_, *rows_);
    LimitRowHeight(*list_);
    list_->SetSingleSelect(false);
    list_->SetImageList(CSingleImageLoader::GetStandardImageList());
    list_->SetDragMoveEvent(edits_.get());
    list_->EnableDragDrop();
    list_->addAtlListCtrlModifyListener(AgentOf<CAtlListCtrlModifyListenerAgent>(this));
    // Which commands are enabled can depend on the selected rows, so the observers are told on
    // both a selection and a click.
    for (SWT::EventType type : {SWT::Selection, SWT::AtlListCtrlMouseClick})
        list_->addListener(type, [this](event::Event&) { NotifyObservers(); });
    InitColumns();
    BuildContextMenu();
    ReloadRecords();
}

// Finds the style in two steps: the controller turns the key into a name, and the editor's
// configuration turns the name into a style. When there is none, the null is passed on to
// InitializeColumn and the speciality column is not adjusted.
void CBillMatAndEquipEditWorkView::InitColumns()
{
    const IBillOption& option = GetBillProject()->GetOption();
    const CString name = controller_.GetStyleDefine(ListStyleOf(option).key);
    auto* style = GetBillEditorPart()->GetListEditConfig()->GetStyleDefine(name);
    if (style)
        ApplySpecialtyColumn(*style, option);
    list_->InitializeColumn(style);
    list_->SetControlStyle(std::make_unique<CWorkViewControlStyle>(KeyOf(JgMatAndYgEquipEnum::Name)));
}

void CBillMatAndEquipEditWorkView::BuildContextMenu()
{
    const auto resources = menu_.add<MenuManager>(u"添加资源(&I)");
    resources->add<CAddBillMatAndEquipDefinePutAction>(this);
    // A project that keeps parts is offered one action for parts in place of the separate
    // equipment and material actions.
    if (GetBillProject()->GetOption().KeepsParts()) {
        resources->add<CAddPJAction>(this);
    } else {
        resources->add<CAddDefineEquipAction>(this);
        resources->add<CAddDefineMatAction>(this);
    }
    menu_.addSeparator();
    menu_.add<CCutItemAction>(this);
    menu_.add<CCopyItemAction>(this);
    menu_.add<CPasteItemAction>(this);
    menu_.add<CDeleteItemAction>(this);
    menu_.createContextMenu()->addListener(SWT::Show, [this](event::Event&) { NotifyObservers(); });
    list_->setMenu(menu_.createContextMenu());
}

// Deactivation comes first because it detaches edits_ from the main module while the object still
// exists. An open cell edit is cancelled, not committed, while the list is still there. edits_
// goes before manager_, to which it holds a reference. Without a pane the page was never built,
// and there is no list to touch.
void CBillMatAndEquipEditWorkView::dispose()
{
    OnPartDeactivate();
    CBillPagePart::dispose();
    menu_.dispose();
    if (pane_) {
        list_->CancelEdit();
        pane_->dispose();
    }
    edits_.reset();
    manager_.reset();
}

trelvo::share_ptr<widgets::Control> CBillMatAndEquipEditWorkView::GetTopControl() const { return pane_; }

void CBillMatAndEquipEditWorkView::ReloadRecords() { rows_->Show(&GetBillProject()->GetMatAndEquipManager()); }

// Needs a built page, as it uses the list, the rows and edits_. Setting active_ is what allows
// OnPartDeactivate to undo these steps later.
void CBillMatAndEquipEditWorkView::OnPartActivate()
{
    active_ = true;
    GetBillEditorPart()->NotifyActiveInterface(kViewTitle);
    rows_->Follow();
    auto& module = *Services().GetMainModuleService();
    module.AttchResInputObserver(edits_.get());
    if (IResInputDlgStateManagerEx* panel = module.GetResInputPanel())
        panel->SetResController(controller_.GetResController(), GetBillProject());
    list_->SetFocus();
    NotifyObservers();
}

void CBillMatAndEquipEditWorkView::OnPartDeactivate()
{
    // Runs once for each activation. Since dispose calls this too, a page that is not active would
    // otherwise hide the panel and detach the observer that another page may have attached.
    if (!std::exchange(active_, false))
        return;
    auto& module = *Services().GetMainModuleService();
    if (IResInputDlgStateManagerEx* panel = module.GetResInputPanel()) {
        panel->HidePanel();
        panel->SetResController(nullptr, nullptr);
    }
    module.AttchResInputObserver(nullptr);
}

void CBillMatAndEquipEditWorkView::RedrawPart() { list_->Invalidate(); }

// Before the build and after dispose there is no edits_, and the answer is then no.
bool CBillMatAndEquipEditWorkView::IsContributionVisible(const CString&) { return edits_ && edits_->IsAllowEdit(); }

void CBillMatAndEquipEditWorkView::QueryCommandState(CommandId id, int& state)
{
    if (edits_)
        edits_->QueryCommandState(id, state);
}

void CBillMatAndEquipEditWorkView::ExecuteCommand(CommandId id)
{
    if (!edits_)
        return;
    // Text still open in a cell is committed first, so that the command works on the record as the
    // user sees it.
    list_->CommitEdit();
    edits_->ExecuteCommand(id);
    NotifyObservers();
}

// Undo ends here as well. A command that names a focus node moves the selection to it, but a
// BatchSetCommand leaves the selection alone even if it names one.
void CBillMatAndEquipEditWorkView::CommandExecuteComplate(trelvo::commkit::CommandBase* command)
{
    rows_->Follow();
    const auto* change = dynamic_cast<const IFocuseNode*>(command);
    if (change && !dynamic_cast<const BatchSetCommand*>(command))
        rows_->Select(change->GetFocusNode());
    GetBillEditorPart()->NotifyChanged();
    NotifyObservers();
}

PurchasedRecord* CBillMatAndEquipEditWorkView::RecordOf(const event::AtlListCtrlEvent& event) const
{
    // The cast is unchecked and holds as long as rows_ is filled from the purchase manager alone.
    // A null row stays null, so callers test the result.
    return static_cast<PurchasedRecord*>(rows_->At(event.getListNotify()->row));
}

const CString& CBillMatAndEquipEditWorkView::FieldOf(const event::AtlListCtrlEvent& event) const
{
    return list_->GetColumnTag(event.getListNotify()->column);
}

void CBillMatAndEquipEditWorkView::beginEdit(event::AtlListCtrlEvent& event)
{
    const PurchasedRecord* record = RecordOf(event);
    // The record is tested before it is dereferenced, so the order of these conditions must stay.
    // A false doit keeps the cell from opening.
    event.doit = edits_->IsAllowEdit() && record && TakesTypedValue(*record, FieldOf(event)) &&
                 MayEditPurchaseField(*record, FieldOf(event));
}

void CBillMatAndEquipEditWorkView::endEditing(event::AtlListCtrlEvent& event)
{
    event.doit = AcceptsPurchaseText(FieldOf(event), TypedText(event));
}

void CBillMatAndEquipEditWorkView::endEdit(event::AtlListCtrlEvent& event)
{
    const auto& cell = *event.getListNotify();
    PurchasedRecord* record = RecordOf(event);
    // Two comparisons are needed. The raw one catches a cell left as it was, even if its old text
    // would change when normalized. The normalized one catches typing that adds nothing: with an
    // old text of "12", typing " 12 " gives "12" again and runs no command.
    if (!record || cell.newText == cell.oldText || TypedText(event) == cell.oldText)
        return;
    // An empty list of changes makes no command, so nothing is left to undo.
    if (ModifyDataValues changes = PurchaseChangesFor(*record, FieldOf(event), TypedText(event)); !changes.empty())
        manager_->Execute(std::make_unique<CCmd_ModifyPurWastRecord>(*record, std::move(changes)));
}
