#include "platform/model/project_builder.h"
#include "support/journey.h"

namespace {

using OpenAndClose = JourneyTest;

TEST_F(OpenAndClose, LookingAtEveryTabChangesNothingAndClosingAsksNothing)
{
    OpenProject(*VrQdProjectLib::Build::GeneratedProject(100));
    const auto before = SavedBytes();
    for (const CString& tab : Tabs()) {
        ShowTab(tab);
        EXPECT_FALSE(CanUndo()) << tab;
    }
    EXPECT_EQ(SavedBytes(), before);
    MainWindow().Close();
}

} // namespace
