// The project as a file: docs/project-file.md.
#include "platform/foundation/exception.h"
#include "platform/foundation/package/package_loader.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/model/node_storage.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/storage/project_data.h"

#include <algorithm>
#include <thread>
#include <unordered_set>

namespace VrQdProjectLib {

using namespace bill::toolkit;
using namespace trelvo::access;
using namespace trelvo::commkit;

namespace {

constexpr std::u16string_view kMainEntry = u"工程信息.xmdx";
constexpr std::u16string_view kAttachmentPrefix = u"附件_";
constexpr std::string_view kFormatAttribute = "formatVersion";
constexpr int kFormatVersion = 1;

// Each failure of an open says what is wrong in its own words; Open adds the file's name.
[[noreturn]] void Damaged(const CString& what)
{
    throw trelvo::Exception(CString::Format(u"文件已损坏（%s）。", what));
}

// An entry's name as a message may show it: a damaged directory can hold any bytes, and any number of them.
CString ShownName(const CString& name)
{
    constexpr int kLongestShown = 80;
    CString shown;
    for (int i = 0; i < name.GetLength() && i < kLongestShown; ++i)
        shown += name[i] < u' ' || name[i] == u'\x7F' ? u'\uFFFD' : name[i];
    return name.GetLength() > kLongestShown ? shown + u"…" : shown;
}

[[noreturn]] void DamagedEntry(const CString& name) { Damaged(ShownName(name)); }

// Entry names are keys, never paths; one that looks like a path was not written by us.
bool IsPath(const CString& name) { return name.Contains(u'/') || name.Contains(u'\\'); }

// The lists that have an entry each, the pages last.
std::vector<std::pair<CString, IBillManager*>> ListEntries(const IBillProject& project)
{
    std::vector<std::pair<CString, IBillManager*>> lists = {
        {ProjectEntryName::kRevisions, &project.GetRevisions()},
        {ProjectEntryName::kPurchases, &project.GetMatAndEquipManager()},
        {ProjectEntryName::kSharePrices, &project.GetSharePrices()}};
    for (const EnumText& text : TextsOf(bpBillItemCostTypeEnum::None)) {
        const auto type = static_cast<bpBillItemCostTypeEnum>(text.value);
        lists.emplace_back(ProjectEntryName::CostItems(type), project.GetCostItemManager(type));
    }
    for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines())
        lists.emplace_back(ProjectEntryName::Division(page), project.GetItemLayerManager(page));
    return lists;
}

std::vector<IItemLayerNode*> LowestLayers(const IBillProject& project)
{
    std::vector<IItemLayerNode*> layers;
    for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines()) {
        const std::vector<IItemLayerNode*> lowest =
            CPrjInfoToolkit::GetMiniItemLayer(project.GetItemLayerManager(page));
        layers.insert(layers.end(), lowest.begin(), lowest.end());
    }
    return layers;
}

std::string DocumentOf(const IBillNode& node, bool isMain = false)
{
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter document(stream);
    if (isMain)
        document.GetRoot().WriteLong(kFormatAttribute, kFormatVersion);
    node.WriteToXmdx(document.GetRoot(), true);
    if (!document.Close())
        throw trelvo::Exception(document.GetLastError());
    return stream.TakeBytes();
}

void ReadMainEntry(const CFilePackage& package, IBillProject& project)
{
    const PackageEntry* entry = package.FindEntry(kMainEntry);
    if (!entry)
        throw trelvo::Exception(u"它不是工程文件。");
    const CXmdxDocumentReader document(*package.OpenEntry(*entry));
    const int version = document.GetRoot().GetLong(kFormatAttribute);
    if (version > kFormatVersion)
        throw trelvo::Exception(u"它由更新版本的软件保存，请升级软件后再打开。");
    if (version < 1 || document.GetRoot().GetName() != ElementNameOf(project))
        Damaged(entry->name);

    // The file has its own settings in place of a new project's.
    IBillOption blank;
    project.GetOption().ExchangeContents(blank);
    ReadNodeInto(document.GetRoot(), project, true);
}

// Each reader adds the names of the entries that it has read.
using EntryNames = std::unordered_set<CString>;

