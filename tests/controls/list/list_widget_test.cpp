/*
 * Clicks and types in a list widget and compares the order in which it reports selecting,
 * clicking, editing and opening its menu. The listeners and the menu write into one Owner, so a
 * single log shows the order across them, and Owner can refuse one named operation by clearing the
 * event's flag. The log grows until it is taken, so a test takes it before the gesture it wants to
 * judge.
 */
#include "controls/list/atl_list_ctrl_impl.h"
#include "platform/grid/standard_tree_list_ctrl.h"
#include "support/list_driver.h"
#include "support/sample_rows.h"
#include "support/widget_test.h"

#include <gmock/gmock.h>

namespace {

using namespace rcp::swt;
using namespace tabrin::listctrl;
using testing::ElementsAre;
using testing::IsEmpty;
using Widget = widgets::AtlListCtrlImpl<CStandardTreeListCtrl>;
using Log = std::vector<std::string>;

// Writes down each operation, and clears the continue flag in the one it is to refuse.
struct Owner {
    void Hear(const std::string& operation, event::Event& event)
    {
        log.push_back(operation);
        // The operation is already logged at this point, so a refused step still shows in the log.
        // A commit is logged with its text, so refusing one would need the whole name, such as
        // "commit 门".
        event.doit = operation != refused;
    }

    Log log;
    std::string refused;
};

struct ClickListener : event::AtlListCtrlListener {
    explicit ClickListener(Owner& owner) : owner(owner) {}
    void mouseClick(event::Event& event) override { owner.Hear("click", event); }
    void mouseDoubleClick(event::Event& event) override { owner.Hear("double click", event); }
    void mouseRightClick(event::Event& event) override { owner.Hear("right click", event); }
    void selecting(event::Event& event) override { owner.Hear("selecting", event); }
    Owner& owner;
};

struct EditListener : event::AtlListCtrlModifyListener {
    explicit EditListener(Owner& owner) : owner(owner) {}
    void beginEdit(event::Event& event) override { owner.Hear("may edit", event); }
    void endEditing(event::Event& event) override { owner.Hear("validate", event); }
    void endEdit(event::Event& event) override
    {
        owner.Hear("commit " + event.getListNotify()->newText.ToUtf8(), event);
    }
    Owner& owner;
};

struct LoggingMenu : widgets::ContextMenu {
    explicit LoggingMenu(Owner& owner) : owner(owner) {}
    void popUp(os::Point) override { owner.log.push_back("menu"); }
    Owner& owner;
};

class ListWidget : public WidgetTest {
protected:
    ListWidget()
    {
        list->AppendColumnField({.fieldName = u"名称", .width = 200}, CellFormat::Text, CellFlags::None);
        for (const char16_t* name : {u"基础", u"围墙"})
            rows.AddRoot({{u"名称", name}});
        list->SetRootNodes(&rows);
        list->addAtlListCtrlListener(clicks);
        list->addAtlListCtrlModifyListener(edits);
        list->onSelected([this] { owner.log.push_back("selected"); });
        list->setMenu(trelvo::make_share<LoggingMenu>(owner));
    }

    UiList List() const { return *list; }
    Log TakeLog() { return std::exchange(owner.log, {}); }

    Owner owner;
    SampleRow rows;
    trelvo::share_ptr<ClickListener> clicks = trelvo::make_share<ClickListener>(owner);
    trelvo::share_ptr<EditListener> edits = trelvo::make_share<EditListener>(owner);
    trelvo::share_ptr<Widget> list = widgets::createChild<Widget>(shell);
};

TEST_F(ListWidget, AClearedFlagStopsAnEditAtThatStep)
{
    List().Click("围墙");
    // The click also leaves 围墙 selected for the typing below, and taking the log keeps the
    // selection entries out of the cases.
    EXPECT_THAT(TakeLog(), ElementsAre("selecting", "selected", "click"));
    // The refused step, then what is heard: the log runs up to and including that step, so a
    // refused validation is not followed by a commit.
    const std::pair<const char*, Log> cases[] = {{"may edit", {"may edit"}},
                                                 {"validate", {"may edit", "validate"}},
                                                 {"", {"may edit", "validate", "commit 门"}}};
    for (const auto& [refused, heard] : cases) {
        owner.refused = refused;
        Type("门");
        Press("Enter");
        EXPECT_EQ(TakeLog(), heard);
    }

    owner.refused = "selecting";
    List().Click("基础");
    // The refused selection leaves the old row selected. Its name is still 围墙 although 门 was
    // committed, because the widget reports the edit and does not store it.
    EXPECT_THAT(List().Selected("名称"), ElementsAre("围墙"));
}

TEST_F(ListWidget, TheMenuOpensAfterTheListenersUnlessOneRefuses)
{
    List().RightClick("围墙");
    EXPECT_THAT(TakeLog(), ElementsAre("selecting", "selected", "right click", "menu"));
    owner.refused = "right click";
    List().RightClick("围墙");
    // The row was already selected, so no selecting entry comes first, and the refusal keeps the
    // menu shut.
    EXPECT_THAT(TakeLog(), ElementsAre("right click"));
}

TEST_F(ListWidget, RemovedListenersHearNothing)
{
    EXPECT_THROW(list->addAtlListCtrlListener(nullptr), trelvo::Exception);
    list->removeAtlListCtrlListener(clicks);
    list->removeAtlListCtrlModifyListener(edits);
    List().Type("围墙", "名称", "门");
    // This entry comes through onSelected, which was not removed.
    EXPECT_THAT(TakeLog(), ElementsAre("selected"));
}

TEST_F(ListWidget, ItMayBeDisposedAndDroppedInItsOwnCommit)
{
    // The exchange takes the test's own pointer out and the temporary drops it at the end of the
    // statement, so the list is disposed and let go while it is still sending its event.
    list->addListener(SWT::AtlListCtrlEndEdit, [this](event::Event&) { std::exchange(list, nullptr)->dispose(); });
    List().Type("基础", "名称", "门");
    EXPECT_EQ(TakeLog().back(), "commit 门");
}

TEST_F(ListWidget, AWindowThatClosesOverAnOpenEditorCommitsNothing)
{
    // Stops the test on failure, because without an open editor the empty log below would prove
    // nothing.
    ASSERT_TRUE(List().OpenEditor("基础", "名称"));
    TakeLog();
    shell->dispose();
    Settle();
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
