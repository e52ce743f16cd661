/*
 * Drives in-place editing of a list through typed keys and clicks, and records what the list tells
 * its owner. An edit that is kept runs through BeginEdit, EndEditing and EndEdit in that order; a
 * handler in reactions that returns true refuses at the first two. The tests cover the ways into
 * and out of the editor, the rules of each kind of cell, and owners that delete, empty or throw
 * from inside a notification. The last test applies the typing filter to a plain edit box.
 */
#include "grid_fixture.h"
#include "platform/foundation/exception.h"
#include "platform/grid/custom_edit.h"
#include "platform/os/desktop.h"

namespace {

using Editing = GridTest;

TEST_F(Editing, TypingStartsAnEditWithoutLosingTheFirstCharacter)
{
    for (int row = 0; const char* text : {"abc", "混凝土C30", "-1"}) {
        list->SelectItem(row, Name);
        // Drops the notices of the selection just made, so that the next call returns those of the
        // edit alone.
        TakeHeard();
        Type(text);
        EXPECT_EQ(os::Window::GetFocused()->GetParent(), list.get());
        Press("Enter");
        // An untouched cell reads as row.column, so the name in row 2 is "2.1".
        const CString old = CString::Format(u"%d.1", row);
        // Both closing notices carry the old and the new text, and the selection moves down a row
        // only after them.
        EXPECT_THAT(TakeHeard(), ElementsAre(Heard{BeginEdit, row, Name}, Heard{EndEditing, row, Name, old, text},
                                             Heard{EndEdit, row, Name, old, text}, Heard{Selected, row + 1, Name}));
        EXPECT_EQ(Grid().Cell(row++, "名称"), text);
        EXPECT_TRUE(list->HasFocus());
    }
}

// As in a spreadsheet: typing replaces the text, F2 adds to it.
TEST_F(Editing, F2KeepsTheTextAndPutsTheCaretAfterIt)
{
    list->SelectItem(1, Name);
    Press("F2");
    Type("甲");
    Press("Enter");
    EXPECT_EQ(Grid().Cell(1, "名称"), "1.1甲");
}

TEST_F(Editing, EachWayOutOfTheEditorCommitsOnceExceptEscape)
{
    // A window outside the list, so that the focus can leave the list altogether.
    os::Edit elsewhere;
    elsewhere.Create(&frame);
    elsewhere.SetBounds(os::Rect::At({0, kListSize.height}, {100, 20}));
    // Each entry holds a way out, the text the cell has afterwards and where the focus ends. Only
    // Esc and emptying the list bring back the old text.
    const struct {
        std::function<void()> leave;
        const char* text;
        std::pair<int, int> focus;
    } ways[] = {
        {[] { Press("Tab"); }, "新", At(2, Quantity)},
        {[] { Press("Up"); }, "新", At(1, Name)},
        {[] { Press("Esc"); }, "2.1", At(2, Name)},
        {[&] { Grid().Click(5, "编码"); }, "新", At(5, Code)},
        {[&] { UiWindow(elsewhere).Click(); }, "新", At(2, Name)},
        {[&] { list->SetFocus(); }, "新", At(2, Name)},
        {[&] { list->SelectItem(7); }, "新", At(7, Name)},
        {[] { CListImpl::CommitOpenEditor(); }, "新", At(2, Name)},
        {[&] { list->DeleteAllItems(); }, "2.1", At(kNone, Name)},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(&way - ways);
        list->texts.clear();
        std::vector<int> focusAtCommit;
        // Records the focused row at the moment of the commit. The comma expression runs the push
        // and then returns false, which lets the edit go on.
        reactions[EndEdit] = [&] { return focusAtCommit.push_back(list->GetFocusRow()), false; };
        Grid().DoubleClick(2, "名称");
        Type("新");
        way.leave();
        EXPECT_FALSE(list->IsEditing());
        EXPECT_EQ(Grid().Cell(2, "名称"), way.text);
        EXPECT_EQ(Focus(), way.focus);
        // A committed edit leaves one stored text and so expects {2}: one notice, sent before the
        // focus moved. A dropped edit leaves none and expects an empty list.
        EXPECT_EQ(focusAtCommit, std::vector<int>(list->texts.size(), 2));
    }
}

TEST_F(Editing, TheOwnerMayRefuseOverwriteOrSendTheUserElsewhere)
{
    EXPECT_FALSE(Grid().IsEditable(1, "编码"));
    // Returning true from BeginEdit keeps the editor from opening.
    reactions[BeginEdit] = [] { return true; };
    EXPECT_FALSE(Grid().IsEditable(1, "名称"));
    reactions.clear();

    // The refusal comes after the message. EndEdit is then never sent, and the focus stays in the
    // cell instead of moving down.
    reactions[EndEditing] = [] { return os::ShowMessageBox(u"名称重复。", u"修改记录"), true; };
    Grid().Type(1, "名称", "甲");
    EXPECT_EQ(LastMessage(), (Message{"修改记录", "名称重复。"}));
    EXPECT_EQ(TakeCodes().back(), EndEditing);
    EXPECT_EQ(Grid().FocusedCell(), "1.1");
    reactions.clear();

    // By EndEdit the new text is stored already, so the handler can add to it. It then empties the
    // list and selects another cell, and that choice must outlast the usual step to the next row.
    reactions[EndEdit] = [&] {
        list->SetItemText(1, Name, list->GetItemText(1, Name) + u"!");
        list->DeleteAllItems();
        return list->SelectItem(1, Quantity);
    };
    Grid().Type(1, "名称", "甲");
    EXPECT_EQ(Grid().Cell(1, "名称"), "甲!");
    EXPECT_EQ(Focus(), At(1, Quantity));
}

TEST_F(Editing, ANumericCellTakesOnlyANumber)
{
    // Characters that cannot continue the number are dropped as they come: the a, the second
    // point, the later minus and the x, which leaves -12.5.
    Grid().Type(0, "数量", "-1a2.5.-x");
    EXPECT_EQ(Grid().Cell(0, "数量"), "-12.5");
    // A character with no place in a number does not even open the editor. Full-width digits and
    // the Chinese full stop do, and are stored as 3.5.
    Type("米");
    EXPECT_FALSE(list->IsEditing());
    Type("３。５");
    Press("Enter");
    EXPECT_EQ(Grid().Cell(1, "数量"), "3.5");
}

TEST_F(Editing, ALoneSignOrPointIsNoNumberAndChangesNothing)
{
    // The message box takes its title from the frame.
    frame.SetText(u"数量表");
    for (const char* typed : {"-", ".", "-."}) {
        TakeHeard();
        Grid().Type(0, "数量", typed);
        EXPECT_EQ(LastMessage(), (Message{"数量表", CString::Format(u"“%s”不是数字，请重新输入。", typed)}));
        EXPECT_EQ(Grid().Cell(0, "数量"), "0.2");
        const std::vector<ListNotification> told = TakeCodes();
        EXPECT_THAT(told, testing::Contains(BeginEdit));
        // The list refuses such a text itself, before the owner is asked, so the cell keeps its
        // 0.2.
        EXPECT_THAT(told, testing::Not(testing::Contains(EndEditing)));
    }
    // A number without a leading zero is accepted and stored as typed, not rewritten as -0.5.
    Grid().Type(0, "数量", "-.5");
    EXPECT_EQ(Grid().Cell(0, "数量"), "-.5");
    // What the cell held already is no news.
    list->texts[{1, Quantity}] = u"-";
    list->SelectItem(1, Quantity);
    Press("F2");
    Press("Enter");
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Grid().Cell(1, "数量"), "-");
}

