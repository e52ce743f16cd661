// CStatQuantityService: the statistics input for other plug-ins. It runs no engine of its own.
#include "platform/services/stat_quantity_service.h"
#include "frame/activator.h"
#include "platform/commands/command_manager.h"
#include "platform/commands/result_commands.h"
#include "platform/foundation/service_ids.h"
#include "platform/libraries/line_statistics.h"
#include "platform/libraries/node_loading.h"
#include "platform/services/load_system_config_service.h"

using namespace BillGroupwareLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using VrQdProjectLib::bpResTypeEnum;

namespace {

// Has no state: each call gathers libraries and rules afresh and hands them to one command.
class CStatQuantityService final : public Bill_Rcp::Service_Rcp::IStatQuantityService {
public:
    // Returns without a message or an exception when a library, the configuration service, a rule
    // file or the project is missing; the caller cannot tell this from a completed input.
    void StatQuantity(CString& projectText, trelvo::commkit::CommandManager& commands,
                      trelvo::commkit::CommandCompleteNotify* notify, VrQdProjectLib::IBillProject& project,
                      VrQdProjectLib::IItemLayerManager& page) override
    {
        // The libraries and rule paths come from project, but the command works on the project
        // that the environment finds for projectText. Callers have to pass two arguments that mean
        // the same project.
        CommonResManager::IResourceDbObject* bills = GetGroupWareResObject(&project, bpResTypeEnum::Bill);
        CommonResManager::IResourceDbObject* rations = GetGroupWareResObject(&project, bpResTypeEnum::Ration);
        const auto configuration = Services().GetLoadSystemConfigService();
        if (!bills || !rations || !configuration)
            return;
        // Both rule files are of the same kind and differ by library name only.
        const IStatRuleLibFile* rules = configuration->LoadStatRuleLib(
            GetProjectAssistantFilePath(&project, kStatRuleFileKind, kRationRuleLibraryName));
        const CBillItemStatRuleLibFile* billRules = configuration->LoadBillItemStatRuleLib(
            GetProjectAssistantFilePath(&project, kStatRuleFileKind, kBillRuleLibraryName));
        if (!rules || !billRules)
            return;
        const CStatResultList results;
        const CStatSimpleEnvironment environment(projectText, rules, billRules);
        if (VrQdProjectLib::IBillProject* target = environment.GetProject())
            commands.Execute(std::make_unique<CCmd_InputGroupWareResult>(*target, page, results, bills, rations),
                             notify);
    }
};

// Constructed with the module's static objects, which registers the service under its identifier;
// nothing else here refers to it.
const RegisterService<CStatQuantityService> kRegistration(QD_SERVICE_STAT_QUANTITY);

} // namespace
