/*
 * Builds the menu bar and the toolbars from a layout and ties their items to actions. Items with
 * the same target share one Element, which holds the action and an entry for each place on the
 * screen, so that the action's listener can update all of them together. ShowItemsFor decides what
 * is visible, while clicks and shortcuts both go through Run. Entries and callbacks keep
 * references to the layout's items, so the layout must outlive the bars. DisposeActions ends the
 * actions and empties the elements.
 */
#include "workbench/command_bars.h"

#include "platform/foundation/prefetch.h"
#include "platform/interfaces/work_view.h"
#include "platform/os/application.h"
#include "platform/os/icons.h"
#include "platform/toolkit/workbench/part_event_action.h"
#include "workbench/active_view.h"
#include "workbench/own_actions.h"
#include "workbench/typed_text.h"

#include <algorithm>

using rcp::Interface::IAction;

namespace workbench {

namespace {

CString ToolTipOf(const ItemLayout& item)
{
    const CString name = item.keyText.IsEmpty() ? item.Caption() : item.Caption() + u" (" + item.keyText + u")";
    return item.tip.IsEmpty() ? name : name + u"\n" + item.tip;
}

} // namespace

// An item of the layout on the screen.
class CommandBars::Entry : public virtual bcg::IBcgElemenWrapper {
public:
    explicit Entry(const ItemLayout& item) : item(item) {}

    virtual void Show(bool show) = 0;
    virtual void ShowState(const IAction& action) = 0;

    const ItemLayout& item;
};

// In a menu or on a toolbar.
class CommandBars::Button final : public Entry {
public:
    Button(const ItemLayout& item, os::Callback run, os::Menu& menu)
        : Button(item, item.keyText.IsEmpty() ? item.text : item.text + u"\t" + item.keyText, std::move(run))
    {
        menu.Add(button_);
    }
    Button(const ItemLayout& item, os::Callback run, os::ToolBar& bar) : Button(item, item.Caption(), std::move(run))
    {
        bar.Add(button_, item.labelled ? os::ToolBarStyle::TextBesideImage : os::ToolBarStyle::ImageOnly);
    }

    void Show(bool show) override { button_.SetVisible(show); }
    void ShowState(const IAction& action) override { rcp::application::ShowActionState(action, button_); }

private:
    Button(const ItemLayout& item, const CString& text, os::Callback run) : Entry(item), button_(text, std::move(run))
    {
        button_.SetToolTip(ToolTipOf(item));
        if (!item.icon.IsEmpty())
            button_.SetImage(os::LoadIcon(item.icon));
    }

    os::MenuItem button_;
};

class CommandBars::DropDown final : public Entry, public bcg::IBcgCombElemenWrapper {
public:
    DropDown(const ItemLayout& item, os::Callback run, os::ToolBar& bar) : Entry(item)
    {
        list_.Create(&bar);
        for (const CString& text : item.entries)
            list_.AddItem(text);
        list_.SetToolTip(ToolTipOf(item));
        list_.onSelect = std::move(run);
        bar.AddControl(list_);
    }

    void Show(bool show) override { list_.Show(show); }
    void ShowState(const IAction& action) override { list_.Enable(action.isEnabled()); }

