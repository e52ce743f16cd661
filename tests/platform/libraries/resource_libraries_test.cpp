/*
 * Opens the shipped libraries and the user's own, and checks their contents, their error reports,
 * saving, and the lock that guards them between processes. Most tests build their own controller,
 * which reads the files anew, so building a second one serves as a restart. The lock tests and the
 * configuration test use the shared controller instead. User libraries go through a file in the
 * user data directory, and tests that follow one another may find what an earlier one saved there.
 */
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/libraries/library_file.h"
#include "platform/libraries/resource_lock.h"
#include "platform/libraries/resource_manager.h"
#include "platform/libraries/system_config.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace CommonResManager;
using namespace KqResLib;
using namespace trelvo::commkit;
using ResControler::IResouceDbControler;
using enum KqResourceDbType;

namespace {

// Serves both as the name to search for and, in UserMaterialsFile, as the name of the file.
constexpr char16_t kUserMaterials[] = u"自定义材料库";

CString UserMaterialsFile()
{
    return vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + u"libraries/自定义材料库.txt";
}

// Gives null if the library could not be opened or is of another type; the callers that
// dereference it rely on a readable file.
IMaterialDbObject* UserMaterials(const IResouceDbControler& libraries)
{
    return dynamic_cast<IMaterialDbObject*>(libraries.FindDbObject(kUserMaterials));
}

// Puts the material into the library's first folder, at the end unless a position is given. The
// code is set only after the item was created, so the library is told of the change afterwards.
// Nothing reaches the disk until Save.
IMaterialItem* AddMaterial(IMaterialDbObject& library, const CString& code, int position = -1)
{
    IMaterialItem* item = library.NewItem(library.GetTopFolder()->GetFolderAt(0), position);
    item->code = code;
    library.NotifyChanged();
    return item;
}

TEST(ShippedLibraries, AllOpenAndFindEachEntryByItsCode)
{
    const IResouceDbControler libraries;
    for (const KqResourceDbType type : {Ration, Rcj, Material, Equipment, CommissioningRation, Bill}) {
        const CResourceLibAgentList& list = *libraries.GetLibraries(type);
        ASSERT_GT(list.GetCount(), 0);
        for (int i = 0; i < list.GetCount(); ++i) {
            const IResourceDbObject* library = list.GetAt(i)->GetDbObject();
            // A library that failed to open is null here, and its agent then holds the reason.
            ASSERT_TRUE(library) << list.GetAt(i)->GetError();
            for (const IResourceItem* item : library->GetTopFolder()->GetAllItems()) {
                // The code is looked up in lower case, so case must not matter. Comparing
                // addresses also shows that no other library of the same type answers to this code
                // first.
                EXPECT_EQ(list.FindByCode(item->code.Lower()).item, item) << item->code;
                EXPECT_FALSE(item->name.IsEmpty() || item->unit.IsEmpty()) << item->code;
            }
        }
    }
}

// A copy of the shipped libraries in which one can be damaged; the program reads it for as long as this lives.
class LibraryCopy {
public:
    // The shipped path is noted before QD_DATA_DIR is redirected, since both the copying and the
    // destructor need it.
    LibraryCopy() : shipped_(vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW())
    {
        CFileToolkit::CreateDirectoryW(folder_.Path("libraries"));
        for (const CString& file : CFileToolkit::ListFiles(shipped_ + u"libraries/", u".txt"))
            CFileToolkit::WriteFile(Path(file), CFileToolkit::ReadFile(shipped_ + u"libraries/" + file));
        ::setenv("QD_DATA_DIR", folder_.Path().ToUtf8().c_str(), 1);
    }
    // A second object would put the variable back while the first still relies on it.
    LibraryCopy(const LibraryCopy&) = delete;
    LibraryCopy& operator=(const LibraryCopy&) = delete;
    // The body runs before the members are destroyed, so the variable no longer points at the
    // temporary folder when that goes.
    ~LibraryCopy() { ::setenv("QD_DATA_DIR", shipped_.ToUtf8().c_str(), 1); }

