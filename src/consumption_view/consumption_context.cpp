/*
 * Keeps the state that the concerns of one view share, and takes it from creation through building
 * to disposal. The concerns are made first and fill the command and reaction tables; the panes and
 * the list follow in Build. Every refocus refills all or part of the list, tells the concerns
 * while the old rows still exist, and then selects a node. FollowFocusedRow passes the focused
 * node on to the pane, the concerns and the observers. The getters for the focused row and the
 * shown pane work before Build, but the methods that fill or select need the list.
 */
#include "consumption_view/consumption_context.h"

#include "consumption_view/attribute_panes.h"
#include "consumption_view/command_reactions.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/wast_work_view.h"
#include "frame/edit_permissions.h"
#include "frame/row_edits.h"
#include "platform/editing/view_controller.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/revisions.h"

#include <algorithm>
#include <stdexcept>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

// Set on a bill whose characteristic values were just fetched, and gone once the user has been to its row.
constexpr std::u16string_view kFetchedCharactersMark = u"项目特征值套取标记";

std::vector<ConcernFactory>& ConcernFactories()
{
    // A local static is made at its first use, so registrations that run while other source files
    // are initialised find it ready in whatever order they come.
    static std::vector<ConcernFactory> factories;
    return factories;
}

bool IsAllowedOnDeletedBill(CommandId id)
{
    using enum CommandId;
    return id == RecoverDeletedBills || id == AddUserBill || id == SaveTemplate || id == ApplyTypicalBill ||
           id == ConfirmDelete;
}

bool IsAllowedOnRecord(const IWastNode& record, CommandId id)
{
    const bool removes = id == CommandId::Cut || id == CommandId::Delete;
    // In the check phase a tender record that is not equipment can be neither cut nor deleted. An
    // equipment record goes on to the tests below.
    if (removes && record.GetPhase() == bpPhaseTypeEnum::Tender && record.GetResType() != bpResTypeEnum::Equipment &&
        BillProjectIsQKJYsPhase(record.GetProject()))
        return false;
    // A deleted bill outweighs its record: even RecoverDeletedConsumption is refused until the
    // bill itself is no longer deleted. A record without a bill skips this test.
    if (record.GetBill() && record.GetBill()->IsDeleted())
        return false;
    return !record.IsDeleted() || id == CommandId::RecoverDeletedConsumption;
}

} // namespace

void AddConcernFactory(ConcernFactory create) { ConcernFactories().push_back(create); }

// The two tables receive a context that is still being constructed, so their constructors may only
// keep the reference.
ConsumptionContext::ConsumptionContext(CBillQuantityWastWorkView& view, CViewController* controller)
    : view_(view), controller_(controller), revisions_(std::make_unique<IXDShenHeManager>()),
      commands_(std::make_unique<ConsumptionCommands>(*this)), reactions_(std::make_unique<CommandReactions>(*this))
{}

// Defined here because the header only declares the table and pane classes, and unique_ptr needs
// the whole class to delete it. Members go in reverse order: the list and the panes before the
// concerns, the concerns before the tables.
ConsumptionContext::~ConsumptionContext() = default;

void ConsumptionContext::CreateConcerns()
{
    // All concerns are made before the first one adds its lines, so AddCommands and AddReactions
    // may use Get for another concern. A concern's constructor may not, as the other may not exist
    // yet.
    for (ConcernFactory create : ConcernFactories())
        concerns_.push_back(create(*this));
    Tell(&ConsumptionConcern::AddCommands, *commands_);
    Tell(&ConsumptionConcern::AddReactions, *reactions_);
}

void ConsumptionContext::Build(const trelvo::share_ptr<rcp::swt::widgets::Composite>& parent)
{
    panes_ = std::make_unique<AttributePanes>(parent);
    // The list is a child of the panes' splitter, so the panes have to be made first.
    list_ = rcp::swt::widgets::createChild<ConsumptionList>(panes_->GetSplitter());
    panes_->SetList(*list_);
    for (const auto& concern : concerns_) {
        // A concern that is also an attribute pane is found by its type and needs no registration
        // of its own as a pane.
        if (auto* pane = dynamic_cast<AttributePane*>(concern.get()))
            panes_->Add(*pane);
    }
    Tell(&ConsumptionConcern::OnBuilt);
}

void ConsumptionContext::Dispose()
{
    if (list_)
        list_->CancelEdit();
    // The concerns hear of it while the manager, the controller and the root are still set, and
    // can use them a last time. The tests for null around it let a view that was never built pass
    // through.
    Tell(&ConsumptionConcern::OnDisposing);
    manager_ = nullptr;
    controller_ = nullptr;
    root_ = nullptr;
    active_ = false;
    if (panes_)
        panes_->Dispose();
}

ConsumptionConcern& ConsumptionContext::GetConcern(const std::type_info& type) const
{
    for (const auto& concern : concerns_) {
        // Compares the object's real class, so a concern is not found under the name of its base
        // class.
        if (ConsumptionConcern& held = *concern; typeid(held) == type)
            return held;
    }
    throw std::logic_error(std::string("The consumption view has no concern ") + type.name());
}

bool ConsumptionContext::ConcernHoldsKeyboard() const
{
    return std::ranges::any_of(concerns_, &ConsumptionConcern::HoldsKeyboard);
}

IBillEditorPart& ConsumptionContext::Editor() const { return *view_.GetBillEditorPart(); }

IBillProject* ConsumptionContext::Project() const { return view_.GetBillProject(); }

IItemLayerManager* ConsumptionContext::PageLayers() const
{
    return Project() ? Project()->GetItemLayerManager(page_) : nullptr;
}

