/*
 * Collects the quotas below the chosen layers, sums what their resource lines consume per lowest
 * layer, and turns the sums into bill and quota results through an XML rule file.
 * CStatSteelAmountDlg fills a RationMap, CSteelRatStatistic walks it layer by layer, and
 * CSteelRatStatRuleLib leads from a resource code to a bill and from that bill's code to a quota.
 * The statistic holds the map and the result list by reference, so both must outlive it, and the
 * quotas must be collected before it runs.
 */
#include "statistics/steel_statistics.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/formula/analysis_formula.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/prefetch.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/resources.h"
#include "platform/model/settings.h"

#include <algorithm>
#include <deque>
#include <set>

using namespace VrQdProjectLib;
using trelvo::commkit::DataConvert::FloatEqual;
using trelvo::commkit::DataConvert::StringEqual;

// The vector keeps the order in which the layers first came, and the index finds a layer again
// without a scan. The reference returned points into that vector, so asking for a new layer may
// invalidate it: finish with one layer's list before taking the next.
std::vector<tagRATDATA>& RationMap::operator[](IItemLayerNode* layer)
{
    const auto [found, added] = index_.emplace(layer, entries_.size());
    if (added)
        entries_.emplace_back(layer, std::vector<tagRATDATA>());
    return entries_[found->second].second;
}

CStatSteelAmountDlg::CStatSteelAmountDlg(IBillProject& project, bpBillItemTypeEnum page,
                                         std::vector<IItemLayerNode*> layers, bool wholeProject)
    : project_(project), page_(page), layers_(std::move(layers)), wholeProject_(wholeProject)
{}

// Walks the layers breadth first. Quotas are added to rations_, which is not cleared here, so
// GetRationMap calls this only while collected_ is false.
void CStatSteelAmountDlg::CollectRations()
{
    collected_ = true;
    std::deque<IItemLayerNode*> queue;
    if (wholeProject_) {
        if (IItemLayerManager* top = project_.GetItemLayerManager(page_)) {
            for (IItemLayerNode* layer : *top)
                queue.push_back(layer);
        }
    } else {
        queue.insert(queue.end(), layers_.begin(), layers_.end());
    }
    // The view names a layer once for each selected row: each is counted once.
    std::set<const IItemLayerNode*> seen;
    while (!queue.empty()) {
        IItemLayerNode* layer = queue.front();
        queue.pop_front();
        // A layer also comes twice when it is selected together with its parent: once from the
        // selection and once as a child. The second insert fails and the layer is passed over.
        if (!layer || !seen.insert(layer).second)
            continue;
        if (layer->HasChildLayers()) {
            for (IItemLayerNode* child : layer->GetChildLayers())
                queue.push_back(child);
            continue;
        }
        // The entry is made even when no quota follows; such a layer ends with empty sums and
        // gives no result. The layer's own records are read only when it has no bills.
        std::vector<tagRATDATA>& rations = rations_[layer];
        if (layer->GetBillCount() > 0)
            CollectRationsFromBills(*layer, rations);
        else
            CollectRationsFromConsumption(layer->GetWastages(), false, rations);
    }
}

const RationMap& CStatSteelAmountDlg::GetRationMap()
{
    if (!collected_)
        CollectRations();
    return rations_;
}

void CStatSteelAmountDlg::CollectRationsFromBills(const IItemLayerNode& layer, std::vector<tagRATDATA>& rations) const
{
    // A large project's records are far apart in memory: the list of the bill after next and the records of the next
    // are asked for ahead, so that they have come by their turn.
    const IItemBillManager& bills = layer.GetBills();
    for (int index = 0; index < bills.GetCount(); ++index) {
        if (const IItemBillNode* ahead = bills.GetAt(index + 2))
            trelvo::PrefetchObject(&ahead->GetWastages());
        if (const IItemBillNode* ahead = bills.GetAt(index + 1))
            for (const IWastNode* record : ahead->GetWastages())
                trelvo::PrefetchObject(record);
        const IItemBillNode* bill = bills.GetAt(index);
        CollectRationsFromConsumption(bill->GetWastages(), FloatEqual(bill->GetQuantity(), 0), rations);
    }
}

void CStatSteelAmountDlg::CollectRationsFromConsumption(const IWastageManager& records, bool idle,
                                                        std::vector<tagRATDATA>& rations)
{
    for (IWastNode* record : records) {
        // What an earlier run put in consumes steel itself, and would be counted into the next.
        auto* ration = const_cast<IWastRatNode*>(record->AsRation());
        if (ration && !ration->IsAutoStat() && !ration->GetResources().IsEmpty())
            rations.push_back({ration, true, idle});
    }
}

bool EvaluateLeashCondition(const SteelRatStatRule* rule, const SteelConditions& conditions)
{
    if (!rule)
        return false;
    return CAnalysisFormula(rule->LeashCondition,
                            [&conditions](const CString& name) {
                                const auto found = conditions.find(name);
                                return found == conditions.end() ? CString() : found->second;
                            })
        .A_AndOr();
}

