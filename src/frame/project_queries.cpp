/*
 * Answers questions about the layer tree of a project and deletes the records whose names the
 * configuration lists. The free functions recurse from a layer manager or a node down to bills and
 * records. ManualRations holds the filter that the test and the deletion share, so both judge a
 * single record by the same rule. The deletion first gathers its records and then hands them to
 * the command manager as one command.
 */
#include "frame/project_queries.h"

#include "frame/activator.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/wastage_commands.h"
#include "platform/model/list_search.h"
#include "platform/model/project.h"
#include "platform/services/load_system_config_service.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace {

// Built anew for each call, so a change of the configured names takes effect at the next query. It
// borrows the set of names and does not own it; do not store an instance.
class ManualRations {
public:
    ManualRations()
    {
        if (const auto service = Services().GetLoadSystemConfigService())
            names_ = &service->GetConfig().GetDeletableRationNames();
        if (!names_)
            return;
        for (const CString& name : *names_) {
            const size_t length = name.View().size();
            // The table is indexed by length, hence the + 1, and the maximum keeps a shorter name
            // from shrinking it. Names of 4 and then 2 characters leave a size of 5, with entries
            // 2 and 4 set.
            lengths_.resize(std::max(lengths_.size(), length + 1));
            lengths_[length] = true;
        }
    }

    bool AreConfigured() const { return names_ && !names_->empty(); }

    bool AnyUnder(const IItemLayerNode& layer) const
    {
        return AnyIn(layer.GetWastages()) ||
               AnyOf(layer.GetBills(), [this](auto& bill) { return AnyIn(bill.GetWastages()); }) ||
               AnyOf(layer.GetChildLayers(), [this](auto& child) { return AnyUnder(child); });
    }

    bool AnyIn(const IWastageManager& records) const
    {
        return AnyOf(records, [this](auto& record) { return Qualifies(record); });
    }

    void Collect(const IItemLayerNode& layer, std::vector<IWastNode*>& found) const
    {
        for (const IItemBillNode* bill : layer.GetBills())
            Collect(*bill, found);
        // Loose records are taken only from a layer without bills. Where there are bills, their
        // records come through the loop above, which passes over locked and deleted ones.
        if (!layer.HoldsBills())
            Collect(layer.GetWastages(), found);
        for (const IItemLayerNode* child : layer.GetChildLayers())
            Collect(*child, found);
    }

    void Collect(const IItemBillNode& bill, std::vector<IWastNode*>& found) const
    {
        if (!bill.IsLocked() && !bill.IsDeleted())
            Collect(bill.GetWastages(), found);
    }

private:
    void Collect(const IWastageManager& records, std::vector<IWastNode*>& found) const
    {
        for (IWastNode* record : records) {
            if (Qualifies(*record))
                found.push_back(record);
        }
    }

    bool Qualifies(const IWastNode& record) const
    {
        // The flag tests come first because they are cheaper than the name lookup.
        return IsRationKind(record.GetResType()) && !record.IsDeleted() && !record.IsAutoStat() &&
               IsListed(record.GetName());
    }

    // The length rules out most names, which spares reading and hashing their characters in a walk over every record.
    bool IsListed(const CString& name) const
    {
        const size_t length = name.View().size();
        // The bound must be tested before the index: with a longest name of 5 the size is 6, and a
        // name of 7 stops here. A set entry also implies that names_ is not null.
        return length < lengths_.size() && lengths_[length] && names_->contains(name);
    }

    // Null if the service is not available; lengths_ then stays empty and no record qualifies.
    const std::unordered_set<CString>* names_ = nullptr;
    std::vector<bool> lengths_;
};

} // namespace

ProjectTradeTypeEnum BillItemTypeToTradeType(bpBillItemTypeEnum page)
{
    using enum bpBillItemTypeEnum;
    // A measures page shares the trade of its main page.
    switch (page) {
    case Line:
    case LineMeasures: return ProjectTradeTypeEnum::Line;
    case Removal:
    case RemovalMeasures: return ProjectTradeTypeEnum::Removal;
    case Building:
    case BuildingMeasures: return ProjectTradeTypeEnum::Building;
    case Installation:
    case InstallationMeasures: return ProjectTradeTypeEnum::Installation;
    default: return ProjectTradeTypeEnum::None;
    }
}

void CollectSubtreeNodes(const IItemLayerManager* layers, std::vector<IBillNode*>& nodes, bool includeLayers)
{
    if (!layers)
        return;
    for (IItemLayerNode* layer : *layers) {
        if (includeLayers)
            nodes.push_back(layer);
        // Only the lowest layers are enumerated. The recursion pushes a layer before its
        // descendants and appends to nodes without clearing it.
        if (layer->HasChildLayers())
            CollectSubtreeNodes(&layer->GetChildLayers(), nodes, includeLayers);
        else
            layer->Enumerate(nodes);
    }
}

bool HasSubtreeRows(const IItemLayerManager* layers)
{
    // Descends by the same rule as CollectSubtreeNodes; change both together or they will
    // disagree.
    return layers && AnyOf(*layers, [](const IItemLayerNode& layer) {
               return layer.HasChildLayers() ? HasSubtreeRows(&layer.GetChildLayers())
                                             : layer.HoldsBills() || layer.HoldsWastages();
           });
}

bool HasExportableQuantityFormula(const IBillProject* project, bpBillItemTypeEnum page)
{
    const IItemLayerManager* layers = project ? project->GetItemLayerManager(page) : nullptr;
    return layers && AnyOf(*layers, [](auto& layer) { return layer.ContainsBills() || layer.ContainsWastages(); });
}

bool HasDeletableNonAutoStatRation(const IBillNode* node)
{
    const ManualRations rations;
    if (!rations.AreConfigured())
        return false;
    // A null node fails both casts and gives false.
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(node))
        return rations.AnyUnder(*layer);
    const auto* bill = dynamic_cast<const IItemBillNode*>(node);
    return bill && rations.AnyIn(bill->GetWastages());
}

void DeleteWastageUnderNode(CPrjCmdCaclNoWait& manager, const IBillNode* node,
                            trelvo::commkit::CommandCompleteNotify* notify)
{
    const ManualRations rations;
    if (!rations.AreConfigured())
        return;
    std::vector<IWastNode*> found;
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(node))
        rations.Collect(*layer, found);
    else if (const auto* bill = dynamic_cast<const IItemBillNode*>(node))
        rations.Collect(*bill, found);
    // With nothing found no command runs and notify is not passed on, so a caller must not wait
    // for it.
    if (!found.empty())
        manager.Execute(std::make_unique<CCmd_BatchDeleteWastageNode>(u"删除消耗量", std::move(found)), notify);
}
