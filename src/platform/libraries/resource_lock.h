// The lock that lets one process at a time change the user's resource libraries.
#pragma once

#include "platform/foundation/string.h"

namespace CommonResManager {

class ResourcesMutex;

// Whether the resource manager tool, which edits the libraries for as long as it runs, is running. It shows that by
// holding an exclusive lock on the file at ResourceManagerLockPath.
bool API_IsExistInstance();
CString ResourceManagerLockPath();

// Takes the lock without waiting; null when it is held elsewhere. It is freed when its holder dies. Taking it and
// releasing it both read the user's libraries again, so a store starts from what is on disk and an abandoned one
// leaves nothing behind.
ResourcesMutex* API_ExclusiveResourcesMutex();
void API_ReleaseResourcesMutex(ResourcesMutex* mutex);

} // namespace CommonResManager
