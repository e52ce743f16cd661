// Finds what a typed or pasted code stands for.
#pragma once

#include "platform/foundation/object.h"
#include "platform/libraries/resource_manager.h"

namespace Bill_Rcp::Service_Rcp {

class IBillResInputService : public orvane::framework::IService {
public:
    // The entry with exactly that code, blanks around it and case aside, and its library. Of the libraries of the kind
    // it tries `start` first, or else the current one. Both are null when no library has the code.
    virtual CommonResManager::LibraryEntry
    LocateCode(CommonResManager::KqResourceDbType type, const CString& code,
               const CommonResManager::IResourceDbObject* start = nullptr) const = 0;
};

} // namespace Bill_Rcp::Service_Rcp
