// Every kind of save, with its write, flush or rename failing, and with the program killed at each of these. The old or
// the new file must be whole every time, and a failure must never be reported as success.
//
// The faults are injected by this program's own write, fsync and rename, which stand before those of the C library for
// every library that the program loads and pass each call on unless a fault is armed for the folder.
#include "exchange/typical_bill_library.h"
#include "frame/service_cache.h"
#include "platform/commands/item_layer_template.h"
#include "platform/foundation/excel/excel_workbook.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/libraries/resource_manager.h"
#include "platform/model/project.h"
#include "platform/model/project_builder.h"
#include "platform/services/host_services.h"
#include "platform/services/network_temp_service.h"
#include "platform/services/user_config_service.h"
#include "support/saved_entries.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <string>

using namespace VrQdProjectLib;
using namespace trelvo::commkit;

namespace {

enum class Stage { Write, Flush, Rename, AfterRename };

const char* NameOf(Stage stage)
{
    constexpr const char* names[] = {"write", "flush", "rename", "after the rename"};
    return names[static_cast<int>(stage)];
}

struct Fault {
    std::string folder; // with a separator at the end
    Stage stage;
    bool kill; // else the call fails
    int writes = 0;
    bool hit = false;
};
std::optional<Fault> armed;

bool Watched(const char* path) { return armed && std::string_view(path).starts_with(armed->folder); }

bool Watched(int descriptor)
{
    if (!armed)
        return false;
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length < 0)
        return false;
    path[length] = '\0';
    return Watched(path);
}

template <class Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

// Kills the program, or makes the call fail with this error.
int Strike(int error)
{
    armed->hit = true;
    if (armed->kill)
        std::raise(SIGKILL);
    errno = error;
    return -1;
}

} // namespace

// A first write goes half of the way, as on a disk that has just filled up; then the disk is full.
extern "C" ssize_t write(int descriptor, const void* bytes, size_t size)
{
    static auto* const next = Next<ssize_t(int, const void*, size_t)>("write");
    if (!armed || armed->stage != Stage::Write || !Watched(descriptor))
        return next(descriptor, bytes, size);
    if (armed->writes++ == 0 && size > 1) {
        const ssize_t half = next(descriptor, bytes, size / 2);
        if (armed->kill)
            Strike(0);
        return half;
    }
    return Strike(ENOSPC);
}

extern "C" int fsync(int descriptor)
{
    static auto* const next = Next<int(int)>("fsync");
    if (armed && armed->stage == Stage::Flush && Watched(descriptor))
        return Strike(EIO);
    return next(descriptor);
}

extern "C" int rename(const char* from, const char* to)
{
    static auto* const next = Next<int(const char*, const char*)>("rename");
    if (armed && armed->stage == Stage::Rename && Watched(to))
        return Strike(EIO);
    const int result = next(from, to);
    if (armed && armed->stage == Stage::AfterRename && Watched(to))
        Strike(0);
    return result;
}

