#include "quantity_editor/work_parts.h"

#include "frame/object_creator.h"
#include "frame/page_controllers.h"
#include "platform/editing/view_controller.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/workbench/toolbar_wrapper.h"
#include "quantity_editor/list_styles.h"
#include "quantity_editor/quantity_view.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace rcp::swt::layout;
using namespace rcp::swt::widgets;
using trelvo::share_ptr;
using Trade = ProjectTradeTypeEnum;
using Type = bpBillItemTypeEnum;

namespace {

struct TradePages {
    Trade trade;
    const char16_t* caption;
    Type main;
    Type measures;
    Type clearing;
};

// Removal work is its own clearing: a second page on the same layers would have rows and an undo history of its own.
constexpr TradePages kTradePages[] = {
    {Trade::Building, kBuildingPageCaption, Type::Building, Type::BuildingMeasures, Type::BuildingClearing},
    {Trade::Installation, kInstallationPageCaption, Type::Installation, Type::InstallationMeasures,
     Type::InstallationClearing},
    {Trade::Line, kInstallationPageCaption, Type::Line, Type::LineMeasures, Type::LineClearing},
    {Trade::Removal, u"", Type::Removal, Type::RemovalMeasures, Type::Removal},
};

const TradePages& PagesOf(Trade trade) { return *std::ranges::find(kTradePages, trade, &TradePages::trade); }

// The group of the window's tabs that the page belongs to; empty when it is in none.
CString CategoryOf(Type page)
{
    switch (MainPageOf(page)) {
    case Type::Building: return u"建筑工程";
    case Type::Installation:
    case Type::Line: return u"安装工程";
    case Type::DayWork: return u"工程费用";
    default: return {};
    }
}

// A line that is newly built has either a line part or the other two.
bool FitsStyle(Trade trade, bpBillPrjStyleEnum style)
{
    using enum bpBillPrjStyleEnum;
    switch (style) {
    case OverheadLine:
    case CommunicationLine:
    case OpticalLine: return trade != Trade::Building && trade != Trade::Installation;
    case CableLine:
    case SubmarineCable:
    case DistributionCable: return trade != Trade::Line;
    default: return true;
    }
}

template <class Creator, Trade kTrade>
struct PartOfTrade final : Creator {
    PartOfTrade() : Creator(kTrade) {}
};

using CJzQuantityWorkPart = PartOfTrade<CBillQuantityWorkViewCreator, Trade::Building>;
using CAzQuantityWorkPart = PartOfTrade<CBillQuantityWorkViewCreator, Trade::Installation>;
using CXlQuantityWorkPart = PartOfTrade<CBillQuantityWorkViewCreator, Trade::Line>;
using CCcQuantityWorkPart = PartOfTrade<CBillQuantityWorkViewCreator, Trade::Removal>;
using CJSJzQuantityWorkPart = PartOfTrade<CJSBillQuantityWorkViewCreator, Trade::Building>;
using CJSAzQuantityWorkPart = PartOfTrade<CJSBillQuantityWorkViewCreator, Trade::Installation>;
using CJSXlQuantityWorkPart = PartOfTrade<CJSBillQuantityWorkViewCreator, Trade::Line>;
using CJSCcQuantityWorkPart = PartOfTrade<CJSBillQuantityWorkViewCreator, Trade::Removal>;

const RegisterObjectFactory<CJzQuantityWorkPart> kBuilding(u"orvane.ui.editors.qd.JzQuantityWorkPart");
const RegisterObjectFactory<CAzQuantityWorkPart> kInstallation(u"orvane.ui.editors.qd.AzQuantityWorkPart");
const RegisterObjectFactory<CXlQuantityWorkPart> kLine(u"orvane.ui.editors.qd.XlQuantityWorkPart");
const RegisterObjectFactory<CCcQuantityWorkPart> kRemoval(u"orvane.ui.editors.qd.CcQuantityWorkPart");
const RegisterObjectFactory<CJSJzQuantityWorkPart> kSettledBuilding(u"orvane.ui.editors.qd.JSJzQuantityWorkPart");
const RegisterObjectFactory<CJSAzQuantityWorkPart> kSettledInstallation(u"orvane.ui.editors.qd.JSAzQuantityWorkPart");
const RegisterObjectFactory<CJSXlQuantityWorkPart> kSettledLine(u"orvane.ui.editors.qd.JSXlQuantityWorkPart");
const RegisterObjectFactory<CJSCcQuantityWorkPart> kSettledRemoval(u"orvane.ui.editors.qd.JSCcQuantityWorkPart");

} // namespace

