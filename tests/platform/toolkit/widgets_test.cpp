/*
 * Checks the basic widgets and layouts against a real window: how events are delivered when
 * listeners change, throw or dispose their widget, who still holds references after disposal, how
 * radios, texts, tool bars and tips behave, and where the layouts put their children. Tests build
 * controls in the fixture's shell, let pending work finish with Settle(), act through the
 * simulated user and compare the log or the bounds. The expected bounds rest on the 600 by 400
 * area that EventLogTest asks for, and rectangles are written as left, top, right, bottom.
 */
#include "event_log_test.h"

#include "platform/toolkit/panes/tool_bar.h"
#include "platform/toolkit/widgets/tool_tip.h"
#include "support/layout_faults.h"

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace rcp::swt::layout;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Widgets : public EventLogTest {
protected:
    Widgets() { shell->useLayout<GridLayout>(); }

    template <class T>
    static trelvo::share_ptr<T> Add(ParentRef parent, const CString& text, int style = SWT::NONE)
    {
        const auto control = createChild<T>(parent, style);
        control->setText(text);
        Settle();
        return control;
    }
};

// A listener as an object, so that a test can remove that very one again or count the references
// to it.
struct Reaction : event::SelectionListener {
    explicit Reaction(std::function<void()> call) : run(std::move(call)) {}
    void widgetSelected(event::Event&) override { run(); }
    std::function<void()> run;
};

TEST_F(Widgets, ListenersMayChangeDuringADelivery)
{
    const auto button = Add<Button>(shell, "按钮");
    const auto removed = trelvo::make_share<Reaction>([&] { log.push_back("removed"); });
    trelvo::share_ptr<Reaction> first;
    first = trelvo::make_share<Reaction>([&] {
        // Gives up the test's own reference to the listener that is running, so the delivery
        // itself has to keep it alive until the call ends.
        button->removeSelectionListener(std::exchange(first, nullptr));
        // This one is registered but has not had its turn yet, and must no longer get it.
        button->removeSelectionListener(removed);
        // Added during the delivery, so it is first called on the next click, after the listeners
        // already there.
        LogEvents(*button, SWT::Selection, "added");
        log.push_back("first");
    });
    button->addSelectionListener(first);
    button->addSelectionListener(removed);
    LogEvents(*button, SWT::Selection, "last");

    MainWindow().ClickButton("按钮");
    EXPECT_THAT(TakeLog(), ElementsAre("first", "last"));
    MainWindow().ClickButton("按钮");
    EXPECT_THAT(TakeLog(), ElementsAre("last", "added"));
    EXPECT_THROW(button->addSelectionListener(nullptr), trelvo::Exception);
}

TEST_F(Widgets, AListenerMayThrowOrDisposeItsWidget)
{
    Add<Button>(shell, "出错")->onSelected([] { throw trelvo::Exception("不行。"); });
    // A plain pointer, so that the shell's ownership alone keeps the button alive. It must not be
    // used once the click has disposed the button.
    Button* const doomed = Add<Button>(shell, "销毁").get();
    doomed->onSelected([doomed] { doomed->dispose(); });
    LogEvents(*doomed, SWT::Selection, "too late");

    MainWindow().ClickButton("出错");
    EXPECT_EQ(LastMessage().text, "不行。");
    MainWindow().ClickButton("销毁");
    EXPECT_THAT(log, IsEmpty());
    // Only the button that threw is left; the disposed one has gone from the list of children.
    EXPECT_EQ(shell->getChildren().size(), 1u);
}

TEST_F(Widgets, DisposingAParentOrItsWindowSilencesAndReleasesTheChildren)
{
    for (const bool throughItsWindow : {false, true}) {
        const auto panel = createChild<Composite>(shell);
        const auto text = Add<Text>(panel, "文字");
        const auto listener = trelvo::make_share<Reaction>([] {});
        text->addSelectionListener(listener);
        LogEvents(*text, SWT::FocusOut, "focus lost");
        // Without the focus, the silence of FocusOut checked below would prove nothing.
        ASSERT_TRUE(text->setFocus());

        // The first round disposes through the toolkit, the second destroys the native window
        // beneath it; both must end in the same state.
        throughItsWindow ? panel->getHandle()->Destroy() : panel->dispose();
        Settle();
        EXPECT_THAT(log, IsEmpty());
        EXPECT_TRUE(text->isDisposed());
        // The one reference left is the test's own local, so neither the parent nor the event code
        // still holds the widget. The same goes for the listener.
        EXPECT_EQ(text->getReferenceCount(), 1);
        EXPECT_EQ(listener->getReferenceCount(), 1);
        EXPECT_FALSE(text->setFocus());
    }
}

