/*
 * Shows a manager's entries as a native menu and runs what the user picks. Menu::popUp builds a
 * ShownMenu from the entries of that moment, waits for the choice, and runs the action once the
 * native menu has been destroyed. The manager shares ownership of its one Menu, which holds only a
 * bare pointer back; disposing either one ends that link.
 */
#include "platform/toolkit/workbench/menu_manager.h"

#include "platform/os/menu.h"
#include "platform/toolkit/graphics/image.h"

#include <algorithm>
#include <list>

using rcp::application::MenuManager;
using rcp::Interface::IAction;
using trelvo::share_ptr;

namespace rcp::swt::widgets {

namespace {

// The entries of a manager on the screen, for the length of one showing.
class ShownMenu {
public:
    explicit ShownMenu(const MenuManager& manager) { Fill(root_, manager); }

    // The action that the user chose, or none.
    share_ptr<IAction> Choose(os::Point screenPoint)
    {
        root_.Popup(screenPoint);
        return chosen_;
    }

private:
    void Fill(os::Menu& menu, const MenuManager& manager)
    {
        for (const MenuManager::Item& item : manager.getItems()) {
            // What is neither an action nor a submenu is drawn as a separator, whatever its type.
            if (const auto action = trelvo::dynamic_pointer_cast<IAction>(item)) {
                AddAction(menu, action);
            } else if (const auto* submanager = dynamic_cast<const MenuManager*>(item.get())) {
                os::Menu& submenu = submenus_.emplace_back(submanager->getMenuText());
                Fill(submenu, *submanager);
                menu.Add(submenu);
            } else {
                menu.AddSeparator();
            }
        }
    }

    void AddAction(os::Menu& menu, const share_ptr<IAction>& action)
    {
        os::MenuItem& entry = menu.Add(action->getText(), [this, action] { chosen_ = action; });
        application::ShowActionState(*action, entry);
        const auto& descriptor = action->getImageDescriptor();
        if (const auto image = descriptor ? descriptor->createImage() : nullptr)
            entry.SetImage(image->getPicture());
    }

    os::Menu root_;
    // A list, because Fill holds a reference to one submenu while its recursion adds others; a
    // vector could move them as it grows.
    std::list<os::Menu> submenus_;
    share_ptr<IAction> chosen_;
};

} // namespace

Menu::Menu(const MenuManager& manager) : Widget(SWT::NONE), manager_(&manager) {}

void Menu::addMenuListener(const share_ptr<event::MenuListener>& listener)
{
    hookAll({SWT::Hide, SWT::Show}, listener);
}

void Menu::popUp(os::Point screenPoint)
{
    // A listener or the action may drop the last other reference to this menu.
    const auto self = keepAlive();
    sendEvent(SWT::Show);
    // A Show listener may have disposed the manager.
    if (!manager_)
        return;
    const auto chosen = ShownMenu(*manager_).Choose(screenPoint);
    sendEvent(SWT::Hide);
    // The Hide listeners may dispose the manager too, and then the choice is dropped.
    if (chosen && manager_)
        chosen->run();
}

void Menu::releaseWidget()
{
    manager_ = nullptr;
    Widget::releaseWidget();
}

} // namespace rcp::swt::widgets

namespace rcp::application {

MenuManager::MenuManager(CString text) : text_(std::move(text)) {}

MenuManager::~MenuManager() { dispose(); }

void MenuManager::add(Item item) { items_.push_back(std::move(item)); }

void MenuManager::addSeparator(CString id) { add<swt::widgets::Separator>(std::move(id)); }

void MenuManager::insertBefore(const CString& id, Item item)
{
    // The first entry with the id counts when several share it.
    items_.insert(std::ranges::find(items_, id, [](const Item& entry) { return entry->getId(); }), std::move(item));
}

// Compares against a copy, since the caller's reference may be into items_ itself, where erasing
// would change it midway.
void MenuManager::remove(const Item& item) { std::erase(items_, Item(item)); }

void MenuManager::removeAll() { items_.clear(); }

share_ptr<swt::widgets::Menu> MenuManager::createContextMenu()
{
    // The constructor is private and open to this class as a friend, which make_share could not
    // use.
    if (!menu_)
        menu_.reset(new swt::widgets::Menu(*this));
    return menu_;
}

// Entries and menu leave their members before they are disposed, so a second call, such as the
// destructor's, finds nothing to do.
void MenuManager::dispose()
{
    // Whoever still holds a submenu must not keep its actions, which point at their view, alive.
    for (const Item& item : std::exchange(items_, {})) {
        if (auto* submenu = dynamic_cast<MenuManager*>(item.get()))
            submenu->dispose();
    }
    if (const auto menu = std::exchange(menu_, nullptr))
        menu->dispose();
}

} // namespace rcp::application
