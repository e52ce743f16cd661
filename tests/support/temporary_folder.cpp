/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it again in the
 * destructor.
 */
#include "support/temporary_folder.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "qd-test-XXXXXX";
    // mkdtemp replaces the X's in place, hence the writable string.
    if (!::mkdtemp(path.data()))
        throw trelvo::Exception("cannot create a temporary folder");
    path_ = CString::FromUtf8(path + "/");
}

TemporaryFolder::~TemporaryFolder() { trelvo::commkit::CFileToolkit::DeleteDirectory(path_); }
