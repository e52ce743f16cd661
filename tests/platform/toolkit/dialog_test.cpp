/*
 * Opens dialogs built from declarative templates, works them with simulated keys and clicks, and
 * checks result codes, reported ids, focus, tab order and layout. A modal open blocks, so a test
 * first hands ExpectDialog() a callback that acts on the window while it is up, and checks the
 * outcome once open() or DoModal() has returned. The callback has to leave the dialog closed, or
 * the modal call does not come back. NameDialog records what the user did, and its mayCancel flag
 * lets a test bar the way out.
 */
#include "event_log_test.h"

#include "platform/toolkit/dialogs/dialog.h"
#include "support/layout_faults.h"

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using autouicreate::DialogTemplate;
using testing::ElementsAre;
using testing::IsEmpty;
namespace ui = autouicreate::ui;

namespace {

enum Id { kName = 10, kUnit, kAll, kCurrent, kStatus, kApply };

const DialogTemplate kTemplate{
    1,
    "录入",
    {
        ui::Form({ui::Label("名称(&N)："), ui::Edit(kName), ui::Label("单位(&U)："), ui::Combo(kUnit).ReadOnly()}),
        ui::Group("范围", {ui::Row({ui::Radio(kAll, "全部")}), ui::Row({ui::Radio(kCurrent, "当前")})}),
        ui::Label("").Id(kStatus),
        ui::Buttons({ui::Ok(), ui::Cancel()}, {ui::Button(kApply, "应用")}),
    }};

class NameDialog : public CDialogImpl {
public:
    NameDialog() : CDialogImpl(kTemplate) {}

