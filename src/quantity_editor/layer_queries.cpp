/*
 * Answers questions about item layers from the state of the model. The check-phase test decides
 * both which rows are open and which wastage query runs, while the collecting functions walk down
 * the layers without it.
 */
#include "quantity_editor/layer_queries.h"

#include "frame/batch_targets.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

// Depth first: a layer's own records come before those of its children. The same vector is passed
// down, so each call only appends.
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
    // Outside that phase the first test settles it, and the row's own phase plays no part.
    return !IsDrawingBudgetPhase6(*row.GetProject()) || row.GetPhase() == bpPhaseTypeEnum::FullScopeBudget;
}

bool ExistsWastageOfKind(const IItemLayerNode& layer, bpResTypeEnum kind)
{
    return IsDrawingBudgetPhase6(*layer.GetProject()) ? HasBillWithRecordOfKind(&layer, kind)
                                                      : IsExistObjectWastage(&layer, kind);
}

std::vector<IWastNode*> CollectWastageNodes(const IItemLayerNode& layer)
{
    std::vector<IWastNode*> records;
    CollectWastageNodes(layer, records);
    return records;
}
