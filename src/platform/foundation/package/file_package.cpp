#include "platform/foundation/package/file_package.h"

#include <zip.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace trelvo::access {

namespace {

// What all the entries together may inflate to. The fastest level, which we write, stays below this ratio even for a
// run of one byte.
constexpr std::uint64_t kInflationAllowance = 64 << 20;
constexpr std::uint64_t kMaxInflationRatio = 300;
constexpr std::uint64_t kMaxInflatedSize = std::uint64_t{2} << 30;

constexpr zip_uint32_t kFastestLevel = 1;
constexpr zip_uint16_t kDosDateOfEntries = 1 << 5 | 1; // 1 January 1980

// libzip writes no archive that has no entries: this is the bare end record.
constexpr char kEmptyArchive[22] = "PK\x05\x06";

struct ZipDeleter {
    void operator()(zip_t* zip) const { zip_discard(zip); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Zip = std::unique_ptr<zip_t, ZipDeleter>;
using ZipFile = std::unique_ptr<zip_file_t, ZipDeleter>;
using ZipSource = std::unique_ptr<zip_source_t, ZipDeleter>;

ZipSource SourceOver(std::string_view bytes)
{
    return ZipSource(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

// The archive takes a reference of its own on the source.
Zip OpenZip(const ZipSource& source, int flags)
{
    Zip zip(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr);
    if (zip)
        zip_source_keep(source.get());
    return zip;
}

bool AddToZip(zip_t* zip, const std::string& name, std::string_view bytes)
{
    const ZipSource source = SourceOver(bytes);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0)
        return false;
    zip_source_keep(source.get());
    return zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, kFastestLevel) == 0 &&
           zip_file_set_dostime(zip, index, 0, kDosDateOfEntries, 0) == 0;
}

std::optional<std::string> ContentOf(zip_source_t* source)
{
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
        return std::nullopt;
    std::string bytes(stat.size, '\0');
    const bool whole = zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes);
    zip_source_close(source);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace

// A libzip handle serves one thread at a time, so each reader borrows one; all are opened on the same bytes.
class CFilePackage::Archive {
public:
    explicit Archive(c_buffer_ptr bytes) : bytes_(std::move(bytes)) {}

    Zip Borrow()
    {
        const std::scoped_lock lock(mutex_);
        if (idle_.empty())
            return OpenZip(SourceOver(*bytes_), ZIP_RDONLY);
        Zip zip = std::move(idle_.back());
        idle_.pop_back();
        return zip;
    }

    void GiveBack(Zip zip)
    {
        const std::scoped_lock lock(mutex_);
        idle_.push_back(std::move(zip));
    }

    std::unordered_map<CString, std::size_t> indexOfName;

private:
    c_buffer_ptr bytes_;
    std::mutex mutex_;
    std::vector<Zip> idle_;
};

class CFilePackage::EntryStream : public IDataReadStream {
public:
    EntryStream(Archive& archive, const PackageEntry& entry, std::size_t index)
        : archive_(archive), entry_(entry), index_(index)
    {}

    c_buffer_ptr ReadAll(CString& error) override
    {
        c_buffer_ptr bytes;
        if (Zip zip = archive_.Borrow()) {
            bytes = Inflate(zip.get());
            archive_.GiveBack(std::move(zip));
        }
        if (!bytes)
            error = u"文件中的数据已损坏。";
        return bytes;
    }

private:
    c_buffer_ptr Inflate(zip_t* zip) const
    {
        const ZipFile file(zip_fopen_index(zip, index_, 0));
        if (!file)
            return nullptr;
        std::string bytes(entry_.size, '\0');
        if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes))
            return nullptr;
        // Reading on finds an entry that is longer than it claims, and makes libzip compare the checksum.
        char surplus;
        return zip_fread(file.get(), &surplus, 1) == 0 ? MakeBuffer(std::move(bytes)) : nullptr;
    }