    std::vector<int> commands;
    CString name;
    bool mayCancel = true;

private:
    void OnInitDialog() override { GetDlgItem<Combo>(kUnit)->setItems({"m", "t"}); }
    void OnCommand(int id) override { commands.push_back(id); }
    // Both branches of ?: must be void, so void() stands for doing nothing, and the dialog then
    // stays open.
    void OnCancel() override { mayCancel ? EndDialog(IDCANCEL) : void(); }
    void OnOK() override
    {
        // The field is read after EndDialog(), so the controls have to live on until this handler
        // returns.
        EndDialog(IDOK);
        name = GetDlgItemText(kName);
    }
};

using Dialogs = EventLogTest;

TEST_F(Dialogs, EveryWayOutGivesItsCode)
{
    const std::pair<std::function<void(UiWindow)>, int> ways[] = {
        {[](UiWindow dialog) { dialog.ClickButton("确定"); }, IDOK},
        {[](UiWindow) { Press("Enter"); }, IDOK},
        {[](UiWindow dialog) { dialog.ClickButton("取消"); }, IDCANCEL},
        {[](UiWindow) { Press("Esc"); }, IDCANCEL},
        {[](UiWindow dialog) { dialog.Close(); }, IDCANCEL},
    };
    // One object is opened five times. The shell is gone after each round, and the next open() has
    // to build a new one.
    SWTDialog dialog(kTemplate);
    for (const auto& [leave, code] : ways) {
        ExpectDialog("录入", leave);
        EXPECT_EQ(dialog.open(), code);
        EXPECT_FALSE(dialog.getShell());
    }
}

TEST_F(Dialogs, TheKeyboardFollowsTheTemplateAndControlsReportById)
{
    NameDialog dialog;
    ExpectDialog("录入", [&](UiWindow window) {
        EXPECT_EQ(Display::getDefault()->getActiveShell(), dialog.getShell());
        EXPECT_EQ(window->GetBounds().Center(), shell->getBounds().Center());
        // Nothing sets the focus first, so the text reaches kName only if the dialog starts on its
        // first field.
        Type("基础");
        Press("Tab");
        EXPECT_TRUE(dialog.GetDlgItem(kUnit)->isFocusControl());
        // The mnemonic belongs to the label, which passes the focus on to the field after it.
        Press("Alt+N");
        EXPECT_TRUE(dialog.GetDlgItem(kName)->isFocusControl());
        window.Field("单位").Choose("t");
        window.ClickButton("全部");
        window.ClickButton("当前");
        // The two radios sit in separate rows but in one group, so choosing one still clears the
        // other.
        EXPECT_FALSE(dialog.IsDlgButtonChecked(kAll));
        window.ClickButton("应用");
        window.ClickButton("确定");
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "基础");
    // Typing into kName and pressing OK add no entry, nor does kAll report again when kCurrent
    // clears it.
    EXPECT_THAT(dialog.commands, ElementsAre(kUnit, kAll, kCurrent, kApply));
    EXPECT_EQ(Display::getDefault()->getActiveShell(), shell);
}

TEST_F(Dialogs, WhatIsPutIntoAPlaceTakesThePlacesTurnInTheTabOrder)
{
    const DialogTemplate places{2, "位置", {ui::Strip(1001), ui::Combo(1002), ui::Place(1003, 10, 3), ui::Ok()}};
    SWTDialog dialog(places);
    dialog.create();
    // The places are filled in reverse, 1003 before 1001, so creation order would put area ahead
    // of code. The expected order is that of the template: code, combo, area, OK, then round to
    // code again.
    const auto area = createChild<Text>(dialog.GetDlgItem<Composite>(1003), SWT::WRAP);
    const auto code = createChild<Text>(dialog.GetDlgItem<Composite>(1001));
    ExpectDialog("位置", [&](UiWindow window) {
        for (const Control* next : std::vector<Control*>{code.get(), dialog.GetDlgItem(1002).get(), area.get(),
                                                         dialog.GetDlgItem(IDOK).get(), code.get()}) {
            EXPECT_TRUE(next->isFocusControl());
            Press("Tab");
        }
        window.Close();
    });
    dialog.open();
}

TEST_F(Dialogs, ADialogMayRefuseToCancelAndIsSilentWhileItCloses)
{
    NameDialog dialog;
    dialog.mayCancel = false;
    ExpectDialog("录入", [&](UiWindow window) {
        LogEvents(*dialog.GetDlgItem(kName), SWT::FocusOut, "focus lost");
        Press("Esc");
        window.Close();
        EXPECT_TRUE(window.IsOpen());
        // Unlike Esc and the window's close button, close() has to work although OnCancel()
        // refuses. The code set after it is still the one DoModal() returns.
        dialog.close();
        dialog.setReturnCode(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Dialogs, ADialogGrowsWithALongerText)
{
    NameDialog dialog;
    ExpectDialog("录入", [&](UiWindow window) {
        dialog.SetDlgItemText(kStatus, "正在统计工程量，已经完成了百分之四十，请稍候，不要关闭本窗口……");
        Settle();
        EXPECT_THAT(LayoutFaults(*dialog.getShell()), IsEmpty());
        window.Close();
    });
    dialog.DoModal();
}

TEST_F(Dialogs, MistakesInATemplateOrItsUseAreRaised)
{
    const DialogTemplate twice{2, "重复", {ui::Edit(kName), ui::Edit(kName)}};
    SWTDialog broken(twice);
    // The repeated id makes open() throw, and no half-built shell may be left behind.
    EXPECT_THROW(broken.open(), trelvo::Exception);
    EXPECT_FALSE(broken.getShell());

    NameDialog dialog;
    dialog.create();
    // kName is an edit field, so asking for it as a Button throws rather than giving null.
    EXPECT_THROW(dialog.GetDlgItem<Button>(kName), trelvo::Exception);
    EXPECT_THROW(dialog.GetDlgItem(999), trelvo::Exception);
}

TEST_F(Dialogs, AModelessWindowReturnsAtOnceAndMayHideInsteadOfClosing)
{
    class Search : public rcp::application::ApplicationWindow {
    public:
        explicit Search(ShellPtr owner) : ApplicationWindow(owner) { setShellStyle(SWT::DIALOG_TRIM | SWT::RESIZE); }
        // Hiding keeps the shell and its text field, which is why the typed word is still there
        // after the second open().
        bool close() override
        {
            getShell()->setVisible(false);
            return true;
        }

    private:
        ControlPtr createContents(const CompositePtr& parent) override
        {
            getShell()->setText("查找");
            return createChild<Text>(parent);
        }
        os::Point getInitialLocation(os::Size) override { return {100000, 100000}; }
    } search(shell);

    search.open();
    const os::Rect bounds = search.getShell()->getBounds();
    // The requested corner (100000, 100000) is far off the screen. The intersection equals the
    // bounds only if the whole window was moved into the work area.
    EXPECT_EQ(bounds.Intersected(os::GetWorkArea()), bounds);
    TopLevel("查找").Find<os::Edit>().SetText("钢筋");
    TopLevel("查找").Close();
    EXPECT_FALSE(IsOpen("查找"));
    search.open();
    EXPECT_TRUE(TopLevel("查找").Shows("钢筋"));
}

} // namespace
