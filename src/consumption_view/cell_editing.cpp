/*
 * Carries a cell edit through three list events: beginEdit decides whether the editor opens,
 * endEditing accepts or rejects the text through event.doit, and endEdit hands it to CommitCell.
 * EditOf builds the edit for each step from target_, the cell resolved once and dropped when the
 * edit ends or the rows change. Two flags work once per setting: one admits a quota's code or
 * name, the other marks a status message that the next selection clears.
 */
#include "consumption_view/cell_editing.h"

#include "consumption_view/cell_edit.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/wast_work_view.h"
#include "frame/input_checks.h"
#include "frame/listener_agents.h"
#include "platform/foundation/text.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"

#include <utility>

using namespace VrQdProjectLib;
using rcp::swt::event::Event;

namespace {

const RegisterConcern<CellEditing> kRegistration;

// What the status bar says while the page is in front.
constexpr char16_t kPageStatus[] = u"工程量界面";

// Apostrophes are replaced in every field, the multiplication sign in all but two: " A×2 " becomes
// "A*2" as a code, but "A×2" as a name.
CString Normalised(const CString& typed, WastageEditEnum field)
{
    using enum WastageEditEnum;
    CString text = typed.Replaced(u"'", u"’");
    if (field == Quantity || field == Formula)
        text = bill::toolkit::CCommonToolkit::DBCtoSBCEx(text);
    // In a name or a specification it stands between dimensions.
    if (field != Name && field != Spec)
        text = text.Replaced(u"×", u"*");
    return text.Trimmed();
}

bool IsRationText(const CellEdit& edit)
{
    const auto* record = dynamic_cast<const IWastNode*>(&edit.node);
    return record && IsRationKind(record->GetResType()) &&
           (edit.field == WastageEditEnum::Code || edit.field == WastageEditEnum::Name);
}

} // namespace

void CellEditing::OnBuilt()
{
    ConsumptionList& list = context_.List();
    list.addAtlListCtrlModifyListener(AgentOf<CAtlListCtrlModifyListenerAgent>(this));
    list.addSelectionListener(AgentOf<CSelectionListenerAgent>(this));
    list.onTypingRefused = [this](int, int column) { TellNotEditable(column); };
}

std::optional<CellEdit> CellEditing::EditOf(const tabrin::listctrl::CListNotify& cell)
{
    const ConsumptionList& list = context_.List();
    const tabrin::listctrl::IStandardData* shown = list.GetItem(cell.row);
    // The row's item is compared as well as its position, because another item may have taken the
    // same row since the cell was resolved.
    if (!target_ || target_->shown != shown || target_->row != cell.row || target_->column != cell.column) {
        target_.reset();
        if (auto* node = dynamic_cast<EstimateRow*>(NodeOfRow(shown))) {
            const CString& key = list.ColumnIDToFieldName(cell.column);
            target_ = Target{shown, cell.row, cell.column, node, key, TextToWastageEditEnum(key)};
        }
    }
    if (!target_)
        return std::nullopt;
    // Untouched text skips normalising, so opening and closing a cell does not rewrite an old
    // value. Typed text that normalises to the old one also counts as unchanged.
    const CString text = cell.newText == cell.oldText ? cell.oldText : Normalised(cell.newText, target_->field);
    return CellEdit{*target_->node, cell.row, target_->key, target_->field, text, text != cell.oldText};
}

void CellEditing::TellNotEditable(int column)
{
    toldNotEditable_ = true;
    context_.Editor().NotifyActiveInterface(
        kPageStatus, CString::Format(u"“%s”在此处不能编辑", context_.List().GetColumn(column).text));
}

void CellEditing::widgetSelected(rcp::swt::event::SelectionEvent&)
{
    // The exchange clears the flag, so later moves leave the status bar alone.
    if (std::exchange(toldNotEditable_, false))
        context_.Editor().NotifyActiveInterface(kPageStatus);
}

void CellEditing::beginEdit(Event& event)
{
    // A new edit must not reuse the node resolved for an earlier one.
    target_.reset();
    const auto edit = EditOf(*event.getListNotify());
    event.doit = edit && MayEditCell(context_, *edit);
}

void CellEditing::endEditing(Event& event)
{
    const auto edit = EditOf(*event.getListNotify());
    event.doit = edit && !edit->changesText;
    // Unchanged text is accepted without checks. For a quota's code or name doit is already false
    // here, so returning refuses it. The admission is read last, so other edits do not use it up,
    // but a text refused further down does.
    if (!edit || event.doit || (IsRationText(*edit) && !std::exchange(admitsRationText_, false)))
        return;
    const std::optional<CString> refusal = RefusalOf(context_, *edit);
    event.doit = !refusal;
    if (refusal && !refusal->IsEmpty())
        os::ShowMessageBox(*refusal, kEditRefusalCaption);
}

void CellEditing::endEdit(Event& event)
{
    const auto edit = EditOf(*event.getListNotify());
    // The edit has its own key and text and refers to the node directly, so the target can go
    // before the commit changes the rows.
    target_.reset();
    if (edit && edit->changesText)
        CommitCell(context_, *edit);
}
