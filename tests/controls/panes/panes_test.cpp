/*
 * Checks two containers by what the mouse does to them: a splitter with a button on its bar, and a
 * stack of panels that fold. The splitter tests measure the panes after drags, clicks and resizes,
 * and follow the position from a proportion of the room to pixels and back. The panel tests build
 * the stack on demand through Open, then compare the commands it reports and the places of its
 * panels. Sizes settle some time after a change, so the fixtures wait before they measure.
 */
#include "controls/panes/button_splitter.h"
#include "controls/panes/color_expand_container.h"
#include "controls/panes/color_pane.h"
#include "support/widget_test.h"

namespace {

using namespace rcp::swt::widgets;
using Arrow = CButtonSplitter::Arrow;
// Added to the outer sizes below, so that the panes share round numbers.
constexpr int kBar = CSplitterWindow::kBarThickness;

class Splitter : public WidgetTest {
protected:
    // 400 pixels of room for the panes.
    Splitter() : WidgetTest({200, 400 + kBar})
    {
        // The panes must be in place before they can be laid out: 30 % of 400 gives them 120 and
        // 280.
        splitter->SetSplitterPanes(top->getHandle(), bottom->getHandle());
        splitter->SetSplitterPosPct(30);
    }
    void Resize(os::Size size)
    {
        shell->setSize(size);
        Settle();
    }
    void ClickButton() { UiWindow(*splitter).Click(splitter->GetButtonRect().Center()); }
    std::pair<int, int> Heights() const { return {top->getSize().height, bottom->getSize().height}; }

