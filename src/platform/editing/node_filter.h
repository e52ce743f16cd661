// Filters that decide which nodes a list shows.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

#include <memory>

class IBillNodeFilter {
public:
    virtual ~IBillNodeFilter();

    virtual bool Rejects(const VrQdProjectLib::IBillNode& node) = 0;
};

class CBillNodeFilterFactory {
public:
    // Lets through the bills and records that have the text, whatever its case, in their code, name or specification,
    // or in the pinyin initials of their name.
    static constexpr std::u16string_view kQuantityFilter = u"QuantityNodeFilter";

    // Null for an unknown name.
    static std::unique_ptr<IBillNodeFilter> GetFilterObject(std::u16string_view name, const CString& text);
};