TEST_F(Editing, ACheckBoxGoesThroughTheThreeStepsBeforeItsClick)
{
    // A click on the box is a complete edit from "0" to "1", and the Click notice follows only
    // once the value is stored.
    list->texts[{2, Tick}] = kUnchecked;
    Grid().Click(2, "选用");
    EXPECT_THAT(TakeHeard(),
                ElementsAre(Heard{Selected, 2, Tick}, Heard{BeginEdit, 2, Tick}, Heard{EndEditing, 2, Tick, "0", "1"},
                            Heard{EndEdit, 2, Tick, "0", "1"}, Heard{Click, 2, Tick}));
    Press("Space");
    EXPECT_EQ(Grid().Cell(2, "选用"), "0");
    // A read-only box ignores the click, so the "0" left by the space key remains.
    list->SetColumnFormat(Tick, CellFormat::CheckBox, CellFlags::ReadOnly);
    Grid().Click(2, "选用");
    EXPECT_EQ(Grid().Cell(2, "选用"), "0");
}

TEST_F(Editing, ADropDownOffersWhatTheOwnerGivesItAsTheEditBegins)
{
    // The choices are set while the edit is starting, so the list has to read them after this
    // notice and not before. False lets the edit proceed.
    reactions[BeginEdit] = [&] {
        list->SetColumnFormat(Unit, CellFormat::DropDown, CellFlags::None, {u"t", u"kg"});
        return false;
    };
    EXPECT_THAT(Grid().Choices(0, "单位"), ElementsAre("t", "kg"));
    Grid().Choose(0, "单位", "kg");
    EXPECT_EQ(Grid().Cell(0, "单位"), "kg");
    EXPECT_THAT(TakeCodes(), testing::Contains(ComboSelected));
    EXPECT_TRUE(list->HasFocus());

    // A value that is not on offer survives a look at the choices.
    ASSERT_TRUE(Grid().OpenEditor(1, "单位"));
    EXPECT_EQ(os::Window::GetFocused()->GetParent(), list.get());
    // Moving the focus back to the list ends the edit with nothing chosen, and 1.3 stays although
    // only t and kg are on offer.
    list->SetFocus();
    EXPECT_EQ(Grid().Cell(1, "单位"), "1.3");
}

