/*
 * Carries out the edit commands of the purchase list and its drag and drop. The constructor fills
 * lines_, which maps a command id to a rule, whether it may run, and an effect; QueryCommandState
 * and ExecuteCommand look the id up there, behind one common test of the edit permission. Changes
 * to the records go to manager_ as commands, where Undo finds the last one. What is copied or
 * dragged is tagged with GetClipboardPrefix, and pasting or moving a record requires the same tag.
 */
#include "attribute_views/purchase_edits.h"

#include "batch_set/batch_set_dialog.h"
#include "frame/activator.h"
#include "frame/constants.h"
#include "frame/service_cache.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/purchase_commands.h"
#include "platform/commands/union_command.h"
#include "platform/editing/view_controller.h"
#include "platform/model/project.h"
#include "platform/services/main_module_service.h"
#include "platform/services/resource_input_panel.h"

using namespace VrQdProjectLib;

namespace {

// Dereferenced untested, so the service must exist before a PurchaseEdits is built: the
// constructor already asks it for the clipboard.
Bill_Rcp::Service_Rcp::IMainModuleService& MainModule() { return *Services().GetMainModuleService(); }

UserDefineWastage UserDefinedValues(bpResTypeEnum kind)
{
    UserDefineWastage values;
    values.code = TEXT_ENTER_CODE;
    if (kind == bpResTypeEnum::Equipment) {
        values.name = u"自定义设备";
    } else {
        // Any kind other than equipment and consumables is treated as main material. Equipment
        // gets no fee type.
        const bool consumable = kind == bpResTypeEnum::Material;
        values.name = consumable ? u"自定义消材" : u"自定义主材";
        values.feeType = consumable ? u"消材" : u"取费";
    }
    return values;
}

// Delete, pressed in the panel, is not meant for the purchases.
bool PanelHasKeyboard()
{
    const IResInputDlgStateManagerEx* panel = MainModule().GetResInputPanel();
    return panel && panel->HasKeyboard();
}

void TogglePanel()
{
    // The panel must exist. The rule of ToggleResourcePanel tests that, and ExecuteCommand asks
    // the rule before it runs the effect.
    IResInputDlgStateManagerEx& panel = *MainModule().GetResInputPanel();
    if (panel.IsPanelShown())
        panel.HidePanel();
    else
        panel.ShowPanel({});
}

} // namespace

// The entries of lines_ capture this, so the object must stay where it was built, and what is
// passed by reference must outlive it.
PurchaseEdits::PurchaseEdits(IBillProject& project, const CViewController& controller, CPrjCmdCaclNoWait& manager,
                             DragTreeList& list, const RecordRows& rows)
    : project_(project), purchases_(project.GetMatAndEquipManager()), controller_(controller), manager_(manager),
      list_(list), rows_(rows)
{
    AddStandardEdits();
    AddRecordCommands();
}

template <class Command, class... Arguments>
void PurchaseEdits::Run(Arguments&&... arguments) const
{
    manager_.Execute(std::make_unique<Command>(std::forward<Arguments>(arguments)...));
}

