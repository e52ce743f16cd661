// What the program remembers for the user across restarts: folders, prefixes, last choices.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"

#include <map>
#include <vector>

namespace Bill_Rcp::Service_Rcp {

// The files of the user's remembered choices and of the options.
inline constexpr char16_t kUserSettingsFile[] = u"user.txt";
inline constexpr char16_t kOptionsFile[] = u"options.txt";

class CUserConfigService final : public orvane::framework::IService {
public:
    // Kept in the file of that name in the user's configuration folder. A damaged file counts as empty, and the next
    // value stored replaces it; UnreadableSettingsFiles tells the user of it.
    explicit CUserConfigService(const CString& fileName = kUserSettingsFile);
    ~CUserConfigService() override;

    // Empty for an unknown key.
    CString GetValue(const CString& key) const;
    // Stored at once. False when that failed, with the reason in `failure`: the value then holds until the program
    // ends.
    bool SetValue(const CString& key, const CString& value, CString* failure = nullptr);

private:
    CString path_;
    std::map<CString, CString> values_;
};

// Why each settings file that is there cannot be read; one that is not there yet is no failure.
std::vector<CString> UnreadableSettingsFiles();

} // namespace Bill_Rcp::Service_Rcp
