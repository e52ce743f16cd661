// Puts the bill attribute view under the consumption list.
#include "attribute_views/bill_attribute_view.h"
#include "consumption_view/attribute_pane.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/wast_work_view.h"
#include "platform/model/item_bill.h"
#include "platform/toolkit/widgets/composite.h"

using namespace VrQdProjectLib;

namespace {

// Holds no state of its own beyond the creator, through which the view is reached.
class BillAttributePane final : public AttributePane {
public:
    explicit BillAttributePane(ConsumptionContext& context) : AttributePane(context)
    {
        // The view is made by init, so View() may be used from here on.
        creator_->init(context.View().getEditorSite(), context.View().getEditorInput());
    }

    void BuildPane(const trelvo::share_ptr<rcp::swt::widgets::Composite>& parent) override
    {
        // Must come before the build, which installs the view's controllers under this one and
        // passes it to the view.
        creator_->SetEditController(context_.EditController());
        creator_->BuildPartWidgets(parent);
    }
    // Until the manager arrives the view refuses edits, because its IsAllowEdit requires one.
    void OnListStyled() override { View().SetCommandManager(&context_.Manager()); }
    void OnDisposing() override { creator_->dispose(); }

    // This check is what makes the unchecked cast in ShowNode valid, so ShowNode may only get
    // nodes that passed it.
    bool Suits(const IBillNode& node) const override { return dynamic_cast<const IItemBillNode*>(&node); }
    void ShowNode(IBillNode& node) override { View().SetBillNode(&static_cast<IItemBillNode&>(node)); }
    // Null first commits what is being typed to the bill shown so far, then lets go of that bill.
    void OnPaneHidden() override { View().SetBillNode(nullptr); }

    // A command of any class may have changed the bill, and reading one bill costs next to nothing.
    void OnCommandShown(trelvo::commkit::CommandBase&, trelvo::commkit::Completion) override { View().Refresh(); }
    void OnRedraw() override { View().RedrawPart(); }

    CString GetSelectedTabTitle() const override { return View().GetSelectedTabTitle(); }
    void SelectTab(const CString& title) override { View().SelectTabByTitle(title); }
    IEditorCommand& GetPaneCommands() override { return View(); }

private:
    CBillAttributeWorkView& View() const { return creator_->GetAttributeView(); }

    trelvo::share_ptr<CBillAttributeWorkViewCreator> creator_ = trelvo::make_share<CBillAttributeWorkViewCreator>();
};

const RegisterConcern<BillAttributePane> kRegistration;

} // namespace
