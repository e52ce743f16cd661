// 费用预览: the fees of the layer or bill that has the focus in the consumption view.
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/wast_work_view.h"
#include "controls/tree/kq_tree_list_ctrl.h"
#include "frame/activator.h"
#include "frame/page_controllers.h"
#include "platform/editing/view_controller.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/icons.h"
#include "platform/services/project_calc_service.h"
#include "platform/toolkit/panes/tab_pane.h"
#include "quantity_editor/cost_preview/fare_records.h"
#include "quantity_editor/side_window.h"

using namespace bill::toolkit::CPrjInfoToolkit;
using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace VrQdProjectLib;
using trelvo::share_ptr;

namespace {

// Nothing below runs until the static registration at the end of the file hands the concern to the
// consumption view.
constexpr int kWindowWidth = 680;
constexpr char16_t kTitle[] = u"费用预览";
constexpr int kFullScopeButton = static_cast<int>(CommandId::FullScopeCostBox);

// The window refreshes through RefreshFareRecords whatever the trigger: becoming shown, a new
// focused node, a redraw or a change of scope. Callers need not check whether anything changed,
// because that method compares against what it last showed.
class CProjectItemCostPerview final : public SideWindow {
public:
    explicit CProjectItemCostPerview(ConsumptionContext& owner)
        : SideWindow(owner.View().getEditorSite()->getWorkbenchWindow(), kTitle, kWindowWidth, u"F5"), owner_(owner)
    {}

    bool IsFullScope() const { return scope_ == FeeScope::Full; }

    void ToggleFullScope()
    {
        // The scope flips even while the window is hidden. The refresh then returns at once, and
        // OnShown loads the rows for the new scope later.
        scope_ = IsFullScope() ? FeeScope::Ordinary : FeeScope::Full;
        RefreshFareRecords();
        NotifyActions();
    }

    // Costs nothing while the window is hidden, or shows the focused node as it still is.
    void RefreshFareRecords()
    {
        if (!IsShown())
            return;
        IBillProject& project = *owner_.Project();
        // The recalculation has to come before both the change count and the totals are read,
        // since PreviewFares takes its figures as of the last one.
        if (const auto calculation = Services().GetProjectCalcService())
            calculation->UpdateCalculation(project);
        const Subject subject{owner_.GetSelectedBillNode(), project.GetChangeCount(), scope_};
        // The exchange stores the new subject and compares the old one in a single step. An empty
        // shown_ differs from any subject, so the first refresh always fills the list.
        if (std::exchange(shown_, subject) != subject)
            ShowPreview(PreviewFares(subject.node, scope_));
    }

private:
    // The scope belongs to the key because toggling it changes neither the node nor the change
    // count. The stored node is only compared by address, so it may go stale without harm.
    struct Subject {
        const IBillNode* node;
        std::uint64_t change;
        FeeScope scope;

        bool operator==(const Subject&) const = default;
    };

    const os::Window& Beside() const override { return owner_.List(); }

    ControlPtr CreateWindowContents(const CompositePtr& parent) override
    {
        // Both kinds of container are handled through the same base pointer from here on, so the
        // button and the listener work alike with or without tabs.
        share_ptr<CTabPaneContainer> pane;
        if (BillProjectIsSGTPhase(owner_.Project()))
            pane = createChild<CTabPaneContainer>(parent);
        else
            pane = createChild<CNonTabPaneContainer>(parent);
        pane->getTabTheme()->SetUseStaticEdge(true);

        CreateFeeList(pane);
        fullScopeButton_ = pane->AddButton(u"显示全口径费用", kFullScopeButton, FullScopeIcon());
        fullScopeButton_->setToolTipText(u"勾选“显示全口径费用”，列表展示“全口径工程费用预览”");
        pane->InsertItem(0, kTitle, list_);
        pane->SetSelIndex(0);
        // The container reports other selections through the same event, so the detail has to be
        // compared with the button's id.
        pane->addListener(SWT::Selection, [this](event::Event& event) {
            if (event.detail == kFullScopeButton)
                ToggleFullScope();
        });
        return pane;
    }

    void CreateFeeList(const CompositePtr& parent)
    {
        list_ = createChild<CAtlKqTreeListCtrlEx>(parent);
        const CString style = owner_.ViewController()->GetStyleDefine(kCostPreviewStyleKey, kCostPreviewStyle);
        list_->InitializeColumn(owner_.Editor().GetListEditConfig()->GetStyleDefine(style));
        list_->addListener(SWT::FocusIn, [this](event::Event&) { NotifyActions(); });
    }

    void OnShown() override { RefreshFareRecords(); }

    // The flag serves as the image index: 0 for the ordinary scope, 1 for the full one.
    os::Image FullScopeIcon() const { return CSingleImageLoader::GetListItemsImageList().GetImage(IsFullScope()); }

    void ShowPreview(FarePreview preview)
    {
        const int selected = list_->GetSelectedItem();
        // This destroys the rows that the list was showing, so the list has to be given its root
        // again before it reads any.
        records_ = std::move(preview.records);
        list_->SetRootNodes(&records_);
        // With several tables the top rows start collapsed, so that the titles stay close
        // together. A single table keeps the expansion that the list gives it.
        if (preview.tableCount > 1) {
            for (const auto& row : records_.rows)
                list_->SetTreeNodeExpand(row.get(), false);
            list_->Populate();
        }
        // The selection is kept by position, not by fee: after a change of node the same index may
        // stand for another row.
        list_->SelectItem(selected);
        fullScopeButton_->setIcon(FullScopeIcon());
    }

    ConsumptionContext& owner_;
    FeeScope scope_ = FeeScope::Ordinary;
    std::optional<Subject> shown_;
    // Owns the rows that the list points to. It is declared before list_, so that on destruction
    // the list's reference is released first.
    CFareRecords records_;
    share_ptr<CAtlKqTreeListCtrlEx> list_;
    share_ptr<CTabPaneButton> fullScopeButton_;
};

class CostPreview final : public ConsumptionConcern {
public:
    explicit CostPreview(ConsumptionContext& context) : ConsumptionConcern(context), window_(context) {}

    void AddCommands(ConsumptionCommands& commands) override
    {
        // A bare bill of quantities has no costs.
        if (BillProjectIsEletitle(context_.Project()))
            return;
        // The first function reports the current state and the second one flips it.
        commands.Add(
            CommandId::ToggleCostPreview, [this] { return window_.IsShown(); },
            [this] { window_.Show(!window_.IsShown()); });
        commands.Add(
            CommandId::ToggleFullScopeCost, [this] { return window_.IsFullScope(); },
            [this] { window_.ToggleFullScope(); });
    }

    void OnDeactivated() override { window_.close(); }
    void OnDisposing() override { window_.DisposeContents(); }
    void OnNodeSelected(IBillNode&) override { window_.RefreshFareRecords(); }
    void OnRedraw() override { window_.RefreshFareRecords(); }

    // A list with rows selects one next.
    void OnRowsReplaced() override
    {
        // Without rows no selection follows, and the fees of a node that is gone would stay on
        // show.
        if (context_.List().GetItemCount() == 0)
            window_.RefreshFareRecords();
    }

private:
    CProjectItemCostPerview window_;
};

const RegisterConcern<CostPreview> kRegistration;

} // namespace
