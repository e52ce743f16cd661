// UserFolders: gives the program a new, empty home, so that it neither sees nor touches the real user's files.
#pragma once

#include "support/temporary_folder.h"

#include <cstdlib>

class UserFolders {
public:
    UserFolders()
    {
        for (const char* variable : {"HOME", "XDG_RUNTIME_DIR"})
            ::setenv(variable, home_.Path().ToUtf8().c_str(), 1);
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            ::unsetenv(variable);
    }

private:
    TemporaryFolder home_;
};
