/*
 * Runs a quantity page: a tree of item layers on the left and the preview with the consumption of
 * the focused layer on the right. Selecting a layer stores it in shownLayer_ and fills the
 * preview; that member is what later events are compared with to avoid filling it again. Changes
 * run as commands through the page's own command manager, which reports back to
 * CommandExecuteComplate, where tree, caption and observers are brought up to date. The calls must
 * come in the order init, BuildPartWidgets, activation and dispose, since each relies on objects
 * the one before has made.
 */
#include "quantity_editor/quantity_view.h"

#include "consumption_view/wast_work_view.h"
#include "controls/panes/button_splitter.h"
#include "frame/activator.h"
#include "frame/command_kind.h"
#include "frame/constants.h"
#include "frame/item_layer_templates.h"
#include "frame/listener_agents.h"
#include "frame/page_controllers.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/union_command.h"
#include "platform/editing/view_controller.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/services/main_module_service.h"
#include "platform/services/resource_input_panel.h"
#include "platform/services/template_manager.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/panes/tab_pane.h"
#include "quantity_editor/item_layer_cells.h"
#include "quantity_editor/item_layer_edits.h"
#include "quantity_editor/item_layer_menu.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/layer_path.h"
#include "quantity_editor/list_styles.h"
#include "quantity_editor/preview_view.h"
#include "quantity_editor/view_commands.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace rcp::Interface;
using namespace rcp::swt::widgets;
using trelvo::share_ptr;
using trelvo::commkit::CommandBase;

namespace {

constexpr int kTreePercent = 17;

// The layer to select after a command that has changed the shape of the tree; nothing after any other.
std::optional<IItemLayerNode*> LayerAfterReshaping(const CommandBase& command)
{
    // The result has two levels: an empty optional means the tree kept its shape, while an
    // optional holding null means it changed and no layer is to be selected.
    if (const auto* reshaping = dynamic_cast<const IItemLayerFocuseNode*>(&command))
        return reshaping->GetFocusItemLayer();
    if (const auto* batch = dynamic_cast<const CCmd_UnionCommand*>(&command)) {
        for (const auto& member : batch->GetMembers()) {
            // Only the presence of a result counts here, not the member's layer: the one to select
            // is taken from the focus node of the whole batch. As the call is recursive, a batch
            // inside a batch is found too.
            if (LayerAfterReshaping(*member))
                return GetItemLayer(batch->GetFocusNode());
        }
    }
    return std::nullopt;
}

EmptyLayers EmptyLayersOf(const CBillQuantityWorkView& view)
{
    return view.HidesEmptyRows() ? EmptyLayers::Hidden : EmptyLayers::Shown;
}

} // namespace

CBillQuantityWorkView::CBillQuantityWorkView(ProjectTradeTypeEnum trade, CViewController& controller,
                                             bpBillItemTypeEnum page)
    : trade_(trade), page_(page), controller_(controller),
      previewCreator_(new CBillWastAndPreviewWorkViewCreator(trade, page))
{}

CBillQuantityWorkView::~CBillQuantityWorkView() = default;

// The command manager is made for the project of this editor, so the base class is initialised
// first. The view keeps the ownership and the editor part gets a plain pointer.
void CBillQuantityWorkView::init(share_ptr<IEditorSite> site, share_ptr<IEditorInput> input)
{
    CBillPagePart::init(site, input);
    commandManager_ = std::make_unique<CPrjCalAndSortCodeCmdManager>(GetBillProject());
    GetBillEditorPart()->SetCommandManager(commandManager_.get());
    previewCreator_->init(site, input);
}

// The steps build on each other. The splitter needs the handles of both sides, and the least width
// of the tree is asked for after its style and rows are set. The command object comes last: while
// it is null, ExecuteCommand and QueryCommandState do nothing, so calls during the building have
// no effect.
void CBillQuantityWorkView::BuildPartWidgets(share_ptr<Composite> parent)
{
    GetBillEditorPart()->AddResetFocusObserver(this);
    const auto splitter = createChild<RcpButtonSplitterImpl<1>>(parent);
    splitter_ = splitter;
    BuildTree(splitter);

    const auto previewHost = createChild<Composite>(splitter);
    previewHost->useLayout<rcp::swt::layout::FillLayout>();
    previewCreator_->BuildPartWidgets(previewHost);
    Preview().GetPaneContainer().addSelectionListener(AgentOf<CSelectionListenerAgent>(this));

    splitter->SetSplitterPanes(tree_->getHandle(), previewHost->getHandle());
    splitter->SetSplitterPosPct(kTreePercent);
    InitItemLayerList();
    splitter->SetLeastFirstPane(tree_->GetWidthToSerial());
    commandManager_->AddComplateNotify(this);
    commands_ = std::make_unique<ViewCommands>(*this);
}