CSteelRatStatRuleLib::CSteelRatStatRuleLib(const CString& path) { Load(path); }

void CSteelRatStatRuleLib::Load(const CString& path)
{
    trelvo::access::CXmlDocument document;
    // Without its rules the statistic would find no steel, and the run would take the earlier results away.
    if (!document.LoadFile(path, trelvo::access::DocumentFormat::Xmdx))
        throw trelvo::Exception(CString::Format(u"无法读取钢筋定额统计规则库“%s”：%s", path, document.GetLastError()));
    // The tree is read breadth first: rules at one depth keep their file order, but a rule nearer
    // the root comes before any deeper one. The order matters, since Find takes the first rule
    // that fits.
    std::deque<const trelvo::access::CXmlElement*> queue{document.GetElementRoot()};
    while (!queue.empty()) {
        const trelvo::access::CXmlElement* element = queue.front();
        queue.pop_front();
        if (element->GetChildElementCount() > 0) {
            for (const auto& child : element->GetChildElements())
                queue.push_back(child.get());
            continue;
        }
        const bool billRule = element->GetElementName() == u"BillItem";
        if (!billRule && element->GetElementName() != u"RationItem")
            continue;
        (billRule ? billRules_ : rationRules_)
            .push_back({element->GetAttrValue(u"Key"), element->GetAttrValue(u"SourceCode"),
                        element->GetAttrValue(u"SourceLib"), element->GetAttrValue(u"LeashCondition")});
    }
}

// The first rule with this key whose condition holds wins, and the answer is kept under the key
// alone, so one library object must be given the same conditions at each call. The pointers stay
// valid because the rule vectors grow only in Load, which the constructor runs before any search.
const SteelRatStatRule* CSteelRatStatRuleLib::Find(const std::vector<SteelRatStatRule>& rules,
                                                   std::map<CString, const SteelRatStatRule*>& found,
                                                   const CString& key, const SteelConditions& conditions) const
{
    const auto known = found.find(key);
    if (known != found.end())
        return known->second;
    const SteelRatStatRule* rule = nullptr;
    for (const SteelRatStatRule& candidate : rules) {
        if (StringEqual(candidate.Key.View(), key.View()) && EvaluateLeashCondition(&candidate, conditions)) {
            rule = &candidate;
            break;
        }
    }
    // A miss is stored too, as null, so that a code without a rule costs the scan and its
    // condition formulas only once.
    return found.emplace(key, rule).first->second;
}

// The code alone decides; the rule's library and condition are not looked at. A quota of such a
// code that is not marked as automatic passes the collector and is left out here.
bool CSteelRatStatRuleLib::IsRationTarget(const CString& code) const
{
    return std::any_of(rationRules_.begin(), rationRules_.end(),
                       [&code](const SteelRatStatRule& rule) { return rule.SourceCode == code; });
}

const SteelRatStatRule* CSteelRatStatRuleLib::FindBillItemRule(const CString& key,
                                                               const SteelConditions& conditions) const
{
    return Find(billRules_, foundBillRules_, key, conditions);
}

const SteelRatStatRule* CSteelRatStatRuleLib::FindRationItemRule(const CString& key,
                                                                 const SteelConditions& conditions) const
{
    return Find(rationRules_, foundRationRules_, key, conditions);
}

CSteelRatStatistic::CSteelRatStatistic(IBillProject& project, const RationMap& rations, CStatSteelRatItems& results)
    : project_(project), rations_(rations), results_(results)
{
    const IBillOption& option = project.GetOption();
    conditions_[u"清单规范"] = option.GetProjectInfo(ProjectInfoEnum::BillStandard);
    conditions_[u"专业类型"] = bpBillSpeTypeEnumToText(option.GetSpeciality());
}

void CSteelRatStatistic::Run()
{
    Run(bill::toolkit::CPrjInfoToolkit::GetPluginProjectAssistantFile(project_, kSteelRuleLibraryFileName));
}