    CString Path(const CString& file) const { return folder_.Path(u"libraries/" + file); }

private:
    CString shipped_;
    TemporaryFolder folder_;
};

TEST(ShippedLibraries, OnesThatCannotBeReadAreListedWithWhyAndTheOthersStay)
{
    // Has to exist before the controller, which would otherwise read the shipped files.
    const LibraryCopy copy;
    CFileToolkit::DeleteFile(copy.Path("建筑工程定额库.txt"));
    // The length is given because the bytes include a zero, at which a plain C string would end.
    CFileToolkit::WriteFile(copy.Path("电气安装定额库.txt"), std::string("PK\x03\x04\0\x01", 6));
    const IResouceDbControler libraries;
    const std::vector<CString> errors = libraries.GetErrors();
    // Two files are damaged, but two bill libraries refer to quotas in them and fail as well.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], CString::Format(u"无法读取资源库“建筑工程定额库”。无法读取文件“%s”：文件或文件夹不存在。",
                                         copy.Path("建筑工程定额库.txt")));
    EXPECT_EQ(errors[1], CString::Format(u"无法读取资源库“电气安装定额库”。文件“%s”不是文本文件，或者已损坏。",
                                         copy.Path("电气安装定额库.txt")));
    // The bills whose quotas are gone.
    EXPECT_TRUE(errors[2].StartsWith(u"无法读取资源库“变电建筑清单库”。")) << errors[2];
    EXPECT_TRUE(errors[3].StartsWith(u"无法读取资源库“变电安装清单库”。")) << errors[3];
    EXPECT_FALSE(libraries.FindDbObject("建筑工程定额库"));
    EXPECT_TRUE(libraries.FindDbObject("输电线路定额库"));
}

TEST(ShippedLibraries, AQuotaCostsWhatItsResourcesCostAndTakesItsChaptersRules)
{
    const IResouceDbControler libraries;
    // No library is called "gone"; the entry is still found by its type and code.
    const auto& ration = dynamic_cast<const IRationItem&>(*libraries.FindEntry(Ration, "gone", "YX4-4").item);

    // The concrete: 0.38 × 428 + 0.45 × 118 + 0.84 × 104 + 0.19 × 4.2 = 303.90.
    EXPECT_DOUBLE_EQ(ration.resources[2].item->price, 303.9);
    EXPECT_DOUBLE_EQ(ration.labourCost, 124.48);   // 0.66 × 80 + 0.64 × 112
    EXPECT_DOUBLE_EQ(ration.materialCost, 337.51); // 1.015 × 303.9 + 0.48 × 36 + 2.2 × 5.35
    EXPECT_DOUBLE_EQ(ration.machineCost, 12.42);   // 0.06 × 188 + 0.08 × 14.2
    // The sum of the three costs after each was rounded to two places: 124.48 + 337.51 + 12.42.
    // Adding the unrounded 337.5085 and 12.416 would give 474.40.
    EXPECT_DOUBLE_EQ(ration.basePrice, 474.41);
    EXPECT_TRUE(ration.isConcrete);
    ASSERT_EQ(ration.adjustments.size(), 4u);
    EXPECT_EQ(ration.adjustments.back().labour, u"1.05*n");
    EXPECT_EQ(ration.unpricedMaterials.at(0).item->name, u"地脚螺栓");
}

TEST(ShippedLibraries, WritingAndReadingBackLosesNothing)
{
    const IResouceDbControler libraries;
    for (const CString name :
         {"电力工程人材机库", "电力工程主材库", "电力工程设备库", "建筑工程定额库", "变电安装清单库"}) {
        const IResourceDbObject& original = *libraries.FindDbObject(name);
        const CString text = vrqd::FormatTextRecords(LibraryToRecords(original));
        const auto copy = IResourceDbObject::Create(original.GetDbType(), name);
        // The callback resolves codes that the records refer to, and it searches the opened
        // libraries, because the copy belongs to no controller.
        ReadLibraryRecords(*copy, vrqd::ParseTextRecords(text), [&](KqResourceDbType type, const CString& code) {
            return libraries.FindEntry(type, {}, code);
        });
        EXPECT_EQ(copy->GetItemCount(), original.GetItemCount());
        // Writing the copy out again compares every written field at once, without listing them
        // here.
        EXPECT_EQ(vrqd::FormatTextRecords(LibraryToRecords(*copy)), text);
    }
}