// The tree comes first, since GetFocusItemLayer and the listeners work on it. The three helpers
// get this view and live as long as the widgets do; dispose releases them in reverse order.
void CBillQuantityWorkView::BuildTree(const share_ptr<Composite>& splitter)
{
    tree_ = createChild<CItemLayerTreeCtrl>(splitter);
    tree_->LevelTabs().addSelectionListener(AgentOf<CSelectionListenerAgent>(this));
    tree_->List().addSelectionListener(AgentOf<CSelectionListenerAgent>(this));
    cells_ = std::make_unique<ItemLayerCells>(*this);
    edits_ = std::make_unique<ItemLayerEdits>(*this);
    menu_ = std::make_unique<ItemLayerMenu>(*this);
}

// The consumption view is filled only when the page comes to the front.
void CBillQuantityWorkView::InitItemLayerList()
{
    tabrin::CListCtrlEditConfig& styles = *GetBillEditorPart()->GetListEditConfig();
    // Two lookups in a row: the view controller gives the name of the style for this page, and the
    // editor's list configuration gives the definition for that name.
    tree_->InitListStyle(styles.GetStyleDefine(ItemLayerStyleOf(controller_, Project(), page_)));
    Consumption().InitListControlStyle(commandManager_.get(),
                                       styles.GetStyleDefine(controller_.GetStyleDefine(kConsumptionStyleKey)));
    FillTree(nullptr);
}

// The history goes last, since the rows may point at nodes that it holds.
void CBillQuantityWorkView::dispose()
{
    CBillPagePart::dispose();
    GetBillEditorPart()->RemoveResetFocusObserver(this);
    // Dropped first, so that commands and queries that arrive while the widgets go away are
    // ignored.
    commands_.reset();
    if (tree_) {
        // An open edit is thrown away here, not committed as in OnPartDeactivate, so closing the
        // page runs no further command.
        tree_->List().CancelEdit();
        tree_->dispose();
    }
    // The preview sits inside the splitter and therefore goes before it.
    previewCreator_->dispose();
    if (const auto splitter = std::exchange(splitter_, nullptr))
        splitter->dispose();
    menu_.reset();
    edits_.reset();
    cells_.reset();
    // From here on GetFocusItemLayer returns null instead of asking a tree that is gone.
    tree_ = nullptr;
    commandManager_.reset();
}

// The consumption view hands its own resource controller to the panel.
void CBillQuantityWorkView::OnPartActivate()
{
    // The flag tells ReloadItemLayers whether it may fill the preview at once. An inactive page is
    // left empty and catches up here.
    active_ = true;
    ShowItemLayerInPreview();
    Preview().OnPartActivate();
}

void CBillQuantityWorkView::OnPartDeactivate()
{
    // The edit is committed before anything else, while the page still counts as active and the
    // preview has not been deactivated.
    tree_->List().CommitEdit();
    active_ = false;
    Preview().OnPartDeactivate();
    const auto mainModule = Services().GetMainModuleService();
    if (IResInputDlgStateManagerEx* panel = mainModule ? mainModule->GetResInputPanel() : nullptr)
        panel->SetResController(nullptr, nullptr);
}

void CBillQuantityWorkView::RedrawPart()
{
    tree_->List().redraw();
    Preview().RedrawPart();
}

bool CBillQuantityWorkView::IsContributionVisible(const CString& caption)
{
    if (!GetEditController()->IsAllowEdit())
        return false;
    // A page that is its own main page shows every contribution. Any other page lacks the Excel
    // import and the merging of quantities, and a project that may not be edited shows none at
    // all.
    return MainPageOf(page_) == page_ || (caption != u"导入Excel" && caption != u"合并工程量");
}

CString CBillQuantityWorkView::GetViewTitle() const
{
    // The line trade is left unnamed, so its title is just 工程量清单.
    return (trade_ == ProjectTradeTypeEnum::Line ? CString() : ProjectTradeTypeEnumToText(trade_)) + u"工程量清单";
}

IItemLayerManager& CBillQuantityWorkView::Layers() const { return *Project().GetItemLayerManager(page_); }

IEditController* CBillQuantityWorkView::GetEditController() const { return controller_.GetEditController(); }

