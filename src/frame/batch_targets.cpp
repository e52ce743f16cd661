#include "frame/batch_targets.h"

#include "platform/model/item_layer.h"
#include "platform/model/list_search.h"

using namespace VrQdProjectLib;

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
    if (!bill || !bill->IsLocked())
        return HasBatchSetTargets(node);
    return AnyOf(bill->GetWastages(),
                 [](const IWastNode& record) { return record.GetResType() == bpResTypeEnum::Equipment; });
}

bool HasDeletedBills(const IBillNode* node)
{
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(node)) {
        return AnyOf(layer->GetBills(), [](const IItemBillNode& bill) { return bill.IsDeleted(); }) ||
               AnyOf(layer->GetChildLayers(), [](const IItemLayerNode& child) { return HasDeletedBills(&child); });
    }
    const auto* bill = dynamic_cast<const IItemBillNode*>(node);
    return bill && bill->IsDeleted();
}
