/*
 * Tells whether a command would find anything to work on, by casting the node to a layer or a bill
 * and asking it. The tests for deleted bills and for kinds of record walk the layers through
 * AnyBill, while the others use the layer's own Contains methods. A cast of null gives null, so
 * null falls through to false like a node of another type.
 */
#include "frame/batch_targets.h"

#include "platform/model/item_layer.h"
#include "platform/model/list_search.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;

namespace {

template <class Test>
bool AnyBill(const IBillNode* node, Test test)
{
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(node)) {
        return AnyOf(layer->GetBills(), test) ||
               AnyOf(layer->GetChildLayers(), [&](const IItemLayerNode& child) { return AnyBill(&child, test); });
    }
    const auto* bill = dynamic_cast<const IItemBillNode*>(node);
    return bill && test(*bill);
}

} // namespace

bool HasBatchSetTargets(const IBillNode* node)
{
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(node))
        return layer->ContainsWastages();
    const auto* bill = dynamic_cast<const IItemBillNode*>(node);
    return bill && !bill->IsLocked() && bill->HasWastages();
}

bool HasBatchSetTargetsOrBills(const IBillNode* node)
{
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(node))
        return layer->ContainsBills() || layer->ContainsWastages();
    return dynamic_cast<const IItemBillNode*>(node);
}

bool HasReplacementTargets(const IBillNode* node)
{
    const auto* bill = dynamic_cast<const IItemBillNode*>(node);
    // Only a locked bill goes on to the equipment test: with material records alone it gives
    // false, with one equipment record true.
    if (!bill || !bill->IsLocked())
        return HasBatchSetTargets(node);
    return AnyOf(bill->GetWastages(),
                 [](const IWastNode& record) { return record.GetResType() == bpResTypeEnum::Equipment; });
}

bool HasDeletedBills(const IBillNode* node)
{
    return AnyBill(node, [](const IItemBillNode& bill) { return bill.IsDeleted(); });
}

bool HasBillWithRecordOfKind(const IBillNode* node, bpResTypeEnum kind)
{
    return AnyBill(node, [kind](const IItemBillNode& bill) {
        return !bill.IsDeleted() && bill::toolkit::CPrjInfoToolkit::IsExistObjectWastage(&bill, kind);
    });
}