CResControllerBase* CBillQuantityWorkView::GetResourceController() const { return controller_.GetResController(); }

CBillWastAndPreviewWorkView& CBillQuantityWorkView::Preview() const { return previewCreator_->GetPreview(); }

CBillQuantityWastWorkView& CBillQuantityWorkView::Consumption() const { return Preview().GetConsumptionView(); }

// The consumption view hears of a command first, and asks for states while the tree may still show a removed layer.
IItemLayerNode* CBillQuantityWorkView::GetFocusItemLayer() const
{
    // There is no tree before the widgets are built or after dispose, and the answer is then null.
    IItemLayerNode* layer = tree_ ? tree_->GetFocusItemLayer() : nullptr;
    return layer && layer->IsInProject() ? layer : nullptr;
}

IBillNode* CBillQuantityWorkView::GetFocusNode() { return GetFocusItemLayer(); }

// Events come from the level tabs, the list and the preview's panes. Only those of the list can
// change the shown layer; the others merely notify the observers.
void CBillQuantityWorkView::widgetSelected(rcp::swt::event::SelectionEvent& event)
{
    if (fillingTree_)
        return;
    // Moving along a row, or folding the tree around it, is no reason to fill the other list again.
    if (event.widget == &tree_->List() && GetFocusItemLayer() != shownLayer_)
        ShowItemLayerInPreview();
    NotifyObservers();
}

// Selection events raised while the rows are replaced are ignored, as they would fill the preview
// for passing selections. The caller thus has to bring the preview up to date itself, as
// RefreshItemLayerRows does.
void CBillQuantityWorkView::FillTree(const IItemLayerNode* current)
{
    auto rows = std::make_unique<CItemLayerNodeAdapters>(&Layers(), EmptyLayersOf(*this));
    fillingTree_ = true;
    tree_->SetRows(std::move(rows), current);
    fillingTree_ = false;
}

void CBillQuantityWorkView::RefreshItemLayerRows(const IItemLayerNode* layer)
{
    FillTree(layer);
    ShowItemLayerInPreview();
}

void CBillQuantityWorkView::ReloadItemLayers()
{
    // Forgotten before the rows are replaced, so that a layer from the old set is not kept as the
    // shown one.
    shownLayer_ = nullptr;
    FillTree(nullptr);
    Preview().ReshowItemLayer(nullptr);
    Consumption().UpdateXDShenHeManager();
    if (active_)
        ShowItemLayerInPreview();
}

void CBillQuantityWorkView::ShowItemLayerInPreview()
{
    IItemLayerNode* layer = GetFocusItemLayer();
    // Set before the caption is made, because ShowPathOfItemLayer reads this member and not the
    // focus.
    shownLayer_ = layer;
    ShowPathOfItemLayer();
    Preview().ReshowItemLayer(layer);
}

void CBillQuantityWorkView::ShowPathOfItemLayer()
{
    Preview().SetItemLayerCaption(shownLayer_ ? BuildAbbreviatedPath(BuildNodePath(*shownLayer_)) : CString());
}

// The consumption view then has the whole branch, and finds the node in it by itself.
void CBillQuantityWorkView::ResetFocus(IBillNode* node)
{
    // Only nodes of this page are followed; others, and null, leave the selection alone.
    if (node && node->GetBillItemType() == page_)
        tree_->SelectItemLayer(GetUnableRootItemLayerNode(GetItemLayer(node)));
}

void CBillQuantityWorkView::HideEmptyRows(bool hide)
{
    // Set before the tree is filled, since EmptyLayersOf reads it.
    hideEmptyRows_ = hide;
    FillTree(GetFocusItemLayer());
    // Hiding may take away the focused layer itself. Only if the focus has moved is the preview
    // filled anew.
    if (GetFocusItemLayer() != shownLayer_)
        ShowItemLayerInPreview();
    Preview().ExecuteCommand(hide ? CommandId::HideEmptyRows : CommandId::ShowEmptyRows);
}

void CBillQuantityWorkView::FollowEmptyLayers()
{
    // A trial set of rows is built and compared with the present one, so an edit that makes no
    // layer empty or non-empty does not cost a refill.
    if (!tree_->HasSameRows(CItemLayerNodeAdapters(&Layers(), EmptyLayersOf(*this))))
        RefreshItemLayerRows(GetFocusItemLayer());
}

