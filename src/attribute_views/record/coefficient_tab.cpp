/*
 * Turns cell edits and header clicks in the adjustment list into undoable commands on the shown
 * quota. The panel checks each formula and builds the inner command, which is then wrapped in a
 * CCmd_UpdeteWastRation. A tick is tested before it starts, against the coefficients already in
 * its row, while a typed coefficient is tested when its edit ends. A click on the header of the
 * tick column gathers the row commands into one union, so a single undo takes them all back.
 */
#include "attribute_views/record/coefficient_tab.h"

#include "platform/commands/resource_commands.h"
#include "platform/commands/union_command.h"
#include "platform/model/resources.h"
#include "platform/os/desktop.h"

using namespace tabrin::listctrl;
using namespace trelvo::commkit;
using Panel = CRationAdjustXsComposite;

namespace {

bool Passes(const CString& error)
{
    if (!error.IsEmpty())
        os::ShowMessageBox(error, kRationAdjustmentCaption);
    return error.IsEmpty();
}

} // namespace

CoefficientTab::CoefficientTab(const ShownRecord& record, rcp::swt::widgets::ParentRef parent)
    : RecordTab(record), panel_(rcp::swt::widgets::createChild<Panel>(parent, Panel::Mode::View))
{}

void CoefficientTab::Show(bool sameRecord)
{
    KeepingFocusedCell(sameRecord, [this] { panel_->SetRationNode(record_.Ration()); });
}

bool CoefficientTab::MayEdit(const Cell& cell)
{
    if (!panel_->GetAdjustment(cell.row))
        return false;
    if (cell.column != Panel::kTick)
        return true;
    // A tick brings no new coefficient text, so the three texts in the row are checked instead.
    // The first one that fails shows its message and stops the loop.
    for (const int column : {Panel::kLabour, Panel::kMaterial, Panel::kMachine}) {
        const CString text = List().GetItemText(cell.row, column);
        if (!Passes(panel_->CheckCoefficientFormula(text, cell.row, column, Panel::Mark::Yes)))
            return false;
    }
    return true;
}

bool CoefficientTab::Accepts(const Cell& cell)
{
    return Passes(panel_->CheckCoefficientFormula(cell.newText, cell.row, cell.column, Panel::Mark::No));
}

CommandPtr CoefficientTab::NewUpdateCommand(int row, int column, const CString& text) const
{
    CommandPtr edit = panel_->CreateModifyCommand(row, column, text);
    // A null from the panel stays null, and Commit then executes nothing.
    return edit ? std::make_unique<CCmd_UpdeteWastRation>(*record_.Ration(), std::move(edit)) : nullptr;
}

void CoefficientTab::Commit(const Cell& cell)
{
    if (CommandPtr command = NewUpdateCommand(cell.row, cell.column, cell.newText.Trimmed()))
        record_.Execute(std::move(command));
}

void CoefficientTab::OnClick(const Cell& cell)
{
    if (cell.row == kNone && cell.column == Panel::kTick)
        ToggleAllCoefficientChecks();
}

void CoefficientTab::ToggleAllCoefficientChecks()
{
    if (!record_.Ration() || !record_.MayBeEdited() || !panel_->CheckAllCoefficients())
        return;
    const bool tick = !panel_->IsAllChecked();
    CommandList updates;
    // Rows already in the wanted state are skipped: with ticks on, off, on and a target of on,
    // only the second row yields a command.
    for (int row = 0; const auto* item = panel_->GetAdjustment(row); ++row) {
        if (panel_->CanTick(row) && item->IsTicked() != tick)
            updates.push_back(NewUpdateCommand(row, Panel::kTick, tick ? kChecked : kUnchecked));
    }
    if (!updates.empty())
        record_.Execute(std::make_unique<CCmd_UnionCommand>(std::move(updates), record_.view));
}
