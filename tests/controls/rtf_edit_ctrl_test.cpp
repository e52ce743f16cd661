/*
 * Runs a viewer for rich text in a real frame: a page 900 wide inside a scrolling area. The tests
 * load files or set text on the page, press keys and turn the wheel, and then read back the page's
 * bounds, text and caret. Those bounds are relative to the viewer, so a top below zero tells how
 * far the page is scrolled.
 */
#include "controls/atl_control_proxy_impl.h"
#include "controls/rich_text/rtf_edit_ctrl.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "support/temporary_folder.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

// The form in which dialogs host the viewer.
template class rcp::swt::widgets::CAtlControlProxyImpl<CRtfEditCtrl>;

namespace {

namespace files = trelvo::commkit::CFileToolkit;

class RichTextViewer : public UiTest {
protected:
    RichTextViewer()
    {
        frame.Create(nullptr);
        frame.SetClientSize({1000, 700});
        viewer.Create(&frame);
        viewer.SetBounds({0, 0, 1000, 200});
        frame.Show();
    }

    CString File(const CString& name, std::string_view bytes)
    {
        files::WriteFile(folder.Path(name), bytes);
        return folder.Path(name);
    }

    const CString remarks =
        vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW() + u"AssistantData\\统计说明\\基本参数说明文件.rtf";
    TemporaryFolder folder;
    os::Frame frame;
    CRtfEditCtrl viewer;
    // Refers into `viewer` and must be declared after it.
    CRtfEditView& view = viewer.GetView();
};

TEST_F(RichTextViewer, ThePageIsCentredAndScrollsToItsEnd)
{
    EXPECT_EQ(view.GetBounds(), (os::Rect{50, 20, 950, 200}));
    view.SetReadOnly(true);
    ASSERT_TRUE(view.OpenFile(remarks));
    EXPECT_TRUE(MainWindow().Shows("工地运输参数"));
    EXPECT_EQ(view.GetName(), "基本参数说明文件.rtf");
    EXPECT_FALSE(view.IsModified());

    UiWindow(view).Wheel(-1);
    // The page starts 20 below the top, and one notch of the wheel moves it by 40.
    EXPECT_EQ(view.GetBounds().top, 20 - 40);
    UiWindow(view).Wheel(-100);
    EXPECT_EQ(view.GetBounds().Height(), view.GetContentSize().height);

    Press("Down");
    // The caret is measured on the page, so the page's top is added to place it in the viewer. A
    // key must bring it back into view after the wheel has left it behind.
    EXPECT_GE(view.GetBounds().top + view.GetCaretRect().top, 0);
    Press("Ctrl+End");
    EXPECT_LE(view.GetBounds().top + view.GetCaretRect().bottom, 200);

    viewer.SetBounds({0, 0, 800, 700});
    EXPECT_EQ(view.GetBounds().TopLeft(), (os::Point{0, 20}));
    // Asks for more than there is: the 900 wide page stops with its right edge at the viewer's
    // 800.
    viewer.ScrollToPos({1000, 0});
    EXPECT_EQ(view.GetBounds().right, 800);
}

// The scrolling area is the size that the text asks for, whatever the page's width.
TEST_F(RichTextViewer, TheTextDecidesHowFarThePageScrolls)
{
    viewer.SetBounds({0, 0, 600, 300});
    // Scrolls far beyond any real width and reads back where the viewer stopped.
    const auto farthest = [&] {
        viewer.ScrollToPos({100'000, 0});
        return viewer.GetScrollPos().x;
    };
    for (const bool wraps : {true, false}) {
        SCOPED_TRACE(wraps ? "wrapped" : "unwrapped");
        view.ApplySettings({.wordWrap = wraps});
        view.SetText(CString(u'长', 300) + u"\n短");
        Settle();
        const os::Size asked = view.GetContentSize();
        ASSERT_GT(asked.height, 0);
        EXPECT_EQ(asked.width > 900, !wraps);
        EXPECT_EQ(farthest(), asked.width - viewer.GetClientRect().Width());
    }
}

TEST_F(RichTextViewer, TheExtensionDecidesHowAFileIsRead)
{
    // Read as rich text this gives "a"; read as plain text it shows its own source. The case of
    // the extension does not count, but the last dot does: "rtf" and "a.rtf.bak" are plain.
    const std::string rtf = "{\\rtf1 a}";
    for (const char* name : {"a.RTF", "a.Doc", "a.txt", "rtf", "a.rtf.bak"}) {
        EXPECT_TRUE(view.LoadFile(File(name, rtf)));
        EXPECT_EQ(view.GetText().ToUtf8(), CString(name) == "a.RTF" || CString(name) == "a.Doc" ? "a" : rtf) << name;
    }
    // The same two characters in two encodings, the second announced by the UTF-8 byte order mark.
    for (const char* bytes : {"\xB9\xA4\xB3\xCC", "\xEF\xBB\xBF工程"}) {
        EXPECT_TRUE(view.LoadFile(File("b.txt", bytes)));
        EXPECT_EQ(view.GetText(), "工程");
    }
}

TEST_F(RichTextViewer, AFileThatFailsLeavesThePageAlone)
{
    view.ApplySettings({.textLimit = 10});
    ASSERT_TRUE(view.OpenFile(File("good.rtf", "{\\rtf1 good}")));
    // A missing file, one cut off before its closing brace and one longer than the limit of 10.
    // Text and name must both stay those of the last good file.
    for (const CString& path : {folder.Path("missing.rtf"), File("cut.rtf", "{\\rtf1 bad"), remarks}) {
        EXPECT_FALSE(view.OpenFile(path));
        EXPECT_EQ(view.GetText(), "good");
        EXPECT_EQ(view.GetName(), "good.rtf");
    }
    EXPECT_FALSE(CDataSource().GetData());
}

TEST_F(RichTextViewer, TypingIsUndoneWordByWord)
{
    view.SetText("\n\t");
    Press("Ctrl+End");
    Type("one two");
    EXPECT_EQ(view.GetCaretPosition().line, 2);
    // Counted from 1, with the tab as wide as four characters: 1 + 4 + 7 = 12.
    EXPECT_EQ(view.GetCaretPosition().column, 12);
    EXPECT_TRUE(view.IsModified());
    // A word and the space after it are separate steps, and SetText is not a step at all.
    for (const char* left : {"\n\tone ", "\n\tone", "\n\t"}) {
        WillChooseFromMenu({"撤销"});
        UiWindow(view).RightClick({500, 25});
        EXPECT_EQ(view.GetText(), left);
    }
    EXPECT_FALSE(view.CanUndo());
}

TEST_F(RichTextViewer, AReadOnlyPageCanOnlyBeCopied)
{
    view.SetText("说明文字");
    view.SetReadOnly(true);
    ExpectMenu([&](UiMenu menu) {
        EXPECT_THAT(menu.Entries(), testing::ElementsAre("撤销", "-", "剪切", "复制", "粘贴"));
        EXPECT_FALSE(menu.IsEnabled("复制"));
    });
    UiWindow(view).RightClick({500, 10});
    // The click lies right of the text and puts the caret behind its fourth character.
    EXPECT_EQ(view.GetSelection(), (os::TextRange{4, 4}));

    for (const char* key : {"Ctrl+A", "Ctrl+X", "Ctrl+C", "End", "Ctrl+V", "Backspace"})
        Press(key);
    EXPECT_EQ(view.GetText(), "说明文字");
    EXPECT_EQ(os::GetClipboardText(), CString("说明文字"));
}

} // namespace
