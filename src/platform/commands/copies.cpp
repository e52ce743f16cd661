/*
 * Copies nodes and makes the copies fit for the list they arrive in, and answers whether a list
 * can take new rows. CopyOrigin notes the source's project, page and fee tables at the time of
 * copying, because the source may be gone when AdoptCopy compares them with the target. AdoptCopy
 * needs a list that is in a project, so TakesNewRows has to be asked before it.
 */
#include "platform/commands/copies.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace {

// What only a row of the contract or of a released bill of quantities can have.
constexpr WastageEditEnum kContractFields[] = {
    WastageEditEnum::Released,       WastageEditEnum::ReleaseImported, WastageEditEnum::ContractFormula,
    WastageEditEnum::SettlementKind, WastageEditEnum::Repriced,        WastageEditEnum::RepricedQuantity,
};
constexpr std::u16string_view kContractProperties[] = {
    Property::kContractFeeTable,
    u"origindsc",
    u"prendsc",
    u"jsmktprice",
    u"jsbgtprice",
    u"jstotalcost",
    u"premktprice",
    u"prebgtprice",
    u"pretotalcost",
};

void ResetField(IBillNode& node, WastageEditEnum key)
{
    // Node classes differ in their fields, so one that lacks the field is passed over, as is a
    // field without a stored value of its own.
    if (const Field* field = node.FindField(key); field && field->IsStored())
        node.Exchange(*field, field->initial);
}

class Adoption {
public:
    // The pages are compared by their reckon type, so two different pages of the same type still
    // count as the same kind of work.
    Adoption(const CopyOrigin& origin, const IBillManager& list)
        : origin_(origin), project_(*list.GetProject()),
          sameKindOfWork_(ReckonTypeOf(origin.page) == ReckonTypeOf(list.GetBillItemType()))
    {}

    void Adopt(IBillNode& node) const
    {
        for (WastageEditEnum key : kContractFields)
            ResetField(node, key);
        if (auto* row = dynamic_cast<EstimateRow*>(&node))
            AdoptRow(*row);
        if (dynamic_cast<BillDetailRecord*>(&node))
            node.SetProperty(Property::kPhase, trelvo::commkit::DataConvert::I642Text(int(project_.GetPhase())));
        // A bill's characteristics and work contents are reached from here, as WithAllBelow is
        // meant for layers, bills and records.
        if (auto* bill = dynamic_cast<IItemBillNode*>(&node)) {
            for (IBillNode* character : bill->GetCharacters())
                Adopt(*character);
            for (IBillNode* content : bill->GetContents())
                Adopt(*content);
        }
    }

private:
    void AdoptRow(EstimateRow& row) const
    {
        row.Set(WastageEditEnum::Phase, project_.GetPhase());
        // A row without a key of its own already follows its layer and is left so.
        if (!row.GetOwnFeeTableKey().IsEmpty())
            row.Set(ItemLayerNodeEnum::FeeTable, FeeTableKeyFor(row.GetOwnFeeTableKey()));
        if (row.GetProperties().empty())
            return;
        for (std::u16string_view name : kContractProperties)
            row.SetProperty(name, {});
        // The reason survives a paste within the same project.
        if (origin_.projectKey != project_.GetKey())
            row.SetProperty(Property::kAdjustReason, {});
    }

    // Empty, so that the row takes its layer's, when the table is not here or is one for another trade.
    CString FeeTableKeyFor(const CString& key) const
    {
        const auto name = origin_.feeTableNames.find(key);
        if (!sameKindOfWork_ || name == origin_.feeTableNames.end())
            return {};
        // A key counts only if the table behind it also has the remembered name. Say the row had
        // key 5 for a table named A: if key 5 is table B here, A is looked up by name and the row
        // gets that table's key, or an empty one if there is no A.
        const IReckonTable* table = project_.GetReckonManager().FindTable(key);
        if (!table || table->GetName() != name->second)
            table = project_.GetReckonManager().FindTableByName(name->second);
        return table ? table->GetKey() : CString();
    }

    const CopyOrigin& origin_;
    const IBillProject& project_;
    bool sameKindOfWork_;
};

} // namespace