    int GetCount() const override { return list_.GetItemCount(); }
    CString GetItemText(int index) const override { return list_.GetItemText(index); }
    int GetCurSel() const override { return list_.GetSelectedIndex(); }
    void SelectItem(int index) override { list_.SetSelectedIndex(index); }

private:
    os::ComboBox list_;
};

CommandBars::CommandBars(os::Window& frame, const Layout& layout, ActiveView& view, const Sources& sources)
    : view_(view)
{
    menuBar_.Create(&frame);
    for (const BarLayout& menu : layout.menus)
        AddMenu(menu, sources);
    for (const BarLayout& toolbar : layout.toolbars)
        AddToolbar(frame, toolbar, sources);
    ShowItemsFor({});
}

CommandBars::~CommandBars() = default;

void CommandBars::AddMenu(const BarLayout& layout, const Sources& sources)
{
    os::Menu& menu = menus_.emplace_back(layout.text);
    // Many states depend on which list has the focus, and no view reports every move of it.
    menu.onShow = [this] { view_.RefreshActions(); };
    for (const ItemLayout& item : layout.items) {
        if (item.kind == ItemKind::Separator) {
            menu.AddSeparator();
        } else if (item.kind == ItemKind::Submenu) {
            menu.Add(MakeSubmenu(item, sources));
        } else if (Element* element = ElementFor(item, sources)) {
            AddEntry<Button>(*element, item, menu);
        }
    }
    menuBar_.Add(menu);
    topMenus_.push_back({layout, menu});
}

os::Menu& CommandBars::MakeSubmenu(const ItemLayout& item, const Sources& sources)
{
    os::Menu& submenu = menus_.emplace_back(item.text);
    // The content is made anew at each opening. The submenu is captured by reference, so menus_
    // must not move its elements as it grows; the fill function is copied and does not need
    // sources to live on. When nothing was filled in, a disabled line takes its place.
    submenu.onShow = [&submenu, &item, fill = sources.fillSubmenu] {
        submenu.Clear();
        if (!fill(item.target, submenu))
            submenu.Add(u"（无）", {}).SetEnabled(false);
    };
    return submenu;
}

void CommandBars::AddToolbar(os::Window& frame, const BarLayout& layout, const Sources& sources)
{
    os::WrappingToolBar& bar = toolbars_.emplace_back();
    bar.Create(&frame);
    bar.OnRowsChanged([this] {
        if (onHeightChange)
            onHeightChange();
    });
    for (const ItemLayout& item : layout.items) {
        if (item.kind == ItemKind::Separator) {
            bar.AddSeparator();
        } else if (Element* element = ElementFor(item, sources)) {
            if (item.entries.empty())
                AddEntry<Button>(*element, item, bar);
            else
                AddEntry<DropDown>(*element, item, bar);
        }
    }
}

CommandBars::Element* CommandBars::ElementFor(const ItemLayout& item, const Sources& sources)
{
    if (const auto found = elements_.find(item.target); found != elements_.end())
        return &found->second;
    // A null action leaves the item out of its bar. No element is stored then, so another item
    // with the same target asks again.
    const ActionPtr action = sources.makeAction(item);
    if (!action)
        return nullptr;
    Element& element = elements_[item.target];
    element.action = action;
    if (auto* own = dynamic_cast<OwnAction*>(action.get()))
        ownActions_.push_back(own);
    action->setId(item.target);
    // The listener refers to the element inside elements_, which must stay at its address while
    // others are added. It goes through the entries when called, so buttons added later are
    // reached too.
    action->setStateListener([&element] {
        for (const auto& entry : element.entries)
            entry->ShowState(*element.action);
    });
    return &element;
}

template <class Kind, class Bar>
void CommandBars::AddEntry(Element& element, const ItemLayout& item, Bar& bar)
{
    const auto run = [this, &element, &item] { Run(element, item); };
    // The new entry takes over the action's state at once; otherwise it would keep its own default
    // until the listener is next called.
    element.entries.emplace_back(std::make_unique<Kind>(item, run, bar))->ShowState(*element.action);
}

void CommandBars::InitActions(const trelvo::share_ptr<rcp::Interface::IWorkbenchWindow>& window)
{
    for (auto& [target, element] : elements_) {
        if (auto* action = dynamic_cast<rcp::Interface::IInitWorkbenchWindowAction*>(element.action.get()))
            action->init(window);
    }
}

void CommandBars::DisposeActions()
{
    for (auto& [target, element] : elements_) {
        element.action->dispose();
        // The listener holds a reference to the element, so it is taken off before the elements
        // go: an action that something else still holds could otherwise call into a destroyed one.
        element.action->setStateListener({});
    }
    ownActions_.clear();
    elements_.clear();
}

int CommandBars::GetHeight(int width) const
{
    int height = menuBar_.GetPreferredSize().height;
    for (const os::WrappingToolBar& bar : toolbars_)
        height += bar.GetHeightFor(width);
    return height;
}

void CommandBars::PlaceAtTop(int width)
{
    // Stacks the bars downwards, by the same sum as GetHeight. A menu bar of height 20 and
    // toolbars of 28 and 56 take 0 to 20, 20 to 48 and 48 to 104.
    int top = menuBar_.GetPreferredSize().height;
    menuBar_.SetBounds({0, 0, width, top});
    for (os::WrappingToolBar& bar : toolbars_) {
        const int height = bar.GetHeightFor(width);
        bar.SetBounds({0, top, width, top + height});
        top += height;
    }
}

void CommandBars::ShowItemsFor(Place place)
{
    // The place must be stored first, as IsOffered reads it for the entries and for the menu
    // titles. A menu that offers nothing keeps its title, disabled.
    place_ = std::move(place);
    for (auto& [target, element] : elements_)
        ShowEntries(element);
    for (const auto& [layout, menu] : topMenus_)
        menu.GetTitleItem().SetEnabled(OffersAnything(layout));
    RefreshOwnActions();
}

void CommandBars::RefreshOwnActions()
{
    // After a large page has been shown they have left the cache: they are asked for together, not each at its turn.
    for (const OwnAction* action : ownActions_)
        trelvo::PrefetchWhole(*action);
    for (OwnAction* action : ownActions_)
        action->Refresh();
}

bool CommandBars::IsOffered(const Element& element, const ItemLayout& item) const
{
    if (element.withdrawn || !item.AppearsAt(place_))
        return false;
    // The view has a say only over items of kind Action and Command, and without a view in this
    // role they count as visible. Other kinds depend on withdrawal and place alone.
    auto* view = view_.As<IEditorPartActive>();
    const bool isContribution = item.kind == ItemKind::Action || item.kind == ItemKind::Command;
    return !isContribution || !view || view->IsContributionVisible(item.Caption());
}

bool CommandBars::OffersAnything(const BarLayout& menu) const
{
    return std::ranges::any_of(menu.items, [this](const ItemLayout& item) {
        const auto found = elements_.find(item.target);
        return found != elements_.end() && IsOffered(found->second, item);
    });
}

void CommandBars::ShowEntries(Element& element)
{
    for (const auto& entry : element.entries)
        entry->Show(IsOffered(element, entry->item));
}

bool CommandBars::RunShortcut(const os::KeyEvent& key)
{
    if (key.key == os::Key::None)
        return false;
    for (auto& [target, element] : elements_) {
        for (const auto& entry : element.entries) {
            const ItemLayout& item = entry->item;
            // An item that is not offered does not answer to its key, but a disabled one does: Run
            // stops at its state check, and the key still counts as handled. Edit keys are passed
            // over while the user types, so that they do not run the view's action instead.
            if (item.key != key || !IsOffered(element, item) || (item.kind == ItemKind::Edit && IsUserTyping()))
                continue;
            Run(element, item);
            return true;
        }
    }
    return false;
}

// The views check no permission when they execute, so the state is asked afresh, once the typed text is in.
void CommandBars::Run(Element& element, const ItemLayout& item)
{
    // A true result ends the command here, so that the action does not carry out the edit as well.
    if (item.kind == ItemKind::Edit && EditFocusedText(item.target))
        return;
    CommitTypedText();
    view_.RefreshActions();
    if (!element.action->isEnabled())
        return;
    // Pasting or deleting a large branch takes a moment; dialogs and message boxes keep the arrow.
    const os::WaitCursor wait;
    element.action->run();
    view_.RefreshActions();
}

bcg::IBcgElemenWrapper* CommandBars::FindElement(const CString& id)
{
    // Taking the last entry needs at least one: AddMenu and AddToolbar call AddEntry right after
    // ElementFor has given them an element, so none stays empty.
    const auto found = elements_.find(id);
    // Toolbars are built last, and what a plug-in looks for stands there.
    return found == elements_.end() ? nullptr : found->second.entries.back().get();
}

void CommandBars::ShowElement(const CString& id, bool show)
{
    const auto found = elements_.find(id);
    // The exchange stores the new flag and yields the old one, and the flag has changed just when
    // the old one equals show. Hiding an item for the first time compares false with false, and
    // the entries are updated; hiding it again compares true with false, and nothing is done.
    if (found != elements_.end() && std::exchange(found->second.withdrawn, !show) == show)
        ShowEntries(found->second);
}

// A withdrawn or hidden element still counts as configured; it is gone only after DisposeActions.
bool CommandBars::IsElementConfigured(const CString& id) const { return elements_.contains(id); }

} // namespace workbench