namespace {

std::string Canonical(const CString& folder)
{
    char* resolved = ::realpath(CFileToolkit::NativePath(folder).c_str(), nullptr);
    std::string path = resolved ? resolved : CFileToolkit::NativePath(folder);
    std::free(resolved);
    return path + '/';
}

// One kind of save: Save changes something and saves it, saying whether it did; Read gives what a later run of the
// program would find, and throws when that is damaged.
struct Kind {
    virtual ~Kind() = default;
    virtual CString Folder() const = 0;
    virtual bool Save() = 0;
    virtual std::string Read() const = 0;
    int saves = 0;
};

bool Succeeds(const std::function<void()>& save)
{
    try {
        save();
        return true;
    } catch (const trelvo::Exception&) {
        return false;
    }
}

std::string Joined(const std::map<std::string, std::string>& entries)
{
    std::string all;
    for (const auto& [name, text] : entries)
        all += name + '\n' + text + '\n';
    return all;
}

class ProjectFile : public Kind {
public:
    ProjectFile() { project_->Save(folder_.Path(u"工程.qdp")); }
    CString Folder() const override { return folder_.Path(); }
    bool Save() override
    {
        Build::Layer(*project_, bpBillItemTypeEnum::Building, CString::Format(u"第%d层", ++saves));
        project_->Recalculate();
        const bool saved = Succeeds([&] { project_->Save(); });
        EXPECT_EQ(project_->IsModified(), !saved) << "a failed save counts as saved";
        return saved;
    }
    // The file is locked while it is open, so a copy is opened.
    std::string Read() const override
    {
        const CString copy = folder_.Path(u"副本.qdp");
        CFileToolkit::WriteFile(copy, CFileToolkit::ReadFile(project_->GetFilePath()));
        const auto reopened = BILLAPI_NewBillProject();
        reopened->Open(copy);
        // A node's identity is new in each run of the program.
        static const std::regex kIdentity(" id=\"[0-9]+\"");
        std::string entries = std::regex_replace(Joined(SavedEntries(*reopened)), kIdentity, "");
        reopened->Close();
        CFileToolkit::DeleteFile(copy);
        return entries;
    }

private:
    TemporaryFolder folder_;
    std::unique_ptr<IBillProject> project_ = BILLAPI_NewBillProject();
};

class UserLibrary : public Kind {
public:
    CString Folder() const override { return CFileToolkit::GetFileDirectory(Path()); }
    bool Save() override
    {
        auto& library = *libraries_.FindDbObject(u"自定义材料库");
        library.NewItem(library.GetTopFolder()->GetFolderAt(0), -1)->code = CString::Format(u"ZDY%d", ++saves);
        return library.Save();
    }
    std::string Read() const override
    {
        const ResControler::IResouceDbControler restarted;
        const auto& library = *restarted.FindDbObject(u"自定义材料库");
        std::string codes = CFileToolkit::ReadFile(Path());
        if (library.GetItemCount() == 0 && !codes.empty())
            throw trelvo::Exception("the library lost its materials");
        return codes;
    }

private:
    static CString Path()
    {
        return vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + u"libraries/自定义材料库.txt";
    }
    ResControler::IResouceDbControler libraries_;
};

class UserSettings : public Kind {
public:
    CString Folder() const override { return vrqd::toolkit::CConfigToolkit::GetUserConfigDirectory(); }
    bool Save() override { return settings_.SetValue(CString::Format(u"设置%d", ++saves), u"是"); }
    std::string Read() const override
    {
        const Bill_Rcp::Service_Rcp::CUserConfigService restarted;
        if (restarted.GetValue(u"设置1") != u"是")
            throw trelvo::Exception("the settings are lost");
        return CFileToolkit::ReadFile(Folder() + u"user.txt");
    }

private:
    Bill_Rcp::Service_Rcp::CUserConfigService settings_;
};

class StoredTemplates : public Kind {
public:
    StoredTemplates() { RegisterHostServices(context_); }
    CString Folder() const override { return vrqd::toolkit::CConfigToolkit::GetSystemTempDirectory() + u"网络模板/"; }
    bool Save() override
    {
        const CString source = source_.Path(u"模板.xmdx");
        CFileToolkit::WriteFile(source, "content " + std::to_string(++saves));
        return services_.GetNetworkTempService()->UploadTemplate(source, {u"变电站", u"", u"建筑"}, {u"建筑"});
    }
    // Each upload takes the place of the last one of that name.
    std::string Read() const override
    {
        std::string all;
        for (const StoredTemplate& stored : services_.GetNetworkTempService()->GetTemplates(u"建筑"))
            all += stored.info.name.ToUtf8() + ':' + CFileToolkit::ReadFile(stored.path) + '\n';
        return all;
    }

private:
    TemporaryFolder source_;
    orvane::framework::BundleContext context_;
    mutable CQdServiceCache services_{&context_};
};

class ExportedTemplate : public Kind {
public:
    CString Folder() const override { return folder_.Path(); }
    bool Save() override
    {
        Build::Layer(*project_, bpBillItemTypeEnum::Building, CString::Format(u"第%d层", ++saves));
        return Succeeds([&] {
            WriteItemLayerTemplate(folder_.Path(u"模板.xmdx"),
                                   {project_->GetItemLayerManager(bpBillItemTypeEnum::Building)});
        });
    }
    std::string Read() const override
    {
        const ItemLayerTemplate read = ReadItemLayerTemplate(folder_.Path(u"模板.xmdx"));
        std::string names;
        for (const auto& layer : read.lists.at(0))
            names += layer->GetText(u"名称").ToUtf8() + '|';
        return names;
    }

private:
    TemporaryFolder folder_;
    std::unique_ptr<IBillProject> project_ = BILLAPI_NewBillProject();
};

// The file of messages that a statistics run hands to the desktop, written as the review dialog writes it.
class StatisticsMessages : public Kind {
public:
    StatisticsMessages() { document_.GetElementRoot()->SetElementName(u"错误提示"); }
    CString Folder() const override { return folder_.Path(); }
    bool Save() override
    {
        document_.GetElementRoot()
            ->AddChildElement(CString::Format(u"%d", ++saves))
            ->SetAttrValue(u"说明", u"清单“挖一般土方”没有可统计的定额。");
        return document_.SaveFile(folder_.Path(u"11.log"));
    }
    // It is read by a person, in whatever the desktop opens it with.
    std::string Read() const override
    {
        std::string text = CFileToolkit::ReadFile(folder_.Path(u"11.log"));
        if (!text.ends_with("</错误提示>") && !text.ends_with("</错误提示>\n"))
            throw trelvo::Exception("the messages are cut short");
        return text;
    }

private:
    TemporaryFolder folder_;
    trelvo::access::CXmlDocument document_;
};

// A typical-bill library, as saving bills into it writes it: read once and written whole after each change.
class TypicalBills : public Kind {
public:
    CString Folder() const override { return typical_bills::LibraryFolder(); }
    bool Save() override
    {
        CXmlElementProxy* bill = root_->GetChildren(true)->Append();
        bill->SetName(u"Bill");
        bill->SetAttributeValue(u"编码", CString::Format(u"%d", ++saves));
        return typical_bills::WriteLibrary(*root_, Path());
    }
    std::string Read() const override
    {
        const auto root = typical_bills::LoadLibrary(Path());
        if (!root)
            throw trelvo::Exception("the library cannot be read");
        std::string bills;
        for (const auto& child : root->Children())
            bills += child->GetName().ToUtf8() + ':' + child->GetAttributeValue(u"编码").ToUtf8() + '|';
        return bills;
    }

private:
    static CString Path() { return typical_bills::LibraryPath(u"变电建筑典型清单库"); }
    static std::unique_ptr<CXmlElementProxy> Installed()
    {
        typical_bills::InstallShippedLibraries();
        return typical_bills::LoadLibrary(Path());
    }
    std::unique_ptr<CXmlElementProxy> root_ = Installed();
};

// A workbook written from the shipped template, as the export of quantities writes it.
class Workbook : public Kind {
public:
    explicit Workbook(const char16_t* extension) : path_(folder_.Path(CString(u"工程量") + extension)) {}
    CString Folder() const override { return folder_.Path(); }
    bool Save() override
    {
        libxl::CKqExcleWrapper book;
        EXPECT_TRUE(book.Open(vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW() + u"ExcelTemplates/本体模版.xlsx"));
        book.GetSheet(0)->writeStr(1, 0, CString::Format(u"第%d次导出", ++saves));
        const bool saved = book.Save(path_);
        EXPECT_EQ(book.GetLastError().IsEmpty(), saved) << "a failure must say why";
        return saved;
    }
    // Nothing here reads an .xls back, so its bytes stand for it: a cut one is neither the old nor the new file.
    std::string Read() const override
    {
        libxl::CKqExcleWrapper book;
        if (path_.EndsWith(u".xlsx") && !book.Open(path_))
            throw trelvo::Exception("the workbook cannot be read");
        return CFileToolkit::ReadFile(path_);
    }

private:
    TemporaryFolder folder_;
    CString path_;
};

using MakeKind = std::function<std::unique_ptr<Kind>()>;

struct KindCase {
    const char* name;
    MakeKind make;
};

const KindCase kKinds[] = {
    {"ProjectFile", [] { return std::make_unique<ProjectFile>(); }},
    {"UserLibrary", [] { return std::make_unique<UserLibrary>(); }},
    {"UserSettings", [] { return std::make_unique<UserSettings>(); }},
    {"StoredTemplates", [] { return std::make_unique<StoredTemplates>(); }},
    {"ExportedTemplate", [] { return std::make_unique<ExportedTemplate>(); }},
    {"StatisticsMessages", [] { return std::make_unique<StatisticsMessages>(); }},
    {"TypicalBills", [] { return std::make_unique<TypicalBills>(); }},
    {"ExportedXlsx", [] { return std::make_unique<Workbook>(u".xlsx"); }},
    {"ExportedXls", [] { return std::make_unique<Workbook>(u".xls"); }},
};

class SaveFaults : public testing::TestWithParam<KindCase> {
protected:
    void SetUp() override
    {
        kind = GetParam().make();
        ASSERT_TRUE(kind->Save());
        old = kind->Read();
    }
    void TearDown() override { armed.reset(); }

