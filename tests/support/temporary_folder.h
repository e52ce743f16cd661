// TemporaryFolder: an empty folder that is removed with everything in it.
#pragma once

#include "platform/foundation/string.h"

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    // The path of a file in it, or its own with a separator at the end.
    CString Path(const CString& name = {}) const { return path_ + name; }

private:
    CString path_;
};
