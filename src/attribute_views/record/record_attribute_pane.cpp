// Puts the consumption-item attribute view under the list of every consumption view.
#include "attribute_views/record/record_attribute_view.h"
#include "consumption_view/attribute_pane.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/wast_work_view.h"
#include "platform/model/wastage.h"

using namespace VrQdProjectLib;

namespace {

// Forwards the calls of the pane to one record view. The creator makes that view as its own
// member, so View() is valid as soon as the pane exists, even before BuildPane.
class RecordAttributePane final : public AttributePane {
public:
    using AttributePane::AttributePane;

    void BuildPane(const trelvo::share_ptr<rcp::swt::widgets::Composite>& parent) override
    {
        // Site and input go to the creator and through it to the view before any widget is built.
        creator_->init(context_.View().getEditorSite(), context_.View().getEditorInput());
        creator_->BuildPartWidgets(parent);
    }

    void OnListStyled() override
    {
        // Until this has run, the view has no controller, which counts as permission to edit, and
        // no manager, through which every edit is executed.
        View().SetEditController(context_.EditController());
        View().SetCommandManager(&context_.Manager());
    }

    void OnDeactivated() override { View().OnPartDeactivate(); }
    void OnDisposing() override { creator_->dispose(); }
    void OnRedraw() override { View().RedrawPart(); }
    // Whoever ran it may have changed the record, its lines or its formula.
    void OnCommandShown(trelvo::commkit::CommandBase&, trelvo::commkit::Completion) override { View().Refresh(); }

    bool Suits(const IBillNode& node) const override
    {
        // A node of another kind fails the cast and is refused, as is a record of type Annotation.
        const auto* record = dynamic_cast<const IWastNode*>(&node);
        return record && record->GetResType() != bpResTypeEnum::Annotation;
    }
    // The static cast needs a node that Suits has accepted.
    void ShowNode(IBillNode& node) override { View().SetWastNode(&static_cast<IWastNode&>(node)); }
    // SetWastNode ignores null, so emptying the view has its own call.
    void OnPaneHidden() override { View().ForgetWastNode(); }

    CString GetSelectedTabTitle() const override { return View().GetSelectedTabTitle(); }
    void SelectTab(const CString& title) override { View().SelectTabByTitle(title); }
    IEditorCommand& GetPaneCommands() override { return View(); }

private:
    CBillWastItemAttributeWorkView& View() const { return creator_->View(); }

    const trelvo::share_ptr<CWastItemAttributeWorkViewCreator> creator_ =
        trelvo::make_share<CWastItemAttributeWorkViewCreator>();
};

const RegisterConcern<RecordAttributePane> kRegistration;

} // namespace
