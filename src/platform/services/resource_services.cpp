// The services over the resource libraries.
#include "platform/foundation/service_ids.h"
#include "platform/services/bill_res_input_service.h"
#include "platform/services/resource_service.h"
#include "platform/services/service_groups.h"

using namespace CommonResManager;
using ResControler::IResouceDbControler;

namespace {

class ResourceService final : public IResourceService {
public:
    ResourceService() { libraries_.ReloadUserLibraries(); }

    IResouceDbControler& GetDbControler() const override { return libraries_; }
    const CResourceLibAgentList* GetLibraries(KqResourceDbType type) const override
    {
        return libraries_.GetLibraries(type);
    }

    IResourceDbObject* GetCurrentLibrary(KqResourceDbType type) const override
    {
        const CResourceLibAgentList* list = GetLibraries(type);
        const auto chosen = current_.find(list);
        const IResourceLibItemAgent* agent = chosen == current_.end() ? list->GetAt(0) : list->Find(chosen->second);
        return agent ? agent->GetDbObject() : nullptr;
    }

    void SetCurrentLibrary(const IResourceDbObject& library) override
    {
        current_[GetLibraries(library.GetDbType())] = library.GetName();
    }

private:
    IResouceDbControler& libraries_ = IResouceDbControler::Shared();
    std::map<const CResourceLibAgentList*, CString> current_;
};

class BillResInputService final : public Bill_Rcp::Service_Rcp::IBillResInputService {
public:
    explicit BillResInputService(trelvo::share_ptr<IResourceService> resources) : resources_(std::move(resources)) {}

    LibraryEntry LocateCode(KqResourceDbType type, const CString& code, const IResourceDbObject* start) const override
    {
        if (!start)
            start = resources_->GetCurrentLibrary(type);
        return resources_->GetLibraries(type)->FindByCode(code.Trimmed(), start ? start->GetName() : CString());
    }

private:
    trelvo::share_ptr<IResourceService> resources_;
};

} // namespace

void RegisterResourceServices(orvane::framework::IBundleContext& context)
{
    const auto resources = trelvo::make_share<ResourceService>();
    context.registerService(kResourceServiceId, resources);
    context.registerService(QD_SERVICE_RESOURCE_INPUT, trelvo::make_share<BillResInputService>(resources));
}
