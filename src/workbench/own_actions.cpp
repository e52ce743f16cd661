/*
 * Builds the actions that the workbench supplies itself, as OwnAction objects made of functions:
 * what to do, whether it is allowed and whether it is on. The actions for edits, commands and
 * templates ask ActiveView for an interface at each call, so one action serves whichever view is
 * in front. They keep a reference to the ActiveView, which must outlive them. The edits are found
 * by name in one table, which EditFocusedText() also uses for text boxes.
 */
#include "workbench/own_actions.h"

#include "platform/interfaces/editor_command.h"
#include "platform/interfaces/work_view.h"
#include "platform/os/desktop.h"
#include "platform/os/menu.h"
#include "platform/services/network_temp_service.h"
#include "platform/services/option_service.h"
#include "workbench/active_view.h"
#include "workbench/typed_text.h"

#include <algorithm>

using trelvo::make_share;
using trelvo::share_ptr;

namespace workbench {

namespace {

struct NamedEdit {
    std::u16string_view name;
    StandardEdit edit;
    // Stays null for an edit that is not passed on to a text box; EditFocusedText() then answers
    // false.
    void (os::TextBox::*editText)() = nullptr;
};

constexpr NamedEdit kEdits[] = {
    {u"undo", {&ISysEditActions::DoUndo, &ISysEditActions::CanUndo}},
    {u"cut", {&ISysEditActions::DoCut, &ISysEditActions::CanCut}, &os::TextBox::Cut},
    {u"copy", {&ISysEditActions::DoCopy, &ISysEditActions::CanCopy}, &os::TextBox::Copy},
    {u"paste", {&ISysEditActions::DoPaste, &ISysEditActions::CanPaste}, &os::TextBox::Paste},
    {u"delete", {&ISysEditActions::DoDelete, &ISysEditActions::CanDelete}},
    {u"add", {&ISysEditActions::DoAdd, &ISysEditActions::CanAdd}},
    {u"addChild", {&ISysEditActions::DoAddChild, &ISysEditActions::CanAddChild}},
    {u"autoCode", {&ISysEditActions::DoAutoCode, &ISysEditActions::CanAutoCode}},
    {u"moveUp", {&ISysEditActions::DoMoveUp, &ISysEditActions::CanMoveUp}},
    {u"moveDown", {&ISysEditActions::DoMoveDown, &ISysEditActions::CanMoveDown}},
    {u"levelUp", {&ISysEditActions::DoUpgrade, &ISysEditActions::CanUpgrade}},
    {u"levelDown", {&ISysEditActions::DoDowngrade, &ISysEditActions::CanDowngrade}},
};

// The name must match exactly. The reference points into the constant table, so it stays valid.
const NamedEdit& EditNamed(const CString& name)
{
    const NamedEdit* found = std::ranges::find(kEdits, name.View(), &NamedEdit::name);
    if (found == std::end(kEdits))
        throw trelvo::Exception(CString::Format(u"没有名为“%s”的编辑操作。", name));
    return *found;
}

} // namespace

OwnAction::OwnAction(std::function<void()> perform, Query isAllowed, Query isOn)
    : perform_(std::move(perform)), isAllowed_(std::move(isAllowed)), isOn_(std::move(isOn))
{}

void OwnAction::Refresh()
{
    // A missing isAllowed_ means enabled, but a missing isOn_ means unchecked.
    setEnabled(!isAllowed_ || isAllowed_());
    setChecked(isOn_ && isOn_());
}

share_ptr<OwnAction> MakeEditAction(const CString& name, const ActiveView& view)
{
    // Serves for performing and for asking, since both kinds of operation return bool. A view
    // without ISysEditActions gives false, which disables the action; when performing, the result
    // is dropped.
    const auto call = [&view](bool (ISysEditActions::*operation)()) {
        return [&view, operation] {
            auto* edits = view.As<ISysEditActions>();
            return edits && (edits->*operation)();
        };
    };
    const StandardEdit edit = EditNamed(name).edit;
    return make_share<OwnAction>(call(edit.perform), call(edit.isAllowed));
}

share_ptr<OwnAction> MakeCommandAction(CommandId id, const ActiveView& view)
{
    // The action is disabled both when the view takes no commands and when it refuses this one.
    const auto isEnabled = [&view, id] {
        auto* commands = view.As<IEditorCommand>();
        return commands && commands->IsCommandEnabled(id);
    };
    return make_share<OwnAction>([&view, id] { view.As<IEditorCommand>()->ExecuteCommand(id); }, isEnabled);
}

share_ptr<OwnAction> MakeOptionAction(const CString& option, share_ptr<IOptionService> options)
{
    const auto isOn = [option, options] { return options->IsOptionOn(option); };
    // Reads the state when it is run, so it flips the value of that moment, even if something else
    // changed the option meanwhile. The functions share ownership of the service and so keep it
    // alive.
    const auto toggle = [option, options, isOn] {
        CString failure;
        if (!options->SetOptionValue(option, isOn() ? IOptionService::kOff : IOptionService::kOn, &failure))
            throw trelvo::Exception(u"无法保存选项，它只在本次运行中有效。\n" + failure);
    };
    // Without a query for permission the option can be switched at any time; isOn supplies the
    // check mark.
    return make_share<OwnAction>(toggle, nullptr, isOn);
}

share_ptr<OwnAction> MakeStoreTemplateAction(const ActiveView& view)
{
    const auto isAllowed = [&view] {
        auto* page = view.As<INetTempActions>();
        return page && page->CanSaveTemplate();
    };
    return make_share<OwnAction>([&view] { view.As<INetTempActions>()->UploadTemplate(); }, isAllowed);
}

bool AddStoredTemplates(os::Menu& menu, const ActiveView& view, const INetworkTempService& store)
{
    // The entries below keep this plain pointer, so they are good only as long as the view lives.
    // The submenu is filled again each time it opens.
    auto* page = view.As<INetTempActions>();
    if (!page || !page->CanUseTemplate())
        return false;
    const std::vector<StoredTemplate> templates = store.GetTemplates(page->GetTemplateKind());
    for (const StoredTemplate& stored : templates) {
        // Doubling the ampersand shows it as a character instead of making a mnemonic: "A&B" is
        // added as "A&&B". The path is copied because the list of templates ends with this call.
        menu.Add(stored.info.name.Replaced(u"&", u"&&"), [page, path = stored.path] {
            CommitTypedText();
            page->UseTemplate(path);
        });
    }
    const std::vector<CString> unreadable = store.GetUnreadableCards();
    if (!unreadable.empty()) {
        menu.Add(u"无法读取的模板...", [unreadable] {
            os::ShowMessageBox(u"以下模板的说明文件无法读取，它们没有列在菜单中：\n\n" +
                                   CString::Join(unreadable, u"\n"),
                               u"模板库", os::MessageButtons::Ok, os::MessageIcon::Warning);
        });
    }
    // The entry about unreadable templates counts as content too, so the submenu can open with
    // nothing else in it.
    return !templates.empty() || !unreadable.empty();
}

bool EditFocusedText(const CString& editName)
{
    // Null when nothing has the focus or when the focused window is not a text box.
    auto* box = dynamic_cast<os::TextBox*>(os::Window::GetFocused());
    // Looked up before the test of the box, so an unknown name throws wherever the focus is.
    const auto editText = EditNamed(editName).editText;
    if (!box || !editText)
        return false;
    (box->*editText)();
    return true;
}

} // namespace workbench
