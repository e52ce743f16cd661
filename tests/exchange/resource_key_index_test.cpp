/*
 * Fills a ResourceKeyIndex with 5000 keys and checks that each key still leads to its own item, at
 * an unchanged address, after the index has grown.
 */
#include "exchange/resource_key_index.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Made-up addresses, distinct and never null, that are only compared and must not be dereferenced.
KqResLib::IResourceItem* Item(int number) { return reinterpret_cast<KqResLib::IResourceItem*>(0x1000 + number * 16); }

// Keys of several lengths that share their beginnings, as those of a library do.
std::u16string KeyOf(int number)
{
    // Number 8 gives two 钢 and the end m8. The number at the end keeps the keys distinct.
    const std::string digits = std::to_string(number);
    return u"ABC " + std::u16string(number % 7 + 1, u'钢') + u"m" + std::u16string(digits.begin(), digits.end());
}

TEST(ResourceKeyIndex, EveryKeyKeepsItsOwnItemAsTheIndexGrows)
{
    ResourceKeyIndex index;
    std::vector<KqResLib::IResourceItem**> places;
    constexpr int kKeys = 5000;
    for (int number = 0; number < kKeys; ++number) {
        // Looking up a new key adds an empty place, and the reference is used to fill it.
        KqResLib::IResourceItem*& place = index[KeyOf(number)];
        EXPECT_EQ(place, nullptr) << number;
        place = Item(number);
        places.push_back(&place);
    }
    index.Reserve(kKeys);
    for (int number = 0; number < kKeys; ++number) {
        KqResLib::IResourceItem*& place = index[KeyOf(number)];
        EXPECT_EQ(place, Item(number)) << number;
        EXPECT_EQ(&place, places[number]) << "an item's place stays where it was";
    }
    EXPECT_EQ(index[u""], nullptr);
    // Key 0 is this text followed by 0.
    EXPECT_EQ(index[u"ABC 钢m"], nullptr) << "a key that only begins like others";
}

} // namespace
