/*
 * Answers whether the shown record may be changed, passes commands to the manager, and finds the
 * focused cell again after a refill. Cell edits and commands share the tests in IsOpenToChange and
 * then differ only in how they treat the project phase. Nothing is cached, so each answer reflects
 * the present record, controller and project.
 */
#include "attribute_views/record/record_tab.h"

#include "platform/commands/project_command_manager.h"
#include "platform/editing/edit_controllers.h"
#include "platform/grid/list_impl.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/item_bill.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace bill::toolkit::CPrjInfoToolkit;
using namespace VrQdProjectLib;

namespace {

// Equipment is outside the unit price, so it stays editable where that is fixed.
bool IsInUnitPrice(const IWastNode& record) { return record.GetResType() != bpResTypeEnum::Equipment; }

bool IsOpenToChange(const ShownRecord& shown)
{
    if (!shown.node || !shown.ControllerAllowsEditing() || shown.node->IsLocked())
        return false;
    const IItemBillNode* bill = shown.node->GetBill();
    // A record without a bill passes the deletion test.
    return !(bill && bill->IsDeleted()) && !(BillProjectIsFixZHDJ(shown.Project()) && IsInUnitPrice(*shown.node));
}

} // namespace

bool ShownRecord::ControllerAllowsEditing() const { return !controller || controller->IsAllowEdit(); }

bool ShownRecord::MayBeEdited() const
{
    if (!IsOpenToChange(*this))
        return false;
    // The phase of the bill counts where there is one, and that of the record itself otherwise.
    const bpPhaseTypeEnum madeIn = node->GetBill() ? node->GetBill()->GetPhase() : node->GetPhase();
    return !BillProjectIsQKJYsPhase(Project()) || madeIn == bpPhaseTypeEnum::FullScopeBudget || !IsInUnitPrice(*node);
}

bool ShownRecord::TakesCommands() const
{
    // Looser than MayBeEdited in this phase: only records made in the Tender phase are refused,
    // and the phase is that of the record, not of its bill.
    return IsOpenToChange(*this) &&
           !(BillProjectIsQKJYsPhase(Project()) && node->GetPhase() == bpPhaseTypeEnum::Tender && IsInUnitPrice(*node));
}

IBillProject* ShownRecord::Project() const { return editor->GetBillProject(); }

IWastRatNode* ShownRecord::Ration() const { return dynamic_cast<IWastRatNode*>(node); }

void ShownRecord::Execute(trelvo::commkit::CommandPtr command) const { manager->Execute(std::move(command), view); }

RecordTab::Cell RecordTab::FocusedCell() const
{
    Cell cell;
    List().GetFocusItem(cell.row, cell.column);
    return cell;
}

void RecordTab::SelectCell(const Cell& cell) const
{
    // The list may have become shorter: focus on row 7 with five rows left goes to row 4.
    if (cell.row != tabrin::listctrl::kNone)
        List().SelectItem(std::min(cell.row, List().GetItemCount() - 1), cell.column);
}
