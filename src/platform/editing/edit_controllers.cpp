/*
 * Decides what may be edited at three levels: the whole project, a row with its fields, and a
 * command on a row. The row answers combine three conditions: a deleted mark on the row or above
 * it, a lock or fixed unit price on the bill, and whether the field takes typing at all. The
 * levels are not joined here, so a caller that needs both must ask IsAllowEdit as well as the row
 * methods. Answers are worked out on each call from the nodes and the project, and none is stored.
 */
#include "platform/editing/edit_controllers.h"

#include "platform/editing/node_adapters.h"
#include "platform/model/item_layer.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

// What a command does to the row that it is given.
enum class Effect { Other, AddsBill, AddsConsumption, ChangesRow, MovesRow };

Effect EffectOf(CommandId id)
{
    using enum CommandId;
    // A command not listed falls to Other, which CItemLayerEditController allows on any row. A new
    // command that alters rows must therefore be added here to be checked.
    switch (id) {
    case AddUserBill: return Effect::AddsBill;
    case AddUserRation:
    case AddUserMainMaterial:
    case AddUserEquipment:
    case AddUserPart:
    case AddUserLumpSumFee:
    case AddUserAnnotation:
    case AddUserCombinedRation:
    case AddUserLabour:
    case AddUserMaterial:
    case AddUserMachine: return Effect::AddsConsumption;
    case EditFormula:
    case EmptyFocusedQuantities:
    case RestoreReplacedRations:
    case UseBillQuantity:
    case InputUnpricedMaterials:
    case InputSteelRations:
    case ConvertMaterialToEquipment:
    case SetLineMaterialData:
    case CalculateHardware: return Effect::ChangesRow;
    case Cut:
    case Delete:
    case MoveUp:
    case MoveDown: return Effect::MovesRow;
    default: return Effect::Other;
    }
}

// A lock, like the fixed unit price mode, holds what a bill's unit price is made of. Equipment is no part of that.
bool IsHeldByUnitPrice(const IBillNode& node)
{
    const auto* record = dynamic_cast<const IWastNode*>(&node);
    // Records outside a bill have no unit price to protect, and equipment is exempt, so both pass
    // even in fixed unit price mode.
    if (!record || !record->GetBill() || record->FindEnclosing<IWastEquipNode>())
        return false;
    return record->IsLocked() || BillProjectIsFixZHDJ(record->GetProject());
}

// What a record is and how much of it is taken: a lock holds this of every record of its bill, equipment included.
bool DescribesRecord(WastageEditEnum field)
{
    using enum WastageEditEnum;
    switch (field) {
    case Code:
    case Name:
    case Spec:
    case Unit:
    case Price:
    case Quantity:
    case Formula:
    case Remark:
    case Demolition: return true;
    default: return false;
    }
}

bool IsHeldByLock(const IBillNode& node, const CString& field)
{
    const auto* record = dynamic_cast<const IWastNode*>(&node);
    return record && record->IsLocked() && DescribesRecord(TextToWastageEditEnum(field));
}

bool TakesConsumption(const IBillNode& node)
{
    // An enclosing bill settles the answer alone; the layer is asked only when there is no bill. A
    // layer takes consumption directly when it has neither bills nor child layers.
    if (const auto* bill = node.FindEnclosing<IItemBillNode>())
        return !bill->IsLocked() && !bill->HasLumpSumFee() && !bill->IsDeleted();
    const auto* layer = node.FindEnclosing<IItemLayerNode>();
    return layer && !layer->HoldsBills() && !layer->HasChildLayers();
}

bool TakesBills(const IBillNode& node)
{
    const auto* layer = node.FindEnclosing<IItemLayerNode>();
    return layer && (layer->HoldsBills() || layer->AcceptsBills());
}

} // namespace

// Defined here, where IEditController is a complete type, because the vector of unique_ptr needs
// its destructor.
IEditControllers::IEditControllers() = default;

IEditControllers::~IEditControllers() = default;

IEditController* IEditControllers::Add(std::unique_ptr<IEditController> child)
{
    // The returned pointer survives later additions: the vector may move its unique_ptrs, but the
    // controllers stay where they are.
    return children_.emplace_back(std::move(child)).get();
}

IEditController* IEditControllers::Find(const CString& name) const
{
    // Among children with the same name, the first one added is found.
    const auto found = std::ranges::find(children_, name, &IEditController::GetName);
    return found == children_.end() ? nullptr : found->get();
}

IEditController::IEditController(IBillProject* project, CString name) : project_(project), name_(std::move(name)) {}

IEditController::~IEditController() = default;

bool IEditController::IsAllowEdit() const
{
    return !BillProjectIsReadOnly(project_) && !BillProjectIsReleaseDZBS(project_);
}

bool CBillViewStaticEditController::IsAllowEdit() const { return !BillProjectIsReadOnly(GetProject()); }

bool CItemLayerEditController::IsAllowEditNode(Row* row) const
{
    const IBillNode* node = NodeOfRow(row);
    return node && !IsUnderDeletedMark(*node) && !IsHeldByUnitPrice(*node);
}

bool CItemLayerEditController::IsAllowModifyFieldValue(Row* row, const CString& field) const
{
    // IsAllowEditNode must come first, since it rules out a null node before the dereferences.
    // Equipment in a locked bill shows why both lock checks exist: it passes the first, yet its
    // price is still refused by the second.
    return IsAllowEditNode(row) && !IsHeldByLock(*NodeOfRow(row), field) && TakesTypedValue(*NodeOfRow(row), field);
}

bool CItemLayerEditController::IsAllowUserCommand(Row* row, CommandId id) const
{
    const IBillNode* node = NodeOfRow(row);
    switch (EffectOf(id)) {
    case Effect::AddsBill: return node && TakesBills(*node);
    case Effect::AddsConsumption: return node && TakesConsumption(*node);
    case Effect::ChangesRow: return IsAllowEditNode(row);
    // Unlike ChangesRow, this does not look at the deleted mark, so a row below a deleted one can
    // still be cut or moved.
    case Effect::MovesRow: return node && !IsHeldByUnitPrice(*node);
    case Effect::Other: break;
    }
    return true;
}

bool IsUnderDeletedMark(const IBillNode& node)
{
    // Starts at the node itself. Ancestors that are not an EstimateRow carry no mark and are
    // stepped over.
    for (const IBillNode* above = &node; above; above = above->GetParent()) {
        const auto* row = dynamic_cast<const EstimateRow*>(above);
        if (row && row->IsDeleted())
            return true;
    }
    return false;
}

bool TakesTypedValue(const IBillNode& node, const CString& field)
{
    // The views add an increment to the quantity themselves.
    if (field == KeyOf(WastageEditEnum::Increment))
        return !dynamic_cast<const IItemLayerNode*>(&node) && TakesTypedValue(node, KeyOf(WastageEditEnum::Quantity));
    const Field* found = node.FindField(field);
    return found && !node.IsComputed(*found);
}