void PurchaseEdits::AddStandardEdits()
{
    using enum CommandId;
    // The lambdas below capture this reference by reference, which binds them to the clipboard
    // itself and not to the local name. They stay valid after the method returns, as long as the
    // service keeps the clipboard.
    CClipboardDataManager& clipboard = MainModule().GetEditClipboard();
    // Shared by delete, copy and cut, so all three are off while the resource panel has the
    // keyboard.
    const auto hasSelection = [this] { return !PanelHasKeyboard() && rows_.Focused() && list_.GetSelectedCount() > 0; };

    lines_[Undo] = {[this] { return manager_.GetLastCommand() != nullptr; }, [this] { manager_.UndoLast(); }};
    // The effects dereference the focused record without a test and count on the rule for it.
    lines_[MoveUp] = {[this] { return rows_.CanMoveBy(-1); },
                      [this] { Run<CCmd_MoveUpOrDownPurWastRecord>(*rows_.Focused(), MoveDirection::Up); }};
    lines_[MoveDown] = {[this] { return rows_.CanMoveBy(1); },
                        [this] { Run<CCmd_MoveUpOrDownPurWastRecord>(*rows_.Focused(), MoveDirection::Down); }};
    lines_[Delete] = {hasSelection, [this] { Run<CCmd_BatchDeletePurWastRecord>(rows_.Selected()); }};
    lines_[Copy] = {hasSelection, [this, &clipboard] { clipboard.Copy(GetClipboardPrefix(), rows_.Selected()); }};
    lines_[Cut] = {hasSelection, [this, &clipboard] {
                       Run<CCmd_BatchCutPurWastRecord>(clipboard, GetClipboardPrefix(), rows_.Selected());
                   }};
    // Refuses data with another tag, such as records copied in a project of another speciality.
    lines_[Paste] = {
        [this, &clipboard] { return clipboard.GetLastDataItemType() == GetClipboardPrefix(); },
        [this, &clipboard] { Run<CCmd_BatchPastePurWastRecord>(purchases_, rows_.InsertionIndex(), clipboard); }};
}

void PurchaseEdits::AddRecordCommands()
{
    using enum CommandId;
    // No selection at all is allowed too, so a record can be added to an empty list.
    const auto atMostOne = [this] { return list_.GetSelectedCount() <= 1; };
    const auto inserts = [this](bpResTypeEnum kind) { return [this, kind] { InsertUserDefinedRecord(kind); }; };

    lines_[AddUserMainMaterial] = {atMostOne, inserts(bpResTypeEnum::MainMaterial)};
    // Both ids share one entry and insert equipment.
    lines_[AddUserEquipment] = lines_[AddUserPart] = {atMostOne, inserts(bpResTypeEnum::Equipment)};
    lines_[AddUserMaterial] = {[this, atMostOne] { return !IsLineProject() && atMostOne(); },
                               inserts(bpResTypeEnum::Material)};
    // The unchecked cast holds because CanConvertToEquipment has just tested the type of the same
    // focused record.
    lines_[ConvertMaterialToEquipment] = {
        [this] { return CanConvertToEquipment(); },
        [this] { Run<CCmd_PurMatConverEquipNode>(static_cast<IJgMatRecord&>(*rows_.Focused())); }};
    lines_[ToggleResourcePanel] = {[] { return MainModule().GetResInputPanel() != nullptr; }, TogglePanel};
    // This entry and PurchasedRecordsState have a rule but no effect: they only report a state,
    // and ExecuteCommand passes over them.
    lines_[ResourceTypeInUse] = {
        [this] { return bill::toolkit::CPrjInfoToolkit::CheckResTypeIsUse(controller_.GetResController()); }};
    lines_[PurchasedRecordsState] = {[this] { return rows_.Focused() != nullptr; }};
    const auto batchSets = [this](BatchSetKind kind) {
        return Line{[this] { return !purchases_.IsEmpty(); },
                    [this, kind] { RunPurchaseBatchSetting(project_, manager_, purchases_, kind); }};
    };
    lines_[BatchSetPrices] = batchSets(BatchSetKind::PurchasedMaterials);
    lines_[BatchSetEquipment] = batchSets(BatchSetKind::PurchasedEquipment);
}

bool PurchaseEdits::IsAllowEdit() const
{
    const IEditController* controller = controller_.GetEditController();
    // Without an edit controller, editing is allowed.
    return !controller || controller->IsAllowEdit();
}

void PurchaseEdits::QueryCommandState(CommandId id, int& state) const
{
    // When editing is locked, the state becomes 0 for any id, even for copying. Otherwise an id
    // that is not in the table leaves the state as the caller set it.
    if (!IsAllowEdit())
        state = 0;
    else if (const auto line = lines_.find(id); line != lines_.end())
        state = line->second.rule();
}

void PurchaseEdits::ExecuteCommand(CommandId id) const
{
    const auto line = lines_.find(id);
    // The rule is asked again here, because the state may have changed since it was last queried,
    // or may not have been queried at all. The effects rely on this.
    if (IsAllowEdit() && line != lines_.end() && line->second.effect && line->second.rule())
        line->second.effect();
}

