// The commands that complete or remake the focused rows from the libraries and from the rest of the project.
#include "consumption_view/command_reactions.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/wast_work_view.h"
#include "dialogs/input_uncalc_type.h"
#include "frame/activator.h"
#include "frame/project_queries.h"
#include "frame/row_edits.h"
#include "platform/commands/ration_commands.h"
#include "platform/libraries/steel_rations.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"
#include "platform/services/resource_service.h"
#include "platform/services/show_dialog_event.h"
#include "platform/services/software_listener_service.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

constexpr char16_t kUnpricedMaterialsCaption[] = u"录入未计价材料";
constexpr char16_t kSteelRationsCaption[] = u"录入钢筋定额";

void Warn(const CString& message, const CString& caption)
{
    os::ShowMessageBox(message, caption, os::MessageButtons::Ok, os::MessageIcon::Warning);
}

// Looks only at the first quota library. A missing service, agent or database object all lead to
// the same message, shown here, so callers simply return on false.
bool CheckRationLibrary(const CString& caption)
{
    const auto service = Services().GetResourceService();
    const auto* agent = service ? service->GetLibraries(CommonResManager::KqResourceDbType::Ration)->GetAt(0) : nullptr;
    if (agent && agent->GetDbObject())
        return true;
    Warn(u"获取资源项代理对象失败！", caption);
    return false;
}

// Pairs each command with a test that decides whether it is offered. Most actions fetch their
// record again through the same helper as the test and do nothing if it no longer qualifies.
// Checks that need a message for the user are left to the action, so a command can be offered and
// still end in a warning.
class LibraryCommands final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        // Binds a member function to this object. The commands therefore hold a plain pointer to
        // it and may be called only while it lives.
        const auto on = [this](auto member) { return std::bind_front(member, this); };
        using Self = LibraryCommands;
        using enum CommandId;
        commands.Add(RestoreReplacedRations, commands.KeptForSelection(on(&Self::CanRestoreRations)),
                     on(&Self::RestoreRations));
        commands.Add(InputUnpricedMaterials, on(&Self::CanInputMaterials), on(&Self::InputMaterials));
        commands.Add(InputSteelRations, on(&Self::CanInputSteel), on(&Self::InputSteel));
        commands.Add(ConvertMaterialToEquipment, on(&Self::CanConvertToEquipment), on(&Self::ConvertToEquipment));
        commands.Add(FetchCharacteristicValues, commands.KeptForSelection(on(&Self::CanFetchCharacters)),
                     on(&Self::FetchCharacters));
    }

    void AddReactions(CommandReactions& reactions) override
    {
        reactions.Refocus<CCmd_BatchRebackRation>();
        reactions.Reselect<CCmd_BatchRebackRation>();
        // The rows to return to are taken from the finished command: the record it worked on and
        // the one it reports as selected.
        reactions.RefocusOn<CCmd_InputUnCalcWastResource>([](auto& command) {
            return CommandReactions::Nodes{command.GetOperNode(), command.GetCurSelNode()};
        });
    }

