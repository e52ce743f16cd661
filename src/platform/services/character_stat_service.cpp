// The automatic statistics of characteristic values: a characteristic named in the shipped table takes the values
// that the bill's main materials and equipment have in the field the table names, such as their specifications.
#include "platform/commands/bill_detail_commands.h"
#include "platform/foundation/service_ids.h"
#include "platform/libraries/system_config.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/wastage.h"
#include "platform/services/bill_character_stat_service.h"
#include "platform/services/service_groups.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace Bill_Rcp::Service_Rcp;

namespace {

constexpr bpBillItemTypeEnum kPages[] = {bpBillItemTypeEnum::Line,
                                         bpBillItemTypeEnum::BuildingClearing,
                                         bpBillItemTypeEnum::InstallationClearing,
                                         bpBillItemTypeEnum::LineClearing,
                                         bpBillItemTypeEnum::RemovalMeasures,
                                         bpBillItemTypeEnum::Building,
                                         bpBillItemTypeEnum::LineMeasures,
                                         bpBillItemTypeEnum::Installation,
                                         bpBillItemTypeEnum::Removal,
                                         bpBillItemTypeEnum::BuildingMeasures,
                                         bpBillItemTypeEnum::DayWork,
                                         bpBillItemTypeEnum::InstallationMeasures};

void CollectBills(const IItemLayerNode& layer, std::vector<IItemBillNode*>& bills)
{
    for (IItemBillNode* bill : layer.GetBills())
        bills.push_back(bill);
    for (const IItemLayerNode* child : layer.GetChildLayers())
        CollectBills(*child, bills);
}

// The distinct values of the field among the goods of the bill, in their order.
CString ValueFromGoods(const IItemBillNode& bill, const CString& field)
{
    std::vector<CString> values;
    for (const IWastNode* record : bill.GetWastages()) {
        const bool isGoods =
            record->GetResType() == bpResTypeEnum::MainMaterial || dynamic_cast<const IWastEquipNode*>(record);
        const CString value = isGoods && !record->IsDeleted() ? record->GetText(field) : CString();
        if (!value.IsEmpty() && std::ranges::find(values, value) == values.end())
            values.push_back(value);
    }
    CString joined;
    for (const CString& value : values)
        joined += (joined.IsEmpty() ? u"" : u"、") + value;
    return joined;
}

class CharacterStatService final : public IBillCharacterStatService {
public:
    CharacterStatResult StatCharacters(IItemLayerNode* scope, IBillProject& project, bool allCharacters) override
    {
        std::vector<IItemBillNode*> bills;
        if (scope) {
            CollectBills(*scope, bills);
        } else {
            for (const bpBillItemTypeEnum page : kPages) {
                if (const IItemLayerManager* layers = project.GetItemLayerManager(page)) {
                    for (const IItemLayerNode* layer : *layers)
                        CollectBills(*layer, bills);
                }
            }
        }
        const vrqd::CSystemConfig& config = vrqd::CSystemConfig::Shared();
        const CString statMark = BillCharEnumToText(BillCharEnum::StatMark);
        CharacterStatResult result;
        for (const IItemBillNode* bill : bills) {
            if (bill->IsDeleted())
                continue;
            for (IBillCharRecord* record : bill->GetCharacters()) {
                const CString source = config.GetCharacterSource(record->GetName());
                const bool open = record->GetValueText().IsEmpty() || !record->GetText(statMark).IsEmpty();
                if (source.IsEmpty() || (!allCharacters && !open))
                    continue;
                const CString value = ValueFromGoods(*bill, source);
                if (value.IsEmpty() || value == record->GetValueText())
                    continue;
                result.commands.push_back(std::make_unique<CCmd_ModifyCharaterRecord>(
                    *record, ModifyDataValues{{BillCharEnumToText(BillCharEnum::Value), value}, {statMark, u"1"}}));
                ++result.assignedCount;
            }
        }
        return result;
    }
};

} // namespace

void RegisterCharacterStatService(orvane::framework::IBundleContext& context)
{
    context.registerService(QD_SERVICE_CHARACTER_AUTO_STAT, trelvo::make_share<CharacterStatService>());
}
