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
#include <unordered_set>

using namespace VrQdProjectLib;
using namespace BillGroupwareLib;

IStatQuantityEngine::~IStatQuantityEngine() = default;

namespace {

constexpr char16_t kTonnes[] = u"t";

// A material of a component as the run counts it: for all components of the design.
struct CountedMaterial {
    const IGroupwareItem* component = nullptr;
    IWastNode* material = nullptr;
    double quantity = 0;
};

struct BillTally {
    StatBillResult result;
    std::vector<CountedMaterial> carried;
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
        std::unordered_set<CString> billsOnPage;
        std::vector<IBillNode*> nodes;
        page.Enumerate(nodes);
        for (const IBillNode* node : nodes)
            if (const auto* bill = dynamic_cast<const IItemBillNode*>(node))
                billsOnPage.insert(bill->GetCode());

        const IStatRuleLibFile* rules = environment_.GetRuleLib();
        for (BillTally& tally : tallies_) {
            StatBillResult& result = tally.result;
            if (!billsOnPage.contains(result.billCode)) {
                environment_.OnStatError(CString::Format(u"工程中没有清单%s，未录入其统计结果。", result.billCode));
                continue;
            }
            for (const RationStatRule* rule :
                 rules ? rules->FindRules(result.billCode) : std::vector<const RationStatRule*>())
                result.rations.push_back(rule->transport ? Transport(*rule, tally) : Scaled(*rule, result));
            results.Results().push_back(std::move(result));
        }
    }

private:
    static void Collect(const IGroupwareCatalog& catalog, std::vector<const IGroupwareItem*>& components)
    {
        for (const IGroupwareItem* item : catalog.GetItems())
            components.push_back(item);
        for (const IGroupwareCatalog* child : catalog.GetChildCatalogs())
            Collect(*child, components);
    }

    BillTally& TallyOf(const CString& billCode)
    {
        const auto found = std::find_if(tallies_.begin(), tallies_.end(), [&billCode](const BillTally& tally) {
            return tally.result.billCode == billCode;
        });
        if (found != tallies_.end())
            return *found;
        BillTally& made = tallies_.emplace_back();
        made.result.billCode = billCode;
        return made;
    }

    void CountComponent(const IGroupwareItem& component)
    {
        const CBillItemStatRuleLibFile* billRules = environment_.GetBillItemRuleLib();
        if (!billRules)
            return;
        const double count = component.GetCount();
        for (const BillItemStatRule& rule : billRules->GetRules()) {
            if (rule.componentType != component.GetType())
                continue;
            BillTally& tally = TallyOf(rule.billCode);
            if (rule.by == BillItemStatRule::By::Components) {
                tally.result.quantity += count;
                tally.result.sources.push_back(SourceOf(component, nullptr, count));
            }
            for (IWastNode* material : component.GetMaterials()) {
                const double quantity = material->GetQuantity() * count;
                tally.carried.push_back({&component, material, quantity});
                if (rule.by == BillItemStatRule::By::Materials && rule.materials.contains(material->GetCode())) {
                    tally.result.quantity += quantity;
                    tally.result.sources.push_back(SourceOf(component, material, quantity));
                }
            }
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
        for (StatSource source : bill.sources) {
            source.quantity *= rule.factor;
            ration.sources.push_back(std::move(source));
        }
        return ration;
    }

    // The weight in t of all that the bill's components carry, each by the haul of its transport type.
    StatRationResult Transport(const RationStatRule& rule, const BillTally& tally)
    {
        StatRationResult ration{rule.rationCode};
        const ITrafficSetManager& transport = project_.GetOption().GetTrafficSetManager();
        for (const CountedMaterial& counted : tally.carried) {
            const IWastNode& material = *counted.material;
            const double unitWeight =
                material.GetUnit() == kTonnes ? 1000 : material.GetDouble(WastageEditEnum::UnitWeight);
            if (unitWeight <= 0) {
                ReportMissingWeight(*counted.material, *counted.component);
                continue;
            }
            const CString type = material.GetText(WastageEditEnum::TransportType);
            const ITrafficSetRecord* record = transport.FindRecord(type);
            if (!record) {
                ReportOnce(CString::Format(u"主材%s（%s）的运输类型“%s”没有运输设置，未统计其运输量。",
                                           material.GetCode(), material.GetName(), type));
                continue;
            }
            const double tonnes = counted.quantity * unitWeight / 1000;
            const double quantity = tonnes * record->GetDouble(TrafficSetEnum::ManualDistance) * rule.factor;
            ration.quantity += quantity;
            ration.sources.push_back(SourceOf(*counted.component, counted.component ? &material : nullptr, quantity));
        }
        return ration;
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

    CStatSimpleEnvironment& environment_;
    const IBillProject& project_;
    std::vector<BillTally> tallies_;
    std::set<const IWastNode*> reportedNodes_;
    std::set<CString> reportedTexts_;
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
