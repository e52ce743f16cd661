// Context menus: a list of actions, submenus and separators, and the menu that shows it for a control.
#pragma once

#include "platform/toolkit/widgets/control.h"
#include "platform/toolkit/workbench/action.h"

#include <vector>

namespace rcp::application {
class MenuManager;
}

namespace rcp::swt::widgets {

class Separator final : public Interface::IContributionItem {
public:
    // The id marks a place for MenuManager::insertBefore.
    explicit Separator(CString id = {}) { setId(std::move(id)); }
};

// Give it to Control::setMenu, or pop it up yourself. Each time it shows its manager's entries as they then are.
class Menu final : public Widget, public ContextMenu {
public:
    // menuShown comes before the entries are read, menuHidden before the chosen action runs.
    void addMenuListener(const trelvo::share_ptr<event::MenuListener>& listener);
    // Returns when the menu has closed and the chosen action has run. The keyboard focus stays where it is.
    void popUp(os::Point screenPoint) override;

private:
    friend class application::MenuManager;
    explicit Menu(const application::MenuManager& manager);

    void releaseWidget() override;

    const application::MenuManager* manager_; // null once that is disposed
};

} // namespace rcp::swt::widgets

namespace rcp::application {

// Owns its entries. A view keeps it as a member, so that the actions go before the view's observer list does.
class MenuManager final : public Interface::IContributionItem {
public:
    using Item = trelvo::share_ptr<Interface::IContributionItem>;

    // The text is the caption of a submenu.
    explicit MenuManager(CString text = {});
    ~MenuManager() override;

    const CString& getMenuText() const { return text_; }
    const std::vector<Item>& getItems() const { return items_; }

    void add(Item item);
    // add<CCutItemAction>(view), add<Separator>(), add<MenuManager>(u"清空数量(&E)"): makes the entry and returns it.
    template <class T, class... Arguments>
    trelvo::share_ptr<T> add(Arguments&&... arguments)
    {
        auto item = trelvo::make_share<T>(std::forward<Arguments>(arguments)...);
        add(Item(item));
        return item;
    }
    void addSeparator(CString id = {});
    // Appends when no entry has that id.
    void insertBefore(const CString& id, Item item);
    void remove(const Item& item);
    void removeAll();

    // Always the same menu. It opens nothing once the manager is disposed or gone.
    trelvo::share_ptr<swt::widgets::Menu> createContextMenu();
    // Drops the entries, those of the submenus too, and the menu's listeners.
    void dispose();

private:
    CString text_;
    std::vector<Item> items_;
    trelvo::share_ptr<swt::widgets::Menu> menu_;
};

} // namespace rcp::application
