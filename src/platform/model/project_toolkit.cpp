#include "platform/model/project_toolkit.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/prefetch.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

using namespace trelvo::commkit;
using namespace VrQdProjectLib;

namespace bill::toolkit::CPrjInfoToolkit {

namespace {

using Info = ProjectInfoEnum;
using Phase = bpPhaseTypeEnum;

bool IsIn(const IBillProject* project, Phase phase) { return project && project->GetPhase() == phase; }
bool IsOfType(const IBillProject* project, bpProjectType type)
{
    return project && project->GetOption().GetProjectType() == type;
}
bool IsYes(const IBillProject* project, Info key) { return project && project->GetOption().IsYes(key); }
CString InfoOf(const IBillProject* project, Info key)
{
    return project ? project->GetOption().GetProjectInfo(key) : CString();
}

// Whether the node or a row below it passes the test. Stops at the first, and leaves out what is marked deleted.
template <class Test>
bool AnyRow(const IBillNode& node, const Test& test)
{
    if (const auto* list = dynamic_cast<const IBillManager*>(&node)) {
        for (int index = 0; index < list->GetCount(); ++index) {
            if (AnyRow(*list->GetAt(index), test))
                return true;
        }
        return false;
    }
    const auto* row = dynamic_cast<const EstimateRow*>(&node);
    if (!row || row->IsDeleted())
        return false;
    if (const auto* record = dynamic_cast<const IWastNode*>(row))
        return test(*row, record->GetResType()) || (record->HasSubRecords() && AnyRow(record->GetSubRecords(), test));
    if (const auto* bill = dynamic_cast<const IItemBillNode*>(row))
        return test(*row, bpResTypeEnum::Bill) || AnyRow(bill->GetWastages(), test);
    const auto* layer = dynamic_cast<const IItemLayerNode*>(row);
    return layer && (AnyRow(layer->GetBills(), test) || AnyRow(layer->GetWastages(), test) ||
                     AnyRow(layer->GetChildLayers(), test));
}

CString SequenceCodeText(int number) { return CString::Format(u"%03d", number); }

void FillSequenceCodes(const IItemLayerManager* page)
{
    const CItemBillBrowser bills(page);
    const auto keepsItsCode = [](const IItemBillNode& bill) {
        return bill.HasReleaseFlag() || bill.IsFromEarlierPhase();
    };
    std::unordered_set<CString> taken;
    for (const IItemBillNode* bill : bills) {
        if (keepsItsCode(*bill))
            taken.insert(bill->GetFullCode());
    }
    std::vector<IItemBillNode*> unnumbered;
    for (IItemBillNode* bill : bills) {
        if (!keepsItsCode(*bill) && (bill->GetSequenceCode().IsEmpty() || !taken.insert(bill->GetFullCode()).second))
            unnumbered.push_back(bill);
    }
    std::unordered_map<CString, int> lastNumber;
    for (IItemBillNode* bill : unnumbered) {
        int& number = lastNumber[bill->GetCode()];
        while (!taken.insert(bill->GetCode() + SequenceCodeText(++number)).second) {
        }
        bill->Set(WastageEditEnum::SequenceCode, SequenceCodeText(number));
    }
}

} // namespace

bool BillProjectIsTouBiaoPhase(const IBillProject* project) { return IsIn(project, Phase::Tender); }
bool BillProjectIsShenHePhase(const IBillProject* project) { return IsIn(project, Phase::Audit); }
bool BillProjectIsJAYsPhase(const IBillProject* project) { return IsIn(project, Phase::WorksBudget); }
bool BillProjectIsQKJYsPhase(const IBillProject* project) { return IsIn(project, Phase::FullScopeBudget); }
bool BillProjectIsSGTPhase(const IBillProject* project)
{
    return BillProjectIsJAYsPhase(project) || BillProjectIsQKJYsPhase(project);
}
bool BillProjectIsSettlementPhase(const IBillProject* project)
{
    return IsIn(project, Phase::Settlement) || IsIn(project, Phase::Audit);
}
bool BillProjectIsTouBiaoPhaseOrSGTType(const IBillProject* project)
{
    return IsIn(project, Phase::Tender) || IsOfType(project, bpProjectType::DrawingBudget);
}
bool BillProjectIsEletitle(const IBillProject* project) { return IsOfType(project, bpProjectType::BillOfQuantities); }
bool BillProjectIsDEJJ(const IBillProject* project) { return InfoOf(project, Info::PricingMode) == kRationPricing; }
bool BillProjectIsGYSPhase(const IBillProject* project) { return InfoOf(project, Info::EstimateKind) == u"概预算"; }
bool BillProjectIsReadOnly(const IBillProject* project) { return IsYes(project, Info::ReadOnly); }
bool BillProjectIsReleaseDZBS(const IBillProject* project) { return IsYes(project, Info::Released); }
bool BillProjectIsImportReleaseDZBS(const IBillProject* project) { return IsYes(project, Info::ImportedFromRelease); }
bool BillProjectIsFixZHDJ(const IBillProject* project) { return IsYes(project, Info::FixedUnitPrices); }
bool BillProjectIsZBTOTBBJ(const IBillProject* project) { return IsYes(project, Info::TenderToBid); }
bool CheckIsGsToBillProject(const IBillProject* project) { return IsYes(project, Info::FromEstimate); }
bool CheckIsHnGsToBillProject(const IBillProject* project) { return IsYes(project, Info::FromRegionalEstimate); }
bool BillProjectIsGSTOBILL(const IBillProject* project)
{
    return CheckIsGsToBillProject(project) && IsIn(project, Phase::Tender);
}
bool BillProjectIsHnGSTOBILL(const IBillProject* project)
{
    return CheckIsHnGsToBillProject(project) && IsIn(project, Phase::Tender);
}
bool CheckPluginName(const IBillProject* project, const CString& name)
{
    return project && InfoOf(project, Info::PluginName) == name;
}

bool IsAllowUsingBatchOfTrafficOrZhdxbl(const IBillProject* project)
{
    return project && project->GetOption().GetSpeciality() == bpBillSpeTypeEnum::Line;
}

IItemLayerNode* GetItemLayer(const IBillNode* node) { return node ? node->FindEnclosing<IItemLayerNode>() : nullptr; }
IItemBillNode* GetItemBillNodeByWast(const IBillNode* node)
{
    return node ? node->FindEnclosing<IItemBillNode>() : nullptr;
}

IItemLayerNode* GetUnableRootItemLayerNode(const IItemLayerNode* layer)
{
    IItemLayerNode* top = GetItemLayer(layer);
    while (top && top->GetParentLayer())
        top = top->GetParentLayer();
    return top;
}

std::vector<IItemLayerNode*> GetMiniItemLayer(const IItemLayerManager* layers)
{
    std::vector<IItemLayerNode*> lowest = CVrProjectItemBrowser(layers).GetItems();
    std::erase_if(lowest, [](const IItemLayerNode* layer) { return layer->HasChildLayers(); });
    return lowest;
}

bool IsDZBSImport(const IBillProject* project, const IItemLayerNode* layer)
{
    while (layer && !layer->IsReleaseImported())
        layer = layer->GetParentLayer();
    return project && layer;
}

bool IsExistObjectWastage(const IBillNode* node, bpResTypeEnum kind)
{
    return node && AnyRow(*node, [&](const EstimateRow&, bpResTypeEnum found) {
               return found == kind || (kind == bpResTypeEnum::Ration && IsRationKind(found));
           });
}

bool CheckExistUserDefineResource(const IBillNode* node, bool includeBills)
{
    return node && AnyRow(*node, [&](const EstimateRow& row, bpResTypeEnum kind) {
               return row.IsUserDefined() && (includeBills || kind != bpResTypeEnum::Bill);
           });
}

int GetMatOrEquipCount(const IBillManager* purchases, bpResTypeEnum kind)
{
    int count = 0;
    if (const auto* records = dynamic_cast<const IMatAndEquipManager*>(purchases)) {
        for (const PurchasedRecord* record : *records)
            count += record->GetResType() == kind;
    }
    return count;
}

CString GetOutlayIDByName(const IReckonManager* tables, const CString& name)
{
    const IReckonTable* table = tables ? tables->FindTableByName(name) : nullptr;
    return table ? table->GetKey() : CString(kNoOutlayId);
}

CString GetTrafficType(const IBillProject* project, const CString& name)
{
    const ITrafficSetRecord* record = project ? project->GetOption().GetTrafficSetManager().FindRecord(name) : nullptr;
    return record ? record->GetKind() : CString();
}

double GetRcjPriceRule(const IBillProject* project, const IWastNode* record)
{
    if (!project || !record)
        return 0;
    const bpResTypeEnum kind = record->GetResType();
    const bool ownClause = kind == bpResTypeEnum::Labour || kind == bpResTypeEnum::Machine;
    const CString clause = bpResTypeEnumToText(ownClause ? kind : bpResTypeEnum::Material) + u"风险幅度";
    return CStringToolkit::StrToDouble(project->GetSettlementClauses().GetProperty(clause));
}

CString GetClipboardPrefixName(const IBillProject* project)
{
    if (!project)
        return {};
    // The brackets keep one prefix from being found inside another.
    return CString::Format(u"[%s%s]", bpProjectQualityToText(project->GetOption().GetQuality()),
                           BillProjectIsDEJJ(project) ? u"定额" : u"综合单价");
}

CString GetSaveTempleName(const IBillProject* project, const CString& subject)
{
    if (!project)
        return subject;
    const IBillOption& option = project->GetOption();
    return bpBillPrjStyleEnumToText(option.GetStyle()) + bpProjectQualityToText(option.GetQuality()) + subject;
}

std::vector<SequenceCodeChange> PlanSequenceCodes(const IItemLayerManager* page, bool keepShared)
{
    std::vector<SequenceCodeChange> changes;
    PlanSequenceCodes(CItemBillBrowser(page).GetItems(), keepShared, [&changes](IItemBillNode& bill, CString code) {
        changes.push_back({&bill, std::move(code)});
    });
    return changes;
}

void PlanSequenceCodes(const std::vector<IItemBillNode*>& bills, bool keepShared,
                       const std::function<void(IItemBillNode&, CString)>& renumber)
{
    std::unordered_map<CString, int> lastNumber;
    std::map<std::pair<CString, CString>, int> sharedNumber;
    for (std::size_t index = 0; index < bills.size(); ++index) {
        IItemBillNode* bill = bills[index];
        if (index + trelvo::kPrefetchDistance < bills.size()) {
            const IItemBillNode* ahead = bills[index + trelvo::kPrefetchDistance];
            trelvo::PrefetchObject(&ahead->GetCode());
            trelvo::PrefetchObject(&ahead->GetSequenceCode());
        }
        int own = 0;
        const bool shares = keepShared && !bill->GetSequenceCode().IsEmpty();
        int& number = shares ? sharedNumber[{bill->GetCode(), bill->GetSequenceCode()}] : own;
        if (number == 0)
            number = ++lastNumber[bill->GetCode()];
        if (CString code = SequenceCodeText(number); code != bill->GetSequenceCode())
            renumber(*bill, std::move(code));
    }
}

void SortItemBillCode(IBillProject* project)
{
    if (!project)
        return;
    for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines())
        FillSequenceCodes(project->GetItemLayerManager(page));
}

} // namespace bill::toolkit::CPrjInfoToolkit

bool bill::toolkit::CToolKit::IsWastageCanDeleteOrCut(const IWastNode* record, const IBillProject* project)
{
    return record && project && !record->HasReleaseFlag() && !record->IsFromEarlierPhase();
}
