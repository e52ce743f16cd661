/*
 * Passes named events to the listeners added under that name, and answers one event itself by
 * filling empty bill characteristics. Registration adds that listener, which wraps the request in
 * a command and hands it to the event's command manager. The command first gathers the values on
 * which the bills of the whole project agree, then writes them into the bills in its scope.
 */
#include "platform/services/software_listener_service.h"

#include "platform/commands/project_command.h"
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/service_ids.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/services/service_groups.h"

#include <map>

using namespace Bill_Rcp::Service_Rcp;
using namespace VrQdProjectLib;

namespace {

class SoftwareListenerService final : public ISoftwareListenerService {
public:
    void AddListener(const CString& eventName, Listener listener) override
    {
        listeners_[eventName].push_back(std::move(listener));
    }

    // An event without listeners does nothing. A listener added during the call is first called at
    // the next Notify.
    void Notify(const CString& eventName, const SoftwareEvent& event) override
    {
        // A copy, since a listener may add another.
        for (const Listener& listener : std::vector(listeners_[eventName]))
            listener(event);
    }

private:
    std::map<CString, std::vector<Listener>> listeners_;
};

// Gives an empty characteristic the value that the project's other bills of the same code have for it. Where they
// disagree it is left for the engineer: a guessed concrete grade would go unnoticed into the tender.
class FetchCharacterValues final : public ProjectCommand {
public:
    // A null layer makes the whole project the scope.
    FetchCharacterValues(IBillProject& project, IItemLayerNode* layer)
        : ProjectCommand(kFetchCharacterValuesEvent), project_(project), layer_(layer)
    {}

private:
    using Characteristic = std::pair<CString, CString>;

    bool Apply(ProjectEdit& edit) override
    {
        const std::vector<IItemBillNode*> all = AllBills();
        // Gathered from all bills even when a layer limits the scope, and before the first edit,
        // so values filled in here never count as evidence.
        const std::map<Characteristic, CString> agreed = AgreedValues(all);
        const std::vector<IItemBillNode*> scope = layer_ ? CItemBillBrowser(layer_).GetItems() : all;
        bool filled = false;
        for (const IItemBillNode* bill : scope) {
            // Released bills and those from an earlier phase are not changed, yet their values
            // still count in AgreedValues, which leaves out only deleted bills and those without a
            // code.
            if (bill->IsDeleted() || bill->HasReleaseFlag() || bill->IsFromEarlierPhase())
                continue;
            for (IBillCharRecord* character : bill->GetCharacters()) {
                const auto value = agreed.find({bill->GetCode(), character->GetName()});
                // An entry that was found but is empty marks a disagreement, so the characteristic
                // stays empty.
                if (character->GetValueText().IsEmpty() && value != agreed.end() && !value->second.IsEmpty())
                    filled |= edit.Edit(*character, BillCharEnum::Value, value->second);
            }
        }
        return filled;
    }

    std::vector<IItemBillNode*> AllBills() const
    {
        std::vector<IItemBillNode*> bills;
        for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines()) {
            const CItemBillBrowser browser(project_.GetItemLayerManager(page));
            bills.insert(bills.end(), browser.begin(), browser.end());
        }
        return bills;
    }

    // The value is empty where the bills disagree.
    static std::map<Characteristic, CString> AgreedValues(const std::vector<IItemBillNode*>& bills)
    {
        std::map<Characteristic, CString> values;
        for (const IItemBillNode* bill : bills) {
            for (const IBillCharRecord* character : bill->GetCharacters()) {
                const CString& text = character->GetValueText();
                if (text.IsEmpty() || bill->IsDeleted() || bill->GetCode().IsEmpty())
                    continue;
                // The first text for a code and name is stored, and a different one empties it for
                // good: C30, C30, C25 ends empty, and a further C30 differs from the empty value
                // and empties it again. This relies on empty texts having been skipped above, as
                // they would otherwise count as a disagreement.
                CString& value = values.try_emplace({bill->GetCode(), character->GetName()}, text).first->second;
                if (value != text)
                    value.Empty();
            }
        }
        return values;
    }

    IBillProject& project_;
    IItemLayerNode* layer_;
};

} // namespace

void RegisterSoftwareListenerService(orvane::framework::IBundleContext& context)
{
    const auto service = trelvo::make_share<SoftwareListenerService>();
    // Added before the service is registered, so nobody can obtain the service without this
    // listener.
    service->AddListener(kFetchCharacterValuesEvent, [](const SoftwareEvent& event) {
        // An event may leave its pointers null. Without a project or a manager the request is
        // dropped; a null layer is valid and passed on.
        if (event.project && event.commandManager)
            event.commandManager->Execute(std::make_unique<FetchCharacterValues>(*event.project, event.layer));
    });
    context.registerService(QD_SERVICE_SOFTWARE_LISTENER, service);
}
