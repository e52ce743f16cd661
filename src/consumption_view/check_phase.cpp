/*
 * Decides from a row's type and phase what may be done to it. The functions named Bars return true
 * for what is forbidden, the two named Can return true for what is allowed. They do not look at
 * the project's phase, so the caller tests it first, as MayEditCell does.
 */
#include "consumption_view/check_phase.h"

#include "platform/model/browsers.h"
#include "platform/model/item_layer.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace {

bool IsNew(const EstimateRow& row) { return row.GetPhase() == bpPhaseTypeEnum::FullScopeBudget; }

bool IsFromTender(const EstimateRow& row) { return row.GetPhase() == bpPhaseTypeEnum::Tender; }

// Not the opposite of IsNew: a row of some further phase is neither new nor taken over.
bool IsTakenOver(const IItemBillNode& bill)
{
    return IsFromTender(bill) || bill.GetPhase() == bpPhaseTypeEnum::WorksBudget;
}

bool IsEquipment(const IWastNode& record) { return dynamic_cast<const IWastEquipNode*>(&record); }

bool BarsOnBill(const IItemBillNode& bill, CommandId id)
{
    using enum CommandId;
    switch (id) {
    // These are barred on every bill, new ones included.
    case SetLineMaterialData:
    case UseBillQuantity:
    case SetAsBillQuantity:
    case RestoreReplacedRations: return true;
    case Delete:
        // A tender bill can be deleted once it has an adjustment reason; a works budget bill
        // cannot, with or without one.
        return IsTakenOver(bill) && !(IsFromTender(bill) && !bill.GetProperty(Property::kAdjustReason).IsEmpty());
    case BatchReplace:
    case AddUserRation:
    case AddUserMainMaterial: return IsTakenOver(bill);
    default: return false;
    }
}

bool BarsOnRecord(const IWastNode& record, CommandId id)
{
    using enum CommandId;
    switch (id) {
    case SetLineMaterialData:
    case UseBillQuantity:
    case SetAsBillQuantity:
    case RestoreReplacedRations:
    // A record from the works budget passes here, although its cells may not be edited.
    case Delete: return IsFromTender(record) && !IsEquipment(record);
    case EmptyFocusedQuantities:
    case BatchReplace: return true;
    case AddUserRation:
    // The bill above decides, not the record; without a bill nothing is barred.
    case AddUserMainMaterial: return record.GetBill() && IsTakenOver(*record.GetBill());
    default: return false;
    }
}

} // namespace

bool CheckPhaseBarsCommand(const IBillNode& node, CommandId id)
{
    if (const auto* bill = dynamic_cast<const IItemBillNode*>(&node))
        return BarsOnBill(*bill, id);
    if (const auto* record = dynamic_cast<const IWastNode*>(&node))
        return BarsOnRecord(*record, id);
    const auto* layer = dynamic_cast<const IItemLayerNode*>(&node);
    // A node of some other type has no command barred, whereas CheckPhaseBarsEdit bars its cells.
    return layer && id == CommandId::Delete && !IsNew(*layer);
}

bool CheckPhaseBarsEdit(const IBillNode& node, WastageEditEnum field)
{
    if (const auto* bill = dynamic_cast<const IItemBillNode*>(&node))
        return !IsNew(*bill) && field != WastageEditEnum::Quantity;
    if (const auto* record = dynamic_cast<const IWastNode*>(&node))
        return !IsNew(*record) && !IsEquipment(*record);
    const auto* layer = dynamic_cast<const IItemLayerNode*>(&node);
    if (!layer || IsFromTender(*layer))
        return true;
    // Marking a layer also marks what lies below it, so one bill that is not new is enough to bar
    // it. A layer without bills passes, since all_of is true for an empty range.
    return field == WastageEditEnum::Demolition &&
           !std::ranges::all_of(CItemBillBrowser(layer), [](const IItemBillNode* bill) { return IsNew(*bill); });
}

bool CheckPhaseBarsDrag(const IBillNode& node)
{
    if (const auto* bill = dynamic_cast<const IItemBillNode*>(&node))
        return !IsNew(*bill);
    const auto* record = dynamic_cast<const IWastNode*>(&node);
    // Layers are not barred.
    return record && !IsNew(*record) && !IsEquipment(*record);
}

bool CanMoveInPhase(const IBillNode& node)
{
    const auto* record = dynamic_cast<const IWastNode*>(&node);
    // Wider than dragging: a works budget record may change places with its neighbour but may not
    // be dragged.
    return !record || !IsFromTender(*record) || IsEquipment(*record);
}

bool CanCutInPhase(const IBillNode& node)
{
    // A record is cut under the rule for dragging, which is stricter than the one for deleting.
    // Bills and layers follow the rule for deleting.
    return dynamic_cast<const IWastNode*>(&node) ? !CheckPhaseBarsDrag(node)
                                                 : !CheckPhaseBarsCommand(node, CommandId::Delete);
}
