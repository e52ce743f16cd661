// The menu bar, the toolbars and the keys of the main window, built from the layout, and the actions behind them.
#pragma once

#include "platform/os/menu.h"
#include "platform/toolkit/workbench/action.h"
#include "platform/toolkit/workbench/toolbar_wrapper.h"
#include "workbench/layout.h"

#include <list>
#include <map>

namespace rcp::Interface {
class IWorkbenchWindow;
}

namespace workbench {

class ActiveView;
class OwnAction;

class CommandBars final : public bcg::IBcgElementContainer {
public:
    using ActionPtr = trelvo::share_ptr<rcp::Interface::IAction>;

    struct Sources {
        // Called once for each distinct target. An item without an action is left out.
        std::function<ActionPtr(const ItemLayout&)> makeAction;
        // Called each time a submenu is about to open; answers whether it has added anything.
        std::function<bool(const CString& name, os::Menu&)> fillSubmenu;
    };

    // The layout and the view must outlive the bars.
    CommandBars(os::Window& frame, const Layout& layout, ActiveView& view, const Sources& sources);
    ~CommandBars();

    void InitActions(const trelvo::share_ptr<rcp::Interface::IWorkbenchWindow>& window);
    void DisposeActions();

    // Of the menu bar and the toolbars, which take as many rows as the width needs.
    int GetHeight(int width) const;
    // Called when the toolbars need another height at the present width.
    std::function<void()> onHeightChange;
    void PlaceAtTop(int width);

    // Shows the items that belong to the place and that the view in front wants shown.
    void ShowItemsFor(Place place);
    void RefreshOwnActions();
    // False when the key is nobody's shortcut here.
    bool RunShortcut(const os::KeyEvent& key);

    bcg::IBcgElemenWrapper* FindElement(const CString& id) override;
    void ShowElement(const CString& id, bool show) override;
    bool IsElementConfigured(const CString& id) const override;

private:
    class Entry;
    class Button;
    class DropDown;

    // One action, with everything that stands for it on the screen.
    struct Element {
        ActionPtr action;
        std::vector<std::unique_ptr<Entry>> entries;
        bool withdrawn = false; // by the plug-in, through ShowElement
    };

    struct TopMenu {
        const BarLayout& layout;
        os::Menu& menu;
    };

    void AddMenu(const BarLayout& layout, const Sources& sources);
    os::Menu& MakeSubmenu(const ItemLayout& item, const Sources& sources);
    void AddToolbar(os::Window& frame, const BarLayout& layout, const Sources& sources);
    Element* ElementFor(const ItemLayout& item, const Sources& sources);
    template <class Kind, class Bar>
    void AddEntry(Element& element, const ItemLayout& item, Bar& bar);

    bool IsOffered(const Element& element, const ItemLayout& item) const;
    bool OffersAnything(const BarLayout& menu) const;
    void ShowEntries(Element& element);
    void Run(Element& element, const ItemLayout& item);

    ActiveView& view_;
    Place place_;
    os::MenuBar menuBar_;
    std::list<os::Menu> menus_;
    std::vector<TopMenu> topMenus_;
    std::list<os::WrappingToolBar> toolbars_;
    std::map<CString, Element> elements_; // by target
    // The workbench's own actions among them, apart, because every change of the view refreshes them all.
    std::vector<OwnAction*> ownActions_;
};

} // namespace workbench