TEST_F(Widgets, RadioButtonsExcludeEachOtherWithinTheirGroupOnly)
{
    const auto group = Add<Group>(shell, "范围");
    group->useLayout<RowLayout>();
    const auto all = Add<Button>(group, "全部", SWT::RADIO);
    const auto current = Add<Button>(group, "当前", SWT::RADIO);
    const auto elsewhere = Add<Button>(shell, "别处", SWT::RADIO);
    LogEvents(*all, SWT::Selection, "全部");
    LogEvents(*current, SWT::Selection, "当前");
    all->setSelection(true);
    elsewhere->setSelection(true);

    MainWindow().ClickButton("当前");
    // Setting a selection from code sends nothing. The click sends two events, first from the
    // radio that loses its mark, then from the one that gains it.
    EXPECT_THAT(log, ElementsAre("全部", "当前"));
    EXPECT_FALSE(all->getSelection());
    EXPECT_TRUE(current->getSelection());
    EXPECT_TRUE(elsewhere->getSelection());

    current->setSelection(false);
    EXPECT_FALSE(all->getSelection() || current->getSelection());
}

TEST_F(Widgets, ATextReportsChangesAndEnterAndAKeyCanBeRefused)
{
    const auto text = Add<Text>(shell, "");
    LogEvents(*text, SWT::Modify, "modify");
    LogEvents(*text, SWT::DefaultSelection, "enter");
    // Clearing doit refuses the key, so of the three characters typed the x changes nothing and
    // two modify events remain.
    text->addListener(SWT::KeyDown, [](event::Event& event) { event.doit = event.key != os::Key::X; });
    text->setFocus();

    Type("1x中");
    Press("Enter");
    EXPECT_EQ(text->getText(), "1中");
    EXPECT_THAT(log, ElementsAre("modify", "modify", "enter"));
}

TEST_F(Widgets, AToolBarFollowsTheFocusAndRunsOnlyWhatIsEnabled)
{
    struct Target : tabrin::UICommandBase {
        // Reads editor at every query, so editor has to be set before the tool bar is created.
        void UpdateItemState(int, bool& enabled) override { enabled = allowed && !editor->isFocusControl(); }
        void ExecuteCommand(int id) override { executed.push_back(id); }
        trelvo::share_ptr<Text> editor;
        bool allowed = true;
        std::vector<int> executed;
    } target;
    const auto other = Add<Text>(shell, "");
    target.editor = Add<Text>(shell, "");
    tabrin::CThToolBarCtrl::CreateToolBar(shell, target)->AddButton(1027, "增加", {});

    target.editor->setFocus();
    Settle();
    EXPECT_FALSE(MainWindow().Tool("增加").enabled);
    other->setFocus();
    Settle();
    MainWindow().ClickTool("增加");
    // Clicking a tool must not take the focus, or the state that depends on it would change under
    // the user.
    EXPECT_TRUE(other->isFocusControl());
    target.allowed = false;
    MainWindow().ClickTool("增加");
    // The click made while allowed was false ran nothing, so the id is there once.
    EXPECT_THAT(target.executed, ElementsAre(1027));
    // The tool bar works with target, a local that ends with this test, so the shell goes first
    // and cannot query a dead object.
    shell->dispose();
}

TEST_F(Widgets, ATipLeavesTheFocusAloneAndGoesByItself)
{
    const auto text = Add<Text>(shell, "");
    text->setFocus();
    CPPToolTip tip;
    tip.Create(shell->getHandle());
    tip.SetAutoPopDelay(1);
    tip.SetNewTooltip(*text->getHandle(), {{0, 0, 40, 20}, "已锁定"});

    EXPECT_TRUE(tip.IsVisible() && text->isFocusControl());
    EXPECT_TRUE(tip.IsTooltipOnShow(*text->getHandle(), {0, 0, 40, 20}));
    // The tip has to vanish by its own delay, with no input from the user.
    WaitUntil([&] { return !tip.IsVisible(); });
    EXPECT_FALSE(tip.IsTooltipOnShow(*text->getHandle(), {0, 0, 40, 20}));
}