private:
    // The one selected row, if it is of that class and the row permission allows the command.
    template <class Node>
    Node* SelectedFor(CommandId id) const
    {
        // The class is tested on the selected node but the permission on the focused row. No
        // selection, or a node of another class, gives null.
        auto* node = dynamic_cast<Node*>(context_.GetSelectedBillNode());
        return node && context_.IsCommandAllowedOnRow(context_.FocusedRow(), id) ? node : nullptr;
    }

    // What is taken down needs no materials.
    bool IsRemovalPage() const { return BillItemTypeToTradeType(context_.Page()) == ProjectTradeTypeEnum::Removal; }

    // The check phase adds nothing to the records that it took over.
    bool IsOpenToInput(const IWastNode& record) const
    {
        // Outside the check phase every record is open. Within it, only a record that did not come
        // from an earlier phase is.
        return !BillProjectIsQKJYsPhase(context_.Project()) || !record.IsFromEarlierPhase();
    }

    bool CanRestoreRations() const
    {
        for (const IBillNode* node : context_.Selection().nodes) {
            // The returned pointer doubles as the answer: null, for a row that is no quota, means
            // false, and a quota that can be restored means true. The loop stops at the first such
            // row, so with a restorable quota ahead of a material the material is not looked at.
            // An empty selection gives false.
            const auto* ration = dynamic_cast<const IWastRatNode*>(node);
            if (!ration || CanRestoreRation(*ration))
                return ration;
        }
        return false;
    }

    void RestoreRations()
    {
        if (!context_.FocusedNode())
            return;
        // Both objects are handed over by address and have to live until Run returns.
        CInputUnCalcType unpriced;
        CShowDialogEvent dialogs;
        context_.Run<CCmd_BatchRebackRation>(NodesAs<IWastRatNode>(context_.Selection().nodes),
                                             InputEvents{&unpriced, &dialogs});
    }

    bool CanInputMaterials() const
    {
        const auto* ration = SelectedFor<IWastRatNode>(CommandId::InputUnpricedMaterials);
        // The property must be exactly the open state; a quota with any other value is not offered
        // the command.
        return ration && !IsRemovalPage() && IsOpenToInput(*ration) &&
               ration->GetProperty(InputState::kUnpricedMaterials) == InputState::kOpen;
    }

    void InputMaterials()
    {
        auto* ration = SelectedFor<IWastRatNode>(CommandId::InputUnpricedMaterials);
        if (!ration || !CheckRationLibrary(kUnpricedMaterialsCaption))
            return;
        CInputUnCalcType event;
        // The message is declared in the condition so that the else branch can still show the
        // reason the check gave.
        if (CString message; CToolKit::IsInputUnCalcMat(*ration, message))
            context_.Run<CCmd_InputUnCalcWastResource>(*ration, event);
        else
            Warn(message, kUnpricedMaterialsCaption);
    }

    // A quota or a main material.
    IWastNode* SteelHolder() const
    {
        // Shared by the test and the action, so both apply the same conditions to locks, phases
        // and kinds.
        auto* record = SelectedFor<IWastNode>(CommandId::InputSteelRations);
        // The parts of a locked equipment may be edited, but its bill takes no quota.
        if (!record || record->IsLocked() || !IsOpenToInput(*record))
            return nullptr;
        const bpResTypeEnum kind = record->GetResType();
        return kind == bpResTypeEnum::Ration || kind == bpResTypeEnum::MainMaterial ? record : nullptr;
    }

    bool CanInputSteel() const
    {
        const IWastNode* record = SteelHolder();
        // Only an explicit no rules the record out here. What decides next depends on the kind: a
        // quota is judged by its unpriced materials, a main material by its material quotas.
        if (!record || record->GetProperty(InputState::kHasSteel) == kNo)
            return false;
        const bool isRation = record->GetResType() == bpResTypeEnum::Ration;
        return record->GetProperty(isRation ? InputState::kUnpricedMaterials : InputState::kMaterialRations) ==
               InputState::kOpen;
    }

    void InputSteel()
    {
        IWastNode* record = SteelHolder();
        if (!record || !CheckRationLibrary(kSteelRationsCaption))
            return;
        CInputUnCalcType event;
        RatUnCalcTypeProps rows;
        CString message;
        // Null for a main material, which sends it to the second check. Either check receives the
        // event and the rows before the command does, and the rows are moved since they are not
        // needed afterwards.
        const auto* ration = dynamic_cast<const IWastRatNode*>(record);
        if (ration ? CToolKit::IsInputGjRatOfRat(*ration, event, rows, message)
                   : CToolKit::IsInputGjRatOfMat(*record, event, rows, message))
            context_.Run<CCmd_InputUnCalcWastResource>(*record, event, std::move(rows));
        else
            Warn(message, kSteelRationsCaption);
    }

    bool CanConvertToEquipment() const
    {
        const auto* material = SelectedFor<IWastMatNode>(CommandId::ConvertMaterialToEquipment);
        // Only a material standing on its own qualifies: one inside another record, or one that
        // has parts of its own, stays a material.
        return material && !IsRemovalPage() && !material->GetParentRecord() && !material->IsComposite() &&
               IsOpenToInput(*material);
    }

    void ConvertToEquipment()
    {
        if (auto* material = SelectedFor<IWastMatNode>(CommandId::ConvertMaterialToEquipment))
            context_.Run<CCmd_MatConverEquipNode>(*material);
    }

    bool CanFetchCharacters() const
    {
        // Goes by the focused layer rather than the selection, and FetchCharacters passes that
        // same layer on.
        const auto* layer = context_.Focused<IItemLayerNode>();
        return layer && layer->ContainsBills();
    }

    void FetchCharacters()
    {
        const auto service = Services().GetSoftwareListenerService();
        if (!service)
            return;
        // The values are fetched by whoever listens to this event. The attribute pane is refreshed
        // afterwards so that it shows what the listeners have stored by then.
        service->Notify(Bill_Rcp::Service_Rcp::kFetchCharacterValuesEvent,
                        {context_.Project(), context_.Focused<IItemLayerNode>(), nullptr, &context_.Manager()});
        context_.View().RefreshAttributeView();
    }
};

const RegisterConcern<LibraryCommands> kRegistration;

} // namespace
