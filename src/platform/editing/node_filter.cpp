#include "platform/editing/node_filter.h"

#include "platform/foundation/text.h"
#include "platform/model/item_bill.h"

#include <algorithm>
#include <unordered_map>

using namespace VrQdProjectLib;

namespace {

// Characters that upper-casing leaves as they are, or ASCII letters, whose upper case is plain.
bool HasPlainCase(char16_t character)
{
    return character < 0x80 || (character >= 0x2E80 && character <= 0x9FFF) ||
           (character >= 0xAC00 && character <= 0xD7AF);
}

// Whether the text, upper-cased, contains the sought text, which is upper-case already. A search over many rows then
// allocates nothing for the usual codes and names.
bool ContainsUpper(const CString& text, const CString& sought)
{
    const std::u16string_view within = text.View();
    if (!std::ranges::all_of(within, HasPlainCase))
        return text.Upper().Contains(sought);
    const auto upper = [](char16_t character) {
        return character >= u'a' && character <= u'z' ? static_cast<char16_t>(character - u'a' + u'A') : character;
    };
    const std::u16string_view wanted = sought.View();
    return wanted.empty() || std::search(within.begin(), within.end(), wanted.begin(), wanted.end(),
                                         [&](char16_t c, char16_t w) { return upper(c) == w; }) != within.end();
}

class QuantityNodeFilter final : public IBillNodeFilter {
public:
    explicit QuantityNodeFilter(const CString& text) : sought_(text.Upper()) {}

    bool Rejects(const IBillNode& node) override
    {
        // The code lies in the record itself, while a name is looked up by its text, which lies elsewhere.
        if (const auto* record = dynamic_cast<const IWastNode*>(&node))
            return !Matches(record->GetCode()) && !NameMatches(record->GetName()) && !Matches(record->GetSpec());
        const auto* bill = dynamic_cast<const IItemBillNode*>(&node);
        return !bill || (!NameMatches(bill->GetName()) && !Matches(bill->GetFullCode()));
    }

private:
    bool Matches(const CString& text) const { return ContainsUpper(text, sought_); }

    bool NameMatches(const CString& name)
    {
        const auto [entry, isNew] = names_.try_emplace(name);
        if (isNew)
            entry->second = Matches(name) || Matches(trelvo::commkit::PinyinInitials(name));
        return entry->second;
    }

    CString sought_;
    // Names repeat, so each is spelt out once.
    std::unordered_map<CString, bool> names_;
};

} // namespace

IBillNodeFilter::~IBillNodeFilter() = default;

std::unique_ptr<IBillNodeFilter> CBillNodeFilterFactory::GetFilterObject(std::u16string_view name, const CString& text)
{
    return name == kQuantityFilter ? std::make_unique<QuantityNodeFilter>(text) : nullptr;
}