// The editor and the consumption view have heard of the command already.
void CBillQuantityWorkView::CommandExecuteComplate(CommandBase* command)
{
    // Such a command leaves even the caption and the observers as they are.
    if (command->RefreshCanWait())
        return;
    // The layers of a template are all empty.
    const bool showsEmptyRowsAgain = IsCommandOfType<Cmd_UseItemLayerNodeTemplate>(command) && hideEmptyRows_;
    // Cleared before the rows are built below; otherwise the new layers would be hidden at once.
    // The old value is kept in the local variable, since the consumption view must be told as
    // well.
    if (showsEmptyRowsAgain)
        hideEmptyRows_ = false;

    // Tests whether there is a result, not whether the layer is null: a reshaping without a layer
    // to select still rebuilds the tree.
    if (const auto layer = LayerAfterReshaping(*command))
        RefreshItemLayerRows(*layer);
    else if (hideEmptyRows_)
        FollowEmptyLayers();

    // Comes after the tree has its new rows, so the consumption view gets the command with the new
    // layer already shown.
    if (showsEmptyRowsAgain)
        Preview().ExecuteCommand(CommandId::ShowEmptyRows);
    tree_->List().InvalidateChangedRows();
    // The command may have renamed a layer on the path, so the caption is made again even if the
    // selection stayed.
    ShowPathOfItemLayer();
    NotifyObservers();
}

void CBillQuantityWorkView::ExecuteCommand(CommandId id)
{
    // Null before the page is fully built and after dispose has begun.
    if (commands_)
        commands_->Execute(id);
}

void CBillQuantityWorkView::QueryCommandState(CommandId id, int& state)
{
    if (commands_)
        commands_->QueryState(id, state);
}

bool CBillQuantityWorkView::DoAutoCode()
{
    // Relies on CanAutoCode having been asked, which tests that the command object exists.
    commands_->DoItemLayerCommand(CommandId::AutoCode);
    return true;
}

bool CBillQuantityWorkView::CanAutoCode()
{
    return commands_ && tree_->containsFocus() && CEditCommandTarget::CanAutoCode();
}

// Asks again by itself, so a call without a previous query does no harm to a page that cannot
// paste.
bool CBillQuantityWorkView::DoReplacePaste() { return CanReplacePaste() && edits_->ReplacePaste(); }

bool CBillQuantityWorkView::CanReplacePaste()
{
    // The command object is made last and dropped first, so testing it also vouches for the tree
    // and the edits used after it. Replacing removes the old layer and puts in another, hence both
    // permissions.
    return commands_ && tree_->containsFocus() && edits_->ClipboardHoldsLayer() && CanPaste() && CanDelete();
}

CString CBillQuantityWorkView::ExportItemLayerTemplate(bool silent) const
{
    const bool maintainsLine =
        trade_ == ProjectTradeTypeEnum::Line && Project().GetOption().GetQuality() == bpProjectQuality::Maintenance;
    // The name uses the trade, except that a line project of maintenance quality is called 检修.
    const CString name = GetSaveTempleName(&Project(), maintainsLine ? u"检修" : ProjectTradeTypeEnumToText(trade_));
    return ItemLayerTemplates::Export({&Layers()}, name + u"项目划分模板", silent, PATH_EXPORT_ITEM_LAYER);
}

bool CBillQuantityWorkView::UseTemplate(const CString& file)
{
    return ItemLayerTemplates::Import(Project(), page_, file, [&]() -> std::optional<CString> {
        // A command that did not run gives an empty optional, and one that did gives an empty
        // text; Import can tell the two apart.
        if (!Run<Cmd_UseItemLayerNodeTemplate>(std::vector{&Layers()}, file))
            return std::nullopt;
        return CString();
    });
}

bool CBillQuantityWorkView::UploadTemplate()
{
    // The template is first exported silently, and the result of that export is what gets
    // uploaded.
    return ItemLayerTemplates::Upload(Project(), ExportItemLayerTemplate(true), GetTemplateKind(), trade_);
}

CString CBillQuantityWorkView::GetTemplateKind()
{
    return CTemplateManagerToolkit::GetTemplateManagerEnum(&Project(), page_);
}

void CBillQuantityWorkView::WriteUserTasteLog(int kind)
{
    // A kind that is not listed writes nothing.
    switch (kind) {
    case kRanLineStatistics: return WriteProjectLog(u"统计工程量");
    case kRanSteelStatistics: return WriteProjectLog(u"统计钢筋量");
    case kSetConcrete: return WriteProjectLog(u"批量设置混凝土");
    case kEditedLayerCode: return WriteProjectLog(u"编辑项目划分代码");
    }
}
