/*
 * Checks two small controls: a filter that takes over the text box of an ordinary field and judges
 * what is pasted into it, and a tab container that shows one page at a time. Both tests also count
 * the change events, which must come with real changes alone.
 */
#include "controls/edit/count_edit.h"
#include "platform/os/desktop.h"
#include "platform/toolkit/panes/flat_tab_pane.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "support/widget_test.h"

using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;

namespace {

class SmallEdits : public WidgetTest {};

TEST_F(SmallEdits, APastedNumberIsRoundedAndReplacesTheWholeText)
{
    const auto field = createChild<Text>(shell);
    CCountEdit filter(EditFlags::Decimal, 3);
    filter.SubclassWindow(*field->getTextBox());
    // A paste that is taken is a change that the owner hears of.
    int changes = 0;
    field->addListener(rcp::swt::SWT::Modify, [&](rcp::swt::event::Event&) { ++changes; });
    // Starts each case from "7", so that a refused paste is seen by the 7 that stays. The count is
    // cleared after setText, whose own change must not be mistaken for the paste's.
    const auto afterPasting = [&](const CString& text) {
        field->setText(u"7");
        UiWindow(*field->getHandle()).Click();
        os::SetClipboardText(text);
        changes = 0;
        Press("Ctrl+V");
        EXPECT_EQ(changes > 0, field->getText() != u"7") << text;
        return field->getText();
    };

    // Rounded to 3 places with trailing zeros dropped, so 1.9996 becomes 2. A line break at the
    // end is forgiven; a letter, a second point or a lack of digits refuses the whole text.
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "1.5"},   {"1.23456", "1.235"}, {"1.9996", "2"}, {"9.9999", "10"},  {"3.0001", "3"},
        {"-2.5", "-2.5"}, {"12.5\r\n", "12.5"}, {"12a", "7"},    {"1.2.3456", "7"}, {"", "7"},
        {"-", "7"},       {".", "7"},           {"-.", "7"}};
    for (const auto& [pasted, shown] : cases)
        EXPECT_EQ(afterPasting(pasted), CString(shown)) << pasted;

    // An unwanted minus is dropped, but without Decimal a fraction is refused, not cut to 2.
    filter.SetEditFlags(EditFlags::Decimal | EditFlags::NoMinus);
    EXPECT_EQ(afterPasting("-2.5"), u"2.5");
    filter.SetEditFlags(EditFlags::None);
    EXPECT_EQ(afterPasting("2.5"), u"7");
}

TEST_F(SmallEdits, FlatTabsShowOnePageAndReportEachChange)
{
    const auto pane = createChild<tabrin::CFlatTabPaneContainer>(shell);
    const auto first = createChild<Text>(pane);
    const auto last = createChild<Text>(pane);
    int changes = 0;
    pane->onSelected([&] { ++changes; });
    EXPECT_EQ(pane->AddPage(0, u"甲", first), 0);
    EXPECT_EQ(pane->AddPage(-1, u"丙", last), 1);
    // Goes in before 丙, whose index becomes 2. No page is active until one is chosen.
    EXPECT_EQ(pane->AddPage(1, u"乙", nullptr), 1);
    EXPECT_EQ(pane->GetActivePageIndex(), -1);

    pane->SetActivePage(0);
    pane->SetActivePage(0);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(first->isVisible() && !last->isVisible());

    MainWindow().ClickTab("丙");
    EXPECT_EQ(pane->GetActivePageIndex(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(!first->isVisible() && last->isVisible());
}

} // namespace
