/*
 * Hosts the consumption view in a single pane and stands between it and the rest of the page.
 * Commands, state queries, activation and redraws pass through here, some of them only while the
 * pane is selected. The buttons above the pane carry command ids, and a click on one comes back
 * through the same selection listener as a change of pane. The creator class at the end makes the
 * view in its constructor and forwards the life cycle calls to it.
 */
#include "quantity_editor/preview_view.h"

#include "consumption_view/wast_work_view.h"
#include "consumption_view/wast_work_view_creator.h"
#include "frame/active_view.h"
#include "frame/listener_agents.h"
#include "platform/model/item_layer.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/icons.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/panes/tab_pane.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace rcp::Interface;
using namespace rcp::swt::widgets;
using trelvo::share_ptr;

namespace {

constexpr int kConsumptionPane = 0;
constexpr int kUntickedBox = 0;

os::Image StandardIcon(int image) { return CSingleImageLoader::GetStandardImageList().GetImage(image); }

} // namespace

CBillWastAndPreviewWorkView::CBillWastAndPreviewWorkView(ProjectTradeTypeEnum trade, bpBillItemTypeEnum page)
    : page_(page), consumptionCreator_(new CBillQuantityWastWorkViewCreator(trade, page))
{}

CBillWastAndPreviewWorkView::~CBillWastAndPreviewWorkView() = default;

void CBillWastAndPreviewWorkView::init(share_ptr<IEditorSite> site, share_ptr<IEditorInput> input)
{
    CBillPagePart::init(site, input);
    consumptionCreator_->init(site, input);
}

void CBillWastAndPreviewWorkView::BuildPartWidgets(share_ptr<Composite> parent)
{
    GetBillEditorPart()->AddResetFocusObserver(this);
    panes_ = createChild<CNonTabPaneContainer>(parent);
    panes_->getTabTheme()->SetUseStaticEdge(true);
    AddButtons();
    // Button clicks and pane selections both arrive in widgetSelected through this agent.
    panes_->addSelectionListener(AgentOf<CSelectionListenerAgent>(this));

    const auto content = createChild<Composite>(panes_);
    content->useLayout<rcp::swt::layout::FillLayout>();
    consumptionCreator_->BuildPartWidgets(content);
    panes_->InsertItem(kConsumptionPane, {}, content);
}

// The set of buttons depends on the project and is settled once, when the widgets are built. A
// project for which BillProjectIsDEJJ holds has no button for the bills level, and one for which
// BillProjectIsEletitle holds has none for consumption.
void CBillWastAndPreviewWorkView::AddButtons()
{
    const IBillProject* project = GetBillProject();
    AddButton(CommandId::ExpandToItemLayers, {}, StandardIcon(StandardImage::ToItemLayers), u"收缩至项目划分层级");
    if (!BillProjectIsDEJJ(project))
        AddButton(CommandId::ExpandToBills, {}, StandardIcon(StandardImage::ToBills), u"展开/收缩至清单层级");
    if (!BillProjectIsEletitle(project))
        AddButton(CommandId::ExpandToConsumption, {}, StandardIcon(StandardImage::ToConsumption), u"展开至消耗量层级");
    panes_->AddButtonSeparator();
    AddButton(CommandId::ToggleQuantitySearch, u"工程量查找", StandardIcon(StandardImage::Search));
    if (BillProjectIsSGTPhase(project)) {
        // The separator is kept along with the button, so that both disappear together.
        fullScopeButtons_ = {AddButton(CommandId::FullScopeCostBox, u"显示全口径费用",
                                       CSingleImageLoader::GetListItemsImageList().GetImage(kUntickedBox),
                                       u"勾选“显示全口径费用”，列表展示“全口径工程费用预览”"),
                             panes_->AddButtonSeparator()};
    }
}

CBillWastAndPreviewWorkView::Button CBillWastAndPreviewWorkView::AddButton(CommandId id, const CString& text,
                                                                           const os::Image& icon, const CString& tip)
{
    // The id becomes the number of the button and returns as the detail of the selection event. A
    // command with the value 0 could not be told from a change of pane there.
    Button button = panes_->AddButton(text, static_cast<int>(id), icon);
    button->setToolTipText(tip);
    return button;
}

// The consumption view goes before the panes that contain its widgets. Once panes_ is null,
// ShowsConsumption returns false, so late commands and a late deactivation no longer reach the
// view.
void CBillWastAndPreviewWorkView::dispose()
{
    CBillPagePart::dispose();
    consumptionCreator_->dispose();
    fullScopeButtons_.clear();
    if (const auto panes = std::exchange(panes_, nullptr))
        panes->dispose();
    GetBillEditorPart()->RemoveResetFocusObserver(this);
}

