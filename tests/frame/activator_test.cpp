#include "frame/activator.h"

#include "frame/constants.h"
#include "frame/object_creator.h"

#include <gtest/gtest.h>

using namespace orvane::framework;
using trelvo::make_share;

namespace {

struct SomeService : IService {};

const RegisterService<SomeService> kOffered(u"offered");

struct Activator : testing::Test {
    trelvo::share_ptr<IObject> object{createObject(QD_PLUGIN_ID)};
    CKqBillQuantityEditorRCPPlugin& plugin = dynamic_cast<CKqBillQuantityEditorRCPPlugin&>(*object);
    BundleContext context;
};

} // namespace

TEST(CreateObject, OnlyAnExactKeyGivesAnObject)
{
    const CString id = QD_PLUGIN_ID;
    EXPECT_EQ(createObject(nullptr), nullptr);
    for (const CString& key : {CString(), id.Upper(), id + u' '})
        EXPECT_EQ(createObject(key.GetString()), nullptr) << key;

    IObject* created = createObject(QD_PLUGIN_ID);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getReferenceCount(), 0);
    trelvo::share_ptr<IObject>(created).release();
    EXPECT_EQ(CKqBillQuantityEditorRCPPlugin::GetInstance(), nullptr);
}

TEST_F(Activator, OfferedServicesBelongToTheContextAndOutlastTheStop)
{
    plugin.start(&context);
    IService* offered = Services().GetService("offered").get();
    plugin.stop(&context);
    plugin.stop(&context);

    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->getReferenceCount(), 1);
    EXPECT_EQ(context.getService("offered"), offered);
    EXPECT_EQ(plugin.GetServiceCache(), nullptr);
    EXPECT_FALSE(Services().GetService("offered"));
}

TEST_F(Activator, TheCacheKeepsItsFirstAnswerUntilTheNextStart)
{
    const auto early = make_share<SomeService>();
    context.registerService("early", early);
    plugin.start(&context);
    EXPECT_EQ(Services().GetService("early"), early);
    EXPECT_FALSE(Services().GetService("late"));

    context.registerService("early", make_share<SomeService>());
    context.registerService("late", make_share<SomeService>());
    EXPECT_EQ(Services().GetService("early"), early);
    EXPECT_FALSE(Services().GetService("late"));

    plugin.stop(&context);
    EXPECT_EQ(early->getReferenceCount(), 1);
    plugin.start(&context);
    EXPECT_TRUE(Services().GetService("late"));
    plugin.stop(&context);
}
