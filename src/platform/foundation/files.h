// Files and folders. Paths may be written with backslashes; NativePath is the one place that resolves them.
#pragma once

#include "platform/foundation/string.h"

#include <cstddef>

namespace trelvo::commkit {

namespace CFileToolkit {

// The path as the operating system takes it.
std::string NativePath(const CString& path);

// "a/b.tar.gz" has the directory "a/", the name "b.tar.gz", the base name "b.tar" and the extension ".gz".
CString GetFileDirectory(const CString& path);
CString GetFileName(const CString& path);
CString GetFileBaseName(const CString& path);
CString GetFileExtendName(const CString& path);
// The folder with a separator at its end.
CString FormatDirectory(const CString& folder);
CString GetAbsolutePath(const CString& path);

bool FileExist(const CString& path);
bool DirectoryExist(const CString& path);
bool IsReadOnly(const CString& path);
// The names, sorted, of the folder's files that end with the extension.
std::vector<CString> ListFiles(const CString& folder, std::u16string_view extension = {});

// These answer whether the file or folder is now there, or gone.
bool CreateDirectoryW(const CString& folder);
bool DeleteDirectory(const CString& folder);
bool DeleteFile(const CString& path);
// The copy replaces an existing file and is writable, whatever its source is.
bool CopyFile(const CString& from, const CString& to);

// These throw trelvo::Exception. WriteFile goes through CFileReplacement.
std::string ReadFile(const CString& path);
void WriteFile(const CString& path, std::string_view bytes);

} // namespace CFileToolkit

// An exclusive lock on an existing file that does not wait and needs no write access. It excludes every other holder,
// in this process or another and by whatever path, and is freed when its holder dies. Only a plain file is held.
class CFileMonopolize {
public:
    CFileMonopolize() = default;
    explicit CFileMonopolize(const CString& path);
    CFileMonopolize(CFileMonopolize&& other) noexcept;
    CFileMonopolize& operator=(CFileMonopolize other) noexcept;
    ~CFileMonopolize();

    bool IsHeld() const { return descriptor_ >= 0; }
    // After a failure: whether another holds the lock, as against the file not opening at all.
    bool IsHeldElsewhere() const;
    // Why the file did not open, for the user; empty unless it did not.
    CString GetOpenFailure() const;
    // Whether the path names the very file that is held.
    bool Holds(const CString& path) const;
    void Release();

private:
    friend class CFileReplacement;
    explicit CFileMonopolize(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
    int error_ = 0; // of the failure to open or to lock
};

// Writes a file beside its target and renames it over the target, so that the old or the new file is always whole.
// Every failure throws trelvo::Exception, a read-only target included; without a Commit nothing is left behind. The
// file being written stays locked, so that what a killed save of the same target left is told apart and removed by
// the next one.
class CFileReplacement {
public:
    explicit CFileReplacement(const CString& path);
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;
    ~CFileReplacement();

    void Write(std::string_view bytes);
    // Shares the lock on the file being written, which holds the target after Commit.
    CFileMonopolize Monopolize() const;
    void Commit();

private:
    [[noreturn]] void Fail() const;

    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
};

} // namespace trelvo::commkit
