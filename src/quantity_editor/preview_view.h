// The right side of a quantity page: the consumption view, under the path of its layer and a bar of buttons.
#pragma once

#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/editor_command.h"
#include "platform/interfaces/work_view.h"
#include "platform/model/model_fwd.h"
#include "platform/toolkit/events/listeners.h"

class CBillQuantityWastWorkView;
class CBillQuantityWastWorkViewCreator;
namespace os {
class Image;
}
namespace rcp::swt::widgets {
class CNonTabPaneContainer;
class CTabPaneButton;
} // namespace rcp::swt::widgets

// Commands reach the consumption view once its pane is selected, which the first activation does.
class CBillWastAndPreviewWorkView final : public CBillPagePart,
                                          public IEditorPartActive,
                                          public rcp::swt::event::SelectionListener,
                                          public IEditorCommand,
                                          public IResetFocusObserver {
public:
    CBillWastAndPreviewWorkView(VrQdProjectLib::ProjectTradeTypeEnum trade, VrQdProjectLib::bpBillItemTypeEnum page);
    ~CBillWastAndPreviewWorkView() override;

    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    static CString GetViewTitle() { return u"消耗量与工程费用预览视图"; }
    CBillQuantityWastWorkView& GetConsumptionView() const;
    rcp::swt::widgets::CNonTabPaneContainer& GetPaneContainer() const { return *panes_; }
    bool ShowsConsumption() const;

    void OnPartActivate() override;
    void OnPartDeactivate() override;
    void RedrawPart() override;
    bool IsContributionVisible(const CString&) override { return true; }
    void ResetFocus(VrQdProjectLib::IBillNode* node) override;

    void ExecuteCommand(CommandId id) override;
    void QueryCommandState(CommandId id, int& state) override;
    CPrjCmdCaclNoWait* GetCommandManager() override { return nullptr; }
    VrQdProjectLib::IBillNode* GetFocusNode() override { return nullptr; }

    // Fills the consumption view anew; its selected row stays selected if it is under that layer. Null empties it.
    void ReshowItemLayer(VrQdProjectLib::IItemLayerNode* layer);
    void SetItemLayerCaption(const CString& text);

private:
    using Button = trelvo::share_ptr<rcp::swt::widgets::CTabPaneButton>;

    void widgetSelected(rcp::swt::event::SelectionEvent& event) override;
    void AddButtons();
    Button AddButton(CommandId id, const CString& text, const os::Image& icon, const CString& tip = {});

    const VrQdProjectLib::bpBillItemTypeEnum page_;
    trelvo::share_ptr<CBillQuantityWastWorkViewCreator> consumptionCreator_;
    trelvo::share_ptr<rcp::swt::widgets::CNonTabPaneContainer> panes_;
    // They are not for the consumption pane, and go when that is selected.
    std::vector<Button> fullScopeButtons_;
};

class CBillWastAndPreviewWorkViewCreator final : public CBillPagePart, public IViewCreatorEditorPart {
public:
    CBillWastAndPreviewWorkViewCreator(VrQdProjectLib::ProjectTradeTypeEnum trade,
                                       VrQdProjectLib::bpBillItemTypeEnum page);

    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    trelvo::share_ptr<rcp::application::EditorPart> GetWorkView() override { return view_; }
    CBillWastAndPreviewWorkView& GetPreview() const { return *view_; }

private:
    trelvo::share_ptr<CBillWastAndPreviewWorkView> view_;
};
