#include "quantity_editor/layer_queries.h"

#include "platform/model/list_search.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

bool HasWastageOfKindInSubtree(const IItemLayerNode& layer, bpResTypeEnum kind)
{
    return AnyOf(layer.GetBills(),
                 [kind](auto& bill) { return !bill.IsDeleted() && IsExistObjectWastage(&bill, kind); }) ||
           AnyOf(layer.GetChildLayers(), [kind](auto& child) { return HasWastageOfKindInSubtree(child, kind); });
}

void CollectWastageNodes(const IItemLayerNode& layer, std::vector<IWastNode*>& records)
{
    for (IWastNode* record : layer.GetWastages()) {
        if (!record->IsDeleted())
            records.push_back(record);
    }
    for (const IItemLayerNode* child : layer.GetChildLayers())
        CollectWastageNodes(*child, records);
}

} // namespace

bool IsDrawingBudgetPhase6(const IBillProject& project)
{
    return project.GetOption().GetProjectType() == bpProjectType::DrawingBudget && BillProjectIsQKJYsPhase(&project);
}

bool IsOpenInCheckPhase(const EstimateRow& row)
{
    return !IsDrawingBudgetPhase6(*row.GetProject()) || row.GetPhase() == bpPhaseTypeEnum::FullScopeBudget;
}

bool ExistsWastageOfKind(const IItemLayerNode& layer, bpResTypeEnum kind)
{
    return IsDrawingBudgetPhase6(*layer.GetProject()) ? HasWastageOfKindInSubtree(layer, kind)
                                                      : IsExistObjectWastage(&layer, kind);
}

std::vector<IWastNode*> CollectWastageNodes(const IItemLayerNode& layer)
{
    std::vector<IWastNode*> records;
    CollectWastageNodes(layer, records);
    return records;
}
