/*
 * Builds a temporary copy of the data folder out of symbolic links, puts one damaged file or a
 * folder in its place, and points QD_DATA_DIR at the copy until the object is destroyed.
 */
#include "support/damaged_data.h"

#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Links each entry of the folder but the one on the way to the damaged file, which becomes a folder of its own.
void LinkAllBut(const fs::path& from, const fs::path& to, fs::path::iterator part, fs::path::iterator end)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() != *part) {
            // For rules/a.xml, all but rules is linked at the top; rules becomes a real folder in
            // which all but a.xml is linked. Writing the damaged file therefore cannot pass
            // through a link into the shipped data.
            fs::create_symlink(entry.path(), to / entry.path().filename());
        } else if (std::next(part) != end && entry.is_directory()) {
            fs::create_directory(to / *part);
            LinkAllBut(entry.path(), to / *part, std::next(part), end);
        }
    }
}

} // namespace

DamagedData::DamagedData(const CString& file, const std::optional<std::string>& bytes)
    : shipped_(trelvo::commkit::CLibToolkit::GetAppModulePath())
{
    const fs::path relative(file.ToUtf8());
    LinkAllBut(shipped_.ToUtf8(), folder_.Path().ToUtf8(), relative.begin(), relative.end());
    fs::create_directories(fs::path(Path(file).ToUtf8()).parent_path());
    if (bytes)
        trelvo::commkit::CFileToolkit::WriteFile(Path(file), *bytes);
    else
        trelvo::commkit::CFileToolkit::CreateDirectoryW(Path(file));
    ::setenv("QD_DATA_DIR", folder_.Path().ToUtf8().c_str(), 1);
}

DamagedData::~DamagedData() { ::setenv("QD_DATA_DIR", shipped_.ToUtf8().c_str(), 1); }
