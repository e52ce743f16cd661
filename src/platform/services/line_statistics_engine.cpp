// The engine behind the line statistics: each component's main materials go into the bills and quotas that the two
// rule libraries name.
#include "platform/foundation/data_convert.h"
#include "platform/foundation/service_ids.h"
#include "platform/libraries/line_statistics.h"
#include "platform/model/field_names.h"
#include "platform/model/groupware.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/settings.h"
#include "platform/services/auto_stat_quantity_service.h"
#include "platform/services/service_groups.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

using namespace VrQdProjectLib;
using namespace BillGroupwareLib;

IStatQuantityEngine::~IStatQuantityEngine() = default;

namespace {

constexpr char16_t kTonnes[] = u"t";
// Unit weights are in kg.
constexpr double kKilogramsPerTonne = 1000;

// A material that a component carries but whose haul cannot be counted, reported once the bill is known to be on the
// page.
struct UnhauledMaterial {
    enum class Lack : unsigned char { Weight, Transport };

    const IGroupwareItem* component = nullptr;
    IWastNode* material = nullptr;
    Lack lack = Lack::Weight;
};

// A bill's count and its transport quotas, which take what the components carry while each material is at hand.
struct BillTally {
    StatBillResult result;
    std::vector<const RationStatRule*> rules;
    // One for each transport rule, in their order.
    std::vector<StatRationResult> hauls;
    std::vector<UnhauledMaterial> unhauled;
    // What the sources come to at least, so that they are made room for once. Only a count by materials may go beyond.
    size_t sourceRoom = 0;
    size_t haulRoom = 0;
};

// A rule of a component type, and the tally of its bill.
struct TypeRule {
    const BillItemStatRule* rule = nullptr;
    size_t tally = 0;
};

class LineStatisticsRun {
public:
    LineStatisticsRun(CStatSimpleEnvironment& environment, const IBillProject& project)
        : environment_(environment), project_(project)
    {}

    // False when it was stopped.
    bool Count(const IGroupwareCatalog& catalog)
    {
        std::vector<const IGroupwareItem*> components;
        Collect(catalog, components);
        if (const CBillItemStatRuleLibFile* billRules = environment_.GetBillItemRuleLib())
            Plan(*billRules, components);
        for (size_t index = 0; index < components.size(); ++index) {
            if (environment_.HasStatStop())
                return false;
            CountComponent(*components[index]);
            environment_.OnStatProgress(static_cast<int>(index + 1), static_cast<int>(components.size()));
        }
        return true;
    }

    void Conclude(const IItemLayerManager& page, CStatResultList& results)
    {
        std::unordered_set<CString> missing;
        for (const BillTally& tally : tallies_)
            missing.insert(tally.result.billCode);
        RuleOutBillsOf(page, missing);

        for (BillTally& tally : tallies_) {
            StatBillResult& result = tally.result;
            if (missing.contains(result.billCode)) {
                environment_.OnStatError(CString::Format(u"工程中没有清单%s，未录入其统计结果。", result.billCode));
                continue;
            }
            auto haul = tally.hauls.begin();
            for (const RationStatRule* rule : tally.rules) {
                if (rule->transport) {
                    ReportUnhauled(tally.unhauled);
                    result.rations.push_back(std::move(*haul++));
                } else {
                    result.rations.push_back(Scaled(*rule, result));
                }
            }
            results.Results().push_back(std::move(result));
        }
    }

private:
    // Takes the codes of the page's bills out of `missing`, and stops as soon as none is left. Only the layers and
    // their bills are read, never the records beneath them.
    static void RuleOutBillsOf(const IItemLayerManager& layers, std::unordered_set<CString>& missing)
    {
        for (const IItemLayerNode* layer : layers) {
            if (missing.empty())
                return;
            for (const IItemBillNode* bill : layer->GetBills())
                missing.erase(bill->GetCode());
            RuleOutBillsOf(layer->GetChildLayers(), missing);
        }
    }

    static void Collect(const IGroupwareCatalog& catalog, std::vector<const IGroupwareItem*>& components)
    {
        for (const IGroupwareItem* item : catalog.GetItems())
            components.push_back(item);
        for (const IGroupwareCatalog* child : catalog.GetChildCatalogs())
            Collect(*child, components);
    }

