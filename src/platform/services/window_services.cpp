// The services of the main window, and those that ask the user something.
#include "platform/commands/clipboard.h"
#include "platform/foundation/service_ids.h"
#include "platform/grid/list_edit_config.h"
#include "platform/libraries/system_config.h"
#include "platform/os/desktop.h"
#include "platform/services/file_dialog_service.h"
#include "platform/services/main_module_service.h"
#include "platform/services/service_groups.h"
#include "platform/services/tip_again_dlg_service.h"
#include "platform/services/user_config_service.h"

#include <optional>
#include <utility>

using namespace Bill_Rcp::Service_Rcp;
using namespace service::filedialog;
using ResControler::IResourceInputObserver;
using trelvo::make_share;

namespace {

// Holds what the main window's parts share. The clipboards are separate objects, so a drag leaves
// copied data alone. The panel and the observer are plain pointers that the service doesn't own:
// whoever sets one must replace it before the object is destroyed.
class MainModuleService final : public IMainModuleService {
public:
    CClipboardDataManager& GetEditClipboard() override { return editClipboard_; }
    CClipboardDataManager& GetDragClipboard() override { return dragClipboard_; }

    IResInputDlgStateManagerEx* GetResInputPanel() const override { return panel_; }
    void SetResInputPanel(IResInputDlgStateManagerEx* panel) override { panel_ = panel; }

    // Returns the observer that was attached before, or null. A caller that attaches B over A
    // receives A, and can attach A again when it has finished.
    IResourceInputObserver* AttchResInputObserver(IResourceInputObserver* observer) override
    {
        return std::exchange(observer_, observer);
    }
    IResourceInputObserver* GetResInputObserver() const override { return observer_; }

    std::vector<CString> GetResourceTypes(const CString& displayKey) const override
    {
        return vrqd::CSystemConfig::Shared().GetResourceTypes(displayKey);
    }

    const tabrin::CListCtrlEditConfig& GetListEditConfig() override
    {
        // Loaded at the first request and kept from then on, so the returned reference holds as
        // long as the service. If loading throws, nothing is stored and the next request tries
        // again.
        if (!listConfig_)
            listConfig_ = tabrin::CListCtrlEditConfig::LoadShipped();
        return *listConfig_;
    }

private:
    CClipboardDataManager editClipboard_;
    CClipboardDataManager dragClipboard_;
    IResInputDlgStateManagerEx* panel_ = nullptr;
    IResourceInputObserver* observer_ = nullptr;
    std::optional<tabrin::CListCtrlEditConfig> listConfig_;
};

class FileDialogService final : public IKqFileDialogService {
public:
    CString ChooseProjectFile(const ProjectFileRequest& request) override
    {
        const std::vector<CString> paths = os::ShowFileDialog({.title = request.caption,
                                                               .filters = {{request.filterName, request.filterPattern}},
                                                               .folder = request.startFolder});
        return paths.empty() ? CString() : paths.front();
    }
};

class TipAgainDlgService final : public ITipAgainDlgService {
public:
    // The settings must not be null, as ShowTip uses them at each call.
    explicit TipAgainDlgService(trelvo::share_ptr<CUserConfigService> settings) : settings_(std::move(settings)) {}

    bool ShowTip(const CString& key) override
    {
        const CString setting = kSwitchOff + key;
        // Any stored text switches the tip off; only an empty or unknown setting shows it.
        if (!settings_->GetValue(setting).IsEmpty())
            return true;
        bool switchedOff = false;
        const bool goOn = os::ShowMessageBox({.text = vrqd::CSystemConfig::Shared().GetTip(key),
                                              .title = key,
                                              .buttons = os::MessageButtons::OkCancel,
                                              .icon = os::MessageIcon::Question,
                                              .checkText = kSwitchOff,
                                              .checked = &switchedOff}) == os::Answer::Ok;
        // A tick is stored only together with OK. Stored after Cancel, it would make each later
        // call return true for something the user had just declined.
        if (goOn && switchedOff)
            settings_->SetValue(setting, u"是");
        return goOn;
    }

private:
    // Serves both as the text of the check box and as the start of the setting's name. Changing
    // the wording would therefore bring back the tips that users have switched off.
    static constexpr char16_t kSwitchOff[] = u"不再提示";

    trelvo::share_ptr<CUserConfigService> settings_;
};

} // namespace

void RegisterWindowServices(orvane::framework::IBundleContext& context)
{
    context.registerService(QD_SERVICE_MAIN_MODULE, make_share<MainModuleService>());
    context.registerService(kFileDialogServiceId, make_share<FileDialogService>());
    // The settings service is looked up here and now, not at the first tip, so
    // RegisterSettingsServices has to run earlier on the same context.
    context.registerService(
        kTipAgainDlgServiceId,
        make_share<TipAgainDlgService>(context.getServiceAs<CUserConfigService>(QD_SERVICE_USER_CONFIG)));
}
