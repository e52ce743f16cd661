/*
 * Shows what an estimate row or a statistics group consumes on tabbed pages, and has the shared
 * resource panel supply the replacements. A clicked link runs BorrowPanel, which makes the dialog
 * the panel's observer; the pick comes back through OnInputResources, and TakePick stores it in
 * the selected row of the page for that kind of library. The observer displaced meanwhile is put
 * back after an accepted pick, when the panel closes, and when the dialog closes or is destroyed.
 * OK gathers the picks into results_.
 */
#include "dialogs/batch_replace_dialog.h"

#include "dialogs/dialog_controls.h"
#include "dialogs/input_uncalc_type.h"
#include "frame/activator.h"
#include "platform/libraries/resource_db.h"
#include "platform/model/groupware.h"
#include "platform/model/project.h"
#include "platform/os/desktop.h"
#include "platform/os/icons.h"
#include "platform/services/main_module_service.h"
#include "platform/services/resource_input_panel.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/panes/tab_pane.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace CommonResManager;
using namespace rcp::swt;
using namespace rcp::swt::widgets;
using ResControler::ResourceInputKind;

namespace {

constexpr char16_t kCaption[] = u"批量替换";
constexpr int kPages = 1000;

IResInputDlgStateManagerEx* Panel()
{
    const auto host = Services().GetMainModuleService();
    return host ? host->GetResInputPanel() : nullptr;
}

// Each step that gives the panel back asks this first, so that an observer attached by someone
// else in the meantime stays in place. Without the service the answer is false.
bool IsObserver(const ResControler::IResourceInputObserver* observer)
{
    const auto host = Services().GetMainModuleService();
    return host && host->GetResInputObserver() == observer;
}

} // namespace

CBatchReplaceRcjWastageDlg::CBatchReplaceRcjWastageDlg(ShellPtr parent, const EstimateRow& scope,
                                                       CResControllerBase* controller, IBillProject& project)
    : CMyTitleDialogImpl(std::move(parent)), rows_(scope), ofComponents_(false), controller_(controller),
      project_(project)
{
    SetTitles(scope.GetName());
}

CBatchReplaceRcjWastageDlg::CBatchReplaceRcjWastageDlg(ShellPtr parent,
                                                       const BillGroupwareLib::IGroupwareCatalog& group,
                                                       CResControllerBase* controller, IBillProject& project)
    : CMyTitleDialogImpl(std::move(parent)), rows_(group), ofComponents_(true), controller_(controller),
      project_(project)
{
    SetTitles(group.GetName());
}

// Covers a dialog destroyed without close(): the service was given a bare pointer to this
// observer, which must not outlast it. After close() the call does nothing, as the dialog is no
// longer the observer.
CBatchReplaceRcjWastageDlg::~CBatchReplaceRcjWastageDlg() { ReturnPanel(); }

bool CBatchReplaceRcjWastageDlg::close()
{
    ReturnPanel();
    return CMyTitleDialogImpl::close();
}

void CBatchReplaceRcjWastageDlg::SetTitles(const CString& scopeName)
{
    SetTitle(CString::Format(u"批量替换：%s ", scopeName));
    SetSubTitle(u"\t请在下方各页签窗口中，点击标蓝字体后，可替换资源，并可设置需转换的系数。");
    SetTitleImage(CString(u"toolicon16\\批量替换.svg"));
}

os::Size CBatchReplaceRcjWastageDlg::getInitialSize() { return {920, 600}; }

void CBatchReplaceRcjWastageDlg::CreateDialogContents(const CompositePtr& content)
{
    namespace ui = autouicreate::ui;
    getShell()->setText(kCaption);
    content->useLayout<layout::FillLayout>();
    autouicreate::AutoUICreate controls;
    controls.createView(content, {.id = 0, .rows = {ui::Place(kPages, 40, 10), ui::Buttons({ui::Ok(), ui::Cancel()})}});
    controls.findWidgetById(IDOK)->onSelected([this] {
        // Results are gathered only here, so after Cancel HasReplaceInfo() stays false.
        results_ = rows_.CollectResults();
        closeWith(IDOK);
    });
    controls.findWidgetById(IDCANCEL)->onSelected([this] { closeWith(IDCANCEL); });
    CreatePages(controls.findWidgetById<Composite>(kPages));
}