QuantityWorkPart::QuantityWorkPart(Trade trade) : trade_(trade) {}

QuantityWorkPart::~QuantityWorkPart() = default;

void QuantityWorkPart::init(share_ptr<rcp::Interface::IEditorSite> site, share_ptr<rcp::Interface::IEditorInput> input)
{
    IKqEditorPart::init(site, input);
    if (!GetBillProject())
        return;
    controller_ = std::make_unique<CViewController>();
    for (PageType type : GetPageTypes())
        pages_.emplace_back(new CBillQuantityWorkView(trade_, *controller_, type))->init(site, input);
}

void QuantityWorkPart::BuildPartWidgets(share_ptr<Composite> parent)
{
    if (pages_.empty())
        return;
    controller_->SetResController(CreateResController());
    ApplyResourceDisplay(*controller_->GetResController());
    controller_->SetEditController(NewEditController(GetBillProject(), {kItemLayerController, kConsumptionController}));
    AddStyleDefines(*controller_);

    parent_ = std::move(parent);
    stack_ = parent_->useLayout<StackLayout>();
    for (const Page& page : pages_)
        page->BuildPartWidgets(parent_);
    ShowPage(pages_.front());

    GetBillEditorPart()->SetActiveBillItemType(shown_->GetBillItemType());
    GetBillEditorPart()->AddViewUpdateObserver(this);
}

void QuantityWorkPart::dispose()
{
    IKqEditorPart::dispose();
    if (IBillEditorPart* editor = GetBillEditorPart())
        editor->RemoveViewUpdateObserver(this);
    shown_ = nullptr;
    for (const Page& page : std::exchange(pages_, {}))
        page->dispose();
    controller_.reset();
    stack_ = nullptr;
    parent_ = nullptr;
}

bool QuantityWorkPart::IsPartVisiable()
{
    const IBillProject* project = GetBillProject();
    if (!project || BillProjectIsReadOnly(project))
        return false;
    const IBillOption& option = project->GetOption();
    return option.GetQuality() != bpProjectQuality::NewBuild || FitsStyle(trade_, option.GetStyle());
}

share_ptr<rcp::application::EditorPart> QuantityWorkPart::GetWorkView() { return shown_; }

share_ptr<Control> QuantityWorkPart::GetTopControl() { return shown_ ? shown_->GetTopControl() : nullptr; }

CPrjCmdCaclNoWait* QuantityWorkPart::GetMainCommandManager()
{
    return pages_.empty() ? nullptr : pages_.front()->GetCommandManager();
}

void QuantityWorkPart::OnViewUpdate()
{
    // The page that is shown goes first, since it is the one that the actions ask.
    std::vector<Page> pages = pages_;
    std::stable_partition(pages.begin(), pages.end(), [this](const Page& page) { return page == shown_; });
    for (const Page& page : pages) {
        page->ReloadItemLayers();
        page->RedrawPart();
    }
    ApplyResourceDisplay(*controller_->GetResController());
}

QuantityWorkPart::Page QuantityWorkPart::FindPage(PageType type) const
{
    const auto found = std::ranges::find(pages_, type, [](const Page& page) { return page->GetBillItemType(); });
    return found == pages_.end() ? nullptr : *found;
}

void QuantityWorkPart::ShowPage(const Page& page)
{
    shown_ = page;
    stack_->topControl = GetTopControl();
    parent_->layoutAll();
}

CBillQuantityWorkViewCreator::CBillQuantityWorkViewCreator(Trade trade)
    : QuantityWorkPart(trade), pageCaption_(PagesOf(trade).caption)
{}

void CBillQuantityWorkViewCreator::BuildPartWidgets(share_ptr<Composite> parent)
{
    // Ahead of the pages, so that the right one is shown by the time they are asked.
    if (IBillEditorPart* editor = GetBillEditorPart())
        editor->AddResetFocusObserver(this);
    QuantityWorkPart::BuildPartWidgets(std::move(parent));
    partService_.setActivePart(GetShownPage());
}

