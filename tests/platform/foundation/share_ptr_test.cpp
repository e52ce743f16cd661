/*
 * Checks the reference counting of share_ptr, its casts and its array, with objects that carry
 * their own count. Link adds one to a counter outside itself when it is destroyed, so each test
 * can tell from deaths and getReferenceCount whether an object went too early, twice or not at
 * all.
 */
#include "platform/foundation/share_ptr.h"

#include <gtest/gtest.h>

#include <thread>

using orvane::framework::IObject;
using orvane::framework::IService;
using trelvo::make_share;
using trelvo::share_ptr;

namespace {

struct Link : IService {
    explicit Link(int& deaths) : deaths(deaths) {}
    ~Link() override
    {
        // Sharing an object that is already being destroyed must not destroy it again; deaths
        // would then count it twice.
        trelvo::share(this);
        ++deaths;
    }

    // Refers to the test's counter, which therefore has to be declared before the pointers and
    // outlive them.
    int& deaths;
    share_ptr<Link> next;
};

// Shares the base IObject but is no base of Link, so casting a Link to it must give null.
struct Stranger : virtual IObject {};

} // namespace

TEST(SharePtr, PointersMadeSeparatelyShareOneCount)
{
    int deaths = 0;
    auto* raw = new Link(deaths);
    share_ptr<Link> first(raw);
    // Made from the raw pointer, not from first; this works because the count lives in the object.
    share_ptr<IObject> second(raw);
    EXPECT_FALSE(trelvo::dynamic_pointer_cast<Stranger>(second));
    EXPECT_EQ(trelvo::dynamic_pointer_cast<Link>(second), first);
    EXPECT_EQ(raw->getReferenceCount(), 2);

    first.release();
    // The second release finds the pointer empty and must not take away the reference that second
    // holds.
    first.release();
    EXPECT_FALSE(first);
    EXPECT_EQ(deaths, 0);
    second = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(SharePtr, AnObjectThatWasNeverOwnedSurvivesItsLastReference)
{
    int deaths = 0;
    // No reference is taken before the pointer's own, so falling back to zero must not delete an
    // object on the stack.
    Link onStack(deaths);
    share_ptr<Link> pointer;
    pointer.attach(&onStack);
    pointer.reset(&onStack);
    pointer.clear();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(onStack.getReferenceCount(), 0);
}

TEST(SharePtr, TakesTheNewObjectBeforeItDropsTheOld)
{
    int deaths = 0;
    auto head = make_share<Link>(deaths);
    head->next = make_share<Link>(deaths);
    head->next->next = make_share<Link>(deaths);
    // The old head owns the very pointer being assigned from. Dropping it first would destroy the
    // next Link before it was taken.
    head = head->next;
    // The same hazard with a raw pointer, whose object is kept alive only by the head that is
    // being replaced.
    head.reset(head->next.get());
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(head->getReferenceCount(), 1);
}

TEST(SharePtr, CopiesAndCastsTakeOneReferenceAndSharingTheSameObjectTakesNone)
{
    int deaths = 0;
    auto* raw = new Link(deaths);
    share_ptr<Link> first(raw);
    share_ptr<Link> second = first;
    const auto count = [&] { return raw->getReferenceCount(); };
    ASSERT_EQ(count(), 2);

    first = second;
    // Assigns the pointer to itself, which must neither drop the object nor count it twice.
    second = *&second;
    first.reset(raw);
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(trelvo::dynamic_pointer_cast<Stranger>(first));
    EXPECT_EQ(count(), 2);
    const share_ptr<IObject> asObject = trelvo::dynamic_pointer_cast<IObject>(first);
    EXPECT_EQ(count(), 3);
    EXPECT_FALSE(share_ptr<IObject>(share_ptr<Link>()));
    EXPECT_FALSE(trelvo::dynamic_pointer_cast<Link>(share_ptr<IObject>()));

    trelvo::share_ptr_array<Link> array;
    array.Add(nullptr);
    EXPECT_FALSE(array.GetAt(0));
    first = nullptr;
    second.clear();
    // asObject is now the sole owner, and it keeps raw valid for this call.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(deaths, 0);
}

TEST(SharePtr, AnArrayDropsOneReferenceOnEachElement)
{
    int deaths = 0;
    const auto kept = make_share<Link>(deaths);
    trelvo::share_ptr_array<Link> array;
    array.Add(kept);
    array.Add(make_share<Link>(deaths));
    // With two elements, index 2 is the first one past the end.
    EXPECT_THROW(array.GetAt(2), trelvo::Exception);
    array.RemoveAll();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1);
}

TEST(SharePtr, ThreadsDeleteASharedObjectOnce)
{
    int deaths = 0;
    {
        std::vector<std::jthread> threads;
        // Declared after threads and so destroyed before them: this reference may go while the
        // threads still copy theirs. The threads are joined next, so deaths is read only when all
        // of them have finished.
        const auto object = make_share<Link>(deaths);
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([object] {
                for (int copies = 0; copies < 10'000; ++copies)
                    share_ptr<IObject> copy = object;
            });
        }
    }
    EXPECT_EQ(deaths, 1);
}
