// The tests of which layers hold bills with a characteristic, and the worker of the automatic statistics.
#include "batch_set/character_statistics.h"
#include "batch_set/character_values.h"
#include "frame/activator.h"
#include "platform/foundation/service_ids.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/services/bill_character_stat_service.h"
#include "platform/services/host_services.h"
#include "support/small_project.h"

#include <gtest/gtest.h>

using namespace VrQdProjectLib;
using namespace Bill_Rcp::Service_Rcp;

namespace {

struct CharacterValues : testing::Test, SmallProject {
    PendingValues pending;
};

TEST_F(CharacterValues, OnlyBillsOfLayersWithoutChildLayersAreReached)
{
    EXPECT_TRUE(HasBillWithCharacter(*page, nullptr, u"混凝土强度等级"));
    EXPECT_FALSE(HasBillWithCharacter(*page, nullptr, u"土壤类别"));
    EXPECT_FALSE(HasBillWithEmptyCharacterValue(*page, nullptr, pending, {}));

    // A bill beside child layers is never looked at.
    IItemBillNode& beside = Build::Bill(*root, {"BJ0999", "旁边", "m3", "1"});
    Build::Character(beside, "土壤类别", "");
    // The same question as above, but a bill now has this characteristic. Its place in a layer
    // with child layers is what keeps the answer false.
    EXPECT_FALSE(HasBillWithCharacter(*page, nullptr, u"土壤类别"));
}

TEST_F(CharacterValues, PendingValuesCountBeforeTheStoredOnes)
{
    IBillCharRecord& strength = *foundation->GetCharacters().GetAt(0);
    // The record itself is not touched: it still answers C30 at the end, so the checks in between
    // must have looked in pending first.
    pending.Set(strength, u"");
    EXPECT_TRUE(BillHasEmptyCharacterValue(*foundation, pending, {}));
    EXPECT_TRUE(HasBillWithEmptyCharacterValue(*page, nullptr, pending, u"混凝土强度等级"));
    EXPECT_EQ(CommonValue({&strength}, pending), u"");
    EXPECT_EQ(strength.GetValueText(), u"C30");
}

class ThrowingService final : public IBillCharacterStatService {
public:
    CharacterStatResult StatCharacters(IItemLayerNode*, IBillProject&, bool) override
    {
        // Thrown while the worker runs. The test expects this text back from GetFailure, not an
        // exception out of Join.
        throw trelvo::Exception(u"规则库已损坏");
    }
};

struct StatisticsWorker : CharacterValues {
    StatisticsWorker() { RegisterHostServices(context); }
    // This body runs before the members are destroyed, so the plugin and the context passed to it
    // are both still alive.
    ~StatisticsWorker() override { plugin.stop(&context); }

    CAutoStatCharacterProgressThread& Run()
    {
        // A service that a test wants in the run has to be registered before this, since Run
        // returns after the worker has ended.
        plugin.start(&context);
        worker = std::make_unique<CAutoStatCharacterProgressThread>(*project, building, false);
        worker->Resume();
        // Waiting here lets the tests read the worker's results without a lock. The returned
        // reference lasts until another Run replaces the worker.
        worker->Join();
        return *worker;
    }

    orvane::framework::BundleContext context;
    CKqBillQuantityEditorRCPPlugin plugin;
    std::unique_ptr<CAutoStatCharacterProgressThread> worker;
};

TEST_F(StatisticsWorker, AFailingServiceIsReportedAndRunsNothing)
{
    context.registerService(QD_SERVICE_CHARACTER_AUTO_STAT, trelvo::make_share<ThrowingService>());
    CAutoStatCharacterProgressThread& ran = Run();
    ASSERT_TRUE(ran.GetFailure());
    EXPECT_EQ(*ran.GetFailure(), u"规则库已损坏");
    EXPECT_TRUE(ran.TakeCommands().empty());
}

TEST_F(StatisticsWorker, ARunThatFindsNothingSucceedsWithNone)
{
    CAutoStatCharacterProgressThread& ran = Run();
    EXPECT_FALSE(ran.GetFailure());
    // Tells a run that looked and found nothing from one that had no service to ask.
    EXPECT_FALSE(ran.HadNoService());
    EXPECT_EQ(ran.GetCount(), 0);
}

} // namespace
