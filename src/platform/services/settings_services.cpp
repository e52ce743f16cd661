// The services over what is configured: by us, in the shipped tables, and by the user.
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/service_ids.h"
#include "platform/libraries/text_records.h"
#include "platform/services/application_service.h"
#include "platform/services/load_system_config_service.h"
#include "platform/services/option_service.h"
#include "platform/services/service_groups.h"
#include "platform/services/user_config_service.h"

using namespace Bill_Rcp::Service_Rcp;
namespace CFileToolkit = trelvo::commkit::CFileToolkit;
using trelvo::make_share;

namespace {

constexpr char16_t kSettingTag[] = u"设置";

// Fills a map from the file's lines, cell 0 as the key and cell 1 as the value. A key that stands
// twice keeps the value of its later line. The caller can't tell a missing file from a damaged
// one, since both give an empty map; UnreadableSettingsFiles makes that distinction.
std::map<CString, CString> ReadSettings(const CString& path)
{
    std::map<CString, CString> values;
    try {
        for (const vrqd::TextRecord& line : vrqd::ReadTextRecords(path))
            values[line.Cell(0)] = line.Cell(1);
    } catch (const trelvo::Exception&) {
        // No file yet, or one beyond use: the program must start all the same.
    }
    return values;
}

class OptionService final : public IOptionService {
public:
    CString GetOptionValue(const CString& name) const override { return options_.GetValue(name); }
    bool SetOptionValue(const CString& name, const CString& value, CString* failure) override
    {
        return options_.SetValue(name, value, failure);
    }

private:
    // Kept in a file apart from that of the CUserConfigService registered below, so the same key
    // may stand in both without a clash.
    CUserConfigService options_{kOptionsFile};
};

class LoadSystemConfigService final : public ILoadSystemConfigService {
public:
    const vrqd::CSystemConfig& GetConfig() const override { return config_; }

    // The library belongs to the cache and lives as long as the service, so callers must not
    // delete it. After a load that threw the result is null.
    const BillGroupwareLib::IStatRuleLibFile* LoadStatRuleLib(const CString& path, CString* error) override
    {
        return Load(rationRules_, path, error);
    }
    const BillGroupwareLib::CBillItemStatRuleLibFile* LoadBillItemStatRuleLib(const CString& path,
                                                                              CString* error) override
    {
        return Load(billRules_, path, error);
    }

private:
    // The outcome of one attempt to load: the library, or the message of the exception that
    // prevented it.
    template <class Library>
    struct Loaded {
        std::unique_ptr<Library> library;
        CString error;
    };

    // Loads a path at its first request and answers later ones from the cache. A failure is cached
    // as well: a second request for the same path gives null and the same message without touching
    // the file.
    template <class Library>
    static const Library* Load(std::map<CString, Loaded<Library>>& cache, const CString& path, CString* error)
    {
        auto found = cache.find(path);
        if (found == cache.end()) {
            Loaded<Library> loaded;
            try {
                loaded.library = Library::Load(path);
            } catch (const trelvo::Exception& failure) {
                loaded.error = failure.GetMessage();
            }
            found = cache.emplace(path, std::move(loaded)).first;
        }
        // Written on success too, so a message left in the caller's string by an earlier call is
        // cleared.
        if (error)
            *error = found->second.error;
        return found->second.library.get();
    }

    const vrqd::CSystemConfig& config_ = vrqd::CSystemConfig::Shared();
    // One cache for each type of library. A path requested through both methods is loaded twice,
    // once as each type.
    std::map<CString, Loaded<BillGroupwareLib::IStatRuleLibFile>> rationRules_;
    std::map<CString, Loaded<BillGroupwareLib::CBillItemStatRuleLibFile>> billRules_;
};

class ApplicationService final : public IApplicationService {
public:
    CString GetProductName() const override { return vrqd::CSystemConfig::Shared().GetProductName(); }
};

} // namespace

namespace Bill_Rcp::Service_Rcp {

// The values are read through path_, so path_ must stay declared before values_ in the class.
CUserConfigService::CUserConfigService(const CString& fileName)
    : path_(vrqd::toolkit::CConfigToolkit::GetUserConfigDirectory() + fileName), values_(ReadSettings(path_))
{}

CUserConfigService::~CUserConfigService() = default;

CString CUserConfigService::GetValue(const CString& key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? CString() : found->second;
}

// Sets the value in memory, then merges it into the file's present content. If the file holds a=1
// and another program adds b=2, storing a=3 here writes a=3 and b=2. GetValue still answers from
// values_, which doesn't take over b.
bool CUserConfigService::SetValue(const CString& key, const CString& value, CString* failure)
{
    values_[key] = value;
    // Read again, so that what a second running program has stored meanwhile is kept.
    std::map<CString, CString> stored = ReadSettings(path_);
    stored[key] = value;
    std::vector<vrqd::TextRecord> lines;
    lines.reserve(stored.size());
    for (const auto& [name, text] : stored)
        lines.push_back({.tag = kSettingTag, .cells = {name, text}});
    try {
        vrqd::WriteTextRecords(path_, lines);
        return true;
    } catch (const trelvo::Exception& problem) {
        if (failure)
            *failure = problem.GetMessage();
        return false;
    }
}

std::vector<CString> UnreadableSettingsFiles()
{
    std::vector<CString> errors;
    for (const char16_t* name : {kOptionsFile, kUserSettingsFile}) {
        const CString path = vrqd::toolkit::CConfigToolkit::GetUserConfigDirectory() + name;
        // A folder that stands in the place of the file is not passed over as missing, but goes on
        // to the read below.
        if (!CFileToolkit::FileExist(path) && !CFileToolkit::DirectoryExist(path))
            continue;
        try {
            // Read only for the exception: the records are dropped, because ReadSettings has
            // swallowed the reason by the time a service exists.
            vrqd::ReadTextRecords(path);
        } catch (const trelvo::Exception& failure) {
            errors.push_back(failure.GetMessage());
        }
    }
    return errors;
}

} // namespace Bill_Rcp::Service_Rcp

void RegisterSettingsServices(orvane::framework::IBundleContext& context)
{
    context.registerService(QD_SERVICE_LOAD_SYSTEM_CONFIG, make_share<LoadSystemConfigService>());
    context.registerService(kApplicationServiceId, make_share<ApplicationService>());
    context.registerService(QD_SERVICE_PROJECT_OPTION, make_share<OptionService>());
    // Must be registered before RegisterWindowServices runs, which looks this service up at once
    // for its tips.
    context.registerService(QD_SERVICE_USER_CONFIG, make_share<CUserConfigService>());
}
