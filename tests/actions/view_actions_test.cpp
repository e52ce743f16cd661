#include "actions/view_actions.h"
#include "support/recording_view.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(ViewActions, FollowTheirViewAndForwardToItUntilTheyAreDestroyed)
{
    RecordingView view;
    {
        CCutItemAction cut(&view);
        CConfirmDeleteBillAction confirm(&view);
        view.EnableOnly({CommandId::ConfirmDelete});
        EXPECT_FALSE(cut.isEnabled());
        EXPECT_TRUE(confirm.isEnabled());
        EXPECT_EQ(confirm.getText(), u"确认删除清单(&Q)");
        EXPECT_NE(cut.getId(), confirm.getId());

        cut.run();
        confirm.run();
        EXPECT_THAT(view.executed, ElementsAre(CommandId{57635}, CommandId{40276}));
    }
    EXPECT_FALSE(view.RemoveObserverAt(0));
}

TEST(ViewActions, AreDisabledAndHarmlessWithoutAView)
{
    CDeleteItemAction edit(nullptr);
    CBackRatAction command(nullptr);
    for (CViewAction* action : std::initializer_list<CViewAction*>{&edit, &command}) {
        action->Update();
        action->run();
        EXPECT_FALSE(action->isEnabled());
    }
}

TEST(ViewActions, QuantityEntriesChooseTheirCommandByTheWordBeforeTheBracket)
{
    const std::tuple<CString, int, int> cases[] = {
        {"全部(&A)", 32814, 32820}, {"清单(&B)", 32815, 32820}, {"定额(&R)", 32816, 32822},
        {"设备(&S)", 32817, 32823}, {"主材(&M)", 32818, 32824}, {"定额", 32814, 32820},
    };
    for (const auto& [text, empty, remove] : cases) {
        EXPECT_EQ(CEmptyQuantityAction(text, nullptr).GetCommandId(), CommandId{empty}) << text;
        EXPECT_EQ(CDeleteQuantityAction(text, nullptr).GetCommandId(), CommandId{remove}) << text;
    }
}

} // namespace
