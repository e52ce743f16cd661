// The editor part that shows one page, as a rule day work (计日工), in a consumption view without a tree beside it.
#include "consumption_view/wast_work_view.h"
#include "frame/object_creator.h"
#include "frame/page_controllers.h"
#include "platform/editing/view_controller.h"

using namespace VrQdProjectLib;
using trelvo::share_ptr;

namespace {

// The page has to be set through SetBillItemTypeText before BuildPartWidgets, which picks the edit
// controller and decides by the page whether to observe updates. The view itself exists from init
// on.
class CStepTwoAndJRGItemLayerWorkViewCreator final : public CBillPagePart,
                                                     public IViewCreatorEditorPart,
                                                     public IStepItemViewCreator,
                                                     public IViewUpdateObserver {
public:
    void init(share_ptr<rcp::Interface::IEditorSite> site, share_ptr<rcp::Interface::IEditorInput> input) override
    {
        CBillPagePart::init(site, input);
        // The view works with a pointer to this part's own controller, so it must not be used
        // after the part is gone.
        view_ = trelvo::make_share<CBillQuantityWastWorkView>(&controller_);
        view_->init(site, input);
    }

    void BuildPartWidgets(share_ptr<rcp::swt::widgets::Composite> parent) override
    {
        // ApplyResourceDisplay dereferences the resource controller, so it has to be set first.
        if (GetBillProject())
            controller_.SetResController(std::make_unique<CResControllerBase>(GetBillProject()));
        ApplyResourceDisplay();
        if (page_ == bpBillItemTypeEnum::DayWork)
            controller_.SetEditController(CreateEditController());
        // The cost preview window asks the controller for its column style under this key, so the
        // style is defined before any widgets are built.
        controller_.AddStyleDefine(kCostPreviewStyleKey, kCostPreviewStyle);

        view_->BuildPartWidgets(std::move(parent));
        view_->SetBillItemType(page_);
        GetBillEditorPart()->SetActiveBillItemType(page_);
        // Pages other than day work are refreshed through OnViewUpdate; a day work page does not
        // register for it.
        if (page_ != bpBillItemTypeEnum::DayWork)
            GetBillEditorPart()->AddViewUpdateObserver(this);
    }

    void dispose() override
    {
        CBillPagePart::dispose();
        // Clearing view_ before disposing of the view means that a second call finds nothing to
        // dispose of.
        if (const auto view = std::exchange(view_, nullptr))
            view->dispose();
        // The editor was given a raw pointer to this part, so it has to let go of it here. The
        // call is made for day work too, although that page did not register.
        if (IBillEditorPart* editor = GetBillEditorPart())
            editor->RemoveViewUpdateObserver(this);
    }

    share_ptr<EditorPart> GetWorkView() override { return view_; }

    void SetBillItemTypeText(const CString& text) override { page_ = TextTobpBillItemTypeEnum(text); }
    void ApplyListStyle() override { view_->ApplyListStyle(); }
    void SetListStyleName(const CString& name) override { view_->SetListStyleName(name); }

    void OnViewUpdate() override
    {
        view_->UpdateXDShenHeManager();
        view_->RedrawPart();
        ApplyResourceDisplay();
    }

private:
    std::unique_ptr<IEditController> CreateEditController() const
    {
        // The outer controller goes by the day work name and holds a second one, under the general
        // consumption name, for the same project.
        auto dayWork = std::make_unique<CItemLayerEditController>(GetBillProject(), u"其他计日工编辑控制器");
        dayWork->GetChildControllerList()->Add(
            std::make_unique<CItemLayerEditController>(GetBillProject(), kConsumptionController));
        return dayWork;
    }

    // Runs again at each view update, so the resources on offer follow the project's current
    // state.
    void ApplyResourceDisplay() const { OfferStepResources(*controller_.GetResController(), *GetBillProject(), page_); }

    CViewController controller_;
    share_ptr<CBillQuantityWastWorkView> view_;
    bpBillItemTypeEnum page_ = bpBillItemTypeEnum::None;
};

const RegisterObjectFactory<CStepTwoAndJRGItemLayerWorkViewCreator>
    kRegistration(u"orvane.ui.editors.qd.StepItemLayer");

} // namespace
