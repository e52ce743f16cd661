#include "platform/libraries/resource_lock.h"

#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/libraries/resource_manager.h"

#include <fstream>

using namespace trelvo::commkit;

namespace CommonResManager {

class ResourcesMutex {
public:
    CFileMonopolize file;
};

namespace {

CString LockPath(const CString& name) { return vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + name; }

} // namespace

CString ResourceManagerLockPath() { return LockPath(u"resource-manager.lock"); }

bool API_IsExistInstance()
{
    const CString path = ResourceManagerLockPath();
    return CFileToolkit::FileExist(path) && !CFileMonopolize(path).IsHeld();
}

ResourcesMutex* API_ExclusiveResourcesMutex()
{
    const CString path = LockPath(u"libraries.lock");
    // Created in place: a replaced file would be another file than the one that the holder has locked.
    std::ofstream(CFileToolkit::NativePath(path), std::ios::app).close();
    CFileMonopolize file(path);
    if (!file.IsHeld())
        return nullptr;
    ResControler::IResouceDbControler::Shared().ReloadUserLibraries();
    return new ResourcesMutex{std::move(file)};
}

void API_ReleaseResourcesMutex(ResourcesMutex* mutex)
{
    if (const std::unique_ptr<ResourcesMutex> held{mutex})
        ResControler::IResouceDbControler::Shared().ReloadUserLibraries();
}

} // namespace CommonResManager
