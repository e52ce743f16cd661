// The part that makes the consumption view of a quantity page and gives it its controllers.
#pragma once

#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/work_view.h"

#include <memory>

class CBillQuantityWastWorkView;
class CViewController;

class CBillQuantityWastWorkViewCreator final : public CBillPagePart,
                                               public IViewCreatorEditorPart,
                                               public IViewUpdateObserver {
public:
    CBillQuantityWastWorkViewCreator(VrQdProjectLib::ProjectTradeTypeEnum trade,
                                     VrQdProjectLib::bpBillItemTypeEnum page);
    ~CBillQuantityWastWorkViewCreator() override;

    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    // The view fills the parent, which needs a layout.
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    // Both give the view, from init to dispose.
    trelvo::share_ptr<rcp::application::EditorPart> GetWorkView() override;
    CBillQuantityWastWorkView* GetConsumptionView() const;

    void OnViewUpdate() override;

private:
    void ApplyResourceDisplay();

    VrQdProjectLib::ProjectTradeTypeEnum trade_;
    VrQdProjectLib::bpBillItemTypeEnum page_;
    std::unique_ptr<CViewController> controller_;
    trelvo::share_ptr<CBillQuantityWastWorkView> view_;
};
