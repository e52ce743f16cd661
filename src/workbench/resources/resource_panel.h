// The resource-input panel: docked at the right of the main window, or floating beside a modal dialog.
#pragma once

#include "platform/foundation/bundle.h"
#include "platform/services/resource_input_panel.h"
#include "workbench/resources/resource_browser.h"

#include <optional>
#include <unordered_set>

class IResourceService;
namespace Bill_Rcp::Service_Rcp {
class IMainModuleService;
}

namespace workbench {

class FrameShell;

class ResourcePanel final : public IResInputDlgStateManagerEx {
public:
    // It is the main module's panel for as long as it lives. The frame must outlive it.
    ResourcePanel(FrameShell& frame, orvane::framework::IBundleContext& services);
    ~ResourcePanel() override;

    void SetResController(CResControllerBase* controller, VrQdProjectLib::IBillProject* project) override;
    void ShowPanel(const ResInputRequest& request) override;
    void HidePanel() override;
    bool IsPanelShown() const override { return shown_ != nullptr; }
    bool HasKeyboard() const override { return shown_ && shown_->Contains(os::Window::GetFocused()); }
    CString GetLocateKey() const override { return request_.locateKey; }
    void RefreshPanel() override;
    void InputDraggedResources() override;

    // The workbench's own commands, which offer all that the page in front takes.
    bool CanOfferPage() const;
    void Toggle();
    void FocusSearch();
    // For when the user's libraries may have changed.
    void FollowLibraries();

private:
    class Dock;
    class Floating;

    void Connect(ResourceBrowser& browser);
    void Present(const CString& category);
    void TellUnreadable(const std::vector<CString>& unreadable);
    void Deliver(ResourceBrowser::Delivery delivery);
    void TakeOffScreen();
    void GiveFocusBack();

    FrameShell& frame_;
    trelvo::share_ptr<Bill_Rcp::Service_Rcp::IMainModuleService> mainModule_;
    trelvo::share_ptr<IResourceService> resources_;
    ShelfSource source_;
    // The project's lists that could not be read and have been told of.
    std::unordered_set<CString> told_;
    // The page's, while a dialog has put its own in place.
    std::optional<ShelfSource> displaced_;
    ResInputRequest request_;

    std::unique_ptr<Dock> dock_;
    std::unique_ptr<Floating> floating_;
    ResourceBrowser* shown_ = nullptr;
    os::WindowRef focusBefore_;
    ResourceBrowser::Delivery dragged_;
};

} // namespace workbench