CString PurchaseEdits::GetClipboardPrefix() const
{
    // Includes the speciality, so that records do not pass between projects of different kinds.
    // Copying and pasting must both build the tag here, or they would not match.
    return bpBillSpeTypeEnumToText(project_.GetOption().GetSpeciality()) + u"采购材料设备";
}

bool PurchaseEdits::IsLineProject() const { return project_.GetOption().GetSpeciality() == bpBillSpeTypeEnum::Line; }

bool PurchaseEdits::CanConvertToEquipment() const
{
    // The cast gives null both for a missing focus and for a record of another type, so one test
    // covers the two.
    const auto* material = dynamic_cast<const IJgMatRecord*>(rows_.Focused());
    return IsLineProject() && list_.GetSelectedCount() <= 1 && material &&
           material->GetResType() != bpResTypeEnum::Material;
}

void PurchaseEdits::InsertUserDefinedRecord(bpResTypeEnum kind) const
{
    Run<CCmd_InsertPurWastRecord>(purchases_, rows_.At(list_.GetSelectedItem()), kind, UserDefinedValues(kind));
}

bool PurchaseEdits::OnInputResources(ResControler::ResourceInputKind, CommonResManager::IResourceDbObject* library,
                                     const std::vector<int>& rows)
{
    if (!IsAllowEdit() || !library || rows.empty())
        return false;
    // An open cell is committed before the command changes the list around it.
    list_.CommitEdit();
    Run<CCmd_InputPurWastResource>(purchases_, rows_.Focused(), *library, rows);
    return true;
}

void PurchaseEdits::BeginDrag(DragTreeList& list, int format)
{
    IBillNode* record = rows_.At(list.GetDragRow());
    // Dragging has a clipboard of its own, so it does not replace what the user copied for
    // pasting.
    if (IsAllowEdit() && record && format == list.GetFormatId(kMatAndEquipDragFormat))
        MainModule().GetDragClipboard().Copy(GetClipboardPrefix(), {record});
}

bool PurchaseEdits::CanMoveDraggedRecord() const
{
    // Both ends must be records, and different ones, so a drop on empty space or on the dragged
    // row itself moves nothing.
    return rows_.At(list_.GetDragRow()) && rows_.At(list_.GetDropRow()) && list_.GetDragRow() != list_.GetDropRow() &&
           MainModule().GetDragClipboard().GetLastDataItemType() == GetClipboardPrefix();
}

bool PurchaseEdits::CanDrop(DragTreeList& list, int format)
{
    // Resources dragged from the panel may land anywhere in the list, even when it is empty;
    // anything else must pass as a movable record.
    return IsAllowEdit() && (format == list.GetFormatId(kResourceInputDragFormat) || CanMoveDraggedRecord());
}

void PurchaseEdits::Drop(DragTreeList& list, int format)
{
    if (!CanDrop(list, format))
        return;
    if (format == list.GetFormatId(kMatAndEquipDragFormat))
        MoveDraggedRecord();
    else if (IResInputDlgStateManagerEx* panel = MainModule().GetResInputPanel())
        panel->InputDraggedResources();
}

// The record ends up in the row that it was dropped on, from above as from below.
void PurchaseEdits::MoveDraggedRecord() const
{
    trelvo::commkit::CommandList steps;
    // Deleting first is what makes the drop row right without a correction. In A B C D, dragging
    // row 0 to row 2 leaves B C D and gives B C A D; dragging row 3 to row 1 leaves A B C and
    // gives A D B C. The paste takes its data from the drag clipboard, filled in BeginDrag.
    steps.push_back(std::make_unique<CCmd_BatchDeletePurWastRecord>(std::vector{rows_.At(list_.GetDragRow())}));
    steps.push_back(std::make_unique<CCmd_BatchPastePurWastRecord>(purchases_, list_.GetDropRow(),
                                                                   MainModule().GetDragClipboard()));
    // Joined into one command, so that a single undo brings the record back to its old row.
    Run<CCmd_UnionCommand>(std::move(steps));
}