void CSteelRatStatistic::Run(const CString& ruleFile)
{
    // Loading comes before the walk, so a file that cannot be read throws before any result is
    // appended. The new object also starts with empty lookup caches, so no answer of an earlier
    // run carries over.
    rules_ = std::make_unique<CSteelRatStatRuleLib>(ruleFile);
    // The sums wait on memory for each quota and then for each of its lines, so the walk asks for both ahead of its
    // turn, across the layers, with cursors of its own over the same lists: a list of all quotas would be a large block
    // of fresh memory at every run.
    constexpr size_t kDistance = trelvo::kPrefetchDistance;
    const auto& entries = rations_.Entries();
    struct Cursor {
        size_t layer = 0, at = 0;
    };
    // The quota at the cursor, which then moves on by one; null past the last.
    const auto take = [&entries](Cursor& cursor) -> const IWastRatNode* {
        // Layers whose list is empty or used up are stepped over in one go. With lists of 2, 0 and
        // 1 quotas, the third call finds at == 2, passes the empty second layer and returns the
        // quota of the third.
        while (cursor.layer < entries.size() && cursor.at == entries[cursor.layer].second.size()) {
            ++cursor.layer;
            cursor.at = 0;
        }
        return cursor.layer < entries.size() ? entries[cursor.layer].second[cursor.at++].ration : nullptr;
    };
    // Both cursors start ahead of the main walk, far by the full distance and near by half of it.
    // If the distance were 8, the turn of quota 0 would ask for the lists of quota 8 and the lines
    // of quota 4.
    Cursor far, near;
    for (size_t step = 0; step < kDistance; ++step)
        take(far);
    for (size_t step = 0; step < kDistance / 2; ++step)
        take(near);
    for (const auto& [layer, rations] : entries) {
        Sums sums;
        for (const tagRATDATA& data : rations) {
            // The quota's code, its quantity, and its lines' list, which holds its coefficients too.
            if (const IWastRatNode* ration = take(far)) {
                trelvo::PrefetchObject(&ration->GetCode());
                trelvo::PrefetchObject(&ration->GetCosts());
                trelvo::PrefetchObject(&ration->GetResources());
            }
            // Once that list has come, each line's start, which points to its code, and its adjusted consumption, the
            // record's last figure.
            if (const IWastRatNode* ration = take(near)) {
                for (const IWastRatRcjRecord* line : ration->GetResources()) {
                    trelvo::PrefetchObject(line);
                    trelvo::PrefetchLine(reinterpret_cast<const char*>(line + 1) - sizeof(double));
                }
            }
            // The cursors have to move for a skipped quota too, so this check stands after both
            // takes; before them, each skip would shorten the lead.
            if (!data.checked || !data.ration || rules_->IsRationTarget(data.ration->GetCode()))
                continue;
            AccumulateRation(*data.ration, sums, data.idle ? 0 : 1);
        }
        BuildLayerResults(layer, sums);
    }
}

void CSteelRatStatistic::AccumulateRation(const IWastRatNode& ration, Sums& sums, double factor)
{
    // These factors are the same for all lines of the quota, so they are multiplied once. With
    // factor 1, quantity 10 and coefficients 1 and 1.05 the scale is 0.0105, and a line that
    // consumes 200 adds 2.1 to its code.
    const double scale =
        factor * ration.GetQuantity() * ration.GetRationCoefficient() * ration.GetMaterialCoefficient() * 0.001;
    for (const IWastRatRcjRecord* line : ration.GetResources()) {
        auto sum = std::find_if(sums.begin(), sums.end(),
                                [line](const auto& entry) { return entry.first == line->GetCode(); });
        if (sum == sums.end())
            sum = sums.insert(sums.end(), {line->GetCode(), 0.0});
        sum->second += line->GetConsumption() * scale;
    }
}

void CSteelRatStatistic::BuildLayerResults(IItemLayerNode* layer, const Sums& sums)
{
    if (!layer || sums.empty())
        return;
    struct Target {
        CString key;
        double amount = 0;
        const SteelRatStatRule* rule = nullptr;
    };
    // Several resource codes can lead to one bill, and their amounts then join. Two codes with 1.2
    // and 0.8 whose rules name the same SourceCode and SourceLib give one target of 2.0. A code
    // without a bill rule is dropped.
    std::vector<Target> targets;
    for (const auto& [code, amount] : sums) {
        const SteelRatStatRule* rule = rules_->FindBillItemRule(code, conditions_);
        if (!rule)
            continue;
        const CString key = rule->SourceCode + rule->SourceLib;
        auto target = std::find_if(targets.begin(), targets.end(), [&key](const Target& t) { return t.key == key; });
        if (target == targets.end())
            target = targets.insert(targets.end(), {key, 0.0, rule});
        target->amount += amount;
        target->rule = rule;
    }
    const bool billPricing = project_.GetOption().GetProjectInfo(ProjectInfoEnum::PricingMode) == kBillPricing;
    for (const Target& target : targets) {
        if (billPricing)
            results_.push_back(
                {layer, target.rule->SourceCode, target.rule->SourceLib, target.amount, CStatSteelRatItem::kBill});
        // The quota rule is looked up by the bill's code, not by the resource's, and applies under
        // any pricing mode; only the bill itself depends on bill pricing. Where both are put in,
        // the bill stands directly before its quota.
        if (const SteelRatStatRule* ration = rules_->FindRationItemRule(target.rule->SourceCode, conditions_))
            results_.push_back(
                {layer, ration->SourceCode, ration->SourceLib, target.amount, CStatSteelRatItem::kRation});
    }
}

namespace bill::toolkit::CPrjInfoToolkit {

// The project does not enter into the path: any project gets the same file in the rules folder of
// the system directory.
CString GetPluginProjectAssistantFile(const IBillProject&, const CString& fileName)
{
    return vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW() + u"rules/" + fileName;
}

} // namespace bill::toolkit::CPrjInfoToolkit
