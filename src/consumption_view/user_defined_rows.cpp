// The commands that add a bill or a record that no library has.
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/input_rules.h"
#include "consumption_view/wast_work_view.h"
#include "frame/constants.h"
#include "platform/commands/input_commands.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "quantity_editor/user_defined_dialogs.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

struct UserDefinedKind {
    CommandId id;
    bpResTypeEnum kind;
    const char16_t* name;
    // Goods are known by a code, which the user is prompted for.
    bool isGoods = true;
};

constexpr UserDefinedKind kKinds[] = {
    {CommandId::AddUserRation, bpResTypeEnum::Ration, u"自定义定额", false},
    {CommandId::AddUserCombinedRation, bpResTypeEnum::CombinedRation, u"组合定额", false},
    {CommandId::AddUserLumpSumFee, bpResTypeEnum::LumpSum, u"一笔性费用", false},
    {CommandId::AddUserAnnotation, bpResTypeEnum::Annotation, u"注解", false},
    {CommandId::AddUserLabour, bpResTypeEnum::Labour, u"自定义人工"},
    {CommandId::AddUserMaterial, bpResTypeEnum::Material, u"自定义材料"},
    {CommandId::AddUserMachine, bpResTypeEnum::Machine, u"自定义机械"},
    {CommandId::AddUserMainMaterial, bpResTypeEnum::MainMaterial, u"自定义主材"},
    {CommandId::AddUserEquipment, bpResTypeEnum::Equipment, u"自定义设备"},
    {CommandId::AddUserPart, bpResTypeEnum::Equipment, u"自定义设备"},
};

bool CarriesEquipmentFreight(bpBillItemTypeEnum page)
{
    using enum bpBillItemTypeEnum;
    return page == Line || page == InstallationClearing || page == LineMeasures || page == Installation ||
           page == InstallationMeasures;
}

class UserDefinedRows final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        commands.Add(
            CommandId::AddUserBill, [this] { return CanAddBill(); }, [this] { AddUserDefinedBill(); });
        for (const UserDefinedKind& kind : kKinds) {
            commands.Add(
                kind.id, [this, &kind] { return CanAddRecord(kind.id); },
                [this, &kind] { AddUserDefinedWastage(kind); });
        }
    }

private:
    bool CanAddBill() const
    {
        IBillNode* node = context_.GetSelectedBillNode();
        const auto* layer = dynamic_cast<IItemLayerNode*>(node);
        return !IsClosedToNewBills(context_.Project(), context_.Page()) &&
               (layer ? !layer->HasChildLayers() : dynamic_cast<IItemBillNode*>(node) != nullptr);
    }

    bool CanAddRecord(CommandId id) const
    {
        IBillNode* node = context_.GetSelectedBillNode();
        if (const auto* layer = dynamic_cast<IItemLayerNode*>(node))
            return !layer->HasChildLayers();
        const auto* record = dynamic_cast<IWastNode*>(node);
        if (record && record->GetParentRecord() && id != CommandId::AddUserMainMaterial && id != CommandId::AddUserPart)
            return false;
        return node && (!BillProjectIsEletitle(context_.Project()) || context_.Page() == bpBillItemTypeEnum::DayWork);
    }

    void AddUserDefinedBill()
    {
        if (auto* bill = context_.Focused<IItemBillNode>())
            CAddUserDefinedItemBill(*bill, context_.Manager(), context_.Notify()).DoModal();
        else if (auto* layer = context_.Focused<IItemLayerNode>())
            CAddUserDefinedItemBill(*layer, context_.Manager(), context_.Notify()).DoModal();
    }

    void AddUserDefinedWastage(const UserDefinedKind& kind)
    {
        IWastageManager* list = RecordListAt(context_.FocusedNode());
        if (!list)
            return;
        IBillProject& project = *context_.Project();
        auto* reference = context_.Focused<IWastNode>();
        if (kind.kind == bpResTypeEnum::Equipment && project.GetOption().KeepsParts()) {
            CInputResourceAzPartDlg(context_.FocusedNode(), list, context_.Manager(), context_.Notify(), project)
                .DoModal();
        } else if (kind.isGoods) {
            context_.Run<CCmd_InsertUserDefineWastageNode>(*list, reference, kind.kind, Placeholder(kind));
        } else {
            std::unique_ptr<IWastNode> record = NewWastNode(kind.kind, &project);
            record->Set(WastageEditEnum::Name, kind.name);
            record->Set(WastageEditEnum::UserDefined, IsRationKind(kind.kind));
            context_.Run<CCmd_InsertWastageNode>(*list, reference, std::move(record));
        }
        if (kind.kind == bpResTypeEnum::Ration)
            context_.View().WriteUserTasteLog(CBillQuantityWastWorkView::kAddedUserRation);
    }

    UserDefineWastage Placeholder(const UserDefinedKind& kind) const
    {
        UserDefineWastage values{.name = kind.name, .code = TEXT_ENTER_CODE};
        if (kind.kind == bpResTypeEnum::MainMaterial)
            values.feeType = u"取费";
        if (kind.kind == bpResTypeEnum::Equipment && CarriesEquipmentFreight(context_.Page())) {
            values.freightRate = trelvo::commkit::CStringToolkit::StrToDouble(
                context_.Project()->GetOption().GetProjectInfo(ProjectInfoEnum::OrdinaryEquipmentFreightRate));
        }
        return values;
    }
};

const RegisterConcern<UserDefinedRows> kRegistration;

} // namespace
