/*
 * Drives edits, lists, tabs, menus, tool bars and a popup the way a user would and checks what
 * they hold, report and do to the focus. Each test places its controls on the fixture's frame,
 * acts through the driver's clicks and keys or through the control's own methods, and then reads
 * the control or the probe's log. The probe has the focus when a test starts, which the tab, menu
 * and popup tests rely on.
 */
#include "platform/os/desk.h"
#include "platform/os/menu.h"
#include "platform/os/qt/peer.h"

#include <deque>

namespace {

using testing::ElementsAre;
using Controls = Desk;

TEST_F(Controls, EveryWayIntoAnEditPassesItsFilter)
{
    struct DigitsOnly : os::Edit {
        int pastes = 0;
        // Returning true refuses the text. Only the first character is looked at, so this relies
        // on typing arriving one character at a time: of 1a二2, the 1 and the 2 get through.
        bool OnTextInput(const CString& text) override { return text[0] < u'0' || text[0] > u'9'; }
        // The count is at least 1 once raised, so this returns true each time and the clipboard's
        // abc never gets in.
        bool OnPaste() override { return ++pastes; }
    } edit;
    UiWindow(Place(edit, frame)).Fill("1a二2");
    os::SetClipboardText("abc");
    Press("Ctrl+V");
    Press("Shift+Ins");
    // Arranged before the right click, because the menu opens during it.
    WillChooseFromMenu({"粘贴"});
    UiWindow(edit).RightClick({5, 5});

    EXPECT_EQ(edit.GetText(), "12");
    // Ctrl+V, Shift+Ins and the menu item each ask once.
    EXPECT_EQ(edit.pastes, 3);
}

TEST_F(Controls, TextsAreNeitherCutNorRewritten)
{
    os::Edit edit;
    os::MultiLineEdit lines;
    // A Qt line edit stops at 32767 characters by default, and this text is longer.
    const CString longText(u'长', 40'000);
    EXPECT_EQ(Place(edit, frame, longText).GetText(), longText);
    EXPECT_EQ(Place(lines, frame, "一\r\n二\u00a0").GetText(), "一\r\n二\u00a0");
    // Puts the caret at the end with nothing selected, so the replacement is appended.
    lines.SetSelection(-1, -1);
    lines.ReplaceSelection("\r\n三");
    // Once the text has been edited, its line ends read back as a bare \n, whereas text that was
    // only set came back with its \r\n. The non-breaking space survives both ways.
    EXPECT_EQ(lines.GetText(), "一\n二\u00a0\n三");

    // A cell copied from a spreadsheet ends in a line break like this one, which a single-line
    // edit must drop.
    os::SetClipboardText("12.5\r\n");
    edit.SelectAll();
    edit.Paste();
    EXPECT_EQ(edit.GetText(), "12.5");
}

// As in the path box of 合并工程量, which only 选择工程 fills.
TEST_F(Controls, AReadOnlyEditLooksItAndTakesNoTyping)
{
    os::Edit edit;
    const UiWindow box(Place(edit, frame, "D:\\工程\\待合并工程.qdp"));
    // The box is 300 by 36, so this point lies near its right end at half height, clear of the
    // short path.
    const auto ground = [&] { return box.Screenshot().GetPixel({290, 18}); };
    EXPECT_EQ(ground(), os::GetSysColor(os::SystemColor::Window));

    edit.SetReadOnly(true);
    box.Fill("别的工程");
    box.Fill("other");
    EXPECT_EQ(edit.GetText(), "D:\\工程\\待合并工程.qdp");
    EXPECT_EQ(ground(), os::GetSysColor(os::SystemColor::ButtonFace));

    edit.SetReadOnly(false);
    EXPECT_EQ(ground(), os::GetSysColor(os::SystemColor::Window));
}

TEST_F(Controls, OnlyTheUsersChoiceIsReported)
{
    os::ComboBox combo;
    os::ListBox list;
    os::TabBar tabs;
    for (os::ItemControl* control : std::initializer_list<os::ItemControl*>{&combo, &tabs, &list}) {
        int choices = 0;
        Place(*control, frame).onSelect = [&] { ++choices; };
        for (const char* item : {"项", "清", "消"})
            control->AddItem(item);
        // A tab bar selects its first item by itself, while the other two wait for a choice.
        EXPECT_EQ(control->GetSelectedIndex(), control == &tabs ? 0 : -1);
        control->SetSelectedIndex(2);
        UiWindow(*control).Choose("清");
        EXPECT_EQ(control->GetSelectedIndex(), 1);
        control->RemoveAllItems();
        // Only Choose counts. The tab bar's own first selection, SetSelectedIndex and the removal
        // of the selected item all stay silent.
        EXPECT_EQ(choices, 1);
    }
}

TEST_F(Controls, AnEditableComboKeepsItsTextWhileItsItemsChange)
{
    os::ComboBox combo;
    Place(combo, frame).SetEditable(true);
    combo.SetText("吨");
    combo.AddItem("m");
    // A Qt combo box makes the first item added to an empty list current, which would put m in
    // place of the text.
    EXPECT_EQ(combo.GetText(), "吨");
    combo.SetText("m");
    // Text equal to an item selects that item; m3 below matches none, so the index goes back to
    // -1.
    EXPECT_EQ(combo.GetSelectedIndex(), 0);
    UiWindow(combo).Fill("m3");
    EXPECT_EQ(combo.GetSelectedIndex(), -1);
    combo.RemoveAllItems();
    EXPECT_EQ(combo.GetText(), "m3");
}

TEST_F(Controls, ATextBoxLosesTheFocusBeforeATabChanges)
{
    struct Text : os::MultiLineEdit {
        std::function<void()> lost;
        // Calling an empty std::function throws, so lost has to be set before the box gets the
        // focus.
        void OnKillFocus(Window*) override { lost(); }
    } text;
    os::TabBar tabs;
    Place(tabs, frame).AddItem("一");
    tabs.AddItem("二");
    MainWindow().ClickTab("二");
    EXPECT_TRUE(probe.HasFocus());

    int tabAtLoss = -1;
    text.lost = [&] { tabAtLoss = tabs.GetSelectedIndex(); };
    Place(text, frame).SetFocus();
    MainWindow().ClickTab("一");
    // The old tab is still current when the box loses the focus, so a handler that stores the text
    // there stores it for the right tab.
    EXPECT_EQ(tabAtLoss, 1);
    EXPECT_EQ(tabs.GetSelectedIndex(), 0);
}

TEST_F(Controls, ARadioButtonIsClearedOnlyByItsOwner)
{
    os::RadioButton radio;
    Place(radio, frame, "全部");
    MainWindow().ClickButton("全部");
    // A second click on a checked button leaves it checked.
    MainWindow().ClickButton("全部");
    EXPECT_TRUE(radio.IsChecked());
    radio.SetChecked(false);
    EXPECT_FALSE(radio.IsChecked());
}

TEST_F(Controls, MenusAndToolBarsRunTheirItemsAndLeaveTheFocus)
{
    int runsWithFocus = 0;
    // Adds 1 only if the probe has the focus at that moment, so a total of 3 proves both that the
    // item ran three times and that the focus stayed put each time.
    os::MenuItem search("查找(&F)\tCtrl+F", [&] { runsWithFocus += probe.HasFocus(); });
    os::Menu edit("编辑(&E)"), more("更多");
    // The submenu has no items until this runs, so it must run before the driver looks for one.
    more.onShow = [&] { more.Add(search); };
    edit.Add(more);
    os::MenuBar menuBar;
    os::ToolBar toolBar;
    os::ComboBox level;
    Place(menuBar, frame).Add(edit);
    Place(toolBar, frame).Add(search);
    level.Create(&toolBar);
    level.AddItem("第1级");
    toolBar.AddControl(level);

    MainWindow().ChooseMenu({"编辑", "更多", "查找"});
    search.SetChecked(true);
    MainWindow().ClickTool("查找");
    UiWindow(level).Choose("第1级");
    WillChooseFromMenu({"查找"});
    more.Popup({10, 10});
    Press("Down");

    EXPECT_EQ(runsWithFocus, 3);
    EXPECT_TRUE(MainWindow().Tool("查找").checked);
    // Key 40 is the down arrow. No unfocus entry comes before it, so choosing from the combo box
    // did not take the focus either.
    EXPECT_THAT(probe.TakeLog(), ElementsAre("key 40"));
}

TEST_F(Controls, AnItemMayDeleteItsMenuOrClearItsToolBar)
{
    auto menu = std::make_unique<os::Menu>();
    menu->AddSeparator();
    // The handler deletes the menu while Popup is still running, so nothing that follows the
    // handler may touch the menu or its item.
    menu->Add("删除", [&] { menu.reset(); });
    menu->Add("粘贴", {}).SetEnabled(false);
    ExpectMenu([](UiMenu open) {
        // The separator at the top is not listed, but a disabled item is.
        EXPECT_THAT(open.Entries(), ElementsAre("删除", "粘贴"));
        EXPECT_FALSE(open.IsEnabled("粘贴"));
        open.Choose({"删除"});
    });
    menu->Popup({10, 10});
    EXPECT_FALSE(menu);

    os::ToolBar bar;
    auto item = std::make_unique<os::MenuItem>("关闭");
    // The bar lets go of the item before the item is destroyed in the middle of its own run.
    item->onRun = [&] {
        bar.Clear();
        item.reset();
    };
    Place(bar, frame).Add(*item);
    MainWindow().ClickTool("关闭");
    EXPECT_FALSE(MainWindow().Tool("关闭").visible);
}

// Every tool stays in sight: what does not fit in one row goes on in the next, with no separator at a row's end.
TEST_F(Controls, AWrappingToolBarTakesAsManyRowsAsItsWidthNeeds)
{
    os::WrappingToolBar bar;
    // A deque does not move its elements when it grows, so the items already given to the bar stay
    // where they are.
    std::deque<os::MenuItem> items;
    Place(bar, frame);
    for (const char* text : {"批量设置", "批量替换", "调整清单编码", "统计钢筋量", "套用典型清单", "导入Excel"}) {
        bar.Add(items.emplace_back(text));
        bar.AddSeparator();
    }
    os::ComboBox level;
    level.Create(&bar);
    level.SetBounds(os::Rect::At({}, {90, 24}));
    bar.AddControl(level);
    int changes = 0;
    bar.OnRowsChanged([&] { ++changes; });

    // At 2000 everything fits side by side, which gives the height of a single row to measure
    // against.
    const int oneRow = bar.GetHeightFor(2000);
    const int narrow = bar.GetHeightFor(200);
    EXPECT_GT(narrow, 2 * oneRow);
    bar.SetBounds(os::Rect::At({}, {200, narrow}));
    // The first and the last tool stand in different rows, and both must be within reach of a
    // click.
    for (const char* text : {"批量设置", "导入Excel"}) {
        MainWindow().ClickTool(text);
        EXPECT_TRUE(MainWindow().Tool(text).visible) << text;
    }
    const QWidget* rows = os::WidgetOf(bar);
    for (const QObject* child : rows->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->isVisible()) {
            EXPECT_TRUE(rows->rect().contains(widget->geometry())) << widget->metaObject()->className();
        }
    }

    for (os::MenuItem& item : items)
        item.SetVisible(false);
    // With the tools hidden only the combo box is left, and the separators between them must not
    // take up rows.
    EXPECT_EQ(bar.GetHeightFor(200), oneRow);
    EXPECT_GT(changes, 0);
}

TEST_F(Controls, APopupTakesClicksButNeverTheFocus)
{
    os::PopupWindow popup;
    Probe list;
    popup.Create(&probe);
    Place(list, popup).SetFocusable(true);
    const os::Rect screen = os::GetWorkArea();
    // The anchor ends 10 above the bottom and starts 10 from the right, so a popup of 300 by 100
    // fits neither below it nor to its right. It goes above, with its top at bottom - 30 - 100 =
    // bottom - 130, and moves left to right - 300.
    popup.ShowBelow({screen.right - 10, screen.bottom - 30, screen.right, screen.bottom - 10}, {300, 100});
    EXPECT_EQ(popup.GetBounds(), os::Rect::At({screen.right - 300, screen.bottom - 130}, {300, 100}));

    UiWindow(list).Click();
    // Even asking for the focus outright is ignored inside a popup, so the log has no focus entry.
    list.SetFocus();
    EXPECT_THAT(list.TakeLog(), ElementsAre("down", "up"));
    EXPECT_TRUE(probe.HasFocus());
}

} // namespace