TEST(UserLibrary, KeepsAnyTextAndTheFoldersOrderAcrossARestart)
{
    // Holds what a line-based format could lose or misread: blanks at both ends, the | and = that
    // separate values, backslashes, a line break and a tab.
    const CString awkward = " #a|b=c\\n\n\t“镀锌”\\ ";
    {
        // The inner scope ends this controller, so what the next one shows can come only from the
        // file.
        const IResouceDbControler libraries;
        IMaterialDbObject& library = *UserMaterials(libraries);
        // Only the id is kept, since the item itself is about to be deleted.
        const int replaced = AddMaterial(library, "ABC 001")->id;
        AddMaterial(library, "ABC 002");
        ASSERT_TRUE(library.DeleteItem(replaced));
        // Reuses the code of the deleted item; the search below must find this one.
        IMaterialItem* item = AddMaterial(library, "ABC 001", 0);
        item->name = item->supplier = awkward;
        item->price = 19.805;
        // The item is first in its folder but still second by index, as items are numbered in the
        // order they were added. After the restart the folder's order decides, and it becomes item
        // 0.
        EXPECT_EQ(library.GetFieldText(1, "Name"), awkward);
        EXPECT_EQ(library.GetItem(0)->code, u"ABC 002");
        EXPECT_EQ(libraries.FindEntry(Material, {}, "ABC 001").item, item);
        ASSERT_TRUE(library.Save());
        EXPECT_FALSE(libraries.FindDbObject("电力工程主材库")->Save());
    }
    const IResouceDbControler restarted;
    const IMaterialDbObject& library = *UserMaterials(restarted);
    ASSERT_EQ(library.GetItemCount(), 2);
    const IMaterialItem& item = *library.GetItem(0);
    EXPECT_EQ(item.name, awkward);
    EXPECT_EQ(item.supplier, awkward);
    // Compared exactly: the third decimal must survive the text file.
    EXPECT_EQ(item.price, 19.805);
    EXPECT_EQ(item.priceWithTax, 0);
}

TEST(UserLibrary, AFailedSaveSaysSoAndLeavesTheOldFile)
{
    const IResouceDbControler libraries;
    IMaterialDbObject& library = *UserMaterials(libraries);
    AddMaterial(library, "001");
    ASSERT_TRUE(library.Save());
    // Read after the first save, to prove later that the failed one changed no byte.
    const std::string before = CFileToolkit::ReadFile(UserMaterialsFile());

    AddMaterial(library, "002");
    {
        // Leaves room for as much as the old file holds; the second material makes the new text
        // longer.
        const FullDisk disk(before.size());
        EXPECT_FALSE(library.Save());
    }
    EXPECT_EQ(library.GetSaveFailure(), CString::Format(u"无法写入文件“%s”：磁盘空间不足。", UserMaterialsFile()));
    EXPECT_EQ(CFileToolkit::ReadFile(UserMaterialsFile()), before);
}

TEST(UserLibrary, ADamagedFileIsReportedAndNeverSavedOver)
{
    IResouceDbControler libraries;
    IMaterialDbObject* library = UserMaterials(libraries);
    // Makes sure that the library can be saved before the damage, so the refusal below is due to
    // the damage.
    ASSERT_TRUE(library->Save());
    // In each text the second line is the one refused, for example for a bill among materials or
    // for a component that is found nowhere.
    for (const char* damaged :
         {"目录 | a\n  主材 | 1 | x | | m | 贵", "目录 | a\n      主材 | 1", "目录 | a\n  清单 | 1",
          "目录 | a\n  主材 | 1 | 组成=nowhere*1", "主材 | 1\n主材 | 2 | 组成=1*1"}) {
        CFileToolkit::WriteFile(UserMaterialsFile(), damaged);
        libraries.ReloadUserLibraries();

        const IResourceLibItemAgent& agent = *libraries.GetLibraries(Material)->Find(kUserMaterials);
        EXPECT_FALSE(agent.GetDbObject()) << damaged;
        // Only the beginning is compared, because the reason after the line number differs from
        // text to text.
        EXPECT_TRUE(agent.GetError().StartsWith(
            CString::Format(u"无法读取资源库“自定义材料库”。文件“%s”第2行有误", UserMaterialsFile())))
            << agent.GetError();
        // The pointer dates from before the damage. Saving through it would replace text that the
        // user might still repair by hand.
        EXPECT_FALSE(library->Save());
        EXPECT_EQ(CFileToolkit::ReadFile(UserMaterialsFile()), damaged);
    }
}

