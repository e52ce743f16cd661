// Adding and renumbering layers in the consumption list, and moving its rows up, down and between levels.
#include "consumption_view/check_phase.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "frame/row_edits.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/editing/node_adapters.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

class RowOrder final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        const auto on = [this](auto member, auto... arguments) { return std::bind_front(member, this, arguments...); };
        using enum CommandId;
        commands.Add(Add, on(&RowOrder::CanAddLayers), on(&RowOrder::AddItemLayer));
        commands.Add(AddChild, on(&RowOrder::CanAddLayers), on(&RowOrder::AddChildItemLayer));
        commands.Add(MoveUp, on(&RowOrder::CanMove, MoveDirection::Up), on(&RowOrder::Move, MoveDirection::Up));
        commands.Add(MoveDown, on(&RowOrder::CanMove, MoveDirection::Down), on(&RowOrder::Move, MoveDirection::Down));
        commands.Add(LevelUp, on(&RowOrder::CanLevelUp), on(&RowOrder::MoveItemLayerLevel, LevelChange::Up));
        commands.Add(LevelDown, on(&RowOrder::CanLevelDown), on(&RowOrder::MoveItemLayerLevel, LevelChange::Down));
        commands.Add(AutoCode, on(&RowOrder::IsSingle), on(&RowOrder::Renumber));
    }

private:
    IItemLayerNode* FocusedLayer() const { return context_.Focused<IItemLayerNode>(); }
    bool IsSingle() const { return context_.Selection().IsAtMostOne(); }
    bool InCheckPhase() const { return BillProjectIsQKJYsPhase(context_.Project()); }

    // Null for a top layer on a quantity page: the top layers belong to the tree beside the list.
    IItemLayerManager* SiblingsOf(const IItemLayerNode* layer) const
    {
        return layer && layer->GetParentLayer() ? layer->GetContainingManager() : context_.RootManager();
    }

    bool CanAddLayers() const
    {
        return ShapesOwnLayers(context_.Page()) || !BillProjectIsImportReleaseDZBS(context_.Project());
    }

    void AddItemLayer()
    {
        IItemLayerNode* layer = FocusedLayer();
        if (IItemLayerManager* siblings = SiblingsOf(layer))
            context_.Run<CCmd_InsertItemLayerNode>(*siblings, layer ? layer : siblings->GetLast());
    }

    void AddChildItemLayer()
    {
        IItemLayerManager* children = context_.FocusedRow() ? nullptr : context_.RootManager();
        if (const IItemLayerNode* layer = FocusedLayer())
            children = &layer->GetChildLayers();
        if (children)
            context_.Run<CCmd_InsertItemLayerNode>(*children, children->GetLast());
    }

    // Among the rows, which leave out the hidden layers and all around the layer that the list shows.
    bool HasSiblingRow(MoveDirection direction) const
    {
        const ConsumptionContext::Row* row = context_.FocusedRow();
        const tabrin::listctrl::IStandardDatas* siblings = row->GetBelongDatas();
        return siblings && siblings->GetRecord(direction == MoveDirection::Up ? 0 : siblings->GetCount() - 1) != row;
    }

    bool CanMove(MoveDirection direction) const
    {
        const IBillNode& node = *context_.FocusedNode();
        if (!IsSingle() || (InCheckPhase() && !CanMoveInPhase(node)))
            return false;
        if (const IItemLayerManager* top = context_.RootManager(); top && node.GetList() == top)
            return node.GetPosition() != (direction == MoveDirection::Up ? 1 : top->GetCount());
        if (dynamic_cast<const IItemBillNode*>(&node) && BillProjectIsImportReleaseDZBS(context_.Project()))
            return false;
        return HasSiblingRow(direction);
    }

    void Move(MoveDirection direction)
    {
        if (IItemLayerNode* layer = FocusedLayer(); layer && SiblingsOf(layer))
            context_.Run<CCmd_MoveUpOrDownItemLayerNode>(*layer, direction);
        else if (auto* bill = context_.Focused<IItemBillNode>())
            context_.Run<CCmd_MoveTopOrDownItemBillNode>(*bill, direction);
        else if (auto* record = context_.Focused<IWastNode>())
            context_.Run<CCmd_MoveTopOrDownWastageNode>(*record, direction);
    }

    bool CanLevelUp() const { return !InCheckPhase() && FocusedLayer() && context_.FocusedRow()->GetParent(); }

    bool CanLevelDown() const
    {
        const IItemLayerNode* layer = FocusedLayer();
        if (InCheckPhase() || !layer || layer == context_.Root())
            return false;
        const IItemLayerNode* parent = layer->GetContainingManager()->GetAt(layer->GetIndex() - 1);
        return parent && !parent->HoldsBills() && !parent->HoldsWastages();
    }

    // On a quantity page the levels are the tree's to change.
    void MoveItemLayerLevel(LevelChange change)
    {
        if (FocusedLayer() && context_.RootManager())
            context_.Run<CCmd_MoveLeftOrRightItemLayerNode>(*FocusedLayer(), change);
    }

    void Renumber()
    {
        if (IsTradeMeasuresPage(context_.Page()) && FocusedLayer())
            context_.Run<CCmd_AutoBuildCodeItemLayer>(*FocusedLayer());
        else if (context_.Page() == bpBillItemTypeEnum::DayWork && context_.RootManager())
            context_.Run<CCmd_AutoBuildCodeItemLayer>(*context_.RootManager());
    }
};

const RegisterConcern<RowOrder> kRegistration;

} // namespace