    // Members are built in this order, and the panes need the splitter as their parent.
    trelvo::share_ptr<RcpButtonSplitterImpl<0>> splitter = createChild<RcpButtonSplitterImpl<0>>(shell);
    trelvo::share_ptr<Composite> top = createChild<Composite>(splitter);
    trelvo::share_ptr<Composite> bottom = createChild<Composite>(splitter);
};

TEST_F(Splitter, TheBarFollowsTheMouseAndKeepsItsProportion)
{
    EXPECT_EQ(Heights(), std::pair(120, 280));
    // The bar starts at 120 and is held 2 below its edge, so a move of 20 up puts it at 100. That
    // makes 25 % the new proportion, which the resize to 200 turns into 50.
    UiWindow(*splitter).Drag({10, 122}, os::Point{10, 102});
    UiWindow(*splitter).DoubleClick({10, 102});
    EXPECT_EQ(Heights(), std::pair(100, 300));
    Resize({200, 200 + kBar});
    EXPECT_EQ(Heights(), std::pair(50, 150));
    UiWindow(*splitter).Drag({10, 52}, os::Point{10, 900});
    EXPECT_EQ(Heights(), std::pair(200, 0));
}

TEST_F(Splitter, AProportionSurvivesBeingSetWithoutRoom)
{
    // The proportion is set before the window exists, and the first size, 2 pixels wide, cannot
    // express it. The position must come from the stored 17 % again, 170 of 1000, and not from a
    // rounded pixel.
    CSplitterWindowT<1> bare;
    bare.SetSplitterPosPct(17);
    bare.Create(top->getHandle());
    bare.SetBounds({0, 0, 2, 50});
    bare.SetBounds({0, 0, 1000 + kBar, 50});
    EXPECT_EQ(bare.GetSplitterBarRect(), (os::Rect{170, 0, 170 + kBar, 50}));
}

TEST_F(Splitter, ALeastFirstPaneHoldsOnResizesUntilTheBarIsMoved)
{
    // 150 outdoes the 120 that 30 % would give. At 1000 the proportion wins with 300, and at 200
    // the least size gives way to half the room. Dragging the bar to 100 ends its hold: at 200 the
    // pane then gets 25 %, or 50.
    splitter->SetLeastFirstPane(150);
    EXPECT_EQ(Heights(), std::pair(150, 250));
    Resize({200, 1000 + kBar});
    EXPECT_EQ(Heights(), std::pair(300, 700));
    Resize({200, 200 + kBar});
    EXPECT_EQ(Heights(), std::pair(100, 100));
    Resize({200, 400 + kBar});
    UiWindow(*splitter).Drag({10, 152}, os::Point{10, 102});
    EXPECT_EQ(Heights(), std::pair(100, 300));
    Resize({200, 200 + kBar});
    EXPECT_EQ(Heights(), std::pair(50, 150));
}

TEST_F(Splitter, TheButtonFoldsAPaneAndBringsItBackMovedByTheLastResize)
{
    EXPECT_EQ(splitter->GetArrow(), Arrow::Up);
    ClickButton();
    EXPECT_EQ(splitter->GetSplitterPos(), 3);
    EXPECT_EQ(splitter->GetArrow(), Arrow::Down);
    ClickButton();
    EXPECT_EQ(splitter->GetSplitterPos(), 120);

    splitter->SetCollapseSecondPane();
    ClickButton();
    EXPECT_EQ(Heights(), std::pair(400, 0));
    EXPECT_EQ(splitter->GetArrow(), Arrow::Up);
    // The room grows by 50 while the pane is folded, and the old position 120 moves by as much, to
    // 170. The second pane so comes back at its 280; the proportion would have given 135.
    Resize({200, 450 + kBar});
    ClickButton();
    EXPECT_EQ(Heights(), std::pair(170, 280));

    splitter->SetInteractive(false);
    ClickButton();
    EXPECT_FALSE(splitter->IsCollapsed());
}

TEST_F(Splitter, TheButtonShrinksWithTheBarAndGrowsBackOnceItFits)
{
    EXPECT_EQ(splitter->GetButtonRect(), (os::Rect{62, 120, 137, 120 + kBar}));
    // The order of the sizes matters: at 70 there is still no room for the full 75, so the button
    // stays at the 50 it had shrunk to.
    for (const auto& [bar, button] : {std::pair{50, 50}, {70, 50}, {80, 75}}) {
        splitter->setBounds({0, 0, bar, 400});
        EXPECT_EQ(splitter->GetButtonRect().Width(), button);
    }
}

TEST_F(Splitter, OnePaneCanHaveAllTheRoomAndTheOtherBeReplaced)
{
    splitter->SetSinglePaneMode(CSplitterWindow::kFirstPane);
    EXPECT_EQ(top->getSize().height, 400 + kBar);
    EXPECT_FALSE(bottom->getVisible());
    EXPECT_TRUE(splitter->GetButtonRect().IsEmpty());

    splitter->SetSinglePaneMode();
    const auto pane = createChild<RcpColorPaneContainer>(splitter);
    const auto client = createChild<Composite>(pane);
    pane->SetTitle(u"材料设备");
    pane->SetClient(client->getHandle());
    splitter->SetSplitterPane(CSplitterWindow::kSecondPane, pane->getHandle());
    EXPECT_FALSE(bottom->getVisible());
    EXPECT_TRUE(UiWindow(*splitter).Shows("材料设备"));
    // The title takes the top of the pane and the client the rest, down to the pane's height of
    // 280.
    EXPECT_GT(client->getBounds().top, 0);
    EXPECT_EQ(client->getBounds().bottom, 280);
}

class Panels : public WidgetTest {
protected:
    using Command = CColorExpandContainer::Command;
    using Commands = std::vector<std::pair<Command, CSubContainerBase*>>;
    static constexpr int kTitle = 36;

    void Open(bool animated, int bodyHeight)
    {
        stack.emplace(CColorExpandContainer::Options{.animated = animated});
        stack->onCommand = [this](Command command, CSubContainerBase* panel) { commands.emplace_back(command, panel); };
        stack->Create(shell->getHandle());
        stack->SetBounds({0, 0, 400, 300});
        for (os::Window& body : bodies) {
            body.Create(&*stack);
            body.SetFocusable(true);
            body.SetBounds({0, 0, 50, bodyHeight});
            panels.push_back(stack->AddItem(u"面板", &body));
        }
        // A panel is as high as its title and its body together, but reaches that height only
        // after a while.
        WaitUntil([&] { return panels.back()->GetTotalHeight() == kTitle + bodyHeight; });
    }
    UiWindow Stack() const { return *stack; }
    int ScrollPosition() const { return stack->GetScrollPos(os::Orientation::Vertical); }