    void Arm(Stage stage, bool kill)
    {
        armed = Fault{.folder = Canonical(kind->Folder()), .stage = stage, .kill = kill};
    }
    // What a save writes before it renames it, hidden beside its target.
    std::vector<std::filesystem::path> Temporaries() const
    {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(CFileToolkit::NativePath(kind->Folder())))
            if (entry.path().extension() == ".tmp")
                found.push_back(entry.path());
        return found;
    }

    std::unique_ptr<Kind> kind;
    std::string old;
};

TEST_P(SaveFaults, AFailedWriteFlushOrRenameIsReportedAndLeavesTheOldFile)
{
    for (const Stage stage : {Stage::Write, Stage::Flush, Stage::Rename}) {
        SCOPED_TRACE(NameOf(stage));
        Arm(stage, false);
        EXPECT_FALSE(kind->Save());
        EXPECT_TRUE(armed->hit) << "the save never came to this";
        armed.reset();
        EXPECT_EQ(kind->Read(), old);
        EXPECT_TRUE(Temporaries().empty());
    }
    ASSERT_TRUE(kind->Save());
    EXPECT_NE(kind->Read(), old);
}

// Each child saves and is killed on the way. Before the rename it must leave the old file; after it the old or the new
// one, as a save may rename more than one file. The parent then makes the same change and saves it, which gives the
// new file to compare with, and removes what the child left half written.
TEST_P(SaveFaults, AProgramKilledDuringASaveLeavesTheOldOrTheNewFile)
{
    for (const Stage stage : {Stage::Write, Stage::Flush, Stage::Rename, Stage::AfterRename}) {
        SCOPED_TRACE(NameOf(stage));
        const std::string before = kind->Read();
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Arm(stage, true);
            kind->Save();
            std::_Exit(3); // the stage never came
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with " << status;
        const std::string left = kind->Read();
        ASSERT_TRUE(kind->Save());
        EXPECT_TRUE(Temporaries().empty());
        const std::string now = kind->Read();
        if (stage == Stage::AfterRename)
            EXPECT_TRUE(left == before || left == now) << left;
        else
            EXPECT_EQ(left, before);
    }
}

TEST(SaveFaultMessages, SayWhatWentWrongInWords)
{
    const TemporaryFolder folder;
    for (const Stage stage : {Stage::Flush, Stage::Rename}) {
        SCOPED_TRACE(NameOf(stage));
        armed = Fault{.folder = Canonical(folder.Path()), .stage = stage, .kill = false};
        try {
            CFileToolkit::WriteFile(folder.Path(u"工程量.xlsx"), "new");
            ADD_FAILURE() << "no failure";
        } catch (const trelvo::Exception& failure) {
            EXPECT_EQ(failure.GetMessage(),
                      CString::Format(u"无法写入文件“%s”：磁盘或网络读写出错，请检查磁盘或网络连接"
                                      u"（系统错误 %d）。",
                                      CString::FromUtf8(Canonical(folder.Path())) + u"工程量.xlsx", EIO));
        }
        armed.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SaveFaults, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

} // namespace