bool ConsumptionContext::UsesRationPricing() const
{
    // The day-work page is decided without asking the project. A trade measures page gives false
    // even where BillProjectIsDEJJ holds.
    return page_ == bpBillItemTypeEnum::DayWork || (!IsTradeMeasuresPage(page_) && BillProjectIsDEJJ(Project()));
}

IEditController* ConsumptionContext::EditController() const
{
    return controller_ ? controller_->GetEditController() : nullptr;
}

CResControllerBase* ConsumptionContext::ResController() const
{
    return controller_ ? controller_->GetResController() : nullptr;
}

trelvo::commkit::CommandCompleteNotify* ConsumptionContext::Notify() const { return &view_; }

IItemLayerNode* ConsumptionContext::RootLayer() const { return dynamic_cast<IItemLayerNode*>(root_); }

IItemLayerManager* ConsumptionContext::RootManager() const { return dynamic_cast<IItemLayerManager*>(root_); }

ConsumptionContext::Row* ConsumptionContext::FocusedRow() const { return list_ ? list_->GetFocusNode() : nullptr; }

IBillNode* ConsumptionContext::FocusedNode() const { return NodeOfRow(FocusedRow()); }

const SelectedRows& ConsumptionContext::Selection() const { return list_->GetSelectedRows(); }

IBillNode* ConsumptionContext::GetSelectedBillNode() const
{
    return list_ && list_->GetSelectedCount() == 1 ? FocusedNode() : nullptr;
}

void ConsumptionContext::SelectNode(const IBillNode* node)
{
    const Row* row = list_->FindNodeRow(node);
    // An empty list has no row to select, so the pane, the concerns and the observers are brought
    // up to date by a direct call.
    if (list_->GetItemCount() == 0)
        FollowFocusedRow();
    else
        list_->SelectItem(row ? list_->GetNodeRow(row) : 0);
}

void ConsumptionContext::RefocusNode(IBillNode* node) { RefocusNodes({node}); }

void ConsumptionContext::RefocusNodes(const std::vector<IBillNode*>& nodes)
{
    // The command may have taken the shown layer out of the project. The list is then filled from
    // no root at all.
    if (root_ && !root_->IsInProject())
        root_ = nullptr;
    ShowRows(nodes);
    SelectNode(nodes.empty() ? nullptr : nodes.back());
}

void ConsumptionContext::RefocusNodeBelow(const IBillNode* owner, IBillNode* node)
{
    // With empty layers hidden, a change inside a layer can make layers appear or vanish, which a
    // refill below one row does not cover. That case, and an owner without a row, take the full
    // refill.
    const bool mayShowOrHideLayers = hidesEmptyLayers_ && dynamic_cast<const IItemLayerNode*>(owner);
    CBillNodeAdapter* row = mayShowOrHideLayers ? nullptr : list_->FindNodeRow(owner);
    if (!row)
        return RefocusNode(node);
    Editor().HideCellHint();
    // Never read, but it keeps the replaced rows alive while the concerns let go of them and the
    // new row is selected.
    const auto oldRows = list_->RefillBelow(*row);
    Tell(&ConsumptionConcern::OnRowsReplaced);
    SelectNode(node);
}

void ConsumptionContext::ShowRows(const std::vector<IBillNode*>& revealed)
{
    Editor().HideCellHint();
    const auto oldRows = list_->Fill(root_, hidesEmptyLayers_ ? EmptyLayers::Hidden : EmptyLayers::Shown, revealed);
    Tell(&ConsumptionConcern::OnRowsReplaced);
}

void ConsumptionContext::FollowFocusedRow()
{
    IBillNode* node = FocusedNode();
    if (dynamic_cast<IItemBillNode*>(node))
        node->SetProperty(kFetchedCharactersMark, {});
    // Asked before the pane is shown. A pane that has just appeared takes height from the list and
    // could hide the focused row, so the list scrolls then, but not on moves while a pane is
    // already open.
    const bool hadWholeHeight = !ShownPane();
    panes_->ShowAttributeView(node);
    if (hadWholeHeight && ShownPane())
        list_->EnsureItemVisible(list_->GetFocusRow());
    // Without a focused node the concerns hear nothing, while the pane and the observers are still
    // updated.
    if (node)
        Tell(&ConsumptionConcern::OnNodeSelected, *node);
    view_.NotifyObservers();
}

void ConsumptionContext::FocusList() const { list_->SetFocus(); }

void ConsumptionContext::Redraw() const
{
    list_->Invalidate();
    Tell(&ConsumptionConcern::OnRedraw);
}

AttributePane* ConsumptionContext::ShownPane() const { return panes_ ? panes_->GetShownPane() : nullptr; }

bool ConsumptionContext::IsCommandAllowedOnRow(const Row* row, CommandId id) const
{
    static const CString kController = kConsumptionController;
    if (list_->IsEditing() || !IsUserCommandAllowed(EditController(), kController, row, id))
        return false;
    // Undo needs no row and no selection of one kind, but the edit controller and an open cell
    // editor can still forbid it.
    if (id == CommandId::Undo)
        return true;
    if (!Selection().isOfOneKind)
        return false;
    const IBillNode* node = NodeOfRow(row);
    // On a deleted bill ConfirmDelete passes and Delete does not. A row that is neither a bill nor
    // a record has no further test to pass.
    if (const auto* bill = dynamic_cast<const IItemBillNode*>(node))
        return !bill->IsDeleted() || IsAllowedOnDeletedBill(id);
    const auto* record = dynamic_cast<const IWastNode*>(node);
    return !record || IsAllowedOnRecord(*record, id);
}