TEST_F(Editing, AFreeDropDownTakesExactlyWhatIsTyped)
{
    list->SelectItem(0, Kind);
    // Each Enter moves one row down, so the next text lands in the next cell. Neither C3 nor c30
    // may be completed or changed in case.
    for (int row = 0; const char* text : {"C3", "c30", "C30", "防水C25"}) {
        Type(text);
        Press("Enter");
        EXPECT_EQ(Grid().Cell(row++, "标号"), text);
    }
    EXPECT_EQ(Focus(), At(4, Kind));
}

TEST_F(Editing, ATextOfSeveralLinesKeepsThem)
{
    list->texts[{0, Name}] = u"甲\r\n乙";
    ASSERT_TRUE(Grid().OpenEditor(0, "名称"));
    // Nothing was typed, so the stored \r\n must not come back as \n, although a break made with
    // Alt+Enter is stored as \n.
    Press("Enter");
    EXPECT_EQ(Grid().Cell(0, "名称"), "甲\r\n乙");

    ASSERT_TRUE(Grid().OpenEditor(0, "名称"));
    Type("丙");
    Press("Alt+Enter");
    Type("丁");
    Press("Enter");
    EXPECT_EQ(Grid().Cell(0, "名称"), "丙\n丁");
}

TEST_F(Editing, TheEditorFollowsItsCellAndSurvivesScrollingAway)
{
    ASSERT_TRUE(Grid().OpenEditor(5, "名称"));
    Type("基");
    // Scrolls the edited row out of view. The editor moves with its cell, beyond the visible area,
    // but keeps the focus and goes on taking characters.
    list->SetTopItem(50);
    EXPECT_FALSE(os::Window::GetFocused()->GetBounds().Intersects(list->GetClientRect()));
    Type("础");
    os::Rect cell;
    ASSERT_TRUE(list->GetItemRect(5, Name, cell));
    EXPECT_EQ(os::Window::GetFocused()->GetBounds(), cell);
    EXPECT_EQ(list->GetEditorText(), "基础");
}

TEST_F(Editing, AKeyHookSeesTheTypingAndMayTakeOverEnter)
{
    struct Suggestions : IEditorKeyHook {
        bool OnEditorKey(CListImpl& list, const os::KeyEvent& key) override
        {
            // Closes the editor while the list is still handling this very key, and returns false
            // for it. The list must then neither commit nor move to the next row.
            if (key.key == os::Key::Enter)
                list.CancelEdit();
            // True claims the key, so Down stays with the hook and does not end the edit.
            return key.key == os::Key::Down;
        }
        void OnEditorTextChanged(CListImpl& list) override { seen.push_back(list.GetEditorText()); }
        void OnEditorClosed(CListImpl&) override { seen.push_back(u"closed"); }
        std::vector<CString> seen;
    } hook;
    list->SetEditorKeyHook(&hook);
    list->SelectItem(0, Name);
    Type("Y1");
    Press("Down");
    Press("Enter");
    EXPECT_THAT(hook.seen, ElementsAre("Y", "Y1", "closed"));
    // The cell keeps its old text and the focus has not moved, although both Down and Enter were
    // pressed.
    EXPECT_EQ(Grid().FocusedCell(), "0.1");
}

TEST_F(Editing, EnterAndEscapeInAnEditorLeaveADialogOpen)
{
    os::Dialog dialog;
    dialog.Create(&frame);
    dialog.SetText(u"设置");
    dialog.SetClientSize(kListSize);
    // The list becomes a child of the dialog, which would otherwise take Enter and Esc as its own
    // keys.
    list->SetParent(&dialog);
    ExpectDialog("设置", [&](UiWindow window) {
        Grid().Type(0, "名称", "甲");
        EXPECT_TRUE(Grid().IsEditable(1, "名称"));
        EXPECT_TRUE(window.IsOpen());
        // With no editor open Esc belongs to the dialog again, and this is what makes RunModal()
        // return kDialogCancel.
        Press("Esc");
    });
    EXPECT_EQ(dialog.RunModal(), os::kDialogCancel);
}