TEST(ResourceLock, ExcludesAnotherProcessUntilItDiesAndThenShowsWhatItStored)
{
    IResouceDbControler& libraries = IResouceDbControler::Shared();
    // Lets the parent wait until the child has the lock and has saved; without it, the parent
    // could ask for the lock first.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        // The chain stops at the first failure, so true means that the lock was taken and the
        // material saved.
        const bool stored = API_ExclusiveResourcesMutex() && AddMaterial(*UserMaterials(libraries), "theirs") &&
                            UserMaterials(libraries)->Save();
        // After reporting, the child sleeps with the lock still held, until it is killed.
        if (::write(ready[1], &stored, 1) == 1)
            ::pause();
        ::_exit(0);
    }
    bool stored = false;
    EXPECT_TRUE(::read(ready[0], &stored, 1) == 1 && stored);
    EXPECT_FALSE(API_ExclusiveResourcesMutex());
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);

    // SIGKILL gave the child no chance to release anything, so the lock must come free just
    // because its process ended.
    ResourcesMutex* mutex = API_ExclusiveResourcesMutex();
    ASSERT_TRUE(mutex);
    // The child added this in its own memory, so the parent can know it only by reading the file
    // again when it takes the lock.
    EXPECT_TRUE(libraries.FindEntry(Material, {}, "theirs"));
    AddMaterial(*UserMaterials(libraries), "abandoned");
    API_ReleaseResourcesMutex(mutex);
    // Never saved, so giving up the lock has to discard it.
    EXPECT_FALSE(libraries.FindEntry(Material, {}, "abandoned"));
}

TEST(ResourceLock, SeesTheResourceManagerOnlyWhileItRuns)
{
    EXPECT_FALSE(API_IsExistInstance());
    CFileToolkit::WriteFile(ResourceManagerLockPath(), "");
    // Holding the lock file plays the part of a running resource manager.
    CFileMonopolize tool(ResourceManagerLockPath());
    EXPECT_TRUE(API_IsExistInstance());
    tool.Release();
    EXPECT_FALSE(API_IsExistInstance());
}

TEST(SystemConfig, NamesOnlyWhatTheLibrariesHold)
{
    const vrqd::CSystemConfig& config = vrqd::CSystemConfig::Shared();
    const IResouceDbControler& libraries = IResouceDbControler::Shared();

    EXPECT_EQ(config.GetConcreteOffers("泵车", "电力工程人材机库").size(), 4u);
    EXPECT_EQ(config.GetConcreteOffers("现场搅拌机", "电力工程人材机库").size(), 5u);
    EXPECT_TRUE(vrqd::toolkit::CConfigToolkit::bIsSPHntCode("C0904"));
    EXPECT_FALSE(vrqd::toolkit::CConfigToolkit::bIsSPHntCode("C0801"));

    // A copy, because each name that a quota bears is struck out; what remains would be names that
    // fit no quota.
    std::unordered_set<CString> deletable = config.GetDeletableRationNames();
    for (const IResourceItem* item : libraries.FindDbObject("输电线路定额库")->GetTopFolder()->GetAllItems())
        deletable.erase(item->name);
    EXPECT_TRUE(deletable.empty());
    for (const IResourceItem* item : libraries.FindDbObject("电力工程主材库")->GetTopFolder()->GetAllItems()) {
        const auto& material = dynamic_cast<const IMaterialItem&>(*item);
        // A composite material may lack a known type; its components are entries of their own.
        EXPECT_TRUE(material.IsComposite() || config.FindMaterialType(material.trafficType)) << material.code;
    }
}

} // namespace