CopyOrigin::CopyOrigin(const IBillNode& source) : page(source.GetBillItemType())
{
    // A source outside a project leaves the names empty, and its rows then lose their fee table
    // keys on adoption.
    if (const IBillProject* project = source.GetProject()) {
        projectKey = project->GetKey();
        for (const IReckonTable* table : project->GetReckonManager())
            feeTableNames.emplace(table->GetKey(), table->GetName());
    }
}

std::vector<IBillNode*> WithAllBelow(IBillNode& node)
{
    std::vector<IBillNode*> nodes{&node};
    node.Enumerate(nodes);
    return nodes;
}

std::vector<IItemLayerNode*> WithLayersBelow(IItemLayerNode& layer)
{
    std::vector<IItemLayerNode*> layers = CVrProjectItemBrowser(&layer.GetChildLayers()).GetItems();
    layers.insert(layers.begin(), &layer);
    return layers;
}

std::unique_ptr<IBillNode> CopyWithoutDeletedRows(const IBillNode& node)
{
    std::unique_ptr<IBillNode> copy = node.Clone();
    std::vector<IBillNode*> below;
    copy->Enumerate(below);
    // Grouped because Remove works on one list at a time. The map is ordered by address and not by
    // depth, so the list of a deleted record may come up before that of its deleted sub-record.
    // Freeing the record at once would destroy the sub-record's list before its turn.
    std::map<IBillManager*, std::vector<IBillNode*>> deleted;
    for (IBillNode* part : below) {
        if (const auto* row = dynamic_cast<const EstimateRow*>(part); row && row->IsDeleted())
            deleted[part->GetList()].push_back(part);
    }
    // A list may belong to a row that is itself deleted, so nothing is freed before the last one is done.
    std::vector<std::vector<PlacedNode>> dropped;
    dropped.reserve(deleted.size());
    for (const auto& [list, rows] : deleted)
        dropped.push_back(list->Remove(rows));
    return copy;
}

void AdoptCopy(IBillNode& copy, const CopyOrigin& origin, const IBillManager& list)
{
    const Adoption adoption(origin, list);
    for (IBillNode* node : WithAllBelow(copy))
        adoption.Adopt(*node);
}

void CopySharedFields(const EstimateRow& source, EstimateRow& target)
{
    for (const NodeProperty& property : source.GetProperties())
        target.SetProperty(property.name, property.value);
    for (const Field& field : target.GetFields()) {
        const Field* shared = source.FindField(field.key);
        // A field is copied only if it is content of the target and both rows store it with the
        // same type. One that is stored in the source but calculated in the target is skipped, and
        // so is one that is a number here and a text there.
        if (!field.IsStored() || field.role != FieldRole::Content || !shared || !shared->IsStored() ||
            shared->type != field.type)
            continue;
        if (field.key != KeyOf(WastageEditEnum::Kind) && field.key != KeyOf(WastageEditEnum::Phase))
            target.Exchange(field, source.GetStoredValue(*shared));
    }
    target.GetStatSources().CopyFrom(source.GetStatSources());
}

bool TakesNewRows(const IBillManager& list)
{
    if (!list.IsInProject())
        return false;
    // The walk goes up to the root, because a row deleted further up bars the list as much as a
    // deleted owner does.
    for (const IBillNode* above = list.GetOwner(); above; above = above->GetParent()) {
        if (const auto* row = dynamic_cast<const EstimateRow*>(above); row && row->IsDeleted())
            return false;
    }
    const auto* layer = dynamic_cast<const IItemLayerNode*>(list.GetOwner());
    // A list that has rows shows that the layer already holds this kind, so more may come. An
    // empty one is open only if the layer's other lists are empty too: a layer with two bills
    // takes a third bill, but no child layer.
    if (!layer || !list.IsEmpty())
        return true;
    return !layer->HasChildLayers() && !layer->HoldsBills() && !layer->HoldsWastages();
}

bool FollowsParentQuantity(const EstimateRow& row)
{
    // One of the three variables in the formula is enough. KeepQuantity relies on this answer to
    // decide whether a pasted formula must become a plain number.
    return std::ranges::any_of(std::array{kQuantityVariable, kRationCoefficientVariable, kMaterialCoefficientVariable},
                               [&row](std::u16string_view variable) { return row.GetFormula().Contains(variable); });
}
