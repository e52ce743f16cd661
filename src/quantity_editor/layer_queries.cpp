#include "quantity_editor/layer_queries.h"

#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

bool HasWastageOfKindInSubtree(const IItemLayerNode& layer, bpResTypeEnum kind)
{
    for (const IItemBillNode* bill : layer.GetBills()) {
        if (!bill->IsDeleted() && IsExistObjectWastage(bill, kind))
            return true;
    }
    for (const IItemLayerNode* child : layer.GetChildLayers()) {
        if (HasWastageOfKindInSubtree(*child, kind))
            return true;
    }
    return false;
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

bool HasBatchSetTarget(const IItemLayerNode& layer, bool includeBills)
{
    return (includeBills && layer.ContainsBills()) || layer.ContainsWastages();
}

bool Confirms(const CString& question, const CString& caption)
{
    return os::ShowMessageBox(question, caption, os::MessageButtons::OkCancel, os::MessageIcon::Question) ==
           os::Answer::Ok;
}
