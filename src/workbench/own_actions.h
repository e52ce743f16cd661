// The actions that the workbench supplies itself, because the plug-in has none for them.
#pragma once

#include "platform/toolkit/workbench/action.h"
#include "platform/toolkit/workbench/command_id.h"

class INetworkTempService;
class IOptionService;
namespace os {
class Menu;
}

namespace workbench {

class ActiveView;

class OwnAction final : public rcp::application::Action {
public:
    using Query = std::function<bool()>;

    // Without `isAllowed` it is always enabled.
    explicit OwnAction(std::function<void()> perform, Query isAllowed = {}, Query isOn = {});

    void run() override { perform_(); }
    void Refresh();

private:
    std::function<void()> perform_;
    Query isAllowed_;
    Query isOn_;
};

// Throws trelvo::Exception for a name that is none of the standard edits.
trelvo::share_ptr<OwnAction> MakeEditAction(const CString& name, const ActiveView& view);
trelvo::share_ptr<OwnAction> MakeCommandAction(CommandId id, const ActiveView& view);
trelvo::share_ptr<OwnAction> MakeOptionAction(const CString& option, trelvo::share_ptr<IOptionService> options);

// The two ends of the template store: putting the item layers of the page in front into it, and an entry for each
// stored template that the page can use now. The second answers whether there is any.
trelvo::share_ptr<OwnAction> MakeStoreTemplateAction(const ActiveView& view);
bool AddStoredTemplates(os::Menu& menu, const ActiveView& view, const INetworkTempService& store);

// While a text box has the focus, cut, copy and paste mean its text. Answers whether the edit was one of those.
bool EditFocusedText(const CString& editName);

} // namespace workbench
