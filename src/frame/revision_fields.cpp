// The kinds of object that the audit revision knows, and the fields that it tracks on each.
#include "frame/revision_tracking.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

using Name = std::u16string_view;

// The texts are compared character by character with the field names that the caller passes, so a
// renamed field must be renamed here too. In the tender phase a changed layer name is not tracked;
// kLayerFields adds it for the other phases.
constexpr Name kTenderLayerFields[] = {u"单位", u"数量", u"取费基数", u"费率", u"综合合价"};
constexpr Name kLayerFields[] = {u"名称", u"单位",     u"数量",     u"取费基数",
                                 u"费率", u"调整依据", u"费用归属", u"综合合价"};
constexpr Name kBillFields[] = {u"删除",     u"单位", u"数量", u"综合单价", u"拆除项目",
                                u"调整依据", u"名称", u"备注", u"工作内容", u"计算规则"};
// No prices here: in the tender phase a changed price of a record does not count.
constexpr Name kTenderConsumptionFields[] = {u"删除", u"数量", u"计算式"};
constexpr Name kConsumptionFields[] = {u"删除",       u"数量",       u"计算式",     u"预算价",         u"市场价",
                                       u"含税预算价", u"含税市场价", u"结算市场价", u"含税结算市场价", u"调整依据",
                                       u"取费表名称", u"综合合价",   u"编码",       u"名称",           u"规格型号",
                                       u"单位",       u"供货方",     u"设备类型",   u"运杂费率(%)"};
constexpr Name kFeeTableFields[] = {u"名称"};
constexpr Name kFeeFields[] = {u"序号", u"费用名称", u"取费基础", u"费率"};
constexpr Name kCostItemFields[] = {u"取费基数", u"费率", u"金额"};
constexpr Name kAnalysisFields[] = {u"预算价",     u"市场价", u"含税预算价", u"含税市场价",    u"基准价",
                                    u"含税基准价", u"养路费", u"结算市场价", u"含税结算市场价"};
constexpr Name kClaimFields[] = {u"名称", u"计算式", u"费率", u"金额"};
constexpr Name kVariationFields[] = {u"变更合计", u"措施费", u"规费", u"合计"};
constexpr Name kConvertedEstimateFields[] = {
    u"名称", u"数量",   u"计算式", u"市场价",    u"预算价",      u"含税市场价", u"含税预算价", u"编码",     u"基价",
    u"单价", u"人工费", u"材料费", u"机械费",    u"定额系数",    u"人工系数",   u"材料系数",   u"机械系数", u"删除",
    u"新增", u"供货方", u"暂估价", u"损耗率(%)", u"运杂费率(%)", u"拆除项目",   u"单位"};

RevisionNodeKind KindOfCostRecord(CostRecordType type)
{
    switch (type) {
    case CostRecordType::Claim: return RevisionNodeKind::Claim;
    case CostRecordType::SiteInstruction: return RevisionNodeKind::SiteInstruction;
    case CostRecordType::Variation: return RevisionNodeKind::Variation;
    case CostRecordType::Fee: return RevisionNodeKind::Fee;
    // Named explicitly because the default would turn it into a CostItem and so track its base,
    // rate and amount.
    case CostRecordType::Summary: return RevisionNodeKind::None;
    // Any type without a case, including one added later, is treated as a CostItem.
    default: return RevisionNodeKind::CostItem;
    }
}

template <class Node>
bool Is(const IBillNode* node)
{
    // The pointer converts to bool, and a null node gives false.
    return dynamic_cast<const Node*>(node);
}

} // namespace

RevisionNodeKind GetRevisionNodeKind(const IBillNode* node)
{
    using enum RevisionNodeKind;
    // The first interface that fits decides. A null node fails every cast and ends as None.
    if (Is<IWastNode>(node))
        return Consumption;
    if (Is<IItemBillNode>(node))
        return Bill;
    if (Is<IItemLayerNode>(node))
        return ItemLayer;
    if (Is<IBillCharRecord>(node))
        return Characteristic;
    if (Is<IBillContRecord>(node))
        return WorkContent;
    if (Is<IReckonTable>(node))
        return FeeTable;
    if (Is<IAnalysisRcjNode>(node))
        return AnalysisResource;
    const auto* cost = dynamic_cast<const ICostTableRecord*>(node);
    return cost ? KindOfCostRecord(cost->GetRecordType()) : None;
}

std::span<const Name> GetRevisionFieldNames(RevisionNodeKind kind, bpPhaseTypeEnum phase, const IBillProject* project)
{
    using enum RevisionNodeKind;
    using Names = std::span<const Name>;
    // Must precede the switch: kind and phase play no part in a converted project, and even a node
    // of kind None gets this list.
    if (IsConvertedEstimate(project))
        return kConvertedEstimateFields;
    const bool isTender = phase == bpPhaseTypeEnum::Tender;
    switch (kind) {
    // The arrays have 5 and 8 elements. Without the explicit spans both would decay to pointers
    // and lose their lengths. The spans stay valid because the arrays are static.
    case ItemLayer: return isTender ? Names(kTenderLayerFields) : Names(kLayerFields);
    case Bill: return kBillFields;
    case Consumption: return isTender ? Names(kTenderConsumptionFields) : Names(kConsumptionFields);
    case FeeTable: return kFeeTableFields;
    case Fee: return kFeeFields;
    case CostItem: return kCostItemFields;
    case AnalysisResource: return kAnalysisFields;
    case Claim:
    case SiteInstruction: return kClaimFields;
    case Variation: return kVariationFields;
    // Characteristic, WorkContent and None have no list, so outside converted projects no field of
    // theirs is tracked.
    default: return {};
    }
}

bool ContainsFieldName(std::span<const std::u16string_view> names, const CString& name)
{
    return std::ranges::find(names, name.View()) != names.end();
}

bool IsRevisionTrackedField(const IBillNode* node, bpPhaseTypeEnum phase, const CString& field,
                            const IBillProject* project)
{
    // For example, 市场价 on a consumption record: in the tender phase the list has three names
    // without it, so the answer is false; in the audit phase it is found. In a converted project
    // it is found in either phase.
    return ContainsFieldName(GetRevisionFieldNames(GetRevisionNodeKind(node), phase, project), field);
}

bool IsConvertedEstimate(const IBillProject* project)
{
    // One of the two is enough. ClassifyRevisionCommand restricts the commands only for the first,
    // so the two tests are not interchangeable.
    return BillProjectIsGSTOBILL(project) || BillProjectIsHnGSTOBILL(project);
}
