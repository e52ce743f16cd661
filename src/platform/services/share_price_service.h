// The market prices that a project shares among the records of a page. A category is the text of a page.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

namespace trelvo::access {
class IXmdxElementReader;
}

// Both operations serve a merge, which cannot be undone, and so change the project outside any command.
class ISharePriceService : public orvane::framework::IService {
public:
    virtual void ClearSharePrices(VrQdProjectLib::IBillProject& project, const CString& category) = 0;

    // Takes that category's prices from the root of another project's entry of shared prices. Each replaces the price
    // of the same resource. Throws a trelvo::Exception for a damaged entry, before anything is changed.
    virtual void ImportSharePrices(VrQdProjectLib::IBillProject& project,
                                   const trelvo::access::IXmdxElementReader& root, const CString& category) = 0;
};
