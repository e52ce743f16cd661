/*
 * Runs the plug-in through creation, start and stop, and watches who holds its services. A start
 * publishes the registered services in the context, and Services() then answers from a cache that
 * asks the context. The cache holds a reference to what it found until it is cleared or the
 * plug-in stops, so the reference counts show who still owns a service.
 */
#include "frame/activator.h"

#include "frame/constants.h"
#include "frame/object_creator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace orvane::framework;
using trelvo::make_share;

namespace {

struct SomeService : IService {};

// Asks the running plug-in's cache for another service while it dies.
struct NeedyService : IService {
    // Keeps a reference to the caller's pointer, so that pointer must outlive the service: the
    // destructor writes to it.
    explicit NeedyService(trelvo::share_ptr<IService>& asked) : asked(asked) {}
    ~NeedyService() override { asked = Services().GetService("other"); }

    trelvo::share_ptr<IService>& asked;
};

// Counts how often the plug-in asks for a service.
struct CountingContext final : IBundleContext {
    void registerService(const CString& name, trelvo::share_ptr<IService> service, const Properties&) override
    {
        services.registerService(name, std::move(service));
    }
    trelvo::share_ptr<IService> getService(const CString& name) const override
    {
        ++lookups;
        return services.getService(name);
    }

    BundleContext services;
    // Mutable because getService is const, and atomic because several threads may ask at once.
    mutable std::atomic<int> lookups = 0;
};

const RegisterService<SomeService> kOffered(u"offered");

struct Activator : testing::Test {
    // Declared before plugin, which refers to the same object and is initialised from it.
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
    // Nobody owns a new object yet. The count starts with the first share_ptr that takes it.
    EXPECT_EQ(created->getReferenceCount(), 0);
    trelvo::share_ptr<IObject>(created).release();
    EXPECT_EQ(CKqBillQuantityEditorRCPPlugin::GetInstance(), nullptr);
}

TEST_F(Activator, OfferedServicesBelongToTheContextAndOutlastTheStop)
{
    plugin.start(&context);
    // A raw pointer on purpose: it adds nothing to the count checked below. It stays valid because
    // the context still holds the service.
    IService* offered = Services().GetService("offered").get();
    plugin.stop(&context);
    // A second stop must do no harm.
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
    // The cache remembers failures too, so late stays unknown below even once the context has it.
    EXPECT_FALSE(Services().GetService("late"));

    context.registerService("early", make_share<SomeService>());
    context.registerService("late", make_share<SomeService>());
    EXPECT_EQ(Services().GetService("early"), early);
    EXPECT_FALSE(Services().GetService("late"));

    plugin.stop(&context);
    // The context has replaced this service and the stop has emptied the cache, so only the local
    // pointer is left.
    EXPECT_EQ(early->getReferenceCount(), 1);
    plugin.start(&context);
    EXPECT_TRUE(Services().GetService("late"));
    plugin.stop(&context);
}

TEST(ServiceCache, WorkersShareItAndTheContextIsAskedOnceForEachId)
{
    const trelvo::share_ptr<IObject> object(createObject(QD_PLUGIN_ID));
    auto& plugin = dynamic_cast<CKqBillQuantityEditorRCPPlugin&>(*object);
    CountingContext context;
    const auto other = make_share<SomeService>();
    context.registerService(QD_SERVICE_MAIN_MODULE, other, {});
    plugin.start(&context);
    // The start may ask for services itself, so its lookups are taken off the total.
    const int lookupsOfTheStart = context.lookups;
    {
        std::vector<std::jthread> workers(4);
        for (std::jthread& worker : workers) {
            worker = std::jthread([] {
                for (int round = 0; round < 1000; ++round) {
                    // The service under this id is a plain SomeService. The typed getter therefore
                    // gives nothing, while the lookup by id finds it.
                    EXPECT_FALSE(Services().GetMainModuleService());
                    EXPECT_TRUE(Services().GetService(QD_SERVICE_MAIN_MODULE));
                    EXPECT_FALSE(Services().GetService(CString::Format(u"missing %d", round % 10)));
                }
            });
        }
    }
    // One lookup for the main module id and ten for the names missing 0 to missing 9, out of 12000
    // requests. The threads have been joined at the end of the block above.
    EXPECT_EQ(context.lookups - lookupsOfTheStart, 11);
    // Held by the local pointer, the context and the cache. The stop takes away the last of these.
    EXPECT_EQ(other->getReferenceCount(), 3);
    plugin.stop(&context);
    EXPECT_EQ(other->getReferenceCount(), 2);
}

TEST_F(Activator, AServiceThatDiesWithTheCacheMayStillAskIt)
{
    trelvo::share_ptr<IService> asked;
    context.registerService("needy", make_share<NeedyService>(asked));
    plugin.start(&context);
    ASSERT_TRUE(Services().GetService("needy"));
    // Leaves the cache as the last owner, so that clearing it destroys the service. The other one
    // is registered afterwards, or it would be removed here as well.
    context.unregisterAll();
    context.registerService("other", make_share<SomeService>());

    // The destructor calls back into the cache while this call is still running.
    Services().Clear();
    EXPECT_TRUE(asked);
    EXPECT_EQ(Services().GetService("other"), asked);
    plugin.stop(&context);
}
