// Takes the user's seat: sends real events to real windows and answers whatever the program opens.
//
//     TEST_F(Precision, TooManyDigitsAreRefused)      // a fixture derived from UiTest
//     {
//         ExpectDialog("设置小数位数", [&](UiWindow dialog) {
//             dialog.Field("合价").Fill("12");
//             dialog.ClickButton("确定");
//             EXPECT_EQ(LastMessage(), (Message{"提示", "位数过多。"}));
//             Press("Esc");
//         });
//         MainWindow().ChooseMenu({"工具", "小数位数"});
//     }
//
// Captions are given as they read, without mnemonics, keys, a closing colon or "...". What cannot be found or used
// throws, which fails the test. QT_SCALE_FACTOR=2 runs a test at 200 %, and QD_TEST_SCREEN=1366x768 on a screen of that
// size before the scale (1920x1080 otherwise).
#pragma once

#include "platform/os/application.h"
#include "platform/os/controls.h"
#include "platform/os/stand_in.h"
#include "platform/os/top_level.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

class QFileDialog;
class QMenu;
namespace os {
class Menu;
}

// Starts the application offscreen unless it runs already. Enough for a test that needs only fonts or images.
void StartApplication();

struct Message {
    CString title;
    CString text;

    friend bool operator==(const Message&, const Message&) = default;
};
void PrintTo(const Message& message, std::ostream* stream);

// An open menu. It closes when an entry is chosen or the user does something else.
class UiMenu {
public:
    explicit UiMenu(QMenu& menu) : menu_(&menu) {}

    // The visible entries, with "-" for a separator.
    std::vector<CString> Entries() const;
    bool IsEnabled(const CString& entry) const;
    bool IsChecked(const CString& entry) const;
    // In the middle of the entry's picture; os::kNoColor when it has none.
    os::Color PictureColor(const CString& entry) const;
    bool HasSubmenu(const CString& entry) const;
    UiMenu Open(const CString& submenu) const;
    // Submenus, then the entry.
    void Choose(const std::vector<CString>& path) const;
    bool SaveScreenshot(const CString& path) const;

private:
    QMenu* menu_;
};
// For a stand-in other than UiDriver: the menu that the program hands it, letting go of the mouse button before
// turning to a dialog, and carrying on the drag that the program has started.
UiMenu ShownMenu(os::Menu& menu);
void LetGoOfTheMouse();
bool CarryDrag(const os::DragData& data);

struct ToolState {
    bool visible = false;
    bool enabled = false;
    bool checked = false;
};

struct UiSpot;

class QImage;

// A window as a person sees it. Searches look at the visible windows inside it, itself included.
class UiWindow {
public:
    UiWindow(const os::Window& window) : window_(&window) {}

    bool IsOpen() const { return window_ && window_->IsVisible(); }
    // What the screen shows of the window once the events have been handled.
    QImage Shown() const;
    // Whether the screen shows the window as a paint of all of it would draw it now, so that nothing in it is stale.
    bool ShowsItsWholePaint() const;
    os::Window& Get() const;
    os::Window* operator->() const { return &Get(); }
    template <class T>
    T& As() const
    {
        return dynamic_cast<T&>(Get());
    }

    // The windows of a class, in the order of their creation.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        for (os::Window* window : VisibleWindows())
            if (auto* match = dynamic_cast<T*>(window))
                found.push_back(match);
        return found;
    }
    template <class T>
    T& Find(std::size_t index = 0) const
    {
        return *FindAll<T>().at(index);
    }
    // A push, check or radio button; `index` tells equal captions apart.
    UiWindow Button(const CString& caption, std::size_t index = 0) const;
    // The text or combo box to the right of the label, or else under it.
    UiWindow Field(const CString& label, std::size_t index = 0) const;

    CString Text() const { return Get().GetText(); }
    bool IsEnabled() const { return Get().IsEnabled(); }
    bool IsChecked() const { return As<os::Button>().IsChecked(); }
    // Of a combo box, list box or tab bar.
    std::vector<CString> Items() const;
    // Whether the text of some window contains this one.
    bool Shows(const CString& text) const;

    // The mouse; points are in client coordinates.
    void Click() const;
    void Click(os::Point point, os::Modifiers modifiers = {}) const;
    void DoubleClick(os::Point point) const;
    void RightClick(os::Point point) const;
    void MoveMouse(os::Point point) const;
    // Positive is up.
    void Wheel(int notches, os::Modifiers modifiers = {}) const;
    // Presses, moves through the spots and releases on the last: a drag and drop if the window starts one.
    void Drag(os::Point from, const std::vector<UiSpot>& path) const;
    void Drag(os::Point from, os::Point to) const;
    // Data dragged in from elsewhere; true when it was taken.
    bool Drop(const os::DragData& data, os::Point point) const;

    void ClickButton(const CString& caption, std::size_t index = 0) const { Button(caption, index).Click(); }
    // Clicks the check or radio button unless it is in that state already.
    void Check(const CString& caption, bool checked = true) const;
    // Clicks into this text or combo box and types over all that it holds.
    void Fill(const CString& text) const;
    // Clicks an item of this combo box, list box or tab bar.
    void Choose(const CString& item) const;
    void ClickTab(const CString& title) const;
    // A tool-bar button, by its caption or its tip.
    void ClickTool(const CString& caption) const;
    ToolState Tool(const CString& caption) const;
    // A menu of the menu bar or of a tool-bar button.
    UiMenu OpenMenu(const CString& title) const;
    void ChooseMenu(const std::vector<CString>& path) const;
    // The close box of its top-level window.
    void Close() const;

    // In the display's pixels.
    os::Image Screenshot() const;
    bool SaveScreenshot(const CString& path) const;

