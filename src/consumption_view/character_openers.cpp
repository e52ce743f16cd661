// The consumption view's commands for characteristics set in batches or counted, and for the consumption of a locked
// bill.
#include "batch_set/character_dialogs.h"
#include "batch_set/character_statistics.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/wastage.h"

using namespace VrQdProjectLib;

namespace {

// Each command uses one finder both to say whether it is available and to get what it acts on. The
// finder runs again when the command does, as the focus may have changed in between, and a null
// result then makes the command do nothing.
class CharacterOpeners final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        using enum CommandId;
        commands.Add(
            BatchSetCharacteristics, [this] { return context_.PageLayers() != nullptr; },
            [this] {
                // The statistics below cover one layer, while this dialog gets all the layers of
                // the page.
                if (IItemLayerManager* layers = context_.PageLayers())
                    RunCharacterBatchSetting(*context_.Project(), *layers, context_.Manager(), context_.Notify());
            });
        commands.Add(
            CharacteristicStatistics, [this] { return LayerOfFocus() != nullptr; },
            [this] {
                if (IItemLayerNode* layer = LayerOfFocus())
                    RunCharacterStatistics(*context_.Project(), *layer, context_.Manager(), context_.Notify());
            });
        commands.Add(
            ViewLockedConsumption, [this] { return LockedBill() != nullptr; },
            [this] {
                if (IItemBillNode* bill = LockedBill()) {
                    const auto* style = context_.Editor().GetListEditConfig()->GetStyleDefine(u"锁定清单消耗量信息");
                    // The dialog is a temporary that lives until DoModal returns, so the bill and
                    // the project are only borrowed for that time.
                    CLookWastDlg(style, *bill, *context_.Project()).DoModal();
                }
            });
    }

private:
    // Null for a layer, and also for a record that belongs to a layer directly.
    IItemBillNode* BillOfFocus() const
    {
        IBillNode* node = context_.FocusedNode();
        if (auto* record = dynamic_cast<IWastNode*>(node))
            return record->GetBill();
        return dynamic_cast<IItemBillNode*>(node);
    }

    IItemLayerNode* LayerOfFocus() const
    {
        IBillNode* node = context_.FocusedNode();
        // The order matters: a layer answers for itself, a record without a bill gives its own
        // layer, and what remains goes through the bill. Without the middle step a record directly
        // under a layer would find none.
        if (auto* layer = dynamic_cast<IItemLayerNode*>(node))
            return layer;
        if (auto* record = dynamic_cast<IWastNode*>(node); record && !record->GetBill())
            return record->GetItemLayer();
        IItemBillNode* bill = BillOfFocus();
        return bill ? bill->GetItemLayer() : nullptr;
    }

    // Only the bill's own row: a lump sum stands in place of its consumption, and a deleted bill has none to show.
    IItemBillNode* LockedBill() const
    {
        auto* bill = dynamic_cast<IItemBillNode*>(context_.GetSelectedBillNode());
        // The null test comes first, so a selected layer or record simply leaves the command
        // unavailable.
        return bill && bill->IsLocked() && !bill->IsDeleted() && !bill->HasLumpSumFee() ? bill : nullptr;
    }
};

const RegisterConcern<CharacterOpeners> kRegistration;

} // namespace
