// Which cells of the consumption list may be edited, and which texts they accept.
#include "consumption_view/cell_edit.h"
#include "consumption_view/check_phase.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "frame/edit_permissions.h"
#include "frame/input_checks.h"
#include "platform/foundation/text.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit;
using namespace bill::toolkit::CPrjInfoToolkit;
using trelvo::commkit::DataConvert::FloatEqual;

namespace {

using enum WastageEditEnum;
using Refusal = std::optional<CString>;

// What a released bill of quantities prescribes.
bool IsPrescribedField(WastageEditEnum field)
{
    return field == Name || field == Unit || field == Quantity || field == Formula || field == Demolition;
}

// The first test lets go whatever a release does not touch: other fields, other projects and
// records. After it the row's own flag decides, with one exception: a layer's quantity stays open
// in a project for which BillProjectIsDEJJ holds. So the name of a flagged bill is held, while its
// code is not.
bool IsHeldByRelease(const IBillProject* project, const CellEdit& edit)
{
    if (!IsPrescribedField(edit.field) || !BillProjectIsImportReleaseDZBS(project) ||
        dynamic_cast<const IWastNode*>(&edit.node))
        return false;
    const bool isLayerQuantity = edit.field == Quantity && dynamic_cast<const IItemLayerNode*>(&edit.node);
    return edit.node.HasReleaseFlag() && !(isLayerQuantity && BillProjectIsDEJJ(project));
}

// Every condition must hold, so the same cell is open again on another page, in the bidding phase,
// or for a record whose phase is not Tender.
bool IsFeeTableOfContractDayWork(const ConsumptionContext& context, const CellEdit& edit)
{
    return context.Page() == bpBillItemTypeEnum::DayWork && edit.field == FeeTableName &&
           !BillProjectIsTouBiaoPhase(context.Project()) && dynamic_cast<const IWastNode*>(&edit.node) &&
           edit.node.GetPhase() == bpPhaseTypeEnum::Tender;
}

// The forbidden texts are checked for each kind of row, the code itself only for a layer. The
// empty string returned on the first failure is still a refusal: CheckValidate has reported the
// reason through the callback, and the caller must not show a second box.
Refusal CheckLayerCode(const ConsumptionContext& context, const CellEdit& edit)
{
    const auto report = [](const CString& message) { os::ShowMessageBox(message, kEditRefusalCaption); };
    if (!CCommonToolkit::CheckValidate(edit.text, kForbiddenInLayerTexts, report))
        return CString();
    const auto* layer = dynamic_cast<const IItemLayerNode*>(&edit.node);
    return layer ? RefusalOfLayerCode(*context.PageLayers(), *layer, edit.text) : std::nullopt;
}

// On the pages excluded here a layer's number is not compared with the others.
bool NumbersMustDiffer(bpBillItemTypeEnum page)
{
    return !IsClearingPage(page) && page != bpBillItemTypeEnum::Removal && page != bpBillItemTypeEnum::RemovalMeasures;
}

Refusal CheckNumber(const ConsumptionContext& context, const CellEdit& edit)
{
    // A layer on a page where numbers may repeat falls through to the plant test, which looks at
    // bills alone, so its number is accepted even when empty.
    const auto* layer = dynamic_cast<const IItemLayerNode*>(&edit.node);
    if (layer && NumbersMustDiffer(context.Page()))
        return RefusalOfLayerNumber(*context.PageLayers(), *layer, edit.text);

    const bpBillSpeTypeEnum speciality = context.Project()->GetOption().GetSpeciality();
    // Outside these two specialities a bill may go without a number.
    const bool isPlant = speciality == bpBillSpeTypeEnum::PowerPlant || speciality == bpBillSpeTypeEnum::Nuclear;
    if (isPlant && edit.text.IsEmpty() && dynamic_cast<const IItemBillNode*>(&edit.node))
        return u"清单编码不能为空！";
    return std::nullopt;
}

// The text arrives trimmed, so a name typed as blanks counts as empty.
Refusal CheckName(const CellEdit& edit)
{
    if (!edit.text.IsEmpty())
        return std::nullopt;
    if (dynamic_cast<const IItemLayerNode*>(&edit.node))
        return u"项目名称不能为空！";
    return dynamic_cast<const IItemBillNode*>(&edit.node) ? u"清单名称不能为空！" : u"消耗量名称不能为空！";
}

// Composite and provisional resources are refused whatever their type and price; the price
// comparison comes second and concerns two types only.
Refusal CheckResourceForDemolition(const IWastRatRcjRecord& resource)
{
    if (resource.IsComposite() || resource.IsProvisional())
        return u"清单下含有拆分材料或暂估材料，不能设置为拆除。";
    // Labour, main materials and equipment keep their price when the work is a demolition; materials and machines
    // priced at the market would not.
    const bool isAdjustable =
        resource.GetResType() == bpResTypeEnum::Material || resource.GetResType() == bpResTypeEnum::Machine;
    // A difference in either pair is enough. A material with a budget price of 10 and a market
    // price of 12 is refused, while labour with the same prices passes.
    const bool isAdjusted = !FloatEqual(resource.GetMarketPrice(), resource.GetBudgetPrice()) ||
                            !FloatEqual(resource.GetMarketPriceWithTax(), resource.GetBudgetPriceWithTax());
    if (isAdjustable && isAdjusted)
        return u"清单下含有按市场价调差的材料和机械，不能设置为拆除。";
    return std::nullopt;
}

Refusal CheckDemolition(const CellEdit& edit)
{
    // Clearing the mark needs no check: the list then stays empty, the loop does not run, and the
    // edit is accepted.
    std::vector<IBillNode*> below;
    if (edit.text == tabrin::listctrl::kChecked)
        edit.node.Enumerate(below);
    for (const IBillNode* node : below) {
        const auto* ration = dynamic_cast<const IWastRatNode*>(node);
        if (!ration)
            continue;
        // The first resource that stands in the way ends the search, so the user gets one message
        // however many there are.
        for (const IWastRatRcjRecord* resource : ration->GetResources()) {
            if (Refusal refusal = CheckResourceForDemolition(*resource))
                return refusal;
        }
    }
    return std::nullopt;
}

} // namespace

// A cell must pass each test in turn. The phase test applies to its own kind of project alone, and
// the row number must still be valid in the list, because the permission check looks the row's
// item up by it.
bool MayEditCell(const ConsumptionContext& context, const CellEdit& edit)
{
    const IBillProject* project = context.Project();
    if (BillProjectIsQKJYsPhase(project) && CheckPhaseBarsEdit(edit.node, edit.field))
        return false;
    // The edit controller holds what a lock holds.
    return !IsHeldByRelease(project, edit) && !IsFeeTableOfContractDayWork(context, edit) &&
           IsFieldModifyAllowed(context.EditController(), kConsumptionController, context.List().GetItem(edit.row),
                                edit.key);
}

// Layers, bills and records share these columns, so the checks tell them apart by the node's type.
// Fields not named here are accepted at this step; a faulty formula is caught later, in
// CommitCell.
Refusal RefusalOf(const ConsumptionContext& context, const CellEdit& edit)
{
    switch (TextToItemLayerNodeEnum(edit.key)) {
    case ItemLayerNodeEnum::Code: return CheckLayerCode(context, edit);
    case ItemLayerNodeEnum::Number: return CheckNumber(context, edit);
    case ItemLayerNodeEnum::Name: return CheckName(edit);
    case ItemLayerNodeEnum::Demolition: return CheckDemolition(edit);
    default: return std::nullopt;
    }
}
