// The shared store of item-layer templates. It is a folder among the user's templates.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"

// Describes a template in the store.
struct NetTempateInfo {
    CString name;
    CString description;
    CString kind; // what INetTempActions::GetTemplateKind answers for the pages that can use it
};

struct NetExpandTempInfo {
    CString trade;
};

struct StoredTemplate {
    NetTempateInfo info;
    NetExpandTempInfo expandInfo;
    CString path;
};

class INetworkTempService : public orvane::framework::IService {
public:
    // Stores a copy of the file, in place of an earlier one of the same kind and name.
    virtual bool UploadTemplate(const CString& path, const NetTempateInfo& info,
                                const NetExpandTempInfo& expandInfo) = 0;
    // Why the last upload failed.
    virtual CString GetLastError() const = 0;

    // Sorted by name.
    virtual std::vector<StoredTemplate> GetTemplates(const CString& kind) const = 0;
    // Why each card that could not be read describes no template, naming its file. Its kind is not known either.
    virtual std::vector<CString> GetUnreadableCards() const = 0;
};
