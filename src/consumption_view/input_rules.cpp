/*
 * Judges whether bills or records may be entered at a place in the project, and words the reason
 * when they may not. A rule answers nullopt to let the input pass, a refusal with text to stop it
 * with a message, or one with empty text to stop it silently. The rules only read the model and
 * show nothing themselves; Refuses turns an answer into a message box and a yes or no. Where
 * several rules apply, the first refusal wins, so their order decides which message the user sees.
 */
#include "consumption_view/input_rules.h"

#include "dialogs/input_uncalc_type.h"
#include "frame/row_edits.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using CommonResManager::KqResourceDbType;

namespace {

Refusal RecordRefusal(const CString& text) { return InputRefusal{text, kRecordInputCaption}; }

} // namespace

bool Refuses(const Refusal& refusal)
{
    // Empty text only suppresses the box. The answer below rests on the refusal being there at
    // all, so a silent one still stops the input.
    if (refusal && !refusal->text.IsEmpty())
        os::ShowMessageBox(refusal->text, refusal->caption, os::MessageButtons::Ok, refusal->icon);
    return refusal.has_value();
}

// A record answers with the list that it is itself in, so new records go beside it and not below
// it. A null node fails all three casts and ends as null.
IWastageManager* RecordListAt(IBillNode* node)
{
    if (const auto* layer = dynamic_cast<IItemLayerNode*>(node))
        return &layer->GetWastages();
    if (const auto* bill = dynamic_cast<IItemBillNode*>(node))
        return &bill->GetWastages();
    const auto* record = dynamic_cast<IWastNode*>(node);
    return record ? record->GetOwnerManager() : nullptr;
}

bool IsClosedToNewBills(const IBillProject* project, bpBillItemTypeEnum page)
{
    return BillProjectIsImportReleaseDZBS(project) && !IsTradeMeasuresPage(page);
}

Refusal RefusalOfReleasedBills(const IBillProject* project, bpBillItemTypeEnum page)
{
    if (IsClosedToNewBills(project, page))
        return InputRefusal{u"导发布版工程量清单新建的招投标工程不允许新增清单项目！", kResourceInputCaption};
    return std::nullopt;
}

Refusal RefusalOfBillsAt(const IBillNode& node)
{
    if (dynamic_cast<const IWastNode*>(&node))
        return InputRefusal{kChooseLowestLayer, u"录入清单", os::MessageIcon::Information};
    const auto* layer = dynamic_cast<const IItemLayerNode*>(&node);
    if (layer && layer->HasChildLayers())
        return InputRefusal{kChooseLowestLayer, kResourceInputCaption};
    // A layer that already holds records directly takes no bills. A layer with neither, or one
    // with bills, passes, and so does a bill, for which the layer pointer is null.
    if (layer && layer->HoldsWastages() && !layer->HoldsBills())
        return InputRefusal{};
    return std::nullopt;
}

Refusal RefusalOfDemolitionKind(const IBillNode* listed, const IBillNode& target)
{
    const auto* bill = dynamic_cast<const IItemBillNode*>(listed);
    const auto* targetBill = dynamic_cast<const IItemBillNode*>(&target);
    const auto* targetLayer = dynamic_cast<const IItemLayerNode*>(&target);
    // Silent for a null or non-bill source and for a target that is a record, since neither side
    // then has a demolition mark to compare.
    if (!bill || (!targetBill && !targetLayer))
        return InputRefusal{};
    const bool demolition = targetBill ? targetBill->IsDemolition() : targetLayer->IsDemolition();
    if (demolition == bill->IsDemolition())
        return std::nullopt;
    // The wording follows the target: an ordinary bill aimed at a demolition layer is told to
    // choose a place that is not demolition, and the reverse case gets the other text.
    return InputRefusal{demolition ? u"请选择非拆除项目划分执行该操作！" : u"请选择拆除项目划分执行该操作！",
                        kResourceInputCaption};
}

Refusal RefusalOfDeletedBill(const IItemBillNode* bill)
{
    return bill && bill->IsDeleted() ? RecordRefusal(u"当前清单已被删除，不允许录入任何消耗量！") : std::nullopt;
}

// A missing bill and equipment pass before the phase and the lock are looked at. A bill that fails
// both tests gets the phase message, because that one comes first.
Refusal RefusalOfClosedBill(const IItemBillNode* bill, bool isEquipment)
{
    if (!bill || isEquipment)
        return std::nullopt;
    if (BillProjectIsQKJYsPhase(bill->GetProject()) && bill->GetPhase() != bpPhaseTypeEnum::FullScopeBudget)
        return RecordRefusal(u"只有在新增清单下允许录入消耗量，请重新选择!");
    return bill->IsLocked() ? RecordRefusal(u"当前清单处于锁定状态，不允许录入消耗量！") : std::nullopt;
}

// The fee of an earlier phase can no longer be cancelled.
Refusal RefusalOfLumpSum(const IItemBillNode* bill)
{
    if (!bill || !bill->HasLumpSumFee())
        return std::nullopt;
    CString text = u"已为该清单设置了一笔费用，不可添加消耗量。";
    // The advice to cancel the fee is added only while the bill belongs to the project's current
    // phase.
    if (bill->GetPhase() == bill->GetProject()->GetPhase())
        text += u"若要对该清单录入消耗量，请您先取消设置的一笔性费用！";
    return RecordRefusal(text);
}

Refusal RefusalOfRecordsUnder(const IItemBillNode* bill, bool isEquipment)
{
    // Equipment skips this first rule only; a deleted bill or a lump sum still refuses it.
    if (Refusal refusal = RefusalOfClosedBill(bill, isEquipment))
        return refusal;
    if (Refusal refusal = RefusalOfDeletedBill(bill))
        return refusal;
    return RefusalOfLumpSum(bill);
}

Refusal RefusalUnderCompositeOwner(const IWastNode& record, const CommonResManager::IResourceDbObject& library,
                                   const std::vector<int>& rows)
{
    const IWastNode* owner = record.GetParentRecord();
    // A record without a parent record is not part of a composite, so nothing here restricts it.
    if (!owner)
        return std::nullopt;
    const KqResourceDbType type = library.GetDbType();
    // One chosen row with split items is enough to make the whole choice count as not plain. The
    // rows are examined only for the two material kinds.
    const bool plainMaterials = (type == KqResourceDbType::Material || type == KqResourceDbType::PurchasedMaterial) &&
                                !AnyMaterialHasSplitItems(&library, rows);
    const bool equipment = type == KqResourceDbType::Equipment || type == KqResourceDbType::PurchasedEquipment;
    const bool underMaterial = owner->GetResType() == bpResTypeEnum::MainMaterial;

    // Equipment gets no exemption here, unlike beside a part below: next to a material under a
    // main material it is refused too.
    if (dynamic_cast<const IWastMatNode*>(&record) && !plainMaterials) {
        if (underMaterial)
            return RecordRefusal(u"主材下只允许录入不含拆分子级的主材！");
        if (IsRationKind(owner->GetResType()))
            return RecordRefusal(u"定额下只允许录入主材！");
    }
    if (dynamic_cast<const IWastPartNode*>(&record) && !plainMaterials && !equipment)
        return RecordRefusal(u"配件下只允许录入不含拆分子级的配件！");
    // Plain materials get this far as well, so a deleted main material refuses even those.
    return underMaterial && owner->IsDeleted() ? RecordRefusal(u"被删除的组合材料下不允许录入拆分子级！")
                                               : std::nullopt;
}
