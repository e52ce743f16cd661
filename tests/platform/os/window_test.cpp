/*
 * Drives windows with simulated clicks, keys, drags and timers and checks which handlers run, in
 * what order, and where the focus ends up. The Desk fixture supplies a frame and a probe inside
 * it; a Probe turns its events into text entries, which TakeLog() hands over and clears, so each
 * check sees only what came since the last one. Several tests delete, hide or destroy windows
 * while events are still arriving, or hold back painting while a worker thread runs.
 */
#include "platform/os/desk.h"
#include "platform/os/device_context.h"
#include "platform/os/time_trigger.h"

#include <thread>

namespace {

using testing::ElementsAre;
using Windows = Desk;

TEST_F(Windows, AClickMovesTheFocusBeforeItIsReported)
{
    Probe other;
    Place(other, frame).SetFocusable(true);
    // Both windows write to the probe's log, so one list shows the order of events across them.
    other.react = [&](const std::string& entry) { probe.log.push_back("other " + entry); };

    UiWindow(other).DoubleClick({5, 5});
    UiWindow(other).RightClick({5, 5});

    // The second press of a double click comes as "double" in place of "down". The right click
    // brings no second "focus", since the window already has it, and its menu entry falls between
    // press and release.
    EXPECT_THAT(probe.TakeLog(), ElementsAre("unfocus", "other focus", "other down", "other up", "other double",
                                             "other up", "other down", "other menu", "other up"));
}

TEST_F(Windows, TypedAndComposedTextArrivesAndShortcutsRiseToTheFrame)
{
    probe.EnableInputMethod({0, 0, 80, 20});
    Type("a");
    Compose("hun");
    Type("混凝土");
    Press("Ctrl+S");

    // The unfinished composition "hun" leaves no entry; only the committed text does, and it comes
    // without a key. Ctrl+S gives a key but no text.
    EXPECT_THAT(probe.TakeLog(), ElementsAre("key 65", "text a", "text 混凝土", "key 83"));
    EXPECT_THAT(frame.unwantedKeys, ElementsAre(os::KeyEvent{os::Key::S, os::kControl}));
}

TEST_F(Windows, AnEditorKeepsItsOwnKeysAndCountsAsOneChildWindow)
{
    os::Edit edit;
    os::ComboBox combo;
    os::MultiLineEdit lines;
    Place(edit, probe);
    Place(combo, frame).SetEditable(true);
    Place(lines, frame);

    for (os::Window* editor : std::initializer_list<os::Window*>{&edit, &combo, &lines}) {
        UiWindow(*editor).Fill("12混");
        EXPECT_EQ(editor->GetText(), "12混");
        // The editor itself must count as focused, not some inner part of it, as a combo box might
        // have.
        EXPECT_EQ(os::Window::GetFocused(), editor);
        for (const char* key : {"Ctrl+Z", "Delete", "Ctrl+V", "F5"})
            Press(key);
        // Only F5 goes unused and reaches the frame. The exchange empties the list for the next
        // editor.
        EXPECT_THAT(std::exchange(frame.unwantedKeys, {}), ElementsAre(os::KeyEvent{os::Key::F5}));
    }
    EXPECT_EQ(edit.GetParent(), &probe);
    // The probe is the parent of the first edit, yet the keys typed there leave no entry in its
    // log.
    EXPECT_THAT(probe.TakeLog(), ElementsAre("unfocus"));
}

TEST_F(Windows, AWindowMayDeleteItselfInAnyHandlerAndIsSilentAfterwards)
{
    // The entries are listed in the order in which the steps below cause them, so each round lets
    // the window live one event longer.
    for (const std::string fatal : {"focus", "down", "up", "key 13", "text x", "unfocus"}) {
        auto victim = std::make_unique<Probe>();
        Place(*victim, probe).SetFocusable(true);
        victim->SetBounds({0, 0, 50, 20});
        // Lives outside the victim so that it can still be read once the window is gone.
        Log seen;
        // The handler is entered again with "destroy" while reset() runs. Deletion is its last
        // step, because react belongs to the window being deleted.
        victim->react = [&](const std::string& entry) {
            seen.push_back(entry);
            if (entry == fatal)
                victim.reset();
        };

        // The click is aimed at the probe but lands on the victim, whose bounds cover this point.
        UiWindow(probe).Click({5, 5});
        Press("Enter");
        Type("x");
        // Takes the focus from a victim that is still alive, which brings on the "unfocus" round.
        probe.SetFocus();

        EXPECT_FALSE(victim) << fatal;
        EXPECT_THAT(Log(seen.end() - 2, seen.end()), ElementsAre(fatal, "destroy"));
        EXPECT_TRUE(probe.HasFocus());
    }
}

TEST_F(Windows, ChildrenGoSilentlyWithTheirParentAndStayHarmless)
{
    os::Edit edit;
    Place(edit, frame, "文字");
    const os::WindowRef ref = &probe;

    frame.Destroy();
    // The edit object outlives its window; setting its text or focus now has no effect, and its
    // text reads as empty.
    edit.SetText("别的");
    edit.SetFocus();

    // The probe had the focus, yet it gets no "unfocus" on the way out.
    EXPECT_THAT(probe.TakeLog(), ElementsAre("destroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(edit.GetText(), "");
    EXPECT_EQ(os::Window::GetFocused(), nullptr);
}

TEST_F(Windows, AHiddenWindowGivesUpTheFocusAndCannotTakeIt)
{
    os::Edit edit;
    Place(edit, probe).SetFocus();
    // The focus passes to the parent, the probe, and the hidden edit cannot take it back.
    edit.Show(false);
    EXPECT_TRUE(probe.HasFocus());
    edit.SetFocus();
    EXPECT_TRUE(probe.HasFocus());
}

TEST_F(Windows, WhatAHandlerThrowsIsShownOnce)
{
    // Throws from each paint, so a failure could come up again with every repaint.
    struct BadPainter : os::Window {
        bool OnPaint(os::DeviceContext&) override { throw std::runtime_error("坏"); }
    } painter;
    Place(painter, frame);
    Settle();
    painter.Repaint();
    EXPECT_EQ(LastMessage().title, "错误");

    probe.react = [](const std::string& entry) {
        if (entry == "down")
            throw std::runtime_error("坏");
    };
    UiWindow(probe).Click();
    EXPECT_EQ(LastMessage().title, "错误");
}

TEST_F(Windows, ScrollBarsTakeRoomOnlyWhileNeededAndSettleWhenSetInAPaint)
{
    struct Scroller : os::Window {
        int paints = 0;
        int scrolledTo = 0;
        int total = 100;
        bool OnPaint(os::DeviceContext&) override
        {
            ++paints;
            // Setting the range here can show or hide the bar and so change the client area in the
            // middle of a paint.
            SetScrollInfo(os::Orientation::Vertical, {total, 10, GetScrollPos(os::Orientation::Vertical)});
            return true;
        }
        void OnScroll(os::Orientation, int position) override { scrolledTo = position; }
    } scroller;
    Place(scroller, frame).SetBounds({0, 100, 300, 400});
    Settle();
    EXPECT_EQ(scroller.GetClientRect().right, 300 - os::Window::GetScrollBarThickness());
    scroller.paints = 0;
    scroller.Invalidate();
    Settle();
    // Setting the same values again must not ask for another paint, or the window would repaint
    // without end.
    EXPECT_EQ(scroller.paints, 1);

    // This point is on the bar, below the thumb, so the click scrolls by one page of 10.
    UiWindow(scroller).Click({295, 250});
    EXPECT_EQ(scroller.scrolledTo, 10);

    // A total of 5 fits in a page of 10: the bar goes, its width returns to the client area and
    // the position falls back to 0.
    scroller.total = 5;
    scroller.Repaint();
    EXPECT_EQ(scroller.GetClientRect().right, 300);
    EXPECT_EQ(scroller.GetScrollPos(os::Orientation::Vertical), 0);
}

TEST_F(Windows, TheWheelRisesToTheParentThatWantsIt)
{
    struct Hook : os::WindowEvents {
        int delta = 0;
        // The running sum doubles as the result, so any nonzero total counts as handled.
        bool OnMouseWheel(const os::WheelEvent& event) override { return delta += event.delta; }
    } hook;
    frame.AddHook(hook);
    UiWindow(probe).Wheel(-2);
    // The hook is local to this test and the frame is not, so it is taken off before it goes out
    // of scope.
    frame.RemoveHook(hook);
    EXPECT_EQ(hook.delta, -2 * os::kWheelNotch);
}

class DragWindow : public Probe {
public:
    bool dropped = false;

private:
    bool OnMouseMove(const os::MouseEvent& event) override
    {
        // DoDragDrop() returns only when the drag has ended, so the enter, leave and drop handlers
        // run inside this call.
        if (event.button == os::MouseButton::Left)
            dropped = os::DoDragDrop(*this, {"ROWS", {1, 2}});
        return true;
    }
    void OnDragEnter(const os::DragEvent&) override { Note("enter"); }
    bool OnDragOver(const os::DragEvent& event) override { return event.position.x > 100; }
    void OnDragLeave() override { Note("leave"); }
    void OnDrop(const os::DragEvent& event) override { Note("drop " + std::to_string(event.data.payload.size())); }
};

TEST_F(Windows, ADragIsDroppedOnlyWhereTheLastMoveAllowedIt)
{
    DragWindow list;
    Place(list, frame).AcceptDrops({"ROWS"});

    UiWindow(list).Drag({5, 5}, {{list, {50, 5}}, {probe, {5, 5}}, {list, {150, 5}}});
    // The release ends the drag and is not reported as "up". The 2 is the size of the payload.
    EXPECT_THAT(list.TakeLog(), ElementsAre("down", "enter", "leave", "enter", "drop 2"));
    EXPECT_TRUE(list.dropped);

    UiWindow(list).Drag({5, 5}, {{list, {150, 5}}, {list, {50, 5}}});
    // The last move, to x = 50, was refused, so the release gives "leave" and no drop.
    EXPECT_THAT(list.TakeLog(), ElementsAre("down", "enter", "leave"));
    EXPECT_FALSE(list.dropped);

    // A format that the window did not register brings no "enter" at all, even at a position that
    // it would allow.
    EXPECT_FALSE(UiWindow(list).Drop({"FOREIGN", {1}}, {150, 5}));
    EXPECT_THAT(list.TakeLog(), ElementsAre());
}

TEST_F(Windows, ATriggerSurvivesBeingRestartedAndDeletedInItsOwnTick)
{
    struct Listener : trelvo::commkit::ITimeListenner {
        std::unique_ptr<trelvo::commkit::CTimeTrigger> trigger = std::make_unique<trelvo::commkit::CTimeTrigger>(1);
        int ticks = 0;
        void OnTimer() override
        {
            // Restarting inside the second tick must neither stop the trigger nor upset the tick
            // under way; two more ticks have to follow before the fourth deletes it.
            if (++ticks == 2)
                trigger->Start();
            if (ticks == 4)
                trigger.reset();
        }
    } listener;
    listener.trigger->AddTimeListenner(&listener);
    listener.trigger->Start();
    WaitUntil([&] { return !listener.trigger; });
    EXPECT_EQ(listener.ticks, 4);
}

TEST_F(Windows, WhileAWorkerRunsViewsAndTimersWaitButItsMessagesAreShown)
{
    struct View : os::Window {
        int paints = 0;
        bool OnPaint(os::DeviceContext&) override { return ++paints; }
    } view;
    Place(view, frame);
    bool ticked = false;
    os::Timer timer([&] { ticked = true; });
    timer.StartOnce(0);
    {
        const os::FrozenViews frozen;
        bool done = false;
        os::Answer answer{};
        // Set before the worker starts, since its question may come up at once.
        WillAnswer(os::Answer::Yes);
        // The answer is stored before the post, and done is set by the posted call, so once the
        // wait sees done the answer is there. Declared after the variables it uses, the thread is
        // joined before they go.
        std::jthread worker([&] {
            answer = os::ShowMessageBox("继续？", "合并", os::MessageButtons::YesNo);
            os::Application::Post([&] { done = true; });
        });
        WaitUntil([&] { return done; });
        EXPECT_EQ(answer, os::Answer::Yes);
        EXPECT_EQ(view.paints, 0);
        EXPECT_FALSE(ticked);
    }
    // What was held back is not lost: the timer and the first paint both come once the freeze
    // ends.
    WaitUntil([&] { return ticked && view.paints > 0; });
}

} // namespace
