// The commands that bring something back: undo, and the recovery of records that are marked deleted.
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "platform/commands/wastage_commands.h"
#include "platform/model/item_bill.h"

using namespace VrQdProjectLib;

namespace {

class RecoveryCommands final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        commands.Add(
            CommandId::Undo, [this] { return CanUndo(); }, [this] { Undo(); });
        commands.Add(CommandId::RecoverDeletedConsumption,
                     commands.KeptForSelection([this] { return !DeletedRecords().empty(); }),
                     [this] { RecoverDeletedWast(); });
    }

private:
    bool CanUndo() const { return context_.Manager().GetLastCommand() && !context_.List().IsEditing(); }

    void Undo()
    {
        // What an open editor holds is the last change, and its row may be about to go.
        tabrin::listctrl::CListImpl::CommitOpenEditor();
        context_.Manager().UndoLast();
    }

    // Those that are selected, and those of the selected bills.
    WastageArray DeletedRecords() const
    {
        WastageArray records;
        const auto collect = [&records](IWastNode* record) {
            if (record && record->IsDeleted())
                records.push_back(record);
        };
        for (IBillNode* node : context_.Selection().nodes) {
            if (const auto* bill = dynamic_cast<const IItemBillNode*>(node)) {
                for (IWastNode* record : bill->GetWastages())
                    collect(record);
            } else {
                collect(dynamic_cast<IWastNode*>(node));
            }
        }
        return records;
    }

    void RecoverDeletedWast()
    {
        if (const WastageArray records = DeletedRecords(); !records.empty())
            context_.Run<CCmd_RecoverDeleteWastNode>(records);
    }
};

const RegisterConcern<RecoveryCommands> kRegistration;

} // namespace
