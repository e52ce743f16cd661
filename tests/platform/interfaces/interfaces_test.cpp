/*
 * Checks three callback services: a list of observers, a log of one line per record, and triggers
 * that tell views about revisions. The observer list and the triggers refer to objects that live
 * elsewhere, so these tests dwell on repeated entries, on changes made during a pass and on a view
 * that dies while it is still registered.
 */
#include "platform/foundation/files.h"
#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/revision_hooks.h"
#include "platform/interfaces/user_log.h"
#include "platform/toolkit/workbench/project_log.h"

#include <gmock/gmock.h>

using rcp::application::ProjectLogRecord;
using testing::ElementsAre;
using namespace trelvo::commkit;

namespace {

// The count goes up before the reaction runs, so an update is counted even while the reaction is
// changing the list.
struct Observer final : IActionObserver {
    void Update() override
    {
        ++updates;
        if (reaction)
            reaction();
    }

    // May stay empty; Update tests it first, because calling an empty std::function throws.
    std::function<void()> reaction;
    int updates = 0;
};

TEST(ActionObservers, RefuseRepeatedAbsentAndOutOfRangeEntries)
{
    CActionObserverManager view;
    Observer present, absent;
    EXPECT_TRUE(view.AddObserver(&present));
    EXPECT_FALSE(view.AddObserver(&present));
    EXPECT_FALSE(view.RemoveObserver(&absent));
    EXPECT_FALSE(view.RemoveObserverAt(-1));
    // With one observer only index 0 is valid, so 1 is the first index past the end.
    EXPECT_FALSE(view.RemoveObserverAt(1));
    view.NotifyObservers();
    EXPECT_EQ(present.updates, 1);

    EXPECT_TRUE(view.RemoveObserverAt(0));
    view.NotifyObservers();
    EXPECT_EQ(present.updates, 1);
}

TEST(ActionObservers, APassReachesNewObserversAndNeverRemovedOnes)
{
    CActionObserverManager view;
    Observer first, removed, added;
    // Runs in the middle of NotifyObservers, so the list changes while it is being walked.
    first.reaction = [&] {
        view.RemoveObserver(&removed);
        view.AddObserver(&added);
    };
    // Must be added before the one it removes, or that one would have had its update already.
    view.AddObserver(&first);
    view.AddObserver(&removed);
    view.NotifyObservers();
    EXPECT_EQ(removed.updates, 0);
    EXPECT_EQ(added.updates, 1);
}

TEST(ProjectLog, AppendsOneLineForEachRecordAndSurvivesAnUnwritableLog)
{
    WriteProjectLog(u"统计工程量");
    WriteProjectLogWithProperties(u"资源指引", {{u"专业类型", u"建筑\n工程"}, {u"单位", u"m3"}});
    const CString log = CString::FromUtf8(CFileToolkit::ReadFile(ProjectLogRecord::LogFilePath()));
    std::vector<CString> entries;
    for (const CString& line : log.Trimmed().Split(u'\n'))
        entries.push_back(line.Mid(line.Find(u'\t') + 1));
    // The line break inside 建筑\n工程 comes out as a space; kept as it was, it would split the record
    // into two entries.
    EXPECT_THAT(entries, ElementsAre(u"统计工程量", u"资源指引\t专业类型=建筑 工程\t单位=m3"));

    CFileToolkit::DeleteFile(ProjectLogRecord::LogFilePath());
    // A folder in the log's place makes the write fail. The file has to be deleted first, since
    // both need the same path.
    CFileToolkit::CreateDirectoryW(ProjectLogRecord::LogFilePath());
    EXPECT_NO_THROW(WriteProjectLog(u"统计钢筋量", true));
}

struct RevisedView final : CShenHeXiuDingTrigger, CShenHeXiuDingAutoDisposer {
    void OnRevisionLocate(VrQdProjectLib::IBillNode*, const CString&) override { ++located; }
    void DisposeBillRevisionTexts(VrQdProjectLib::IBillNode*) override {}
    void DisposeWastRevisionPrices(VrQdProjectLib::IBillNode*) override {}

    int located = 0;
};

TEST(RevisionTriggers, HoldEachLivingViewOnce)
{
    int recorded = 0;
    CRevisionTriggers triggers([&] { ++recorded; });
    RevisedView view;
    view.NotifyRevision(nullptr, true);
    triggers.AddTrigger(&view);
    triggers.AddTrigger(&view);
    {
        RevisedView closed;
        triggers.AddTrigger(&closed);
        triggers.SetDisposer(&closed);
        // The view is not the current disposer, so removing it must leave the other one in place.
        triggers.RemoveDisposer(&view);
        EXPECT_EQ(triggers.GetRevisionDisposer(), &closed);
    }
    // The disposer went out of scope above; without this reset the triggers would keep a pointer
    // to a destroyed view.
    EXPECT_EQ(triggers.GetRevisionDisposer(), nullptr);

    triggers.Locate(nullptr, u"数量");
    view.NotifyRevision(nullptr, false);
    view.NotifyRevision(nullptr, true);
    EXPECT_EQ(view.located, 1);
    // Counts one of the three notifications, although the view was added twice: the first came
    // before it had any triggers, and the second passed false.
    EXPECT_EQ(recorded, 1);
}

} // namespace
