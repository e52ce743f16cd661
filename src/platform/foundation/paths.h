// Where the shipped data and the user's own files are. Every folder ends with a separator, so a name is simply added.
#pragma once

#include "platform/foundation/string.h"

namespace trelvo::commkit::CLibToolkit {

// The folder of the running program, where the plug-in stands too.
CString GetProgramDirectory();
// The shipped data, which is read-only: $QD_DATA_DIR, or else "data" beside the program's folder.
CString GetAppModulePath();

// 36 characters that are new every time and safe in a file name.
CString CreateGuid();
// Whether the text is laid out as CreateGuid makes them.
bool IsGuid(std::u16string_view text);

} // namespace trelvo::commkit::CLibToolkit

// The user's folders follow the XDG variables and are created when they are asked for.
namespace vrqd::toolkit::CConfigToolkit {

// The shipped data.
CString GetSystemDirectoryW();
// The user's libraries and copies of samples.
CString GetUserDataDirectory();
CString GetUserConfigDirectory();
// Logs.
CString GetUserStateDirectory();
// Whatever can be made again.
CString GetUserCacheDirectory();
// The user's templates. In spite of its name it lasts.
CString GetSystemTempDirectory();
// This process's temporary files, which RemoveTemporaryFiles takes away.
CString GetShareDataDirectory();

// Removes the temporary files of this process and of those that have ended.
void RemoveTemporaryFiles();

} // namespace vrqd::toolkit::CConfigToolkit
