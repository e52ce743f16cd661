/*
 * Resolves paths, answers questions about files and folders, and replaces files through a locked
 * temporary that is renamed over the target. A save runs in a fixed order: the constructor checks
 * the target and creates the temporary beside it, Write fills it, Commit flushes and renames it,
 * and the destructor removes a temporary that was not committed. The flock on the open file ties
 * the two classes together, as it marks a temporary in use and can be shared with a
 * CFileMonopolize that outlives the save. Failures travel as errno values until ReasonOf words
 * them for the user.
 */
#include "platform/foundation/files.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace fs = std::filesystem;

namespace trelvo::commkit {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr std::string_view kTemporaryExtension = ".tmp";

CString ReasonOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return u"文件或文件夹不存在";
    case EACCES:
    case EPERM:
    case EROFS: return u"没有权限或文件为只读";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return u"磁盘空间不足";
    // EINVAL is also what the checks below report themselves when a path names something other
    // than a regular file.
    case EISDIR:
    case EINVAL: return u"这不是一个普通文件";
    case ENAMETOOLONG: return u"文件名过长";
    case EIO: return CString::Format(u"磁盘或网络读写出错，请检查磁盘或网络连接（系统错误 %d）", error);
    case EEXIST: return CString::Format(u"同名的文件已经存在（系统错误 %d）", error);
    case EBUSY:
    case ETXTBSY: return CString::Format(u"文件正被另一个程序使用（系统错误 %d）", error);
    case EMFILE:
    case ENFILE: return CString::Format(u"打开的文件过多，请关闭一些程序后重试（系统错误 %d）", error);
    default: return CString::Format(u"系统错误 %d", error);
    }
}

[[noreturn]] void FailToRead(const CString& path, int error)
{
    throw Exception(CString::Format(u"无法读取文件“%s”：%s。", path, ReasonOf(error)));
}

// The index just past the last separator of either kind: 2 for "a/b.txt", and the whole length for
// a path that ends with a separator.
int NameStart(const CString& path) { return std::max(path.ReverseFind(u'/'), path.ReverseFind(u'\\')) + 1; }

fs::file_status StatusOf(const CString& path)
{
    // A failure shows only in the status: a missing path has the type not_found, for which exists,
    // is_regular_file and is_directory are all false.
    std::error_code ignored;
    return fs::status(CFileToolkit::NativePath(path), ignored);
}

// A link is followed, so that saving replaces the file it points to and not the link.
std::string FinalPath(const CString& path)
{
    std::error_code error;
    // The weak form resolves the part of the path that exists, so a target that is yet to be
    // created is no error.
    const fs::path resolved = fs::weakly_canonical(CFileToolkit::NativePath(path), error);
    return error ? CFileToolkit::NativePath(path) : resolved.string();
}

// Makes the rename last. The file is whole either way, and some file systems cannot do this at all.
void FlushFolderOf(const std::string& path)
{
    // A rename changes the folder, so flushing the file itself does not make its new name last.
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// A temporary is named after its target, by a digest of the name that keeps it short: ".<digest>.<guid>.tmp".
std::string TemporaryPrefixOf(const std::string& target)
{
    // The digest must come out the same in every run, because a later process finds the left
    // temporaries by it. The multiplication is meant to wrap at 64 bits.
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037ULL;
    constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t digest = kOffsetBasis;
    // Without the cast, a byte above 0x7F, as in a Chinese name, could be sign-extended and change
    // the upper bits too.
    for (const char byte : fs::path(target).filename().string())
        digest = (digest ^ static_cast<unsigned char>(byte)) * kPrime;
    // Two dots, 16 hexadecimal digits and the closing zero take 19 characters.
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, ".%016llx.", static_cast<unsigned long long>(digest));
    return prefix;
}

bool IsTemporaryOf(const std::string& name, const std::string& prefix)
{
    if (!name.starts_with(prefix) || !name.ends_with(kTemporaryExtension))
        return false;
    // What stands between must be a GUID as well, so that a file that merely looks similar is not
    // deleted.
    const std::string_view guid =
        std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - kTemporaryExtension.size());
    return CLibToolkit::IsGuid(CString::FromUtf8(std::string(guid)));
}

// A save holds the lock on its temporary until the rename, so one whose lock is free was left by a save that was
// killed, and belongs to nobody.
void RemoveLeftTemporaries(const fs::path& folder, const std::string& prefix)
{
    std::error_code error;
    // With an error code a folder that cannot be listed just ends the loop; failing to tidy up
    // does not stop the save.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!IsTemporaryOf(entry->path().filename().string(), prefix))
            continue;
        // O_NOFOLLOW refuses a link that bears such a name, and O_NONBLOCK keeps the open from
        // waiting on a pipe.
        const int descriptor = ::open(entry->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            ::unlink(entry->path().c_str());
        ::close(descriptor);
    }
}

} // namespace

