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
        commands.Add(Add, on(&RowOrder::CanAddItemLayer), on(&RowOrder::AddItemLayer));
        commands.Add(AddChild, on(&RowOrder::CanAddChildItemLayer), on(&RowOrder::AddChildItemLayer));
        commands.Add(MoveUp, on(&RowOrder::CanMove, MoveDirection::Up), on(&RowOrder::Move, MoveDirection::Up));
        commands.Add(MoveDown, on(&RowOrder::CanMove, MoveDirection::Down), on(&RowOrder::Move, MoveDirection::Down));
        commands.Add(LevelUp, on(&RowOrder::CanLevelUp), on(&RowOrder::MoveItemLayerLevel, LevelChange::Up));
        commands.Add(LevelDown, on(&RowOrder::CanLevelDown), on(&RowOrder::MoveItemLayerLevel, LevelChange::Down));
        commands.Add(AutoCode, on(&RowOrder::CanRenumber), on(&RowOrder::Renumber));
    }

private:
    IItemLayerNode* FocusedLayer() const { return context_.Focused<IItemLayerNode>(); }
    bool IsSingle() const { return context_.Selection().IsAtMostOne(); }
    bool InCheckPhase() const { return BillProjectIsQKJYsPhase(context_.Project()); }

    // The top layers of a quantity page are those of the tree beside the list, which shows one of them.
    IItemLayerManager* TopLayers() const
    {
        IItemLayerManager* top = context_.RootManager();
        return top ? top : context_.PageLayers();
    }

    // A new layer follows a focused layer among its siblings; from any other row it goes to the end of the top layers.
    IItemLayerManager* SiblingsOf(const IItemLayerNode* layer) const
    {
        return layer && layer->GetParentLayer() ? layer->GetContainingManager() : TopLayers();
    }

    bool MayAddLayers() const
    {
        return ShapesOwnLayers(context_.Page()) || !BillProjectIsImportReleaseDZBS(context_.Project());
    }

    // A row without a node is the blank one below the last record.
    bool CanAddItemLayer() const
    {
        if (!MayAddLayers())
            return false;
        if (context_.FocusedRow())
            return context_.FocusedNode() && SiblingsOf(FocusedLayer());
        const IItemLayerManager* top = TopLayers();
        return top && top->IsEmpty();
    }

    void AddItemLayer()
    {
        IItemLayerNode* layer = FocusedLayer();
        if (IItemLayerManager* siblings = SiblingsOf(layer))
            context_.Run<CCmd_InsertItemLayerNode>(*siblings, layer ? layer : siblings->GetLast());
    }

    // Under the focused layer; with no row at all, among the layers that the list shows.
    IItemLayerManager* ChildrenOfFocus() const
    {
        if (IItemLayerNode* layer = FocusedLayer())
            return &layer->GetChildLayers();
        return context_.FocusedRow() ? nullptr : context_.RootManager();
    }

    bool CanAddChildItemLayer() const { return MayAddLayers() && ChildrenOfFocus(); }

    void AddChildItemLayer()
    {
        if (IItemLayerManager* children = ChildrenOfFocus())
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
        // A top layer of a quantity page moves in the tree.
        if (IItemLayerNode* layer = FocusedLayer(); layer && (layer->GetParentLayer() || context_.RootManager()))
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

    // The measures renumber the focused layer, the day work all of its layers; the main pages do it in the tree.
    bool RenumbersFocusedLayer() const { return IsTradeMeasuresPage(context_.Page()) && FocusedLayer(); }
    bool RenumbersAllLayers() const { return context_.Page() == bpBillItemTypeEnum::DayWork && context_.RootManager(); }
    bool CanRenumber() const { return IsSingle() && (RenumbersFocusedLayer() || RenumbersAllLayers()); }

    void Renumber()
    {
        if (RenumbersFocusedLayer())
            context_.Run<CCmd_AutoBuildCodeItemLayer>(*FocusedLayer());
        else if (RenumbersAllLayers())
            context_.Run<CCmd_AutoBuildCodeItemLayer>(*context_.RootManager());
    }
};

const RegisterConcern<RowOrder> kRegistration;

} // namespace
