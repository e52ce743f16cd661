/*
 * Builds a context menu out of view actions tied to a recording view and checks what it shows,
 * runs and leaves behind. The menu's Show event makes the view notify its observers, so the states
 * are those of the moment when the menu pops up. A chosen entry arrives at the view as a CommandId
 * in `executed`.
 */
#include "actions/view_actions.h"
#include "platform/toolkit/workbench/menu_manager.h"
#include "support/recording_view.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

using rcp::application::MenuManager;
using testing::ElementsAre;

namespace {

class ContextMenus : public UiTest {
protected:
    ContextMenus()
    {
        manager_.add<CCutItemAction>(&view_);
        manager_.addSeparator("beforeQuantities");
        quantities_ = manager_.add<MenuManager>("清空数量(&E)");
        quantities_->add<CEmptyQuantityAction>("定额(&R)", &view_);
        menu_->addListener(rcp::swt::SWT::Show, [this](auto&) { view_.NotifyObservers(); });
    }

    RecordingView view_;
    MenuManager manager_;
    trelvo::share_ptr<MenuManager> quantities_;
    trelvo::share_ptr<rcp::swt::widgets::Menu> menu_ = manager_.createContextMenu();
};

TEST_F(ContextMenus, ShowTheEntriesAndStatesOfTheMomentAndRunTheChoice)
{
    view_.enabled = {CommandId::EmptyRationQuantities};
    manager_.insertBefore("beforeQuantities", trelvo::make_share<CBackRatAction>(&view_));
    ExpectMenu([](UiMenu menu) {
        EXPECT_THAT(menu.Entries(), ElementsAre(u"剪切", u"恢复原定额", u"-", u"清空数量"));
        EXPECT_FALSE(menu.IsEnabled("剪切"));
        menu.Choose({"清空数量", "定额"});
    });
    menu_->popUp({10, 10});
    EXPECT_THAT(view_.executed, ElementsAre(CommandId::EmptyRationQuantities));
}

TEST_F(ContextMenus, DisposingDropsEveryActionEvenFromASubmenuThatIsStillHeld)
{
    manager_.dispose();
    // The submenu is still held through quantities_, so disposing the manager has to release its
    // action too; no observer at index 0 means that none is left.
    EXPECT_FALSE(view_.RemoveObserverAt(0));
    menu_->popUp({10, 10});
}

} // namespace
