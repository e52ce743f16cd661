/*
 * Checks that packages are written, opened and loaded into objects, and that damaged ones are
 * refused. WriterOf and EntriesOf make the round trip from entries to bytes and back; tests of
 * damage patch the bytes in between at fixed offsets of the ZIP headers. LoadLayers goes one step
 * further and has the loader read fifty small documents into Layer targets, on a chosen number of
 * threads and with either way of delivery.
 */
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/package/file_package.h"
#include "platform/foundation/package/package_loader.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_storage.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstring>

#include <sys/resource.h>

using namespace trelvo::access;
using namespace trelvo::commkit;

namespace {

using Entries = std::vector<std::pair<CString, std::string>>;

// A duplicate name is not noticed here; it shows when ToBytes returns nothing.
CFilePackageWriter WriterOf(const Entries& entries)
{
    CFilePackageWriter writer;
    for (const auto& [name, bytes] : entries)
        writer.AddEntry(name, bytes);
    return writer;
}

// Nothing when the package or one of its entries is refused.
std::optional<Entries> EntriesOf(const std::string& bytes)
{
    CFilePackage package;
    if (!package.OpenBytes(MakeBuffer(bytes)))
        return std::nullopt;
    Entries entries;
    for (const PackageEntry& entry : package.GetEntries()) {
        CString error;
        const c_buffer_ptr content = package.OpenEntry(entry)->ReadAll(error);
        if (!content)
            return std::nullopt;
        entries.emplace_back(entry.name, *content);
    }
    return entries;
}

// Covers a name outside ASCII, a name that climbs out of its folder and must come back unchanged,
// and an entry without content.
const Entries kEntries = {{"标准_修订信息.xmdx", std::string(1000, 'a')}, {"../../outside", "b"}, {"empty", ""}};

TEST(FilePackage, GivesBackItsEntriesAndCarriesNoTime)
{
    const std::string bytes = WriterOf(kEntries).ToBytes().value();
    EXPECT_EQ(EntriesOf(bytes), kEntries);
    // These bytes of the first local header are its time and date. The date 0x0021 is day 1 plus
    // month 1 times 32 in year 0, that is 1 January 1980, the earliest a ZIP can state. The length
    // is given because the text contains zeros.
    EXPECT_EQ(bytes.substr(10, 4), std::string("\0\0\x21\0", 4));
    // An empty package is valid and gives an empty list, not the missing value that stands for a
    // refusal.
    EXPECT_EQ(EntriesOf(WriterOf({}).ToBytes().value()), Entries());
    EXPECT_FALSE(WriterOf({{"a", "1"}, {"a", "2"}}).ToBytes());
}

TEST(FilePackage, SurvivesAFailedSaveAndStaysReadableAfterItsFileIsGone)
{
    const TemporaryFolder folder;
    const CString path = folder.Path("工程.zip");
    ASSERT_TRUE(WriterOf(kEntries).SaveFile(path));
    CFilePackageWriter other = WriterOf({{"other", "1"}});
    {
        const FullDisk disk(10);
        EXPECT_FALSE(other.SaveFile(path));
    }
    EXPECT_FALSE(other.GetLastError().IsEmpty());

    CFilePackage package;
    ASSERT_TRUE(package.Open(path));
    // The entries are read only after this, so an open package must not need its path again.
    CFileToolkit::DeleteFile(path);
    CString error;
    // Names match as a whole; the last part of a path is not enough.
    EXPECT_EQ(package.FindEntry("outside"), nullptr);
    EXPECT_EQ(*package.OpenEntry(*package.FindEntry("../../outside"))->ReadAll(error), "b");
    EXPECT_FALSE(package.Open(path));
    // A failed Open also drops the entries of the package that was open before.
    EXPECT_EQ(package.FindEntry("empty"), nullptr);
}

TEST(FilePackage, RefusesDamageAndFalseClaims)
{
    const std::string bytes = WriterOf({{"a", std::string(1000, 'a')}, {"b", "1"}}).ToBytes().value();
    // The signature of a central directory header; the first one belongs to entry "a".
    const std::size_t directory = bytes.find("PK\1\2");
    // Overwrites four bytes in the machine's byte order, which is that of ZIP fields on a
    // little-endian machine.
    const auto patched = [&](std::size_t at, std::uint32_t value) {
        std::string copy = bytes;
        std::memcpy(&copy[at], &value, sizeof value);
        return copy;
    };
    // The first three count from the directory header. The content starts at 31, after the 30
    // bytes of the local header and the one-byte name.
    constexpr std::size_t kChecksum = 16, kSize = 24, kName = 46, kFirstContent = 31;
    std::string sameName = bytes;
    // The directory now lists "b" twice.
    sameName[directory + kName] = 'b';

    // The sizes 999 and 1001 miss the true 1000 by one on either side, so neither surplus nor
    // missing content may pass.
    for (const std::string& bad : {patched(directory + kChecksum, 1), patched(directory + kSize, 999),
                                   patched(directory + kSize, 1001), patched(kFirstContent, 0), sameName})
        EXPECT_FALSE(EntriesOf(bad));
    // Covers every shorter length from the empty file up; the record that ends a ZIP is cut in
    // each.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(EntriesOf(bytes.substr(0, size))) << size;

    CFilePackage package;
    // The claimed size is refused on opening, before any entry is read.
    EXPECT_FALSE(package.OpenBytes(MakeBuffer(patched(directory + kSize, 1'000'000'000))));
    EXPECT_EQ(package.GetLastError(), "文件解压后过大。");
}

// A long run of one byte deflates further than a package may claim to inflate, at the level that entries are mostly
// written at: such a package is written so that it opens again.
TEST(FilePackage, ALongRunOfOneByteIsWrittenSoThatItOpensAgain)
{
    const Entries entries = {{"run", std::string(std::size_t{128} << 20, '\0')}, {"b", "1"}};
    const std::optional<Entries> read = EntriesOf(WriterOf(entries).ToBytes().value());
    ASSERT_TRUE(read);
    // Compared inside EXPECT_TRUE, so that a failure does not try to print 128 MiB.
    EXPECT_TRUE(*read == entries);
}

// A few bytes that claim an entry of gigabytes are refused without taking that memory.
TEST(FilePackage, RefusesAFalseCompressedSizeWithoutMakingRoomForIt)
{
    std::string bytes = WriterOf({{"a", std::string(1000, 'a')}}).ToBytes().value();
    constexpr std::size_t kCompressedSize = 20;
    // Just under 4 GiB, and not 0xffffffff, which in a ZIP refers to a 64-bit size elsewhere.
    const std::uint32_t claimed = 0xfffffff0;
    std::memcpy(&bytes[bytes.find("PK\1\2") + kCompressedSize], &claimed, sizeof claimed);
    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux counts this in kilobytes. It is a high-water mark that never falls, so the
        // difference below shows only growth beyond the earlier peak.
        return usage.ru_maxrss;
    };
    const long before = peakKilobytes();
    EXPECT_FALSE(EntriesOf(bytes));
    // The limit is 256 MiB, a sixteenth of what the entry claims.
    EXPECT_LT(peakKilobytes() - before, 256 * 1024);
}

// Another program may store an entry as it is: it is read, and its checksum is still compared.
TEST(FilePackage, ReadsAnEntryThatIsStoredUncompressed)
{
    static constexpr char kStored[] =
        "PK\x03\x04\x14\x00\x00\x00\x00\x00\x00\x00\x21\x00\xb8\x0f\x0b\x44\x0a\x00\x00\x00\x0a\x00\x00\x00\x06\x00"
        "\x00\x00storedplain textPK\x01\x02\x14\x03\x14\x00\x00\x00\x00\x00\x00\x00\x21\x00\xb8\x0f\x0b\x44\x0a\x00"
        "\x00\x00\x0a\x00\x00\x00\x06\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00storedPK\x05"
        "\x06\x00\x00\x00\x00\x01\x00\x01\x00\x34\x00\x00\x00\x2e\x00\x00\x00\x00\x00";
    // The length is passed because the bytes contain zeros; one is taken off for the literal's own
    // terminator.
    const std::string bytes(kStored, sizeof kStored - 1);
    EXPECT_EQ(EntriesOf(bytes), (Entries{{"stored", "plain text"}}));
    std::string damaged = bytes;
    // Changes one letter and no length, so only the checksum can reveal it.
    damaged[bytes.find("plain")] = 'P';
    // Both of its headers claim a byte less than it holds.
    std::string falseSize = bytes;
    constexpr std::size_t kLocalSize = 22, kSize = 24;
    // The content has ten bytes. As both headers agree on nine, comparing them with each other
    // finds nothing.
    falseSize[kLocalSize] = falseSize[bytes.find("PK\1\2") + kSize] = '\x09';
    for (const std::string& bad : {damaged, falseSize})
        EXPECT_FALSE(EntriesOf(bad));
}

// A target that records what it was given: -1 means that it was never read. It can refuse in two
// ways, by throwing or by returning false for an element of another name; in the second case
// number has already been set.
struct Layer : IXmdxStorage {
    bool ReadFromXmdx(const IXmdxElementReader& reader, bool) override
    {
        if (reader.GetName() == "throws")
            throw trelvo::Exception(u"无效。");
        number = reader.GetLong("n");
        return reader.GetName() == "layer";
    }
    bool WriteToXmdx(IXmdxElementWriter&, bool) const override { return false; }

    int number = -1;
};

using Delivery = CFilePackageBizLoader::Delivery;

// Loads fifty layers, of which the last has the given content (and the first, if given, its own), and answers the
// error.
CString LoadLayers(const std::string& last, std::vector<Layer>& layers, int threads = 4,
                   Delivery delivery = Delivery::WhenAllSound, const std::string& first = "")
{
    // Puts every number back to -1, so that nothing from an earlier load can pass for a result.
    // The loader is handed the elements themselves, so the vector must not grow until loading is
    // over.
    layers.assign(50, {});
    CFilePackageWriter writer;
    for (int i = 0; i < 50; ++i) {
        const std::string sound = "<layer n='" + std::to_string(i) + "'/>";
        writer.AddEntry(CString::Format(u"%d", i), i == 49 ? last : i == 0 && !first.empty() ? first : sound);
    }
    CFilePackage package;
    EXPECT_TRUE(package.OpenBytes(MakeBuffer(writer.ToBytes().value())));
    CFilePackageBizLoader loader(package);
    for (int i = 0; i < 50; ++i)
        loader.addEntryBizObject(*package.FindEntry(CString::Format(u"%d", i)), layers[i]);
    const bool loaded = loader.loadAllDocument(threads, delivery);
    // The result and the error must agree: a load succeeds exactly when there is no message.
    EXPECT_EQ(loaded, loader.GetLastError().IsEmpty());
    return loader.GetLastError();
}

TEST(FilePackageBizLoader, LoadsEveryTargetAndNoneWhenAnEntryIsDamaged)
{
    std::vector<Layer> layers;
    EXPECT_EQ(LoadLayers("<layer n='49'/>", layers), "");
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(layers[i].number, i);

    // The last document is cut short, and the 49 sound ones before it must not reach their targets
    // either.
    EXPECT_EQ(LoadLayers("XMDX", layers), "无法读取“49”：文档不完整。");
    for (const Layer& layer : layers)
        EXPECT_EQ(layer.number, -1);

    // A sound document that its target refuses is found only while targets are being read, so the
    // numbers are not checked here.
    EXPECT_EQ(LoadLayers("<other/>", layers), "无法读取“49”：内容无法识别。");
    // The text of the exception becomes the reason in the message.
    EXPECT_EQ(LoadLayers("<throws/>", layers), "无法读取“49”：无效。");
}

// Entries read as they are checked fail the same, and a damaged entry is named before a refused one that came first.
TEST(FilePackageBizLoader, DeliveredAsCheckedFailsAsAWhole)
{
    for (const int threads : {1, 4}) {
        std::vector<Layer> layers;
        EXPECT_EQ(LoadLayers("<layer n='49'/>", layers, threads, Delivery::AsChecked), "") << threads;
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(layers[i].number, i) << threads;
        // The targets are not compared with -1 here, since in this mode sound entries may be
        // delivered before the damaged one is found.
        EXPECT_EQ(LoadLayers("XMDX", layers, threads, Delivery::AsChecked), "无法读取“49”：文档不完整。") << threads;
        EXPECT_EQ(LoadLayers("<other/>", layers, threads, Delivery::AsChecked), "无法读取“49”：内容无法识别。")
            << threads;
        // Entry 0 is refused and entry 49 is damaged; the message must name 49 in both modes,
        // whichever thread gets there first.
        for (const Delivery delivery : {Delivery::WhenAllSound, Delivery::AsChecked})
            EXPECT_EQ(LoadLayers("XMDX", layers, threads, delivery, "<other/>"), "无法读取“49”：文档不完整。")
                << threads;
    }
}

// One thread, or more threads than entries, read the same.
TEST(FilePackageBizLoader, AnyNumberOfThreadsLoadsTheSame)
{
    // A count of 0 must still load everything, and 64 is more than the fifty entries.
    for (const int threads : {0, 1, 64}) {
        std::vector<Layer> layers;
        EXPECT_EQ(LoadLayers("<layer n='49'/>", layers, threads), "") << threads;
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(layers[i].number, i) << threads;
        EXPECT_EQ(LoadLayers("XMDX", layers, threads), "无法读取“49”：文档不完整。") << threads;
        EXPECT_EQ(layers[0].number, -1) << threads;
    }
}

} // namespace
