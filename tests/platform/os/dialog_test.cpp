/*
 * Runs modal dialogs, message boxes and file dialogs and checks their results, what input they
 * block and where the focus ends up. Run leaves a script with the driver, which acts once the
 * dialog is open, and returns the result of RunModal. WithRealLoop takes the driver away for one
 * call and lets a timer play the user from inside the event loop. The last test provokes the
 * driver's own failures to prove that it notices the unexpected.
 */
#include "platform/os/desk.h"
#include "platform/os/timer.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest-spi.h>

namespace {

using testing::ElementsAre;

class Dialogs : public Desk {
protected:
    Dialogs()
    {
        dialog.Create(nullptr);
        dialog.SetText("设置");
        dialog.SetClientSize({300, 200});
        // The order matters: Alt+N on the label goes to the field created after it, and Tab goes
        // from the field to the button that follows.
        Place(label, dialog, "名称(&N)：");
        Place(name, dialog);
        Place(other, dialog, "其他").onClick = [this] { dialog.EndModal(7); };
        Place(ok, dialog, "确定").onClick = [this] { dialog.EndModal(os::kDialogOk); };
        ok.SetDefault();
    }

    int Run(std::function<void(UiWindow)> script)
    {
        // Must come first, as RunModal returns only when the dialog has ended.
        ExpectDialog("设置", std::move(script));
        return dialog.RunModal();
    }

    // With nobody standing in, the user acts from inside the real event loop.
    template <class Call>
    auto WithRealLoop(std::function<void()> user, Call call)
    {
        os::UserStandIn* driver = os::GetUserStandIn();
        os::SetUserStandIn(nullptr);
        os::Timer timer(std::move(user));
        // A timer of 0 fires only when events are processed, so the user acts after the call below
        // has opened its window.
        timer.StartOnce(0);
        const auto result = call();
        os::SetUserStandIn(driver);
        return result;
    }

