/*
 * Checks the actions of a view's menus on a recording view, without opening a window. An action
 * takes its state from the view that it was made with, hands its CommandId to that view when run,
 * and stops observing it when destroyed. The quantity entries choose their id by their own text.
 */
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

        // Cut is disabled at this point and is forwarded all the same, since run() does not look
        // at the state.
        cut.run();
        confirm.run();
        EXPECT_THAT(view.executed, ElementsAre(CommandId::Cut, CommandId::ConfirmDelete));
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
    using enum CommandId;
    // A text without a bracket falls back to the commands for everything, as the last row shows.
    // Bills have an emptying command of their own but share DeleteAllQuantities.
    const std::tuple<CString, CommandId, CommandId> cases[] = {
        {"全部(&A)", EmptyAllQuantities, DeleteAllQuantities},
        {"清单(&B)", EmptyBillQuantities, DeleteAllQuantities},
        {"定额(&R)", EmptyRationQuantities, DeleteRationQuantities},
        {"设备(&S)", EmptyEquipmentQuantities, DeleteEquipmentQuantities},
        {"主材(&M)", EmptyMainMaterialQuantities, DeleteMainMaterialQuantities},
        {"定额", EmptyAllQuantities, DeleteAllQuantities},
    };
    for (const auto& [text, empty, remove] : cases) {
        EXPECT_EQ(CEmptyQuantityAction(text, nullptr).GetCommandId(), empty) << text;
        EXPECT_EQ(CDeleteQuantityAction(text, nullptr).GetCommandId(), remove) << text;
    }
}

} // namespace