    Archive& archive_;
    const PackageEntry& entry_;
    std::size_t index_;
};

CFilePackage::CFilePackage() = default;
CFilePackage::~CFilePackage() = default;

bool CFilePackage::Open(const CString& path)
{
    CString error;
    c_buffer_ptr bytes = CFileDataReadStream(path).ReadAll(error);
    return bytes ? OpenBytes(std::move(bytes)) : Fail(error);
}

bool CFilePackage::OpenBytes(c_buffer_ptr bytes)
{
    static constexpr char16_t kDamaged[] = u"文件格式不正确或文件已损坏。";

    Close();
    if (!bytes || bytes->empty())
        return Fail(kDamaged);
    std::uint64_t room = std::min(kInflationAllowance + kMaxInflationRatio * bytes->size(), kMaxInflatedSize);
    archive_ = std::make_unique<Archive>(bytes);
    Zip zip = archive_->Borrow();
    if (!zip)
        return Fail(kDamaged);

    for (zip_int64_t index = 0, count = zip_get_num_entries(zip.get(), 0); index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), index, ZIP_FL_ENC_RAW, &stat) != 0)
            return Fail(kDamaged);
        if (stat.size > room)
            return Fail(u"文件解压后过大。");
        room -= stat.size;
        entries_.push_back({CString::FromUtf8(stat.name), stat.size});
        if (!archive_->indexOfName.emplace(entries_.back().name, index).second)
            return Fail(kDamaged);
    }
    archive_->GiveBack(std::move(zip));
    return true;
}

void CFilePackage::Close()
{
    archive_.reset();
    entries_.clear();
    error_.Empty();
}

bool CFilePackage::Fail(CString error)
{
    Close();
    error_ = std::move(error);
    return false;
}

const PackageEntry* CFilePackage::FindEntry(const CString& name) const
{
    if (!archive_)
        return nullptr;
    const auto found = archive_->indexOfName.find(name);
    return found == archive_->indexOfName.end() ? nullptr : &entries_[found->second];
}

std::unique_ptr<IDataReadStream> CFilePackage::OpenEntry(const PackageEntry& entry) const
{
    const std::size_t index = archive_->indexOfName.at(entry.name);
    return std::make_unique<EntryStream>(*archive_, entries_[index], index);
}

void CFilePackageWriter::AddEntry(const CString& name, std::string bytes)
{
    entries_.push_back({name.ToUtf8(), std::move(bytes)});
}

std::optional<std::string> CFilePackageWriter::ToBytes()
{
    const auto fail = [this](const char16_t* reason) {
        error_ = reason;
        return std::nullopt;
    };
    static constexpr char16_t kNotPacked[] = u"无法压缩文件内容。";

    error_.Empty();
    if (entries_.empty())
        return std::string(kEmptyArchive, sizeof kEmptyArchive);

    const ZipSource target = SourceOver({});
    Zip zip = OpenZip(target, ZIP_TRUNCATE);
    if (!zip)
        return fail(kNotPacked);
    std::uint64_t inflatedSize = 0;
    for (const Entry& entry : entries_) {
        inflatedSize += entry.bytes.size();
        if (inflatedSize > kMaxInflatedSize)
            return fail(u"文件内容过大。");
        if (!AddToZip(zip.get(), entry.name, entry.bytes))
            return fail(kNotPacked);
    }
    if (zip_close(zip.get()) != 0)
        return fail(kNotPacked);
    static_cast<void>(zip.release()); // closing has freed it

    std::optional<std::string> bytes = ContentOf(target.get());
    return bytes ? std::move(bytes) : fail(kNotPacked);
}

bool CFilePackageWriter::SaveFile(const CString& path)
{
    std::optional<std::string> bytes = ToBytes();
    if (!bytes)
        return false;
    CFileDataWriteStream file(path);
    file.Write(std::move(*bytes));
    const bool saved = file.Flush();
    error_ = file.GetLastError();
    return saved;
}

} // namespace trelvo::access
