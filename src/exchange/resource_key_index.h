// The items of a library folder by the key that makes a project's record equal to one of them: what a store of
// resources looks up once for every record. The keys live in one open-addressed table of hashes, so that looking up a
// key not seen yet, as most are, reads one place of a small array however many keys there are; a map of nodes would
// read a node or two scattered through memory each time.
#pragma once

#include <cstdint>
#include <deque>
#include <memory_resource>
#include <string_view>
#include <vector>

namespace KqResLib {
struct IResourceItem;
}

class ResourceKeyIndex {
public:
    // The item under that key; null for a key not seen yet, which is kept from now on. The reference stays valid.
    KqResLib::IResourceItem*& operator[](std::u16string_view key);
    // Room for that many more keys, so that they are added without the table growing in between.
    void Reserve(size_t count);

private:
    struct Entry {
        size_t hash;
        std::u16string_view key;
        KqResLib::IResourceItem* item = nullptr;
    };

    void Rehash(size_t slots);

    std::pmr::monotonic_buffer_resource keys_;
    std::deque<Entry> entries_;
    // Empty as 0; otherwise the upper half of the key's hash over the entry's number from 1.
    std::vector<std::uint64_t> slots_;
};
