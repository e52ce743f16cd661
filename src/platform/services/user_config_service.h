// What the program remembers for the user across restarts: folders, prefixes, last choices.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"

#include <map>

namespace Bill_Rcp::Service_Rcp {

class CUserConfigService final : public orvane::framework::IService {
public:
    // Kept in the file of that name in the user's configuration folder. A damaged file counts as empty.
    explicit CUserConfigService(const CString& fileName = u"user.txt");
    ~CUserConfigService() override;

    // Empty for an unknown key.
    CString GetValue(const CString& key) const;
    // Stored at once. False when that failed: the value then holds until the program ends.
    bool SetValue(const CString& key, const CString& value);

private:
    CString path_;
    std::map<CString, CString> values_;
};

} // namespace Bill_Rcp::Service_Rcp