    // Files the rules under their component type and finds the tally of each, in the order in which the components
    // first come to them, with room for what the tallies will hold. It reads the components alone, not their materials.
    void Plan(const CBillItemStatRuleLibFile& billRules, const std::vector<const IGroupwareItem*>& components)
    {
        for (const BillItemStatRule& rule : billRules.GetRules())
            rulesOfType_[rule.componentType].push_back({&rule, kNoTally});
        for (const IGroupwareItem* component : components) {
            const auto found = rulesOfType_.find(component->GetType());
            if (found == rulesOfType_.end())
                continue;
            const auto materials = static_cast<size_t>(component->GetMaterials().GetCount());
            for (TypeRule& typeRule : found->second) {
                if (typeRule.tally == kNoTally)
                    typeRule.tally = TallyOf(typeRule.rule->billCode);
                BillTally& tally = tallies_[typeRule.tally];
                if (typeRule.rule->by == BillItemStatRule::By::Components)
                    ++tally.sourceRoom;
                tally.haulRoom += materials;
            }
        }
        for (BillTally& tally : tallies_) {
            tally.result.sources.reserve(tally.sourceRoom);
            for (StatRationResult& haul : tally.hauls)
                haul.sources.reserve(tally.haulRoom);
        }
    }

    size_t TallyOf(const CString& billCode)
    {
        const auto found = std::find_if(tallies_.begin(), tallies_.end(), [&billCode](const BillTally& tally) {
            return tally.result.billCode == billCode;
        });
        if (found != tallies_.end())
            return static_cast<size_t>(found - tallies_.begin());
        BillTally& made = tallies_.emplace_back();
        made.result.billCode = billCode;
        if (const IStatRuleLibFile* rules = environment_.GetRuleLib())
            made.rules = rules->FindRules(billCode);
        for (const RationStatRule* rule : made.rules) {
            if (rule->transport)
                made.hauls.push_back({rule->rationCode});
        }
        return tallies_.size() - 1;
    }

    void CountComponent(const IGroupwareItem& component)
    {
        const auto found = rulesOfType_.find(component.GetType());
        if (found == rulesOfType_.end())
            return;
        const double count = component.GetCount();
        for (const TypeRule& typeRule : found->second) {
            const BillItemStatRule& rule = *typeRule.rule;
            BillTally& tally = tallies_[typeRule.tally];
            if (rule.by == BillItemStatRule::By::Components) {
                tally.result.quantity += count;
                tally.result.sources.push_back(SourceOf(component, nullptr, count));
            }
            for (IWastNode* material : component.GetMaterials()) {
                const double quantity = material->GetQuantity() * count;
                if (!tally.hauls.empty())
                    Haul(tally, component, *material, quantity);
                if (rule.by == BillItemStatRule::By::Materials && rule.materials.contains(material->GetCode())) {
                    tally.result.quantity += quantity;
                    tally.result.sources.push_back(SourceOf(component, material, quantity));
                }
            }
        }
    }

    // The weight in t of what the component carries, by the distance of its transport type, into each transport quota.
    void Haul(BillTally& tally, const IGroupwareItem& component, IWastNode& material, double quantity)
    {
        const double unitWeight =
            material.GetUnit() == kTonnes ? kKilogramsPerTonne : material.GetDouble(WastageEditEnum::UnitWeight);
        if (unitWeight <= 0)
            return tally.unhauled.push_back({&component, &material, UnhauledMaterial::Lack::Weight});
        const std::optional<double> distance = DistanceOf(material.GetText(WastageEditEnum::TransportType));
        if (!distance)
            return tally.unhauled.push_back({&component, &material, UnhauledMaterial::Lack::Transport});
        const double tonneDistance = quantity * unitWeight / kKilogramsPerTonne * *distance;
        auto ration = tally.hauls.begin();
        for (const RationStatRule* rule : tally.rules) {
            if (!rule->transport)
                continue;
            const double hauled = tonneDistance * rule->factor;
            ration->quantity += hauled;
            ration->sources.push_back(SourceOf(component, &material, hauled));
            ++ration;
        }
    }

