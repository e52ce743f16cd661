// Records in the project log which features the user chooses.
#pragma once

#include "platform/foundation/string.h"

#include <utility>
#include <vector>

class IUserTasteLog {
public:
    virtual ~IUserTasteLog();

    // Each view has its own kinds and maps them to log names; an unknown kind writes nothing.
    virtual void WriteUserTasteLog(int kind) = 0;
};

using LogProperties = std::vector<std::pair<CString, CString>>;

void WriteProjectLog(const CString& name, bool withPerformanceInfo = false);
void WriteProjectLogWithProperties(const CString& name, const LogProperties& properties,
                                   bool withPerformanceInfo = false);
