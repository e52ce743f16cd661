#include "consumption_view/wast_work_view_creator.h"

#include "consumption_view/wast_work_view.h"
#include "frame/activator.h"
#include "frame/page_controllers.h"
#include "platform/editing/view_controller.h"
#include "platform/services/software_listener_service.h"
#include "platform/toolkit/widgets/composite.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace {

struct InputPage {
    bpBillItemTypeEnum page;
    const char16_t* name;
};

// The pages that announce their resource input, so that a listener can change what is offered.
constexpr InputPage kInputPages[] = {
    {bpBillItemTypeEnum::Building, u"建筑"},
    {bpBillItemTypeEnum::Installation, u"安装"},
    {bpBillItemTypeEnum::Line, u"线路"},
    {bpBillItemTypeEnum::BuildingClearing, u"余物清理建筑"},
    {bpBillItemTypeEnum::InstallationClearing, u"余物清理安装"},
    {bpBillItemTypeEnum::LineClearing, u"余物清理线路"},
    {bpBillItemTypeEnum::BuildingMeasures, u"建筑措施二"},
    {bpBillItemTypeEnum::InstallationMeasures, u"安装措施二"},
    {bpBillItemTypeEnum::LineMeasures, u"线路措施二"},
};

} // namespace

CBillQuantityWastWorkViewCreator::CBillQuantityWastWorkViewCreator(ProjectTradeTypeEnum trade, bpBillItemTypeEnum page)
    : trade_(trade), page_(page)
{}

CBillQuantityWastWorkViewCreator::~CBillQuantityWastWorkViewCreator() = default;

void CBillQuantityWastWorkViewCreator::init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
                                            trelvo::share_ptr<rcp::Interface::IEditorInput> input)
{
    CBillPagePart::init(site, input);
    controller_ = std::make_unique<CViewController>();
    view_ = trelvo::make_share<CBillQuantityWastWorkView>(controller_.get());
    view_->SetBillItemType(page_);
    view_->init(std::move(site), std::move(input));
}

void CBillQuantityWastWorkViewCreator::BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent)
{
    controller_->SetResController(NewResController(GetBillProject(), trade_));
    ApplyResourceDisplay();
    controller_->SetEditController(NewEditController(GetBillProject(), {kConsumptionController}));
    controller_->AddStyleDefine(kConsumptionStyleKey, u"工程量编辑");
    controller_->AddStyleDefine(kCostPreviewStyleKey, kCostPreviewStyle);
    view_->BuildPartWidgets(std::move(parent));
    GetBillEditorPart()->AddViewUpdateObserver(this);
}

void CBillQuantityWastWorkViewCreator::dispose()
{
    CBillPagePart::dispose();
    if (view_)
        view_->dispose();
    view_ = {};
    if (IBillEditorPart* editor = GetBillEditorPart())
        editor->RemoveViewUpdateObserver(this);
}

trelvo::share_ptr<rcp::application::EditorPart> CBillQuantityWastWorkViewCreator::GetWorkView() { return view_; }

CBillQuantityWastWorkView* CBillQuantityWastWorkViewCreator::GetConsumptionView() const { return view_.get(); }

void CBillQuantityWastWorkViewCreator::OnViewUpdate() { ApplyResourceDisplay(); }

void CBillQuantityWastWorkViewCreator::ApplyResourceDisplay()
{
    CResControllerBase* resources = controller_->GetResController();
    if (!resources)
        return;
    OfferPageResources(*resources, *GetBillProject(), trade_, page_);

    const auto listeners = Services().GetSoftwareListenerService();
    const InputPage* page = std::ranges::find(kInputPages, page_, &InputPage::page);
    if (listeners && page != std::end(kInputPages)) {
        listeners->Notify(CString(page->name) + u"资源录入前更改界面设置",
                          {.project = GetBillProject(), .controller = resources});
    }
}
