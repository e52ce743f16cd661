/*
 * Checks a tab container with two text pages and a button bar: which events it sends, where the
 * focus goes, and what happens when a listener rebuilds the tabs or the bar in the middle of a
 * change. The fixture writes tab changes and button clicks into one log, so a test can compare
 * their exact order.
 */
#include "event_log_test.h"

#include "platform/toolkit/panes/tab_pane.h"

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using testing::ElementsAre;

namespace {

class TabPane : public EventLogTest {
protected:
    TabPane()
    {
        BuildTabs();
        // A detail of zero means a tab change, logged by the tab's title; any other value is the
        // id of a clicked button.
        tabs->addListener(SWT::Selection, [this](event::Event& event) {
            log.push_back(event.detail ? CString::Format(u"button %d", event.detail)
                                       : tabs->getTabItem(tabs->GetSelIndex())->getTitle());
        });
        Settle();
    }

    // Only the tabs are made anew. The pages are held by the fixture and go back in as the same
    // widgets.
    void BuildTabs()
    {
        tabs->RemoveAll();
        tabs->InsertItem(0, "批注", note);
        tabs->InsertItem(1, "计算式", formula);
    }

    // Must stay ahead of the pages, since members are initialised in this order and both are
    // created inside it.
    trelvo::share_ptr<CTabPaneContainer> tabs = createChild<CTabPaneContainer>(shell);
    trelvo::share_ptr<Text> note = createChild<Text>(tabs, SWT::WRAP);
    trelvo::share_ptr<Text> formula = createChild<Text>(tabs, SWT::WRAP);
};

TEST_F(TabPane, EachChangeOfTheTabIsOneEventAndShowsOnePage)
{
    EXPECT_EQ(tabs->GetSelIndex(), -1);
    tabs->SetSelIndex(0);
    // Selecting the current tab again and selecting index 7, which does not exist, both leave the
    // log alone.
    tabs->SetSelIndex(0);
    tabs->SetSelIndex(7);
    MainWindow().ClickTab("计算式");

    EXPECT_THAT(log, ElementsAre("批注", "计算式"));
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(formula->isFocusControl());
    EXPECT_EQ(formula->getBounds(), tabs->getClientArea());
}

TEST_F(TabPane, APageCommitsBeforeTheTabChangesEvenIfThatRebuildsTheTabs)
{
    bool modified = false;
    note->addListener(SWT::FocusOut, [&](auto&) {
        // The flag is cleared before the rebuild, so a further loss of focus during it cannot
        // commit twice.
        if (!std::exchange(modified, false))
            return;
        log.push_back(CString::Format(u"commit on %d", tabs->GetSelIndex()));
        BuildTabs();
        tabs->SetSelIndex(0);
    });
    for (const bool byClick : {true, false}) {
        // Puts the focus into the note, without which there is no FocusOut to commit on. The log
        // is emptied afterwards to drop this selection's own entry.
        tabs->SetSelIndex(0, true);
        modified = true;
        TakeLog();

        byClick ? MainWindow().ClickTab("计算式") : tabs->SetSelIndex(1);
        // The commit still sees index 0. The rebuild then selects tab 0 again, and the change
        // first asked for goes through last.
        EXPECT_THAT(log, ElementsAre("commit on 0", "批注", "计算式"));
        EXPECT_TRUE(formula->isFocusControl());
    }
}

TEST_F(TabPane, RebuildingTheTabsLeavesTheFocusOnThePage)
{
    tabs->SetSelIndex(1, true);
    LogEvents(*formula, SWT::FocusOut, "focus lost");
    BuildTabs();
    tabs->SetSelIndex(1);
    Settle();
    // One entry comes from each SetSelIndex(1): the rebuild dropped the selection, so the second
    // call is a real change.
    EXPECT_THAT(log, ElementsAre("计算式", "计算式"));
    EXPECT_TRUE(formula->isFocusControl());
}

TEST_F(TabPane, AHiddenTabCannotBeSelectedAndGivesUpTheSelection)
{
    tabs->SetSelIndex(1);
    tabs->getTabItem(1)->setShow(false);
    tabs->SetSelIndex(1);
    EXPECT_EQ(tabs->GetSelIndex(), 0);
    EXPECT_TRUE(note->isVisible());
}

TEST_F(TabPane, ButtonsReportTheirIdsAndMayRebuildTheBar)
{
    const auto scope = tabs->AddButton("显示全口径费用", 33720, {});
    tabs->AddButtonSeparator();
    tabs->AddButton(" ", 32811, os::Image({16, 16}, os::kBlack))->setToolTipText("收缩至项目划分层级");
    scope->setId(33719);
    // Runs after the fixture's logging listener, at each click. The separator counts as an entry:
    // of three, the first click removes scope and the second the separator, which leaves one.
    tabs->onSelected([&] { tabs->RemoveButton(0); });
    Settle();

    MainWindow().ClickTool("显示全口径费用");
    MainWindow().ClickTool("收缩至项目划分层级");
    EXPECT_THAT(log, ElementsAre("button 33719", "button 32811"));
    EXPECT_EQ(tabs->GetButtonCount(), 1);
    EXPECT_TRUE(scope->isDisposed());
}

} // namespace
