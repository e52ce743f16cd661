#include "platform/foundation/paths.h"
#include "platform/model/project_builder.h"
#include "support/journey.h"

using namespace VrQdProjectLib;

namespace {

using OpenAndClose = JourneyTest;

TEST_F(OpenAndClose, LookingAtEveryTabOfEverySampleChangesNothingAndClosingAsksNothing)
{
    Start();
    const std::vector<CString> samples = workbench::ProjectFiles::ListSamples();
    ASSERT_FALSE(samples.empty());
    for (const CString& sample : samples) {
        SCOPED_TRACE(sample);
        ChooseMenu({"文件", "打开示例工程", sample});
        const auto before = SavedBytes();
        for (const CString& tab : Tabs()) {
            ShowTab(tab);
            EXPECT_FALSE(CanUndo()) << tab;
            EXPECT_FALSE(List().Captions().empty()) << tab;
            if (!tab.EndsWith(u"工程量"))
                continue;
            // The measures and clearing pages of the trade, where the project has them.
            for (const char* page : {"措施项目", "清除项目"}) {
                if (!Tool(page).enabled)
                    continue;
                ClickTool(page);
                EXPECT_FALSE(Tree().Captions().empty()) << tab << page;
                EXPECT_FALSE(List().Captions().empty()) << tab << page;
            }
            ShowTab(tab);
            EXPECT_FALSE(Tree().Captions().empty()) << tab;
        }
        EXPECT_EQ(SavedBytes(), before);
        EXPECT_FALSE(Title().Contains(u"*"));
    }
    MainWindow().Close();
}

TEST_F(OpenAndClose, ASampleIsTheUsersOwnCopyAndKeepsWhatWasSaved)
{
    Start();
    const CString sample = Host().GetLayout().defaultSample;
    OpenSample(sample);
    EXPECT_TRUE(Project().GetFilePath().StartsWith(vrqd::toolkit::CConfigToolkit::GetUserDataDirectory()));
    Build::Layer(Project(), bpBillItemTypeEnum::BuildingClearing, "旧围墙");
    Press("Ctrl+S");
    const auto saved = SavedBytes();

    Stop();
    OpenSample(sample);
    EXPECT_EQ(SavedBytes(), saved);
}

} // namespace
