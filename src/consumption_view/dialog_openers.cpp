// The consumption view's commands that open a replacement or settings dialog.
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "dialogs/consumable_materials_dialog.h"
#include "dialogs/dialog_commands.h"
#include "frame/batch_targets.h"
#include "platform/model/wastage.h"

using namespace VrQdProjectLib;

namespace {

// Pairs each command with a test and an action. The tests that concern a row look at the
// selection, and the actions look their row up again when they run, so neither relies on a node
// remembered from the other.
class DialogOpeners final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        using enum CommandId;
        commands.Add(BatchReplace, commands.KeptForSelection([this] {
            return HasReplacementTargets(context_.GetSelectedBillNode());
        }),
                     [this] { ReplaceInFocusedRow(); });
        commands.Add(
            SetLineMaterialData, [this] { return GetLineMaterial() != nullptr; }, [this] { EditLineMaterial(); });
        commands.Add(SetQuantityPrecision, ConsumptionCommands::Always,
                     [this] { RunPrecisionSettings(context_.Editor(), context_.Manager()); });
        commands.Add(SetPumpedConcreteRatio, ConsumptionCommands::Always,
                     [this] { RunPumpedConcreteSettings(*context_.Project(), context_.Manager()); });
        commands.Add(
            ViewConsumableMaterials, [this] { return CJgXHDlg::IsOffered(context_.Project()); },
            [this] { CJgXHDlg(*context_.Project()).DoModal(); });
    }

private:
    void ReplaceInFocusedRow() const
    {
        // The test of the command looked at the selected node, while this acts on the focused row,
        // so the targets are checked anew. HasReplacementTargets has to refuse null, because scope
        // is null when no such row has the focus and is dereferenced next.
        if (auto* scope = context_.Focused<EstimateRow>(); HasReplacementTargets(scope))
            RunBatchReplacement(*scope, context_.ResController(), context_.Manager());
    }

    // The one selected row, if it is a main material or an equipment that is laid like a wire, and no sub-record.
    IWastNode* GetLineMaterial() const
    {
        auto* goods = dynamic_cast<IWastGoodsNode*>(context_.GetSelectedBillNode());
        const auto* equipment = dynamic_cast<const IWastEquipNode*>(goods);
        // Casting null gives null, so a missing or different node ends up as null here. Goods that
        // are no equipment pass without being asked for IsLineMaterial.
        return goods && !goods->GetParentRecord() && (!equipment || equipment->IsLineMaterial()) ? goods : nullptr;
    }

    void EditLineMaterial() const
    {
        // Asked again, since the selection may have changed after the test.
        if (IWastNode* record = GetLineMaterial())
            RunLineMaterialSettings(*record, context_.Manager());
    }
};

const RegisterConcern<DialogOpeners> kRegistration;

} // namespace