void CBatchReplaceRcjWastageDlg::CreatePages(const CompositePtr& place)
{
    using enum ReplaceTree::Columns;
    const auto tabs = createChild<CTabPaneContainer>(place);
    tabs->getTabTheme()->SetUseStaticEdge(true);
    // The click handler runs long after this lambda has returned, so it copies kind and refers to
    // the list object itself, not to the local pointer.
    const auto addPage = [&](ReplaceRow& root, const CString& kind, int icon, ReplaceTree::Columns columns) {
        const auto list = createChild<ReplaceList>(tabs);
        list->ShowRows(root, columns, CString(u"选择") + kind);
        OnLinkClicked(*list,
                      [this, &list = *list, kind](const auto& cell) { BorrowPanel(*list.GetItem(cell.row), kind); });
        tabs->InsertItem(tabs->GetItemCount(), kind, list, CSingleImageLoader::GetStandardImageList().GetImage(icon));
        return list.get();
    };

    // An estimate row gets 人材机, 主材 and 设备, or just 人材机 and 配件 when the project keeps parts. A
    // statistics group gets 主材 at most.
    const bool keepsParts = project_.GetOption().KeepsParts();
    if (!ofComponents_)
        resourceList_ = addPage(rows_.resources, u"人材机", StandardImage::Resources, Resources);
    if (!keepsParts) {
        materialList_ = addPage(rows_.materials, u"主材", StandardImage::MainMaterial,
                                ofComponents_ ? MaterialsOfComponents : Materials);
    }
    if (!ofComponents_) {
        equipmentList_ = keepsParts ? addPage(rows_.equipment, u"配件", StandardImage::SparePart, Equipment)
                                    : addPage(rows_.equipment, u"设备", StandardImage::Equipment, Equipment);
    }
    tabs->SetSelIndex(0, true);
}

void CBatchReplaceRcjWastageDlg::BorrowPanel(const ReplaceRow& row, const CString& kind)
{
    IResInputDlgStateManagerEx* panel = Panel();
    if (!panel)
        return;
    // The displaced observer is saved only on the first borrowing. A second click while the dialog
    // is attached would otherwise save the dialog itself and lose the earlier observer.
    if (!IsObserver(this))
        displaced_ = Services().GetMainModuleService()->AttchResInputObserver(this);
    const IBillNode& record = *row.GetRecord();
    panel->SetResController(controller_, &project_);
    panel->ShowPanel({.filter = CString(u"替换|") + kind,
                      .searchCode = record.GetText(WastageEditEnum::Code),
                      .locateKey = record.FindEnclosing<IWastNode>()->GetText(WastageEditEnum::Id),
                      .besideDialog = true});
}

void CBatchReplaceRcjWastageDlg::ReturnPanel()
{
    // Hiding comes first, so that whatever the panel reports while it hides still reaches this
    // dialog. If that is PanelClosed, the observer has gone back already and the call below finds
    // nothing to do.
    if (IsObserver(this) && Panel())
        Panel()->HidePanel();
    ReturnObserver();
}

void CBatchReplaceRcjWastageDlg::ReturnObserver()
{
    if (IsObserver(this))
        Services().GetMainModuleService()->AttchResInputObserver(displaced_);
}

