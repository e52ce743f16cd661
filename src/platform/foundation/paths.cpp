/*
 * Derives folders from the program's own location, the environment and the process id. Asking for
 * a user folder also creates it, so the getters touch the disk. Temporary folders are named by
 * process id, and the clean-up turns that name back into an id to see whether the owner still
 * runs.
 */
#include "platform/foundation/paths.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/files.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using namespace trelvo::commkit;

namespace {

constexpr char kApplicationFolder[] = "quantity-editor";
// A random version-4 identity: each x is a hexadecimal digit.
constexpr std::u16string_view kGuidLayout = u"xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx";
// Upper case only, so IsGuid refuses lower-case digits.
constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";

CString Folder(const fs::path& path) { return CFileToolkit::FormatDirectory(CString::FromUtf8(path.string())); }

CString Created(const CString& folder)
{
    CFileToolkit::CreateDirectoryW(folder);
    return folder;
}

// An unset variable and an empty one both give an empty path; a null pointer must not reach the
// path's constructor.
fs::path Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

CString UserFolder(const char* xdgVariable, const char* underHome)
{
    // A relative XDG value is ignored. With XDG_CACHE_HOME unset and HOME=/home/u the cache is
    // /home/u/.cache/quantity-editor.
    const fs::path given = Variable(xdgVariable);
    return Created(Folder((given.is_absolute() ? given : Variable("HOME") / underHome) / kApplicationFolder));
}

// The link names the running executable, whatever the working directory; read_symlink throws if it
// cannot be read.
fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Holds one folder for each process, named by its id.
CString TemporaryRoot() { return vrqd::toolkit::CConfigToolkit::GetUserCacheDirectory() + u"temp/"; }

// Signal 0 only tests for existence. Any error but ESRCH, such as a lack of permission, counts as
// alive. Ids of 0 or less are kept from kill, for which they mean process groups.
bool IsAnotherLiveProcess(int id) { return id > 0 && id != ::getpid() && (::kill(id, 0) == 0 || errno != ESRCH); }

std::mt19937_64 SeededGenerator()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

} // namespace

CString CLibToolkit::GetProgramDirectory() { return Folder(ProgramFolder()); }

CString CLibToolkit::GetAppModulePath()
{
    // Worked out once, while the variable is read at each call: /opt/app/bin/program gives
    // /opt/app/data.
    static const fs::path besideProgram = ProgramFolder().parent_path() / "data";
    const fs::path given = Variable("QD_DATA_DIR");
    return Folder(given.empty() ? besideProgram : given);
}

CString CLibToolkit::CreateGuid()
{
    // One generator for each thread, so no lock is needed.
    thread_local std::mt19937_64 random = SeededGenerator();
    std::u16string guid(kGuidLayout);
    for (char16_t& digit : guid) {
        // The hyphens and the 4 stay. 16 divides the generator's range evenly, so no digit is
        // favoured.
        if (digit == u'x')
            digit = kHexDigits[random() % kHexDigits.size()];
    }
    return guid;
}

bool CLibToolkit::IsGuid(std::u16string_view text)
{
    return text.size() == kGuidLayout.size() && std::ranges::equal(kGuidLayout, text, [](char16_t layout, char16_t c) {
               return layout == u'x' ? kHexDigits.find(c) != std::u16string_view::npos : c == layout;
           });
}

namespace vrqd::toolkit {

CString CConfigToolkit::GetSystemDirectoryW() { return CLibToolkit::GetAppModulePath(); }

CString CConfigToolkit::GetUserDataDirectory() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

CString CConfigToolkit::GetUserConfigDirectory() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

CString CConfigToolkit::GetUserStateDirectory() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

CString CConfigToolkit::GetUserCacheDirectory() { return UserFolder("XDG_CACHE_HOME", ".cache"); }

// Lies under the data folder, out of RemoveTemporaryFiles' reach.
CString CConfigToolkit::GetSystemTempDirectory() { return Created(GetUserDataDirectory() + u"templates/"); }

CString CConfigToolkit::GetShareDataDirectory()
{
    // The folder's name must stay the bare process id, which RemoveTemporaryFiles parses.
    return Created(TemporaryRoot() + DataConvert::Long2Text(::getpid()) + u'/');
}

void CConfigToolkit::RemoveTemporaryFiles()
{
    std::error_code error;
    // With the error code a missing or unreadable root ends the loop instead of throwing.
    for (fs::directory_iterator entry(TemporaryRoot().ToUtf8(), error), end; !error && entry != end;
         entry.increment(error)) {
        // This process's own folder goes too. A folder whose id now belongs to another running
        // process stays for a later call.
        if (!IsAnotherLiveProcess(CStringToolkit::StrToInt(CString::FromUtf8(entry->path().filename().string()))))
            CFileToolkit::DeleteDirectory(Folder(entry->path()));
    }
}

} // namespace vrqd::toolkit
