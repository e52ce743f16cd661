#include "platform/libraries/resource_lock.h"

#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/libraries/resource_manager.h"

#include <filesystem>
#include <fstream>

using namespace trelvo::commkit;

namespace CommonResManager {

class ResourcesMutex {
public:
    CFileMonopolize file;
};

namespace {

// The user-interface thread alone takes the locks.
CString lockFileError;

CString LockPath(const CString& name) { return vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + name; }

// Remembers why the file could not be read, if that is why the lock is not held.
void NoteFailure(const CString& path, const CFileMonopolize& lock)
{
    lockFileError.Empty();
    if (!lock.IsHeld() && !lock.IsHeldElsewhere())
        lockFileError = CString::Format(u"无法读取锁文件“%s”：%s。", path, lock.GetOpenFailure());
}

} // namespace

CString ResourceManagerLockPath() { return LockPath(u"resource-manager.lock"); }

bool API_IsExistInstance()
{
    const CString path = ResourceManagerLockPath();
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(CFileToolkit::NativePath(path), ignored))) {
        lockFileError.Empty();
        return false;
    }
    const CFileMonopolize tool(path);
    NoteFailure(path, tool);
    return tool.IsHeldElsewhere();
}

ResourcesMutex* API_ExclusiveResourcesMutex()
{
    const CString path = LockPath(u"libraries.lock");
    // Created in place: a replaced file would be another file than the one that the holder has locked.
    std::ofstream(CFileToolkit::NativePath(path), std::ios::app).close();
    CFileMonopolize file(path);
    NoteFailure(path, file);
    if (!file.IsHeld())
        return nullptr;
    ResControler::IResouceDbControler::Shared().ReloadUserLibraries();
    return new ResourcesMutex{std::move(file)};
}

const CString& API_GetLockFileError() { return lockFileError; }

void API_ReleaseResourcesMutex(ResourcesMutex* mutex)
{
    if (const std::unique_ptr<ResourcesMutex> held{mutex})
        ResControler::IResouceDbControler::Shared().ReloadUserLibraries();
}

} // namespace CommonResManager
