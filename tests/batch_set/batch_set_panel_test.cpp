// The batch-set page's list: its check marks and its sorting.
#include "batch_set/batch_set_panel.h"
#include "controls/tree/kq_tree_list_ctrl.h"
#include "platform/commands/project_command_manager.h"
#include "platform/grid/list_edit_config.h"
#include "platform/model/item_bill.h"
#include "platform/model/wastage.h"
#include "support/list_driver.h"
#include "support/small_project.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

using namespace VrQdProjectLib;
using tabrin::listctrl::CListNotify;
using tabrin::listctrl::kNone;

namespace {

// Shows three equipment rows in a panel. The tests act on it through an end-edit event sent to its
// tree or by calling SortByColumn, and then compare the text that the list displays.
class BatchSetPanel : public WidgetTest, public SmallProject {
protected:
    BatchSetPanel() : WidgetTest({900, 400})
    {
        IItemBillNode& bill = Build::Bill(*trench, {"BJ0402", "沟道", "m3", "1"});
        for (const auto& [code, name, price] :
             {std::tuple{"SB201", "断路器", 30}, {"SB203", "隔离开关", 10}, {"SB205", "避雷器", 20}})
            Build::Equipment(bill.GetWastages(), {code, name, "台", "1"}, price);
        project->Recalculate();
        browser = std::make_unique<CBatchSetNodeBrowser>(trench, *project, true);
        panel = rcp::swt::widgets::createChild<CBatchSetCompositeCtrl>(shell, BatchSetKind::Equipment, *project,
                                                                       std::vector<BatchSetOptionItem>{}, manager, 0);
        shell->layout();
        // The panel's title is also the name under which its column set is looked up.
        Tree().InitializeColumn(styles.GetStyleDefine(panel->GetTitle()));
        panel->SetRows(browser->GetRows(BatchSetKind::Equipment));
    }

    CSortTreeCtrl& Tree() const { return *panel->GetTree(); }
    // The cast is to a reference, so a handle of another class throws std::bad_cast here instead
    // of giving a test a null list.
    UiList Rows() const { return UiList(dynamic_cast<tabrin::listctrl::CListImpl&>(*Tree().getHandle())); }

    // What the list reports when an editor in the cell closes with that text.
    void EndEdit(int row, int column, const CString& oldText, const CString& newText)
    {
        // The event carries a bare pointer to this local, so a listener has to read it during
        // sendEvent and must not keep it.
        CListNotify cell{nullptr, tabrin::listctrl::ListNotification::EndEdit, row, column, oldText, newText};
        rcp::swt::event::Event event;
        event.data = &cell;
        Tree().sendEvent(rcp::swt::SWT::AtlListCtrlEndEdit, event);
    }

    const tabrin::CListCtrlEditConfig styles = tabrin::CListCtrlEditConfig::LoadShipped();
    CPrjCmdCaclNoWait manager{project.get()};
    std::unique_ptr<IBatchSetBrowser> browser;
    trelvo::share_ptr<CBatchSetCompositeCtrl> panel;
};

TEST_F(BatchSetPanel, OnlyAnEditInTheCheckColumnChangesAMark)
{
    ASSERT_EQ(Rows().Column("选择"), (UiList::Texts{"1", "1", "1"}));
    // The new text is the one that clears a mark below, so here the column alone can make the
    // panel ignore it.
    EndEdit(0, Rows().ColumnIndex("名称"), u"断路器", u"0");
    EXPECT_EQ(Rows().Column("选择"), (UiList::Texts{"1", "1", "1"}));
    EndEdit(0, Rows().ColumnIndex("选择"), u"1", u"0");
    EXPECT_EQ(Rows().Column("选择"), (UiList::Texts{"0", "1", "1"}));
}

TEST_F(BatchSetPanel, TheSameColumnFlipsItsDirectionAndTheLastColumnKeepsIt)
{
    const int name = Rows().ColumnIndex("名称");
    panel->SortByColumn(Tree(), name);
    const UiList::Texts first = Rows().Column("名称");
    panel->SortByColumn(Tree(), name);
    const UiList::Texts flipped = Rows().Column("名称");
    // The starting direction is left open. The second call has to give the exact reverse of the
    // first, which is clear-cut because the three names differ.
    EXPECT_EQ(flipped, (UiList::Texts(first.rbegin(), first.rend())));
    // kNone sorts by the last column without turning the order round. That column stays
    // remembered, so the next call counts as a repeat and brings back the first order.
    panel->SortByColumn(Tree(), kNone);
    EXPECT_EQ(Rows().Column("名称"), flipped);
    panel->SortByColumn(Tree(), name);
    EXPECT_EQ(Rows().Column("名称"), first);
}

} // namespace