// The answer depends on the disk at the time of the call: "a\b.txt" becomes "a/b.txt" unless a
// file with the backslash in its very name is there.
std::string CFileToolkit::NativePath(const CString& path)
{
    std::string native = path.ToUtf8();
    // A file that really has a backslash in its name keeps it.
    if (path.Contains(u'\\') && ::access(native.c_str(), F_OK) != 0)
        std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

CString CFileToolkit::GetFileDirectory(const CString& path) { return path.Left(NameStart(path)); }

CString CFileToolkit::GetFileName(const CString& path) { return path.Mid(NameStart(path)); }

CString CFileToolkit::GetFileBaseName(const CString& path)
{
    const CString name = GetFileName(path);
    return name.Left(name.GetLength() - GetFileExtendName(name).GetLength());
}

CString CFileToolkit::GetFileExtendName(const CString& path)
{
    // In "a.b/c" the last dot is at 1 and the name starts at 4, so there is no extension.
    // ".config" is all extension, which leaves its base name empty.
    const int dot = path.ReverseFind(u'.');
    return dot >= NameStart(path) ? path.Mid(dot) : CString();
}

CString CFileToolkit::FormatDirectory(const CString& folder)
{
    // The two are equal when the path ends with a separator, but also when it is empty; an empty
    // folder thus stays empty and does not become the root "/".
    return NameStart(folder) == folder.GetLength() ? folder : folder + u'/';
}

CString CFileToolkit::GetAbsolutePath(const CString& path)
{
    // Normalising works on the text alone: "a/../b" loses its first two parts whether or not "a"
    // exists or is a link.
    std::error_code ignored;
    return CString::FromUtf8(fs::absolute(NativePath(path), ignored).lexically_normal().string());
}

bool CFileToolkit::FileExist(const CString& path) { return fs::is_regular_file(StatusOf(path)); }

bool CFileToolkit::DirectoryExist(const CString& path) { return fs::is_directory(StatusOf(path)); }

bool CFileToolkit::IsReadOnly(const CString& path)
{
    // The mode counts too, since the superuser may write anything.
    constexpr auto kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // A path that does not exist is not read-only, which lets a new file be saved.
    const fs::file_status status = StatusOf(path);
    return fs::exists(status) &&
           ((status.permissions() & kAnyWrite) == fs::perms::none || ::access(NativePath(path).c_str(), W_OK) != 0);
}

std::vector<CString> CFileToolkit::ListFiles(const CString& folder, std::u16string_view extension)
{
    std::vector<CString> names;
    std::error_code error;
    for (fs::directory_iterator entry(NativePath(folder), error), end; !error && entry != end; entry.increment(error)) {
        CString name = CString::FromUtf8(entry->path().filename().string());
        // A separate code, so that one unreadable entry is passed over without ending the loop.
        std::error_code unreadable;
        if (name.EndsWith(extension) && entry->is_regular_file(unreadable))
            names.push_back(std::move(name));
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return names;
}

bool CFileToolkit::CreateDirectoryW(const CString& folder)
{
    std::error_code ignored;
    fs::create_directories(NativePath(folder), ignored);
    // create_directories returns false for a folder that was there already, so the disk is asked
    // instead.
    return DirectoryExist(folder);
}

bool CFileToolkit::DeleteDirectory(const CString& folder)
{
    std::error_code error;
    // A folder that is already missing gives no error and counts as deleted.
    fs::remove_all(NativePath(folder), error);
    return !error;
}

bool CFileToolkit::DeleteFile(const CString& path)
{
    return ::unlink(NativePath(path).c_str()) == 0 || errno == ENOENT;
}

bool CFileToolkit::CopyFile(const CString& from, const CString& to)
{
    try {
        // The source is read whole into memory before the target is touched, so a failed read
        // leaves the target as it was.
        WriteFile(to, ReadFile(from));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

std::string CFileToolkit::ReadFile(const CString& path)
{
    const std::string native = NativePath(path);
    struct stat status {};
    if (::stat(native.c_str(), &status) != 0)
        FailToRead(path, errno);
    // Checked before the open, since opening a pipe could block and the size of a folder says
    // nothing about its content.
    if (!S_ISREG(status.st_mode))
        FailToRead(path, EINVAL);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(native.c_str(), "rbe"), std::fclose);
    if (!file)
        FailToRead(path, errno);
    std::string bytes(status.st_size, '\0');
    // The size from stat is the most that is read; a file that has shrunk since then gives a
    // shorter string and no zero padding.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get()))
        FailToRead(path, errno);
    return bytes;
}

void CFileToolkit::WriteFile(const CString& path, std::string_view bytes)
{
    CFileReplacement file(path);
    file.Write(bytes);
    file.Commit();
}

CFileReplacement::CFileReplacement(const CString& path) : target_(FinalPath(path))
{
    const fs::path folder = fs::path(target_).parent_path();
    const fs::file_status old = StatusOf(path);
    if (fs::exists(old) && !fs::is_regular_file(old)) {
        // Fail takes its reason from errno, so a check that involves no failed system call has to
        // set it first.
        errno = EINVAL;
        Fail();
    }
    // A rename needs write access to the folder only and would replace a read-only file, so the
    // target's own mode is checked here.
    if (CFileToolkit::IsReadOnly(path) || CFileToolkit::IsReadOnly(CString::FromUtf8(folder.string()))) {
        errno = EACCES;
        Fail();
    }
    const std::string prefix = TemporaryPrefixOf(target_);
    RemoveLeftTemporaries(folder, prefix);
    // The temporary lies in the target's folder because a rename cannot cross file systems.
    temporary_ = folder / (prefix + CLibToolkit::CreateGuid().ToUtf8() + std::string(kTemporaryExtension));
    descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    // Nothing after the successful open may throw: an exception from a constructor skips the
    // destructor, and the temporary would stay behind.
    if (descriptor_ < 0)
        Fail();
    // Only a save that is looking for what was left can hold it, and only for a moment. Where the file system has no
    // locks the save goes on, and its temporary is never taken for a left one.
    while (::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
    // The replacement takes over the permissions of the old file; a new file keeps kNewFileMode
    // less the umask.
    if (fs::exists(old))
        ::fchmod(descriptor_, static_cast<mode_t>(old.permissions()));
}

// After a successful Commit the descriptor is -1 and the name is empty, so neither step applies.
CFileReplacement::~CFileReplacement()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
}

void CFileReplacement::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        // One call may take only part: if 4 of 10 bytes are written, the next round offers the
        // other 6. An interrupted call is simply repeated.
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            Fail();
    }
}

CFileMonopolize CFileReplacement::Monopolize() const
{
    // A flock belongs to the open file, which a duplicate descriptor shares, so the lock lasts
    // until both are closed. This has to be called before Commit, after which there is no
    // descriptor to duplicate and it throws.
    const int shared = ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
    if (shared < 0)
        Fail();
    return CFileMonopolize(shared);
}

// The file is renamed before it is closed, so that it is never unlocked while it is still a temporary.
void CFileReplacement::Commit()
{
    // Flushed before the rename, as a crash could otherwise leave the target's name on content
    // that never reached the disk.
    if (::fsync(descriptor_) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0)
        Fail();
    // The name is gone once the rename has succeeded, so the destructor must not unlink it.
    temporary_.clear();
    // The descriptor is given up before the result is looked at, so the destructor does not close
    // it again when Fail throws. The new file is already in place by then.
    if (::close(std::exchange(descriptor_, -1)) != 0)
        Fail();
    FlushFolderOf(target_);
}

void CFileReplacement::Fail() const
{
    // errno is read first, because building the message could overwrite it.
    const CString reason = ReasonOf(errno);
    throw Exception(CString::Format(u"无法写入文件“%s”：%s。", CString::FromUtf8(target_), reason));
}

CFileMonopolize::CFileMonopolize(const CString& path)
    : descriptor_(::open(CFileToolkit::NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
    struct stat status {};
    const bool opened = IsHeld();
    // The type is asked of the open descriptor, not of the path, so it describes the very file
    // that would be locked.
    if (opened && (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)))
        error_ = EINVAL;
    else if (!opened || ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0)
        error_ = errno;
    // error_ outlives the descriptor, so that IsHeldElsewhere and GetOpenFailure can still tell
    // the cases apart.
    if (error_ != 0)
        Release();
}

CFileMonopolize::CFileMonopolize(CFileMonopolize&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), error_(std::exchange(other.error_, 0))
{}

// The parameter is taken by value and swapped, so a lock held before is freed when the parameter
// is destroyed.
CFileMonopolize& CFileMonopolize::operator=(CFileMonopolize other) noexcept
{
    std::swap(descriptor_, other.descriptor_);
    std::swap(error_, other.error_);
    return *this;
}

bool CFileMonopolize::IsHeldElsewhere() const { return error_ == EWOULDBLOCK; }

CString CFileMonopolize::GetOpenFailure() const
{
    return error_ == 0 || IsHeldElsewhere() ? CString() : ReasonOf(error_);
}

CFileMonopolize::~CFileMonopolize() { Release(); }

bool CFileMonopolize::Holds(const CString& path) const
{
    // Device and inode are compared, not names: a link to the held file matches, while a new file
    // renamed over the same path does not.
    struct stat held {};
    struct stat named {};
    return IsHeld() && ::fstat(descriptor_, &held) == 0 &&
           ::stat(CFileToolkit::NativePath(path).c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

void CFileMonopolize::Release()
{
    // The lock itself is freed only when no duplicate from Monopolize is still open.
    if (IsHeld())
        ::close(std::exchange(descriptor_, -1));
}

} // namespace trelvo::commkit
