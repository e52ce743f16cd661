#include "platform/foundation/package/file_package.h"

#include "platform/foundation/package/entry_checksum.h"

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace trelvo::access {

namespace {

// What all the entries together may inflate to. zlib's fastest level stays below this ratio even for a run of one
// byte; libdeflate's does not, so the writer falls back on zlib where its own would make a file that this refuses.
constexpr std::uint64_t kInflationAllowance = 64 << 20;
constexpr std::uint64_t kMaxInflationRatio = 300;
constexpr std::uint64_t kMaxInflatedSize = std::uint64_t{2} << 30;

std::uint64_t InflationRoom(std::uint64_t fileSize)
{
    return std::min(kInflationAllowance + kMaxInflationRatio * fileSize, kMaxInflatedSize);
}

constexpr int kFastestLevel = 1;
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

// An entry's bytes deflated already, with what the archive keeps of them.
struct Deflated {
    std::string bytes;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

// libdeflate at its fastest level deflates in under three quarters of the time that zlib takes at its own; one
// compressor serves all the entries.
std::optional<std::vector<Deflated>> DeflatedAll(const std::vector<std::string_view>& entries)
{
    struct CompressorDeleter {
        void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
    };
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(kFastestLevel));
    if (!compressor)
        return std::nullopt;
    // Room for the most that an entry may deflate to, made once and never cleared, for an entry mostly deflates to a
    // tenth of that.
    std::unique_ptr<char[]> room;
    std::size_t roomSize = 0;
    std::vector<Deflated> deflated(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string_view bytes = entries[index];
        if (const std::size_t bound = libdeflate_deflate_compress_bound(compressor.get(), bytes.size());
            bound > roomSize) {
            room = std::make_unique_for_overwrite<char[]>(bound);
            roomSize = bound;
        }
        const std::size_t size =
            libdeflate_deflate_compress(compressor.get(), bytes.data(), bytes.size(), room.get(), roomSize);
        if (size == 0)
            return std::nullopt;
        deflated[index] = {std::string(room.get(), size), bytes.size(), EntryChecksum(bytes)};
    }
    return deflated;
}

// A source that tells libzip its bytes are deflated, with their size and checksum, so that it copies them as they are.
class DeflatedSource {
public:
    static zip_source_t* Over(zip_t* zip, const Deflated& entry)
    {
        auto* source = new DeflatedSource(entry);
        zip_source_t* made = zip_source_function(zip, &DeflatedSource::Serve, source);
        if (!made)
            delete source;
        return made;
    }

private:
    explicit DeflatedSource(const Deflated& entry) : entry_(entry) { zip_error_init(&error_); }
    ~DeflatedSource() { zip_error_fini(&error_); }

    static zip_int64_t Serve(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* self = static_cast<DeflatedSource*>(state);
        const std::string& bytes = self->entry_.bytes;
        switch (command) {
        case ZIP_SOURCE_OPEN: self->offset_ = 0; return 0;
        case ZIP_SOURCE_READ: {
            const std::size_t count = std::min<std::size_t>(length, bytes.size() - self->offset_);
            std::copy_n(bytes.data() + self->offset_, count, static_cast<char*>(data));
            self->offset_ += count;
            return static_cast<zip_int64_t>(count);
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
            stat->size = self->entry_.size;
            stat->comp_size = bytes.size();
            stat->comp_method = ZIP_CM_DEFLATE;
            stat->crc = self->entry_.crc;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&self->error_, data, length);
        case ZIP_SOURCE_FREE: delete self; return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default: zip_error_set(&self->error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    const Deflated& entry_;
    std::size_t offset_ = 0;
    zip_error_t error_;
};

// Deflated by us when `deflated` is given, else by libzip.
bool AddToZip(zip_t* zip, const std::string& name, std::string_view bytes, const Deflated* deflated)
{
    const ZipSource source(deflated ? DeflatedSource::Over(zip, *deflated) : SourceOver(bytes).release());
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

// The archive is parsed once, and its one libzip handle serves one thread at a time. Readers take an entry's deflated
// bytes from it, which is a copy, and inflate them on their own threads.
class CFilePackage::Archive {
public:
    struct Slot {
        zip_uint64_t index = 0;
        zip_uint64_t deflatedSize = 0;
        std::uint32_t crc = 0;
        std::uint16_t method = ZIP_CM_STORE;
    };

    explicit Archive(c_buffer_ptr bytes) : bytes_(std::move(bytes)), zip_(OpenZip(SourceOver(*bytes_), ZIP_RDONLY)) {}

    // Only while the package is opened, on one thread.
    zip_t* Handle() const { return zip_.get(); }

    // Null when the entry turns out damaged.
    c_buffer_ptr Read(const PackageEntry& entry, const Slot& slot)
    {
        if (slot.method != ZIP_CM_DEFLATE && slot.method != ZIP_CM_STORE)
            return InflatedByLibzip(entry, slot);
        // A damaged directory may claim more compressed bytes than the whole file holds: no room is made for them.
        if (slot.deflatedSize > bytes_->size())
            return nullptr;
        std::string bytes;
        if (slot.method == ZIP_CM_STORE) {
            if (!Take(slot.index, slot.deflatedSize, ZIP_FL_COMPRESSED, bytes))
                return nullptr;
        } else if (!InflatedInto(bytes, slot, entry.size)) {
            return nullptr;
        }
        if (bytes.size() != entry.size || EntryChecksum(bytes) != slot.crc)
            return nullptr;
        return MakeBuffer(std::move(bytes));
    }

    std::unordered_map<CString, std::size_t> indexOfName;
    std::vector<Slot> slots;

private:
    // Exactly `size` bytes of the entry, as libzip hands them out with these flags. What `bytes` held is overwritten.
    bool Take(zip_uint64_t index, zip_uint64_t size, zip_flags_t flags, std::string& bytes)
    {
        const std::scoped_lock lock(mutex_);
        const ZipFile file(zip_fopen_index(zip_.get(), index, flags));
        if (!file)
            return false;
        bytes.resize(size);
        if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes))
            return false;
        // Reading on finds an entry that is longer than it claims, and makes libzip compare the checksum.
        char surplus;
        return zip_fread(file.get(), &surplus, 1) == 0;
    }

    // A method other than ours, which libzip may know.
    c_buffer_ptr InflatedByLibzip(const PackageEntry& entry, const Slot& slot)
    {
        std::string bytes;
        return Take(slot.index, entry.size, 0, bytes) ? MakeBuffer(std::move(bytes)) : nullptr;
    }

    bool InflatedInto(std::string& bytes, const Slot& slot, std::uint64_t size)
    {
        // The compressed bytes only pass through, so each reading thread keeps its room for them from entry to entry,
        // unless an entry made it large.
        constexpr std::size_t kKeptRoom = 1 << 20;
        thread_local std::string packed;
        const bool inflated =
            Take(slot.index, slot.deflatedSize, ZIP_FL_COMPRESSED, packed) && Inflated(packed, size, bytes);
        if (packed.capacity() > kKeptRoom)
            std::string().swap(packed);
        return inflated;
    }

    // The whole stream at once, into its final size: a stream that ends early, runs on or is damaged is refused.
    static bool Inflated(std::string_view deflated, std::uint64_t size, std::string& bytes)
    {
        struct DecompressorDeleter {
            void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
        };
        // One for each reading thread, for the loader's threads read many entries each.
        thread_local const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
            libdeflate_alloc_decompressor());
        if (!decompressor)
            return false;
        bytes.assign(size, '\0');
        return libdeflate_deflate_decompress(decompressor.get(), deflated.data(), deflated.size(), bytes.data(),
                                             bytes.size(), nullptr) == LIBDEFLATE_SUCCESS;
    }

    c_buffer_ptr bytes_;
    Zip zip_;
    std::mutex mutex_;
};

class CFilePackage::EntryStream : public IDataReadStream {
public:
    EntryStream(Archive& archive, const PackageEntry& entry, std::size_t index)
        : archive_(archive), entry_(entry), index_(index)
    {}

    c_buffer_ptr ReadAll(CString& error) override
    {
        c_buffer_ptr bytes = archive_.Read(entry_, archive_.slots[index_]);
        if (!bytes)
            error = u"文件中的数据已损坏。";
        return bytes;
    }

private:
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
    std::uint64_t room = InflationRoom(bytes->size());
    archive_ = std::make_unique<Archive>(bytes);
    zip_t* zip = archive_->Handle();
    if (!zip)
        return Fail(kDamaged);

    constexpr zip_uint64_t kNeeded =
        ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
    for (zip_int64_t index = 0, count = zip_get_num_entries(zip, 0); index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip, index, ZIP_FL_ENC_RAW, &stat) != 0 || (stat.valid & kNeeded) != kNeeded)
            return Fail(kDamaged);
        if (stat.size > room)
            return Fail(u"文件解压后过大。");
        room -= stat.size;
        entries_.push_back({CString::FromUtf8(stat.name), stat.size});
        archive_->slots.push_back({static_cast<zip_uint64_t>(index), stat.comp_size, stat.crc, stat.comp_method});
        if (!archive_->indexOfName.emplace(entries_.back().name, index).second)
            return Fail(kDamaged);
    }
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

    std::uint64_t inflatedSize = 0;
    std::vector<std::string_view> contents;
    for (const Entry& entry : entries_) {
        inflatedSize += entry.bytes.size();
        if (inflatedSize > kMaxInflatedSize)
            return fail(u"文件内容过大。");
        contents.push_back(entry.bytes);
    }
    std::optional<std::vector<Deflated>> deflated = DeflatedAll(contents);
    if (!deflated)
        return fail(kNotPacked);
    std::uint64_t deflatedSize = 0;
    for (const Deflated& entry : *deflated)
        deflatedSize += entry.bytes.size();
    // The archive is larger than its deflated bytes, so a file that passes this is never refused as inflating too far.
    if (inflatedSize > InflationRoom(deflatedSize))
        deflated.reset();

    const ZipSource target = SourceOver({});
    Zip zip = OpenZip(target, ZIP_TRUNCATE);
    if (!zip)
        return fail(kNotPacked);
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        if (!AddToZip(zip.get(), entry.name, entry.bytes, deflated ? &(*deflated)[index] : nullptr))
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