private:
    std::vector<os::Window*> VisibleWindows() const;

    os::WindowRef window_;
};

struct UiSpot {
    UiWindow window;
    os::Point point;
};

// One at a time. A dialog, menu, question or file dialog that was not announced fails the test at once and is
// cancelled, unless the driver gives up whatever opens. A message with only 确定 needs no announcing, but must be read
// before the user's next action. Whatever was announced and never came fails the test at its end.
class UiDriver : private os::UserStandIn {
public:
    UiDriver();
    ~UiDriver() override;

    static UiWindow MainWindow();
    // The visible top-level window with this title.
    static UiWindow TopLevel(const CString& title);
    static bool IsOpen(const CString& title);
    // Closes the windows that stand beside the main one, by their close boxes, and answers their titles.
    static std::vector<CString> CloseToolWindows();

    // The keyboard, for whatever has the focus: "Enter", "Ctrl+Z", "Shift+Down", "Esc", "Delete", "F2", "PgDown".
    static void Press(const CString& key);
    // ASCII goes key by key, the rest through the input method.
    static void Type(const CString& text);
    // What an input method shows before it commits.
    static void Compose(const CString& spelling);

    // Lets posted calls, due timers and paints happen. Every action ends with it.
    static void Settle();
    // Keeps the event loop running until the condition holds, as for a timer or a worker.
    static void WaitUntil(const std::function<bool()>& condition);
    static void WaitUntilClosed(const UiWindow& window);

    // The next dialog's title must contain this one. The script runs while it is open and must leave it closed.
    void ExpectDialog(const CString& title, std::function<void(UiWindow)> script);
    // The next popup menu; it is dismissed if the script chooses nothing.
    void ExpectMenu(std::function<void(UiMenu)> script);
    void WillChooseFromMenu(std::vector<CString> path);
    // The next message box that has more than one button; the script runs while it is asked.
    void WillAnswer(os::Answer answer, std::function<void()> whileAsked = {});
    // The next file dialog; no path cancels it.
    void WillChooseFiles(std::vector<CString> paths);
    void WillChooseFile(const CString& path) { WillChooseFiles({path}); }
    // The next file dialog is the program's own, operated by the script, which must close it.
    void WillOperateFileDialog(std::function<void(QFileDialog&)> script);
    // Forgets the menus that were announced and have not opened.
    void ForgetExpectedMenus();

    // The one message box shown since the last look, questions included; empty when there was none. Fails when
    // another one before it would go unread.
    Message LastMessage();
    std::vector<Message> TakeMessages();
    // With its buttons and icon.
    const os::MessageBoxRequest& LastMessageBox() const;
    const os::FileDialogRequest& LastFileDialog() const;
    const std::vector<CString>& DialogTitles() const;
    // The files handed to the desktop's programs.
    const std::vector<CString>& OpenedDocuments() const;

    // From now on, or until it is switched off, what opens unannounced is given up as a hurried user would: a dialog
    // by Esc, 取消, 关闭 or its close box, a question by its last button, a menu and a file dialog by choosing nothing.
    // Messages then need no reading. Announced ones still go first.
    void GiveUpWhateverOpens(bool giveUp = true);
    // What was given up since the last look: the titles of dialogs, questions and file dialogs, and the first entry of
    // each menu.
    std::vector<CString> TakeGivenUp();
    // What was wrong, as a person would see it, with the dialogs given up since the last look: "title: fault".
    std::vector<CString> TakeFaultsSeen();

private:
    void OperateDialog(os::Dialog& dialog) override;
    void OperateMenu(os::Menu& menu) override;
    os::Answer AnswerMessage(const os::MessageBoxRequest& request) override;
    std::optional<std::vector<CString>> ChooseFiles(const os::FileDialogRequest& request) override;
    bool RunDrag(const os::DragData& data) override;
    bool OpenDocument(const CString& path) override;
};

class UiTest : public testing::Test, public UiDriver {};
