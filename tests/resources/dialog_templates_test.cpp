/*
 * Builds every dialog template of the module and checks that it fits a small screen at the usual
 * font and that no layout faults turn up at that font or a larger one.
 */
#include "platform/toolkit/dialogs/dialog.h"
#include "resources/module_resources.h"
#include "support/layout_faults.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

using namespace rcp::swt::widgets;
using testing::IsEmpty;

namespace {

// What is left of a 1366 by 768 screen under a banner and inside a window frame.
constexpr os::Size kSmallScreen{1340, 620};

// Sets the font on each control in turn, so nothing depends on children taking it over from their
// parent.
void SetFontEverywhere(Control& control, const os::Font& font)
{
    control.setFont(font);
    if (auto* composite = dynamic_cast<Composite*>(&control)) {
        for (const auto& child : composite->getChildren())
            SetFontEverywhere(*child, font);
    }
}

using DialogTemplates = UiTest;

TEST_F(DialogTemplates, NoneClipsOrOverlapsAtTheUsualFontOrALargeOne)
{
    // With no templates at all the loop would pass without checking anything.
    ASSERT_FALSE(ModuleResources().dialogs().empty());
    for (const auto& [id, resource] : ModuleResources().dialogs()) {
        SCOPED_TRACE(testing::Message() << id << " " << resource.caption);
        const auto shell = createChild<AppShell>(nullptr, rcp::swt::SWT::NONE);
        rcp::swt::autouicreate::AutoUICreate builder;
        const auto view = builder.createView(shell, resource);
        EXPECT_LE(view->computeSize().width, kSmallScreen.width);
        EXPECT_LE(view->computeSize().height, kSmallScreen.height);

        for (const os::Font& font : {os::Font(), os::Font().WithHeight(22)}) {
            SetFontEverywhere(*view, font);
            // The wanted size depends on the font, so it is computed anew before each layout.
            view->setBounds(os::Rect::At({}, view->computeSize()));
            view->layoutAll();
            EXPECT_THAT(LayoutFaults(*view), IsEmpty());
        }
    }
}

} // namespace