    os::Dialog dialog;
    os::Label label;
    os::Edit name;
    os::PushButton other, ok;
};

TEST_F(Dialogs, KeysAndTheCloseBoxEndItAsPeopleExpect)
{
    // The line break is typed as Enter, which presses the default button although the focus is in
    // the field.
    EXPECT_EQ(Run([](UiWindow) { Type("abc\n"); }), os::kDialogOk);
    EXPECT_EQ(name.GetText(), "abc");
    EXPECT_EQ(Run([](UiWindow) { Press("Esc"); }), os::kDialogCancel);
    EXPECT_EQ(Run([](UiWindow window) { window.Close(); }), os::kDialogCancel);
    EXPECT_EQ(Run([](UiWindow) {
                  Press("Tab");
                  // Now the focus is on the other button, and Enter presses that one instead of
                  // the default, hence 7.
                  Press("Enter");
              }),
              7);
    EXPECT_EQ(Run([&](UiWindow window) {
                  Press("Alt+N");
                  EXPECT_TRUE(window.Field("名称")->HasFocus());
                  window.ClickButton("确定");
              }),
              os::kDialogOk);
    EXPECT_TRUE(probe.HasFocus());
    EXPECT_EQ(dialog.GetBounds().Center(), frame.GetBounds().Center());
}

TEST_F(Dialogs, ItMayRefuseToCloseAndTheLastResultCounts)
{
    struct Refusal : os::WindowEvents {
        // True refuses. It holds back Esc and the close box but not EndModal.
        bool OnCloseRequest() override { return true; }
    } refusal;
    dialog.AddHook(refusal);
    EXPECT_EQ(Run([&](UiWindow window) {
                  Press("Esc");
                  window.Close();
                  EXPECT_TRUE(dialog.IsRunning());
                  dialog.EndModal(os::kDialogCancel);
                  // The dialog has not returned yet, so this result replaces the one before.
                  dialog.EndModal(5);
              }),
              5);
    // The hook is a local, while the dialog lives on in the fixture, so it has to be taken off
    // before the test ends.
    dialog.RemoveHook(refusal);
}

TEST_F(Dialogs, ItBlocksTheMainWindowButNotAPanelShownBesideIt)
{
    os::ToolWindow panel;
    Probe list;
    panel.Create(&frame);
    panel.SetClientSize({300, 100});
    Place(list, panel).SetFocusable(true);
    panel.Show();
    EXPECT_TRUE(probe.HasFocus());

    Run([&](UiWindow window) {
        probe.log.clear();
        // Blocking and releasing the frame must leave the dialog's own block in force, so the
        // clicks below still go nowhere.
        frame.BlockInput(true);
        frame.BlockInput(false);
        UiWindow(probe).Click();
        UiWindow(list).Click();
        MainWindow().Close();
        EXPECT_THAT(probe.TakeLog(), ElementsAre());
        EXPECT_THAT(list.TakeLog(), ElementsAre());
        EXPECT_TRUE(frame.IsShown());

        // The panel was open before the dialog and is blocked along with the frame. Showing it
        // again while the dialog runs lets it take input.
        panel.Show();
        UiWindow(list).Click();
        Type("1");
        EXPECT_THAT(list.TakeLog(), ElementsAre("focus", "down", "up", "key 49", "text 1"));
        window.ClickButton("确定");
    });
    EXPECT_TRUE(probe.HasFocus());

    // This block covers the frame alone; neither the panel nor a dialog opened afterwards is held
    // up by it.
    frame.BlockInput(true);
    EXPECT_FALSE(panel.IsInputBlocked());
    EXPECT_EQ(Run([](UiWindow window) { window.ClickButton("确定"); }), os::kDialogOk);
}

TEST_F(Dialogs, ADialogOpenedByAPressCanBeClicked)
{
    probe.react = [&](const std::string& entry) {
        // The dialog runs inside the handling of the press, so the release never reaches the probe
        // and no up is logged. The focus leaves and returns before Run gives its result, which
        // puts 7 last.
        if (entry == "down")
            probe.log.push_back(std::to_string(Run([](UiWindow window) { window.ClickButton("其他"); })));
    };
    UiWindow(probe).Click();
    EXPECT_THAT(probe.TakeLog(), ElementsAre("down", "unfocus", "focus", "7"));
}

TEST_F(Dialogs, AClickThatGetsAnEntryRefusedDoesNotPressTheButton)
{
    struct Refusal : os::WindowEvents {
        // Runs when the first click on the button moves the focus out of the field. The message
        // box opens in the middle of that click, which then must not press the button.
        void OnKillFocus(os::Window*) override { os::ShowMessageBox("名称不能为空！", "提示"); }
    } refusal;
    name.AddHook(refusal);
    Run([&](UiWindow window) {
        window.ClickButton("确定");
        EXPECT_EQ(LastMessage(), (Message{"提示", "名称不能为空！"}));
        EXPECT_TRUE(dialog.IsRunning());
        window.ClickButton("确定");
    });
    name.RemoveHook(refusal);
}

TEST_F(Dialogs, TheRealLoopEndsWithAResultOrWithTheDialog)
{
    const auto run = [&] { return dialog.RunModal(); };
    EXPECT_EQ(WithRealLoop([] { Press("Enter"); }, run), os::kDialogOk);
    // Destroying the dialog from within its own loop must still end the loop, release the frame
    // and give back the focus.
    EXPECT_EQ(WithRealLoop([&] { dialog.Destroy(); }, run), os::kDialogCancel);
    EXPECT_FALSE(frame.IsInputBlocked());
    EXPECT_TRUE(probe.HasFocus());
}

TEST_F(Dialogs, RealMessageBoxesAndFileDialogsSpeakChineseAndLeaveTheFocus)
{
    const auto ask = [] { return os::ShowMessageBox("<b>保存？", "提示", os::MessageButtons::YesNoCancel); };
    const auto box = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    EXPECT_EQ(WithRealLoop([&] { box()->defaultButton()->click(); }, ask), os::Answer::Yes);
    EXPECT_EQ(WithRealLoop([&] { box()->close(); }, ask), os::Answer::Cancel);

    const auto acceptFile = [] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Only the start is compared, so an access key after the word does no harm.
        EXPECT_TRUE(files->labelText(QFileDialog::Reject).startsWith("取消"));
        // QFileDialog makes accept protected while QDialog has it public; being virtual, it still
        // runs the file dialog's version.
        static_cast<QDialog*>(files)->accept();
    };
    const auto save = [] {
        return os::ShowFileDialog({os::FileDialogKind::Save, "导出", {{"Excel", "*.xlsx"}}, "\\tmp", "工程量", "xlsx"});
    };
    // The folder's backslash is turned into a slash, and the default ending is added to a name
    // that has none.
    EXPECT_THAT(WithRealLoop(acceptFile, save), ElementsAre("/tmp/工程量.xlsx"));
    EXPECT_THAT(probe.TakeLog(), ElementsAre());
}

TEST_F(Dialogs, TheDriverFailsOnWhatItDidNotExpect)
{
    // The macro passes only if its statement reports exactly one failure containing the given
    // text.
    EXPECT_NONFATAL_FAILURE(dialog.RunModal(), "unexpected dialog");
    EXPECT_NONFATAL_FAILURE(Run([](UiWindow) {}), "stayed open");
    EXPECT_NONFATAL_FAILURE(Run([](UiWindow window) { window.ClickButton("没有"); }), "nothing is captioned");
    EXPECT_NONFATAL_FAILURE(os::ShowMessageBox("删除？", "", os::MessageButtons::YesNo), "unexpected question");
    os::ShowMessageBox("失败", "");
    // The plain message above does not fail when it is shown, only when the next key comes and
    // nobody has looked at it.
    EXPECT_NONFATAL_FAILURE(Press("Down"), "unexpected message");
}

} // namespace
