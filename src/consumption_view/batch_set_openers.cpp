// The consumption view's commands that open the batch-setting dialog for the focused layer or bill.
#include "batch_set/batch_set_dialog.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "frame/batch_targets.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/wastage.h"

using namespace VrQdProjectLib;

namespace {

// Four commands share one test, CanOpen, and one action, Open; only the kind passed to them
// differs. Both start from Scope, so a command is offered for the same node that it opens the
// dialog on.
class BatchSetOpeners final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        using enum CommandId;
        const auto add = [&](CommandId id, BatchSetKind kind) {
            // The inner lambdas copy the kind because they run long after add has returned. They
            // also hold this object, which must outlive them.
            commands.Add(id, commands.KeptForSelection([this, kind] { return CanOpen(kind); }),
                         [this, kind] { Open(kind); });
        };
        add(BatchSetRations, BatchSetKind::Rations);
        add(BatchSetPrices, BatchSetKind::MainMaterials);
        add(BatchSetEquipment, BatchSetKind::Equipment);
        add(BatchSetConcrete, BatchSetKind::Concrete);
    }

private:
    // A record stands for the bill, or the layer, that holds it.
    IBillNode* Scope() const
    {
        // A record with no bill falls back to its layer; a focused layer or bill is its own scope.
        IBillNode* node = context_.FocusedNode();
        if (const auto* record = dynamic_cast<const IWastNode*>(node)) {
            if (IItemBillNode* bill = record->GetBill())
                return bill;
            return record->GetItemLayer();
        }
        return node;
    }

    bool CanOpen(BatchSetKind kind) const
    {
        // Concrete has to pass the page test as well as the target test below.
        if (kind == BatchSetKind::Concrete && !OffersConcretePage(static_cast<int>(context_.Page())))
            return false;
        // A locked bill still offers its equipment.
        return kind == BatchSetKind::Equipment ? HasReplacementTargets(Scope()) : HasBatchSetTargets(Scope());
    }

    void Open(BatchSetKind kind) const
    {
        // The test is repeated here since the focus may have moved since the command was offered,
        // and the scope must be non-null before it is dereferenced.
        if (IBillNode* scope = Scope(); scope && CanOpen(kind))
            RunBatchSetting(*context_.Project(), context_.Manager(), *scope, static_cast<int>(context_.Page()), kind);
    }
};

const RegisterConcern<BatchSetOpeners> kRegistration;

} // namespace