void ReadLists(const CFilePackage& package, IBillProject& project, EntryNames& read)
{
    for (const auto& [name, list] : ListEntries(project)) {
        if (const PackageEntry* entry = package.FindEntry(name)) {
            const CXmdxDocumentReader document(*package.OpenEntry(*entry));
            if (!document.IsValid() || !list->ReadFromXmdx(document.GetRoot(), true))
                Damaged(name);
            read.insert(name);
        }
    }
}

// Readers on more threads wait on one another for memory, which costs the processor more than it saves of the wait.
// Two read a large project in about four fifths of the time that one takes, for a sixth more of the processor; four
// would save another fifth of the time, a twentieth of a second on 100,000 rows, for a quarter more.
int ReadingThreads()
{
    constexpr unsigned kMostThreads = 2;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
}

void ReadQuantities(const CFilePackage& package, IBillProject& project, EntryNames& read)
{
    CFilePackageBizLoader loader(package);
    std::unordered_set<CString> names;
    for (IItemLayerNode* layer : LowestLayers(project)) {
        const CString name = ProjectEntryName::Quantities(*layer);
        if (!names.insert(name).second)
            Damaged(name);
        if (const PackageEntry* entry = package.FindEntry(name)) {
            loader.addEntryBizObject(*entry, *layer);
            read.insert(name);
        }
    }
    // A damaged file leaves nothing behind: the project that reads it is thrown away.
    if (!loader.loadAllDocument(ReadingThreads(), CFilePackageBizLoader::Delivery::AsChecked))
        Damaged(loader.GetLastError());
}

// What is left once the project has read its entries is an attachment, or else refused: the next save would drop it
// unseen, such as the bills of a layer that the division has lost or whose entry was renamed.
void ReadAttachments(const CFilePackage& package, IBillProject& project, const EntryNames& read)
{
    for (const PackageEntry& entry : package.GetEntries()) {
        if (IsPath(entry.name) || (!entry.name.StartsWith(kAttachmentPrefix) && !read.contains(entry.name)))
            DamagedEntry(entry.name);
        if (read.contains(entry.name))
            continue;
        CString error;
        const c_buffer_ptr bytes = package.OpenEntry(entry)->ReadAll(error);
        if (!bytes)
            DamagedEntry(entry.name);
        project.SetAttachment(entry.name.Mid(static_cast<int>(kAttachmentPrefix.size())), *bytes);
    }
}

CFileMonopolize Lock(const CString& path)
{
    CFileMonopolize lock(path);
    if (lock.IsHeldElsewhere())
        throw trelvo::Exception(u"文件正被另一个人或程序使用。");
    if (!lock.IsHeld())
        throw trelvo::Exception(CString::Format(u"无法读取文件：%s。", lock.GetOpenFailure()));
    return lock;
}

std::size_t HashOf(std::string_view bytes) { return std::hash<std::string_view>()(bytes); }

EntryDigest DigestOf(const std::vector<ProjectEntry>& entries)
{
    EntryDigest digest;
    for (const ProjectEntry& entry : entries)
        digest.emplace(entry.name, HashOf(entry.bytes));
    return digest;
}

std::optional<EntryDigest> DigestOf(const CFilePackage& package)
{
    EntryDigest digest;
    for (const PackageEntry& entry : package.GetEntries()) {
        CString error;
        const c_buffer_ptr bytes = package.OpenEntry(entry)->ReadAll(error);
        if (!bytes)
            return std::nullopt;
        digest.emplace(entry.name, HashOf(*bytes));
    }
    return digest;
}

} // namespace

CString ProjectEntryName::Division(bpBillItemTypeEnum page)
{
    return CString::Format(u"标准_%s项目划分.xmdx", KeyOf(page));
}
CString ProjectEntryName::CostItems(bpBillItemCostTypeEnum type)
{
    return CString::Format(u"标准_%s费用.xmdx", KeyOf(type));
}

CString ProjectEntryName::Quantities(const IItemLayerNode& lowestLayer)
{
    return CString::Format(u"标准_%s工程量%s.xmdx", KeyOf(lowestLayer.GetBillItemType()), lowestLayer.GetIdText());
}

const CString& IBillProject::GetFilePath() const { return data_->path; }
const CFilePackage* IBillProject::GetFilePackage() const { return data_->package.get(); }

