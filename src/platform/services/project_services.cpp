// The services over an open project.
#include "platform/foundation/service_ids.h"
#include "platform/model/groupware.h"
#include "platform/model/node_storage.h"
#include "platform/model/project.h"
#include "platform/services/project_calc_service.h"
#include "platform/services/service_groups.h"
#include "platform/services/share_price_service.h"
#include "platform/services/stat_manager_service.h"
#include "platform/services/wastage_outlay_calc_service.h"

#include <set>

using namespace VrQdProjectLib;
using trelvo::make_share;

namespace {

class ProjectCalcService final : public IProjectCalcService {
public:
    void UpdateCalculation(IBillProject& project) override { project.Recalculate(); }
};

class WastageOutLayCalcService final : public IWastageOutLayCalcService {
public:
    void RecalculateOutLay(IBillProject& project) override { project.RecalculateAll(); }
};

class StatManagerService final : public IStatManagerService {
public:
    BillGroupwareLib::ILineCharacter* GetLineCharacter(IBillProject& project) const override
    {
        return &project.GetLineCharacter();
    }
    BillGroupwareLib::IGroupwareCatalog* GetGroupwareCatalog(IBillProject& project) const override
    {
        return &project.GetGroupwareCatalog();
    }
};

class SharePriceService final : public ISharePriceService {
public:
    void ClearSharePrices(IBillProject& project, const CString& category) override
    {
        project.GetSharePrices().Remove(PricesOf(project.GetSharePrices(), category));
    }

    void ImportSharePrices(IBillProject& project, const trelvo::access::IXmdxElementReader& root,
                           const CString& category) override
    {
        ISharePriceList theirs;
        ReadNodeInto(root, theirs, false);
        const std::vector<IBillNode*> imported = PricesOf(theirs, category);
        std::set<Resource> resources;
        for (const IBillNode* price : imported)
            resources.insert(ResourceOf(*price));

        ISharePriceList& ours = project.GetSharePrices();
        std::vector<IBillNode*> replaced = PricesOf(ours, category);
        std::erase_if(replaced, [&](const IBillNode* price) { return !resources.contains(ResourceOf(*price)); });
        ours.Remove(replaced);
        for (const IBillNode* price : imported)
            ours.Insert(ours.GetCount(), price->Clone());
    }

private:
    using Resource = std::vector<CString>;

    static Resource ResourceOf(const IBillNode& price)
    {
        using enum WastRcjEnum;
        return {price.GetText(Kind), price.GetText(Code), price.GetText(Name), price.GetText(Spec),
                price.GetText(Unit)};
    }

    static std::vector<IBillNode*> PricesOf(const ISharePriceList& list, const CString& category)
    {
        std::vector<IBillNode*> prices;
        for (ISharePriceRecord* price : list) {
            if (price->GetCategory() == category)
                prices.push_back(price);
        }
        return prices;
    }
};

} // namespace

void RegisterProjectServices(orvane::framework::IBundleContext& context)
{
    context.registerService(kProjectCalcServiceId, make_share<ProjectCalcService>());
    context.registerService(kWastageOutLayCalcServiceId, make_share<WastageOutLayCalcService>());
    context.registerService(kStatManagerServiceId, make_share<StatManagerService>());
    context.registerService(kSharePriceServiceId, make_share<SharePriceService>());
}