TEST_F(Editing, AListThatGoesWithItsEditorOpenSaysNothingMore)
{
    ASSERT_TRUE(Grid().OpenEditor(0, "名称"));
    TakeHeard();
    // The editor goes down with its window and reports no end of the edit, since the owner may be
    // going too.
    frame.Destroy();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// Runs with one notification as its parameter; the owner misbehaves when that notice arrives, in
// the middle of the list's own work.
class HostileOwner : public GridTest, public testing::WithParamInterface<ListNotification> {
protected:
    // Until the list has gone or a message is waiting.
    void UseTheList(const bool& stopped)
    {
        // Between them these actions must raise every notification in the list of parameters; a
        // new one there needs an action here that causes it.
        const std::function<void()> actions[] = {
            [&] { Grid().Click(1, "名称"); },
            [&] { Grid().Click(3, "名称", os::kShift); },
            [&] { Grid().DoubleClick(2, "名称"); },
            [&] { Type("甲"); },
            [&] { Press("Enter"); },
            [&] { Grid().Click(1, "操作"); },
            [&] { Grid().RightClick(2); },
            [&] { Grid().Choose(2, "单位", "台"); },
            [&] { Grid().Click(2, "标号"); },
            [&] { Type("C"); },
        };
        for (const auto& action : actions) {
            // Taken by reference and looked at before each step, because the step before may have
            // deleted the list that the next would use.
            if (!stopped)
                action();
        }
        // Fails if the notice never came, so a case cannot pass without having tested anything.
        EXPECT_TRUE(stopped);
    }

    bool done = false;
};

TEST_P(HostileOwner, MayDeleteTheList)
{
    // The list is destroyed inside its own callback, so once the handler returns, the code that
    // called it may not touch the list again.
    reactions[GetParam()] = [&] { return list.reset(), done = true, false; };
    UseTheList(done);
}

TEST_P(HostileOwner, MayEmptyTheList)
{
    // The count is cleared before the items are, so that no row is left for the list to return to.
    reactions[GetParam()] = [&] { return list->count = 0, list->DeleteAllItems(), done = true, false; };
    UseTheList(done);
    EXPECT_FALSE(list->IsEditing());
}

TEST_P(HostileOwner, MayThrow)
{
    // Throws on the first call only. exchange() returns the old false and sets done, so later
    // notices return false and the list can be used again.
    reactions[GetParam()] = [&] { return std::exchange(done, true) ? false : throw trelvo::Exception(u"出错了。"); };
    UseTheList(done);
    EXPECT_EQ(LastMessage().text, "出错了。");
    // After the message, an ordinary edit must work, which shows that no half-finished state
    // remained.
    Grid().Type(6, "名称", "乙");
    EXPECT_EQ(Grid().Cell(6, "名称"), "乙");
}

INSTANTIATE_TEST_SUITE_P(InEveryNotification, HostileOwner,
                         testing::Values(Selecting, Selected, MultiSelectChange, Click, DoubleClick, RightClick,
                                         LinkClick, BeginEdit, EndEditing, EndEdit, ComboSelected, ComboAutoComplete));

TEST_F(FrameTest, ACustomEditFiltersTypingAndPasting)
{
    os::Edit box;
    box.Create(&frame);
    box.SetBounds({0, 0, 200, 24});
    frame.Show();
    // The same keys under each rule, with 3 as the limit for decimals. Integer drops the minus and
    // the point as well as the letter; Decimal cuts .2345 to .234.
    const struct {
        EditFlags flags;
        const char* left;
    } cases[] = {{EditFlags::None, "-1a.2345"},
                 {EditFlags::Integer, "12345"},
                 {EditFlags::Decimal, "-1.234"},
                 {EditFlags::Decimal | EditFlags::NoMinus, "1.234"}};
    for (const auto& [flags, left] : cases) {
        // A new filter for every case; it goes at the end of the pass, before the next one is
        // attached to the same box.
        CCustomEdit filter(flags, 3);
        filter.SubclassWindow(box);
        box.SetText({});
        UiWindow(box).Fill("-1a.2345");
        EXPECT_EQ(box.GetText(), left);
    }

    CCustomEdit filter(EditFlags::Decimal);
    filter.SubclassWindow(box);
    // The line end that comes with a copied cell is removed. "1,000" is refused as a whole, so the
    // selected 12.5 stays.
    for (const char* clipboard : {"12.5\r\n", "1,000"}) {
        os::SetClipboardText(clipboard);
        box.SelectAll();
        Press("Ctrl+V");
        EXPECT_EQ(box.GetText(), "12.5");
    }
    // What is pasted must leave a number, though typing may begin one.
    box.SetText({});
    os::SetClipboardText("-");
    Press("Ctrl+V");
    EXPECT_EQ(box.GetText(), "");
    // The text after the paste is what counts: a pasted "-" alone is refused, but "5" behind a
    // typed "-" gives -5 and is accepted.
    Type("-");
    os::SetClipboardText("5");
    Press("Ctrl+V");
    EXPECT_EQ(box.GetText(), "-5");
}

} // namespace