    os::Window bodies[3];
    std::optional<CColorExpandContainer> stack;
    std::vector<CSubContainerBase*> panels;
    Commands commands;
};

TEST_F(Panels, TheFirstClickSelectsAndTheSecondFolds)
{
    Open(false, 40);
    const os::Point button{bodies[0].GetBounds().right - 15, 10};
    Stack().Click({50, panels[1]->GetRect().top + 5});
    commands.clear();
    Stack().Click(button);
    // Two changes to nothing come before the one to the clicked panel, and listeners have to cope
    // with them.
    EXPECT_EQ(commands, (Commands{{Command::SelectionChanged, nullptr},
                                  {Command::SelectionChanged, nullptr},
                                  {Command::SelectionChanged, panels[0]}}));
    EXPECT_TRUE(panels[0]->IsExpanded());

    CSubContainerBase* folded = nullptr;
    stack->onExpandChanged = [&](CSubContainerBase& panel) { folded = &panel; };
    Stack().Click(button);
    EXPECT_EQ(folded, panels[0]);
    // The folded panel keeps its title, and a gap of 10 follows before the next one.
    WaitUntil([&] { return panels[1]->GetRect().top == kTitle + 10; });
}

TEST_F(Panels, AClickInABodySelectsItsPanelAndRightClicksAreReported)
{
    Open(false, 40);
    UiWindow(bodies[2]).Click();
    EXPECT_EQ(stack->GetSelectedItem(), panels[2]);
    EXPECT_TRUE(bodies[2].HasFocus());
    commands.clear();
    UiWindow(bodies[2]).RightClick({5, 5});
    // The panels, 76 high each, end above this point, so the click belongs to none of them.
    Stack().RightClick({5, 295});
    EXPECT_EQ(commands, (Commands{{Command::RightClick, panels[2]}, {Command::RightClick, nullptr}}));

    commands.clear();
    // Selecting and removing from code are not reported; the commands are for what the user does.
    stack->SelectItem(panels[0]);
    stack->RemoveAll();
    Settle();
    EXPECT_EQ(commands, Commands{});
    EXPECT_FALSE(bodies[0].IsWindow());
}

TEST_F(Panels, AnAnimatedPanelSlidesByHalves)
{
    Open(true, 301);
    const auto slide = [&](bool expand) {
        panels[0]->SetExpanded(expand);
        std::vector<int> heights;
        for (int tick = 0; tick < 4; ++tick) {
            // Stepped by hand. A tick moves by half the full height, rounded down: 301 gives 150,
            // so closing passes 151 and 1, and the third tick takes the odd pixel. A fourth must
            // change nothing.
            panels[0]->AnimateStep();
            heights.push_back(panels[0]->GetRect().Height() - kTitle);
        }
        return heights;
    };
    EXPECT_EQ(slide(false), (std::vector{151, 1, 0, 0}));
    EXPECT_EQ(slide(true), (std::vector{150, 300, 301, 301}));
}

TEST_F(Panels, SelectingScrollsOnlyToATitleThatIsOutOfView)
{
    Open(false, 200);
    // The second title runs from 36 + 200 + 10 = 246 to 282 and is thus in view already.
    stack->SelectItem(panels[1]);
    EXPECT_EQ(ScrollPosition(), 0);
    Stack().Wheel(-1);
    EXPECT_EQ(panels[0]->GetRect().top, -20);
    for (CSubContainerBase* panel : {panels[2], panels[0]}) {
        stack->SelectItem(panel);
        const os::Rect shown = panel->GetRect();
        EXPECT_TRUE(shown.top >= 0 && shown.top + kTitle <= 300);
        // Laying out again must keep the scroll position, or the selected panel would jump.
        stack->Layout();
        EXPECT_EQ(panel->GetRect(), shown);
    }
}

} // namespace