    static StatSource SourceOf(const IGroupwareItem& component, const IWastNode* material, double quantity)
    {
        StatSource source{component.GetType(), component.GetNumber(), component.GetName()};
        if (material) {
            source.materialNumber = material->GetCode();
            source.materialName = material->GetName();
        }
        source.quantity = quantity;
        return source;
    }

    static StatRationResult Scaled(const RationStatRule& rule, const StatBillResult& bill)
    {
        StatRationResult ration{rule.rationCode, bill.quantity * rule.factor};
        ration.sources.reserve(bill.sources.size());
        for (StatSource source : bill.sources) {
            source.quantity *= rule.factor;
            ration.sources.push_back(source);
        }
        return ration;
    }

    void ReportUnhauled(const std::vector<UnhauledMaterial>& unhauled)
    {
        for (const UnhauledMaterial& lacking : unhauled) {
            IWastNode& material = *lacking.material;
            if (lacking.lack == UnhauledMaterial::Lack::Weight)
                ReportMissingWeight(material, *lacking.component);
            else
                ReportOnce(CString::Format(u"主材%s（%s）的运输类型“%s”没有运输设置，未统计其运输量。",
                                           material.GetCode(), material.GetName(),
                                           material.GetText(WastageEditEnum::TransportType)));
        }
    }

    // The manual distance of the transport type's setting, or none without one. A few types serve all materials.
    std::optional<double> DistanceOf(const CString& type)
    {
        const auto [distance, isNew] = distances_.try_emplace(type);
        if (isNew) {
            if (const ITrafficSetRecord* record = project_.GetOption().GetTrafficSetManager().FindRecord(type))
                distance->second = record->GetDouble(TrafficSetEnum::ManualDistance);
        }
        return distance->second;
    }

    // One problem for each code; the other records of that code are corrected with it.
    void ReportMissingWeight(IWastNode& material, const IGroupwareItem& component)
    {
        if (!reportedNodes_.insert(&material).second)
            return;
        auto& problems = environment_.GetMaterialProblems();
        const auto found = std::find_if(problems.begin(), problems.end(), [&material](const MaterialProblem& problem) {
            return problem.material->GetBillMatNode()->GetCode() == material.GetCode();
        });
        IStatWastageMaterial& copy = environment_.NewWastageItem(material, component.GetName());
        if (found != problems.end()) {
            found->related.push_back(&copy);
            return;
        }
        problems.push_back({&copy, CString::Format(u"主材%s没有单重，无法统计运输量。", material.GetName()), {}});
    }

    void ReportOnce(const CString& text)
    {
        if (reportedTexts_.insert(text).second)
            environment_.OnStatError(text);
    }

    static constexpr size_t kNoTally = SIZE_MAX;

    CStatSimpleEnvironment& environment_;
    const IBillProject& project_;
    std::vector<BillTally> tallies_;
    std::unordered_map<CString, std::vector<TypeRule>> rulesOfType_;
    std::set<const IWastNode*> reportedNodes_;
    std::set<CString> reportedTexts_;
    std::unordered_map<CString, std::optional<double>> distances_;
};

class LineStatisticsEngine final : public IStatQuantityEngine {
public:
    void StatProjectQuantity(CStatSimpleEnvironment& environment, CStatResultList& results, CStatResultList&,
                             const IItemLayerManager& page) override
    {
        environment.GetErrorReport().Clear();
        const IBillProject* project = environment.GetProject();
        const IGroupwareCatalog* catalog = environment.GetRootCatalog();
        if (!project || !catalog) {
            environment.OnStatError(u"找不到要统计的工程。");
            return;
        }
        LineStatisticsRun run(environment, *project);
        if (!run.Count(*catalog))
            return;
        run.Conclude(page, results);
        environment.OnEndStatProjectQuantity();
    }
};

class AutoStatQuantityService final : public IAutoStatQuantityService {
public:
    std::unique_ptr<IStatQuantityEngine> NewStatEngine() const override
    {
        return std::make_unique<LineStatisticsEngine>();
    }
};

} // namespace

void RegisterStatisticsServices(orvane::framework::IBundleContext& context)
{
    context.registerService(kAutoStatQuantityServiceId, trelvo::make_share<AutoStatQuantityService>());
}
