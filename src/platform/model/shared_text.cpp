#include "platform/model/shared_text.h"

#include <array>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace VrQdProjectLib {

namespace {

// The stock's parts are told apart by the low bits of a text's hash, so that a thread's recent texts use the others.
constexpr std::size_t kStockParts = 64;

// The copies, in parts of their own, so that the threads that read a project's entries seldom wait for each other.
class TextStock {
public:
    const CString* Find(std::u16string_view text, std::size_t hash)
    {
        Part& part = parts_[hash % kStockParts];
        const std::scoped_lock lock(part.mutex);
        const auto known = part.views.find(text);
        if (known != part.views.end())
            return known->second;
        const CString& copy = part.texts.emplace_back(text);
        part.views.emplace(copy.View(), &copy);
        return &copy;
    }

private:
    struct Part {
        std::mutex mutex;
        // A deque keeps its elements where they are as it grows.
        std::deque<CString> texts;
        std::unordered_map<std::u16string_view, const CString*> views;
    };

    std::array<Part, kStockParts> parts_;
};

TextStock& TheStock()
{
    // Never destroyed: records that outlive the stock's statics, such as a clipboard's, still point into it.
    static auto* const stock = new TextStock;
    return *stock;
}

// The texts that this thread met last: a project's lines take turns between a few hundred, and each of them is found
// here without a lock.
struct RecentTexts {
    static constexpr std::size_t kSlots = 1024;
    std::array<const CString*, kSlots> slots{};
};

} // namespace

const CString* SharedText::Find(std::u16string_view text)
{
    if (text.empty())
        return nullptr;
    thread_local RecentTexts recent;
    const std::size_t hash = std::hash<std::u16string_view>()(text);
    const CString*& slot = recent.slots[hash / kStockParts % RecentTexts::kSlots];
    if (!slot || slot->View() != text)
        slot = TheStock().Find(text, hash);
    return slot;
}

const CString& SharedText::None()
{
    static const CString kNone;
    return kNone;
}

} // namespace VrQdProjectLib
