/*
 * Maps text keys to library items through a table of hash slots whose size is a power of two,
 * probed one place after another. A slot holds half a hash and an entry's number, while the
 * entries themselves stay in a deque, so references handed out survive growth. Growing rebuilds
 * the slots and leaves the entries alone.
 */
#include "exchange/resource_key_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

constexpr size_t kFirstSlots = 64;
constexpr int kTagShift = 32;
constexpr std::uint64_t kNumberMask = 0xFFFF'FFFF;

std::uint64_t TagOf(size_t hash) { return static_cast<std::uint64_t>(hash) >> kTagShift << kTagShift; }

} // namespace

KqResLib::IResourceItem*& ResourceKeyIndex::operator[](std::u16string_view key)
{
    // At most half the slots are taken, so that a search ends soon at an empty one.
    if ((entries_.size() + 1) * 2 > slots_.size())
        Rehash(std::max(kFirstSlots, slots_.size() * 2));
    const size_t hash = std::hash<std::u16string_view>{}(key);
    const std::uint64_t tag = TagOf(hash);
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots_[at];
        if (slot == 0) {
            auto* kept = static_cast<char16_t*>(keys_.allocate(key.size() * sizeof(char16_t), alignof(char16_t)));
            std::ranges::copy(key, kept);
            entries_.push_back({hash, {kept, key.size()}});
            // The number is the count after adding, so the first entry is 1 and a taken slot is
            // never 0, even with a zero tag.
            slots_[at] = tag | entries_.size();
            return entries_.back().item;
        }
        if ((slot & ~kNumberMask) == tag) {
            Entry& entry = entries_[(slot & kNumberMask) - 1];
            if (entry.key == key)
                return entry.item;
        }
    }
}

void ResourceKeyIndex::Reserve(size_t count)
{
    // With no entries yet, room for 100 keys asks for 200 slots and gets 256, as the masks need a
    // power of two.
    if ((entries_.size() + count) * 2 > slots_.size())
        Rehash(std::bit_ceil((entries_.size() + count) * 2));
}

void ResourceKeyIndex::Rehash(size_t slots)
{
    slots_.assign(slots, 0);
    const size_t mask = slots_.size() - 1;
    std::uint64_t number = 0;
    // Entries are distinct, so the kept hashes are enough and no keys are compared.
    for (const Entry& entry : entries_) {
        size_t at = entry.hash & mask;
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = TagOf(entry.hash) | ++number;
    }
}
