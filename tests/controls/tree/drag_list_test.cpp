/*
 * Simulates drags of rows and of resource data over list controls and checks which callbacks the
 * list makes to its owner, and in what order. The fixture is that owner: it implements the drag
 * events, writes what it hears into a log and can run a hook in the middle of a drop. A completed
 * drag of rows logs its beginning, the drop with both row numbers, and the end; a refused one
 * stops after the beginning. The tests compare this log and the selection left behind.
 */
#include "controls/tree/drag_list_ctrl.h"
#include "support/list_driver.h"
#include "support/sample_rows.h"
#include "support/widget_test.h"

#include <algorithm>

namespace {

using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using Texts = UiList::Texts;

class DragList : public WidgetTest, public IDragMoveEvent<DragTreeList> {
protected:
    DragList()
    {
        for (const char16_t* name : {u"甲", u"乙", u"丙", u"丁"})
            rows.AddRoot({{u"名称", name}});
        list = MakeList({kBillWastDragFormat, kResourceInputDragFormat});
    }

    // Lists made here share the same four rows and the same owner, so a drag between two of them
    // ends up in one log.
    trelvo::share_ptr<DragTreeList> MakeList(const std::vector<CString>& accepted, bool enabled = true)
    {
        auto made = trelvo::make_share<DragTreeList>(kBillWastDragFormat, accepted, shell);
        if (enabled)
            made->EnableDragDrop();
        made->SetDragMoveEvent(this);
        made->createWidget();
        made->SetSingleSelect(false);
        made->AppendColumnField({.fieldName = u"名称", .width = 150}, CellFormat::Plain, CellFlags::None);
        made->SetRootNodes(&rows);
        Settle();
        return made;
    }

    void BeginDrag(DragTreeList& source, int format) override
    {
        const bool resources = format == source.GetFormatId(kResourceInputDragFormat);
        log.push_back(resources ? CString(u"resources") : u"begin " + CString::Join(UiList(source).Selected(0), u""));
    }
    // Rows may go to any row but the one they came from, so 0 on 0 is refused. Resources are
    // accepted wherever the owner is asked; a refusal of valid resource data therefore comes from
    // the list itself.
    bool CanDrop(DragTreeList& target, int format) override
    {
        return format == target.GetFormatId(kResourceInputDragFormat) ||
               (target.GetDragRow() != kNone && target.GetDropRow() != target.GetDragRow());
    }
    void Drop(DragTreeList& target, int) override
    {
        log.push_back(CString::Format(u"drop %d on %d", target.GetDragRow(), target.GetDropRow()));
        if (duringDrop)
            duringDrop();
    }
    void AfterDrop(DragTreeList&, int) override { log.push_back(u"after"); }

    UiList List() const { return *list; }
    UiSpot Below() const { return {List().Window(), {50, 280}}; }
    os::DragData Resources() const { return MakeDragData(kResourceInputDragFormat, *shell->getHandle()); }
    Texts TakeLog() { return std::exchange(log, {}); }

    SampleRow rows;
    Texts log;
    // Runs after the drop has been logged, so the entry survives even if the hook destroys the
    // list.
    std::function<void()> duringDrop;
    trelvo::share_ptr<DragTreeList> list;
};

TEST_F(DragList, SelectedRowsAreDraggedTogetherAndTheTargetIsSelected)
{
    List().Select({"乙", "丙"});
    // The mouse takes hold of 丙, row 2, yet the drop reports row 1: the drag row is the first of
    // the dragged rows, not the one grabbed.
    List().Drag("丙", "甲");
    EXPECT_EQ(TakeLog(), (Texts{"begin 乙丙", "drop 1 on 0", "after"}));
    EXPECT_EQ(list->GetDraggedRows(), (std::vector{1, 2}));
    EXPECT_EQ(List().Selected(0), Texts{"甲"});
}

TEST_F(DragList, LeavingAndComingBackDoesNotPickUpTheRowHoveredOver)
{
    const auto beside = createChild<Composite>(shell);
    Settle();
    const UiSpot outside{*beside->getHandle(), {20, 20}};
    for (int drag = 0; drag < 2; ++drag) {
        List().Window().Drag(List().Spot("甲").point,
                             {List().Spot("乙"), List().Spot("丙"), outside, List().Spot("丁")});
        EXPECT_EQ(TakeLog(), (Texts{"begin 甲", "drop 0 on 3", "after"}));
    }
}

// The rows passed over were selected on the way; the rows that were dragged are selected again.
TEST_F(DragList, NothingIsDroppedWhereTheOwnerRefusesOrBelowTheRows)
{
    List().Select({"甲", "乙"});
    // The second round begins its drag with 甲乙 only because the first refusal has restored that
    // selection.
    for (const UiSpot& end : {List().Spot("甲"), Below()}) {
        List().Window().Drag(List().Spot("甲").point, {List().Spot("丙"), List().Spot("丁"), end});
        EXPECT_EQ(TakeLog(), Texts{"begin 甲乙"});
        EXPECT_EQ(List().Selected(0), (Texts{"甲", "乙"}));
    }
}

TEST_F(DragList, RowsOfAnotherListDoNotPassForThoseOfAnEarlierDrag)
{
    const auto other = MakeList({kBillWastDragFormat});
    List().Drag("甲", "丙");
    log.clear();
    const UiList source(*other);
    source.Window().Drag(source.Spot("乙").point, {source.Spot("丙"), List().Spot("丁")});
    // The log is not empty here, since the other list reports its own beginning to the same owner;
    // only the end of a drop must be missing.
    EXPECT_EQ(std::ranges::count(log, CString(u"after")), 0);
}

TEST_F(DragList, ResourcesAreTakenOnARowOrByAnEmptyList)
{
    EXPECT_TRUE(List().Window().Drop(Resources(), List().Spot("丙").point));
    EXPECT_FALSE(List().Window().Drop(Resources(), Below().point));
    list->DeleteAllItems();
    EXPECT_TRUE(List().Window().Drop(Resources(), Below().point));
    // Three offers log "resources" three times, but the middle one, below filled rows, gets no
    // drop. The dragged row is -1 because the data comes from no list.
    EXPECT_EQ(TakeLog(),
              (Texts{"resources", "drop -1 on 2", "after", "resources", "resources", "drop -1 on -1", "after"}));
}

TEST_F(DragList, ShortDataOtherFormatsAndListsWithoutDraggingAreRefusedUnheard)
{
    const os::Point row = List().Spot("丙").point;
    EXPECT_FALSE(List().Window().Drop({kResourceInputDragFormat, {1, 2, 3}}, row));
    EXPECT_FALSE(UiWindow(*MakeList({kBillWastDragFormat})).Drop(Resources(), row));
    const auto off = MakeList({kBillWastDragFormat, kResourceInputDragFormat}, false);
    EXPECT_FALSE(UiWindow(*off).Drop(Resources(), row));
    UiList(*off).Drag("甲", "丙");
    EXPECT_EQ(TakeLog(), Texts{});
    EXPECT_EQ(list->GetFormatId(u"kq_drag_resourceinput"), kNone);

    off->EnableDragDrop();
    EXPECT_TRUE(UiWindow(*off).Drop(Resources(), row));
}

TEST_F(DragList, TheOwnerMayDestroyTheListWhileDropping)
{
    // The pointer is emptied before the list is disposed of. "after" is missing from the log
    // because a destroyed list must not call its owner again.
    duringDrop = [this] { std::exchange(list, nullptr)->dispose(); };
    List().Drag("甲", "丙");
    EXPECT_EQ(TakeLog(), (Texts{"begin 甲", "drop 0 on 2"}));
}

} // namespace
