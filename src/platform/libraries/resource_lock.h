// The lock that lets one process at a time change the user's resource libraries.
#pragma once

#include "platform/foundation/string.h"

namespace CommonResManager {

class ResourcesMutex;

// Whether the resource manager tool, which edits the libraries for as long as it runs, is running. It shows that by
// holding an exclusive lock on the file at ResourceManagerLockPath. False too when that file is there but cannot be
// read; API_GetLockFileError then says so.
bool API_IsExistInstance();
CString ResourceManagerLockPath();

// Takes the lock without waiting; null when it is held elsewhere or its file cannot be read, which
// API_GetLockFileError tells apart. It is freed when its holder dies. Taking it and releasing it both read the user's
// libraries again, so a store starts from what is on disk and an abandoned one leaves nothing behind.
ResourcesMutex* API_ExclusiveResourcesMutex();
void API_ReleaseResourcesMutex(ResourcesMutex* mutex);

// For the user: which lock file the last of the two calls above could not read, where it is and why; empty when it
// could read its file.
const CString& API_GetLockFileError();

} // namespace CommonResManager
