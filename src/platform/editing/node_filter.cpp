#include "platform/editing/node_filter.h"

#include "platform/foundation/text.h"
#include "platform/model/item_bill.h"

#include <unordered_map>

using namespace VrQdProjectLib;

namespace {

class QuantityNodeFilter final : public IBillNodeFilter {
public:
    explicit QuantityNodeFilter(const CString& text) : sought_(text.Upper()) {}

    bool Rejects(const IBillNode& node) override
    {
        if (const auto* record = dynamic_cast<const IWastNode*>(&node))
            return !NameMatches(record->GetName()) && !Matches(record->GetCode()) && !Matches(record->GetSpec());
        const auto* bill = dynamic_cast<const IItemBillNode*>(&node);
        return !bill || (!NameMatches(bill->GetName()) && !Matches(bill->GetFullCode()));
    }

private:
    bool Matches(const CString& text) const { return text.Upper().Contains(sought_); }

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