CBillQuantityWastWorkView& CBillWastAndPreviewWorkView::GetConsumptionView() const
{
    return *consumptionCreator_->GetConsumptionView();
}

bool CBillWastAndPreviewWorkView::ShowsConsumption() const
{
    return panes_ && panes_->GetSelIndex() == kConsumptionPane;
}

// A detail other than 0 is the command id of a button, which goes straight to the consumption view
// without asking whether its pane is selected. With 0 a pane was selected.
void CBillWastAndPreviewWorkView::widgetSelected(rcp::swt::event::SelectionEvent& event)
{
    if (event.detail != 0) {
        GetConsumptionView().ExecuteCommand(static_cast<CommandId>(event.detail));
        return;
    }
    // The member is emptied before the first button is disposed of, so a later selection finds
    // nothing left to remove.
    for (const Button& button : std::exchange(fullScopeButtons_, {}))
        button->dispose();
}

void CBillWastAndPreviewWorkView::OnPartActivate()
{
    // The pane is selected first, because ShowsConsumption, and with it the passing on of
    // commands, depends on the selection.
    panes_->SetSelIndex(kConsumptionPane);
    GetConsumptionView().OnPartActivate();
    GetBillEditorPart()->NotifyActiveInterface(u"工程量界面");
}

void CBillWastAndPreviewWorkView::OnPartDeactivate()
{
    if (ShowsConsumption())
        GetConsumptionView().OnPartDeactivate();
}

void CBillWastAndPreviewWorkView::RedrawPart() { GetConsumptionView().RedrawPart(); }

// Nodes of other pages are ignored; a null node changes nothing either.
void CBillWastAndPreviewWorkView::ResetFocus(IBillNode* node)
{
    if (node && node->GetBillItemType() == page_)
        panes_->SetSelIndex(kConsumptionPane);
}

void CBillWastAndPreviewWorkView::ExecuteCommand(CommandId id)
{
    if (ShowsConsumption())
        GetConsumptionView().ExecuteCommand(id);
    // The observers are told even when the command was not passed on.
    NotifyActiveViewObservers(getWorkbenchWindow());
}

// If neither branch applies, because the pane is not selected, the state stays as the caller set
// it. Callers therefore have to give it a starting value, as CanCountCharacteristics does with 0.
void CBillWastAndPreviewWorkView::QueryCommandState(CommandId id, int& state)
{
    const IBillNode* selected = GetConsumptionView().GetFirstSelectedNode();
    // Undo takes back the page's last step whichever rows are chosen, none included: a Ctrl+click may have taken the
    // only one out of the choice. Layers are added in the tree.
    if ((!selected && id != CommandId::Undo) || (id == CommandId::Add && dynamic_cast<const IItemLayerNode*>(selected)))
        state = 0;
    else if (ShowsConsumption())
        GetConsumptionView().QueryCommandState(id, state);
}

void CBillWastAndPreviewWorkView::ReshowItemLayer(IItemLayerNode* layer)
{
    // Without a layer there is nothing in which a row could stay selected, so the old selection is
    // not even asked for.
    GetConsumptionView().SetItemLayerNode(layer, layer ? GetConsumptionView().GetSelectedBillNode() : nullptr);
}

// Needs the pane, so it may be called only between BuildPartWidgets and dispose. The title is
// compared first because the quantity page calls this after commands that mostly leave the path as
// it was.
void CBillWastAndPreviewWorkView::SetItemLayerCaption(const CString& text)
{
    if (const auto pane = panes_->getTabItem(kConsumptionPane); pane->getTitle() != text)
        pane->setTitle(text);
}

// The view exists from here on, so GetPreview can be used before the widgets are built.
CBillWastAndPreviewWorkViewCreator::CBillWastAndPreviewWorkViewCreator(ProjectTradeTypeEnum trade,
                                                                       bpBillItemTypeEnum page)
    : view_(new CBillWastAndPreviewWorkView(trade, page))
{}

void CBillWastAndPreviewWorkViewCreator::init(share_ptr<IEditorSite> site, share_ptr<IEditorInput> input)
{
    CBillPagePart::init(site, input);
    view_->init(site, input);
}

void CBillWastAndPreviewWorkViewCreator::BuildPartWidgets(share_ptr<Composite> parent)
{
    view_->BuildPartWidgets(std::move(parent));
}

void CBillWastAndPreviewWorkViewCreator::dispose()
{
    CBillPagePart::dispose();
    view_->dispose();
}