bool CBatchReplaceRcjWastageDlg::OnInputResources(ResourceInputKind kind, IResourceDbObject* library,
                                                  const std::vector<int>& entries)
{
    if (kind == ResourceInputKind::PanelClosed) {
        ReturnObserver();
    } else if (kind == ResourceInputKind::Insert || kind == ResourceInputKind::Replace) {
        // False means that the pick was not taken; the dialog then keeps the panel, so that the
        // user can choose again.
        if (!library || entries.empty() || !TakePick(*library, entries))
            return false;
        ReturnPanel();
    }
    return true;
}

bool CBatchReplaceRcjWastageDlg::TakePick(IResourceDbObject& library, const std::vector<int>& entries)
{
    const KqResourceDbType type = library.GetDbType();
    ReplaceList* list = nullptr;
    switch (type) {
    case KqResourceDbType::Rcj: list = resourceList_; break;
    // A project that keeps parts has no materials page; its parts page is held in equipmentList_.
    case KqResourceDbType::Material: list = project_.GetOption().KeepsParts() ? equipmentList_ : materialList_; break;
    case KqResourceDbType::Equipment: list = equipmentList_; break;
    default: return true;
    }

    // The list is null when its page was not made. The first entry is looked up to name the choice
    // in the row, while the pick keeps all entries.
    ReplaceRow* row = list ? list->GetSelectNode() : nullptr;
    const KqResLib::IResourceItem* item = library.GetItem(entries.front());
    if (!row || !row->GetRecord() || !item)
        return false;
    // The pick is built apart from the row and moved in once admitted, so a refusal leaves the
    // earlier choice whole. The factor carries over: a row set to 1.2 keeps 1.2 with its new
    // resource.
    Replacement pick{.library = &library, .entries = entries, .factor = row->replacement.factor};
    if ((type == KqResourceDbType::Rcj && !AdmitResource(*row, pick)) ||
        (type == KqResourceDbType::Material && !AdmitMaterial(*row, pick)))
        return false;
    row->replacement = std::move(pick);
    row->chosenText = CString::Format(u"%s %s", item->code, item->name);
    list->redraw();
    return true;
}

bool CBatchReplaceRcjWastageDlg::AdmitResource(const ReplaceRow& row, const Replacement& pick) const
{
    const CString kind = row.GetRecord()->GetText(WastRcjEnum::Kind);
    // The cast holds only for an item of an Rcj library, which TakePick has made sure of before
    // calling.
    if (static_cast<const KqResLib::IRcjItem*>(pick.library->GetItem(pick.entries.front()))->GetKindText() == kind)
        return true;
    os::ShowMessageBox(CString::Format(u"该节点仅能添加“%s”资源！", kind), u"替换");
    return false;
}

// Only a record that stands directly under its bill, layer or component can be made of others.
bool CBatchReplaceRcjWastageDlg::AdmitMaterial(const ReplaceRow& row, Replacement& pick) const
{
    if (!AnyMaterialHasSplitItems(pick.library, pick.entries))
        return true;
    const IBillOption& option = project_.GetOption();
    const auto isSubRecord = [](const IBillNode* use) { return static_cast<const IWastNode*>(use)->GetParentRecord(); };
    // A row stands for all its uses and they are replaced together, so one use under another
    // record is enough to refuse: with three uses, two directly under a bill and one under a
    // record, the pick fails.
    if (std::ranges::any_of(row.uses, isSubRecord)) {
        os::ShowMessageBox(option.KeepsParts() ? u"不允许替换为组合配件！" : u"不允许替换为组合材料！", kCaption,
                           os::MessageButtons::Ok, os::MessageIcon::Warning);
        return false;
    }
    // Asked only when the first entry is itself made of others. If the question is not confirmed,
    // the pick is still admitted, with its concreteType left unset.
    if (!option.KeepsParts() && option.GetSpeciality() == bpBillSpeTypeEnum::Line &&
        AnyMaterialHasSplitItems(pick.library, {pick.entries.front()})) {
        if (CInputUnCalcType question; question.ShowConcreteTypeDlg())
            pick.concreteType = question.GetConcreteType();
    }
    return true;
}
