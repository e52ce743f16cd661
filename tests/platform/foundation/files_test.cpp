/*
 * Exercises the file helpers on a real folder: replacing a file as a whole, path separators, locks
 * on a file, and the removal of leftover temporaries, followed by one test of worker threads. The
 * Files fixture gives each test its own folder with one file that holds "old". Most tests disturb
 * that file through a write, a link, a lock or a killed process, then read the folder back to see
 * what remains.
 */
#include "platform/foundation/files.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/threads.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace trelvo::commkit;
using namespace trelvo::commkit::CFileToolkit;
using testing::ElementsAre;

namespace {

struct Files : testing::Test {
    Files() { WriteFile(path, "old"); }

    // The listing must match exactly, so a temporary left beside the file fails this as surely as
    // changed content.
    void ExpectOnlyTheOldFile() const
    {
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("工程.v1.dat"));
    }

    // Must stay declared before path, whose initializer uses it; the constructor body writes the
    // file after both exist.
    TemporaryFolder folder;
    CString path = folder.Path("工程.v1.dat");
};

} // namespace

TEST_F(Files, AFailedOrAbandonedWriteLeavesTheOldFile)
{
    {
        // The block ends the full disk before the folder is examined.
        const FullDisk disk(10);
        EXPECT_THROW(WriteFile(path, std::string(100, 'x')), trelvo::Exception);
    }
    ExpectOnlyTheOldFile();

    // This replacement is destroyed at the end of the statement without Commit, so its text must
    // never reach the file.
    CFileReplacement(path).Write("abandoned");
    ExpectOnlyTheOldFile();

    ::chmod(NativePath(path).c_str(), 0444);
    // A rename asks for write permission on the folder, not on the file, so a read-only file has
    // to be respected in its own right.
    EXPECT_THROW(WriteFile(path, "new"), trelvo::Exception);
    EXPECT_THROW(WriteFile(folder.Path("missing/a"), "new"), trelvo::Exception);
    EXPECT_THROW(ReadFile(folder.Path()), trelvo::Exception);
    ExpectOnlyTheOldFile();
}

TEST_F(Files, ReplacingFollowsALinkAndKeepsTheMode)
{
    ::chmod(NativePath(path).c_str(), 0600);
    ASSERT_EQ(::symlink(NativePath(path).c_str(), NativePath(folder.Path("link")).c_str()), 0);
    WriteFile(folder.Path("link"), "new");
    // Reading by the real path shows that the link's target got the new text, not that the link
    // was replaced by a file.
    EXPECT_EQ(ReadFile(path), "new");
    struct stat status {};
    ::stat(NativePath(path).c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(Files, BackslashesAreSeparators)
{
    ASSERT_TRUE(CreateDirectoryW(folder.Path("a\\b")));
    ASSERT_TRUE(CopyFile(path, folder.Path("a\\b\\c.d.e")));
    EXPECT_EQ(ReadFile(folder.Path("a/b/c.d.e")), "old");
    // Only the last extension is cut off, and a dot in a folder's name does not count: "a.x\c" has
    // no extension.
    EXPECT_EQ(GetFileBaseName("a.x\\c.d.e"), "c.d");
    EXPECT_EQ(GetFileExtendName("a.x\\c"), "");
}

TEST_F(Files, ALockExcludesOthersAndOutlastsAReplacement)
{
    CFileReplacement replacement(path);
    // Taken before Commit, so the lock has to carry over to the file that then stands at path.
    CFileMonopolize lock = replacement.Monopolize();
    replacement.Commit();
    EXPECT_TRUE(lock.Holds(path));
    // The "./" spells the same file differently, so comparing path texts would miss the holder.
    const CFileMonopolize other(folder.Path("./工程.v1.dat"));
    EXPECT_FALSE(other.IsHeld());
    EXPECT_TRUE(other.IsHeldElsewhere());
    // An empty reason means that the file did open, and only the other holder stands in the way.
    EXPECT_EQ(other.GetOpenFailure(), u"");
    lock.Release();
    EXPECT_TRUE(CFileMonopolize(path).IsHeld());
}

// That a lock is not held says nothing of another holder when the file does not open.
TEST_F(Files, ALockOnWhatIsNoPlainFileIsRefusedWithTheReason)
{
    for (const CString& missing : {folder.Path(), folder.Path("none")}) {
        const CFileMonopolize lock(missing);
        EXPECT_FALSE(lock.IsHeld() || lock.IsHeldElsewhere()) << missing;
        EXPECT_EQ(lock.GetOpenFailure(), missing == folder.Path() ? u"这不是一个普通文件" : u"文件或文件夹不存在");
    }
}

// A save that was killed leaves its temporary behind; the next save of that file removes it, and nothing else.
TEST_F(Files, ASaveRemovesOnlyWhatAKilledSaveOfTheSameFileLeft)
{
    // fork copies unflushed output buffers, which could otherwise be printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        CFileReplacement killed(path);
        killed.Write("killed");
        std::_Exit(0); // before the temporary is removed
    }
    ::waitpid(child, nullptr, 0);
    const std::vector<CString> left = ListFiles(folder.Path(), u".tmp");
    ASSERT_EQ(left.size(), 1u);
    const CString others[] = {u".a.tmp", u"." + CLibToolkit::CreateGuid() + u".tmp", u"另一个.v1.dat"};
    for (const CString& other : others)
        WriteFile(folder.Path(other), "not ours");

    CFileReplacement running(path);
    running.Write("running");
    WriteFile(path, "new");
    EXPECT_EQ(ReadFile(path), "new");
    const std::vector<CString> now = ListFiles(folder.Path(), u".tmp");
    EXPECT_EQ(std::count(now.begin(), now.end(), left.front()), 0) << "the killed save's temporary stays";
    // The three are the two foreign .tmp names and the temporary of running; the .dat file is not
    // listed under this extension.
    EXPECT_EQ(now.size(), 3u) << "a running save's temporary or a file of another name was removed";
    running.Commit();
    EXPECT_EQ(ReadFile(path), "running");
}

TEST(TemporaryFiles, ThoseOfAnotherRunningProgramStay)
{
    using namespace vrqd::toolkit::CConfigToolkit;
    const CString own = GetShareDataDirectory();
    // The folder names act as process ids: 1 lives as long as the system, and 99999999 lies above
    // the Linux limit of 4194304.
    const CString running = GetUserCacheDirectory() + u"temp/1";
    const CString ended = GetUserCacheDirectory() + u"temp/99999999";
    ASSERT_TRUE(CreateDirectoryW(running) && CreateDirectoryW(ended));
    RemoveTemporaryFiles();
    EXPECT_FALSE(DirectoryExist(own));
    EXPECT_FALSE(DirectoryExist(ended));
    EXPECT_TRUE(DirectoryExist(running));
}

TEST(Workers, WaitToBeResumedAndReportTheirFailure)
{
    struct Failing : CThreadImpl {
        void Run() override { throw trelvo::Exception("规则库损坏"); }
    } worker;
    // Joining a worker that was not resumed returns at once instead of waiting forever, and does
    // not count as an end.
    worker.Join();
    EXPECT_FALSE(worker.HasEnded());
    worker.Resume();
    worker.Join();
    EXPECT_TRUE(worker.HasEnded());
    EXPECT_EQ(worker.GetFailure(), "规则库损坏");
}