using Layouts = Widgets;

TEST_F(Layouts, AGridSharesSpareRoomAndClosesUpAroundWhatIsHidden)
{
    const auto grid = shell->useLayout<GridLayout>(2);
    grid->setMargins(10);
    grid->setSpacing(4);
    const auto cell = [&](GridData::Style style, os::Size size, int span) {
        const auto box = createChild<Composite>(shell);
        GridData data(style);
        data.widthHint = size.width;
        data.heightHint = size.height;
        data.horizontalSpan = span;
        box->setLayoutData(data);
        return box;
    };
    const auto label = cell(GridData::NONE, {50, 10}, 1);
    const auto field = cell(GridData::FILL_HORIZONTAL, {100, 30}, 1);
    const auto list = cell(GridData::FILL_BOTH, {300, 500}, 2);
    Settle();

    // Width is the wider row, 300 against 50 + 4 + 100, plus two margins of 10. Height is 30 + 4 +
    // 500 + 20.
    EXPECT_EQ(shell->computeSize(), (os::Size{320, 554}));
    // The label is 10 high in a row of 30, so it is centred 10 below the row's top. The field
    // starts at 60 + 4 and takes the spare width up to 590.
    EXPECT_EQ(label->getBounds(), (os::Rect{10, 20, 60, 30}));
    EXPECT_EQ(field->getBounds(), (os::Rect{64, 10, 590, 40}));
    EXPECT_EQ(list->getBounds(), (os::Rect{10, 44, 590, 390}));

    label->setVisible(false);
    field->setVisible(false);
    Settle();
    // The empty row gives up its height and its spacing, so the list moves up from 10 + 30 + 4 to
    // the margin.
    EXPECT_EQ(list->getBounds(), (os::Rect{10, 10, 590, 390}));
}

TEST_F(Layouts, AFormPlacesByPercentagesAndItsFaultsAreFound)
{
    shell->useLayout<FormLayout>();
    const auto tree = createChild<Composite>(shell);
    // Each edge is a percentage of the area plus an offset, in the order left, top, right, bottom:
    // 77% of 600 is 462, and 100% of 400 less 10 is 390.
    tree->setLayoutData(FormData({{0, 5}}, {{0, 0}}, {{77, 0}}, {{100, -10}}));
    const auto button = Add<Button>(shell, "更新(&R)");
    // With left and top open, the button keeps its preferred size and is placed from its right and
    // bottom edges.
    button->setLayoutData(FormData({}, {}, {{100, -10}}, {{100, -10}}));
    Settle();
    EXPECT_EQ(tree->getBounds(), (os::Rect{5, 0, 462, 390}));
    const os::Size size = button->computeSize();
    EXPECT_EQ(button->getBounds(), os::Rect::At({590 - size.width, 390 - size.height}, size));
    EXPECT_THAT(LayoutFaults(*shell), IsEmpty());

    // Causes three faults at once: 2% of 600 leaves 12 pixels for the text, the label lies over
    // the tree that starts at 5, and its R repeats the button's mnemonic.
    Add<Label>(shell, "放不下的一行字(&R)")->setLayoutData(FormData({{0, 0}}, {{0, 0}}, {{2, 0}}));
    Settle();
    EXPECT_THAT(LayoutFaults(*shell), ElementsAre(HasSubstr("clipped"), HasSubstr("overlaps"), HasSubstr("mnemonic")));
}

TEST_F(Layouts, AStackShowsItsTopControlAndATrimFillsTheRest)
{
    const auto stack = shell->useLayout<StackLayout>();
    const auto hidden = createChild<Composite>(shell);
    const auto page = createChild<Composite>(shell);
    const auto trim = page->useLayout<TrimLayout>();
    trim->topControl = Add<Label>(page, "标题");
    trim->centerControl = Add<Text>(page, "", SWT::WRAP);
    stack->topControl = page;
    shell->layout();
    // Resizing after the first layout shows that the page and its trim follow the new size.
    shell->setSize({500, 300});
    Settle();

    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(trim->centerControl->getBounds(), (os::Rect{0, trim->topControl->computeSize().height, 500, 300}));
}

} // namespace