std::vector<ProjectEntry> IBillProject::BuildEntries() const
{
    std::vector<ProjectEntry> entries;
    entries.push_back({kMainEntry, DocumentOf(*this, true)});
    for (const auto& [name, list] : ListEntries(*this)) {
        if (!list->IsEmpty())
            entries.push_back({name, DocumentOf(*list)});
    }
    for (const IItemLayerNode* layer : LowestLayers(*this)) {
        if (layer->HoldsBills() || layer->HoldsWastages())
            entries.push_back({ProjectEntryName::Quantities(*layer), DocumentOf(*layer)});
    }
    for (const auto& [name, bytes] : data_->attachments)
        entries.push_back({CString(kAttachmentPrefix) + name, bytes});
    return entries;
}

void IBillProject::ReadEntries(const CFilePackage& package)
{
    EntryNames read = {CString(kMainEntry)};
    ReadMainEntry(package, *this);
    ReadLists(package, *this, read);
    ReadQuantities(package, *this, read);
    ReadAttachments(package, *this, read);
}

void IBillProject::TakeContents(IBillProject& other)
{
    ExchangeContents(other);
    data_->attachments.swap(other.data_->attachments);
    Recalculate();
    data_->modified = false;
    data_->changedOutsideUndo = false;
    data_->savedDigest.reset();
    data_->savedStateAnswer.reset();
}

bool IBillProject::IsBackAtSavedState() const
{
    if (!data_->modified || !data_->changedOutsideUndo)
        return true;
    if (data_->savedStateAnswer && data_->savedStateAnswer->first == data_->changeCount)
        return data_->savedStateAnswer->second;
    if (!data_->savedDigest && data_->package)
        data_->savedDigest = DigestOf(*data_->package);
    // A project never saved, or a file that could not be read again, is taken as changed.
    const bool back = data_->savedDigest && DigestOf(BuildEntries()) == *data_->savedDigest;
    data_->savedStateAnswer.emplace(data_->changeCount, back);
    return back;
}

void IBillProject::Open(const CString& path)
{
    auto package = std::make_unique<CFilePackage>();
    CFileMonopolize lock;
    IBillProject read;
    try {
        if (!CFileToolkit::FileExist(path))
            throw trelvo::Exception(u"文件不存在。");
        if (!data_->lock.Holds(path))
            lock = Lock(path);
        if (!package->Open(path))
            throw trelvo::Exception(package->GetLastError());
        read.ReadEntries(*package);
    } catch (const trelvo::Exception& failure) {
        throw trelvo::Exception(
            CString::Format(u"无法打开工程“%s”：%s", CFileToolkit::GetFileName(path), failure.GetMessage()));
    }

    TakeContents(read);
    data_->path = CFileToolkit::GetAbsolutePath(path);
    data_->package = std::move(package);
    if (lock.IsHeld())
        data_->lock = std::move(lock);
}

void IBillProject::Save(const CString& path)
{
    const CString target = path.IsEmpty() ? data_->path : CFileToolkit::GetAbsolutePath(path);
    if (target.IsEmpty())
        throw trelvo::Exception(u"工程还没有文件名，请使用“另存为”。");
    EntryDigest digest;
    try {
        CFileMonopolize replaced;
        if (CFileToolkit::FileExist(target) && !data_->lock.Holds(target))
            replaced = Lock(target);

        std::vector<ProjectEntry> entries = BuildEntries();
        digest = DigestOf(entries);
        CFilePackageWriter package;
        for (ProjectEntry& entry : entries)
            package.AddEntry(entry.name, std::move(entry.bytes));
        const std::optional<std::string> bytes = package.ToBytes();
        if (!bytes)
            throw trelvo::Exception(package.GetLastError());

        // The new file is locked before it takes the old one's place, so the path is never free.
        CFileReplacement file(target);
        file.Write(*bytes);
        CFileMonopolize lock = file.Monopolize();
        file.Commit();
        data_->lock = std::move(lock);
    } catch (const trelvo::Exception& failure) {
        throw trelvo::Exception(
            CString::Format(u"无法保存工程“%s”：%s", CFileToolkit::GetFileName(target), failure.GetMessage()));
    }
    data_->path = target;
    data_->modified = false;
    data_->changedOutsideUndo = false;
    data_->savedDigest = std::move(digest);
    data_->savedStateAnswer.reset();
}

void IBillProject::Close()
{
    IBillProject empty;
    TakeContents(empty);
    data_->path.Empty();
    data_->package.reset();
    data_->lock.Release();
}

} // namespace VrQdProjectLib