void CBillQuantityWorkViewCreator::dispose()
{
    if (IBillEditorPart* editor = GetBillEditorPart())
        editor->RemoveResetFocusObserver(this);
    partService_.setActivePart(nullptr);
    QuantityWorkPart::dispose();
}

void CBillQuantityWorkViewCreator::SwitchPage(const CString& caption)
{
    const TradePages& pages = PagesOf(GetTrade());
    const Page page = FindPage(caption == kClearingPageCaption   ? pages.clearing
                               : caption == kMeasuresPageCaption ? pages.measures
                                                                 : pages.main);
    if (GetShownPage())
        GetShownPage()->OnPartDeactivate();
    ShowPage(page);
    pageCaption_ = caption;
    if (page)
        page->OnPartActivate();
    partService_.setActivePart(page);
}

bool CBillQuantityWorkViewCreator::HasMeasuresPage() const
{
    const IBillProject* project = GetBillProject();
    return project && !BillProjectIsDEJJ(project) &&
           (project->GetOption().GetProjectInfo(ProjectInfoEnum::PriceComposition) != u"全费用综合单价" ||
            CheckPluginName(project, u"行业清单插件"));
}

void CBillQuantityWorkViewCreator::ResetFocus(IBillNode* node)
{
    if (node)
        ShowPageOfBillItemType(node->GetBillItemType());
}

void CBillQuantityWorkViewCreator::ShowPageOfBillItemType(PageType type)
{
    auto* window = dynamic_cast<sdk::IBcgPlatformWrapper*>(getWorkbenchWindow().get());
    if (const CString category = CategoryOf(type); window && !category.IsEmpty())
        window->ShowCategory(category);

    // Every part is asked, but only the one in front may activate a page.
    const Page page = FindPage(type);
    if (!page || page == GetShownPage() || !IsInFront())
        return;
    const TradePages& pages = PagesOf(GetTrade());
    SwitchPage(type == pages.main       ? pages.caption
               : type == pages.measures ? kMeasuresPageCaption
                                        : kClearingPageCaption);
}

bool CBillQuantityWorkViewCreator::IsInFront() const
{
    const auto* editor = dynamic_cast<rcp::application::MultiPageEditorPart*>(GetBillEditorPart());
    return !editor || editor->getActiveWorkbenchPart().get() == this;
}

std::vector<Type> CBillQuantityWorkViewCreator::GetPageTypes() const
{
    const TradePages& pages = PagesOf(GetTrade());
    std::vector<Type> types{pages.main};
    if (HasMeasuresPage())
        types.push_back(pages.measures);
    if (pages.clearing != pages.main)
        types.push_back(pages.clearing);
    return types;
}

// Here, unlike in its consumption view, removal work starts in the libraries of building work.
std::unique_ptr<CResControllerBase> CBillQuantityWorkViewCreator::CreateResController() const
{
    return NewResController(GetBillProject(), GetTrade() == Trade::Removal ? Trade::Building : GetTrade());
}

void CBillQuantityWorkViewCreator::ApplyResourceDisplay(CResControllerBase& resources) const
{
    OfferTradeResources(resources, *GetBillProject(), GetTrade());
}

void CBillQuantityWorkViewCreator::AddStyleDefines(CViewController& controller) const
{
    AddQuantityStyles(controller, *GetBillProject());
}

std::vector<Type> CJSBillQuantityWorkViewCreator::GetPageTypes() const { return {PagesOf(GetTrade()).main}; }

std::unique_ptr<CResControllerBase> CJSBillQuantityWorkViewCreator::CreateResController() const
{
    return NewResController(GetBillProject(), GetTrade());
}

void CJSBillQuantityWorkViewCreator::ApplyResourceDisplay(CResControllerBase& resources) const
{
    OfferSettlementResources(resources, *GetBillProject(), GetTrade());
}

void CJSBillQuantityWorkViewCreator::AddStyleDefines(CViewController& controller) const
{
    AddSettlementStyles(controller, *GetBillProject());
}
