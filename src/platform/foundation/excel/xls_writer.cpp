#include "platform/foundation/excel/xls_writer.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"

#include <algorithm>
#include <cstdint>

namespace libxl {

namespace {

constexpr int kSector = 512;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;
constexpr int kHeaderFatSectors = 109;
constexpr size_t kMiniStreamCutoff = 4096;
constexpr int kStyleXfs = 16; // the built-in style records and the default cell record
constexpr size_t kMaxRecord = 8224;

class Bytes {
public:
    void U8(unsigned value) { bytes_ += static_cast<char>(value & 0xFF); }
    void U16(unsigned value)
    {
        U8(value);
        U8(value >> 8);
    }
    void U32(std::uint32_t value)
    {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    void Utf16(std::u16string_view text)
    {
        for (const char16_t c : text)
            U16(c);
    }
    void Zeros(size_t count) { bytes_.append(count, '\0'); }
    void Put(std::string_view bytes) { bytes_ += bytes; }
    void Patch32(size_t at, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    size_t Size() const { return bytes_.size(); }
    std::string& Get() { return bytes_; }

private:
    std::string bytes_;
};

// A record of the workbook stream.
void Record(Bytes& out, unsigned type, const Bytes& body)
{
    Bytes& bytes = const_cast<Bytes&>(body);
    out.U16(type);
    out.U16(static_cast<unsigned>(bytes.Size()));
    out.Put(bytes.Get());
}

void Bof(Bytes& out, unsigned kind)
{
    Bytes body;
    body.U16(0x0600);
    body.U16(kind);
    body.U16(0x0DBB);
    body.U16(0x07CC);
    body.U32(0);
    body.U32(6);
    Record(out, 0x0809, body);
}

void Eof(Bytes& out) { Record(out, 0x000A, {}); }

// A text with a one-byte length, always in UTF-16.
void ShortText(Bytes& body, std::u16string_view text)
{
    text = text.substr(0, 255);
    body.U8(static_cast<unsigned>(text.size()));
    body.U8(1);
    body.Utf16(text);
}

void Font(Bytes& out)
{
    Bytes body;
    body.U16(220); // 11 points
    body.U16(0);
    body.U16(0x7FFF);
    body.U16(400);
    body.U16(0);
    body.U8(0);
    body.U8(0);
    body.U8(0x86); // GB 2312
    body.U8(0);
    ShortText(body, u"宋体");
    Record(out, 0x0031, body);
}

void Xf(Bytes& out, const XlsStyle& style, bool isStyle)
{
    Bytes body;
    body.U16(0);                         // font
    body.U16(style.textFormat ? 49 : 0); // number format
    body.U16(isStyle ? 0xFFF5 : 0x0001); // locked; a style record has no parent
    body.U8((style.alignH & 7) | (style.wrap ? 8 : 0) | ((style.alignV & 7) << 4));
    body.U8(0);
    body.U8(0);
    body.U8(isStyle ? 0 : 0xFC);
    const unsigned line = style.bordered ? 1 : 0;
    const unsigned colour = style.bordered ? 8 : 0;
    body.U32(line | line << 4 | line << 8 | line << 12 | colour << 16 | colour << 23);
    body.U32(colour | colour << 7);
    body.U16(0x40 | 0x41 << 7);
    Record(out, 0x00E0, body);
}

std::string WorkbookStream(const XlsSheet& sheet)
{
    Bytes out;
    Bof(out, 0x0005);
    {
        Bytes body;
        body.U16(1200); // UTF-16
        Record(out, 0x0042, body);
    }
    {
        Bytes body;
        for (unsigned value : {0u, 0u, 0x4000u, 0x2800u, 0x38u, 0u, 0u, 1u, 0x258u})
            body.U16(value);
        Record(out, 0x003D, body);
    }
    for (int i = 0; i < 5; ++i)
        Font(out);
    for (int i = 0; i < kStyleXfs - 1; ++i)
        Xf(out, {}, true);
    Xf(out, sheet.styles.empty() ? XlsStyle() : sheet.styles.front(), false);
    for (const XlsStyle& style : sheet.styles)
        Xf(out, style, false);
    {
        Bytes body;
        body.U16(0x8000);
        body.U8(0);
        body.U8(0xFF);
        Record(out, 0x0293, body);
    }
    size_t sheetOffset = 0;
    {
        Bytes body;
        body.U32(0);
        body.U8(0);
        body.U8(0);
        ShortText(body, sheet.name.View().substr(0, 31));
        sheetOffset = out.Size() + 4;
        Record(out, 0x0085, body);
    }
    Eof(out);

    out.Patch32(sheetOffset, static_cast<std::uint32_t>(out.Size()));
    Bof(out, 0x0010);
    int lastRow = -1, lastCol = -1;
    for (const XlsCell& cell : sheet.cells) {
        lastRow = std::max(lastRow, cell.row);
        lastCol = std::max(lastCol, cell.col);
    }
    {
        Bytes body;
        body.U32(0);
        body.U32(static_cast<std::uint32_t>(lastRow + 1));
        body.U16(0);
        body.U16(static_cast<unsigned>(lastCol + 1));
        body.U16(0);
        Record(out, 0x0200, body);
    }
    for (const auto& [col, width] : sheet.columnWidths) {
        if (col < 0 || col >= kXlsMaxColumns)
            continue;
        Bytes body;
        body.U16(col);
        body.U16(col);
        body.U16(static_cast<unsigned>(std::clamp(width, 0.0, 255.0) * 256));
        body.U16(kStyleXfs - 1);
        body.U16(0);
        body.U16(0);
        Record(out, 0x007D, body);
    }
    for (const XlsCell& cell : sheet.cells) {
        Bytes body;
        body.U16(cell.row);
        body.U16(cell.col);
        body.U16(kStyleXfs + cell.style);
        if (cell.text.IsEmpty()) {
            Record(out, 0x0201, body);
            continue;
        }
        const std::u16string_view text = cell.text.View().substr(0, kXlsMaxCellText);
        body.U16(static_cast<unsigned>(text.size()));
        body.U8(1);
        body.Utf16(text);
        Record(out, 0x0204, body);
    }
    constexpr size_t kMergesPerRecord = (kMaxRecord - 2) / 8;
    for (size_t first = 0; first < sheet.merges.size(); first += kMergesPerRecord) {
        const size_t count = std::min(kMergesPerRecord, sheet.merges.size() - first);
        Bytes body;
        body.U16(static_cast<unsigned>(count));
        for (size_t i = first; i < first + count; ++i) {
            const XlsMerge& merge = sheet.merges[i];
            for (int value : {merge.rowFirst, merge.rowLast, merge.colFirst, merge.colLast})
                body.U16(value);
        }
        Record(out, 0x00E5, body);
    }
    {
        Bytes body;
        body.U16(0x06B6);
        body.U16(0);
        body.U16(0);
        body.U16(0x40);
        body.U16(0);
        body.U16(0);
        body.U16(0);
        body.U32(0);
        Record(out, 0x023E, body);
    }
    Eof(out);
    return std::move(out.Get());
}

void DirectoryEntry(Bytes& out, std::u16string_view name, unsigned type, std::uint32_t child, std::uint32_t start,
                    std::uint32_t size)
{
    const size_t before = out.Size();
    out.Utf16(name);
    out.Zeros(64 - 2 * name.size());
    out.U16(name.empty() ? 0 : static_cast<unsigned>(2 * (name.size() + 1)));
    out.U8(type);
    out.U8(1); // black
    out.U32(kFree);
    out.U32(kFree);
    out.U32(child);
    out.Zeros(16 + 4 + 8 + 8);
    out.U32(start);
    out.U32(size);
    out.U32(0);
    out.Zeros(128 - (out.Size() - before));
}

} // namespace

std::string XlsBytes(const XlsSheet& sheet)
{
    std::string stream = WorkbookStream(sheet);
    // Small streams would belong to the mini stream; as spreadsheet programs do, the stream is padded instead.
    if (stream.size() < kMiniStreamCutoff)
        stream.resize(kMiniStreamCutoff, '\0');
    const auto streamSize = static_cast<std::uint32_t>(stream.size());
    const std::uint32_t streamSectors = static_cast<std::uint32_t>((stream.size() + kSector - 1) / kSector);
    std::uint32_t fatSectors = 1, difatSectors = 0;
    for (;;) {
        const std::uint32_t total = streamSectors + 1 + fatSectors + difatSectors;
        const std::uint32_t fat = (total + 127) / 128;
        const std::uint32_t difat = fat > kHeaderFatSectors ? (fat - kHeaderFatSectors + 126) / 127 : 0;
        if (fat == fatSectors && difat == difatSectors)
            break;
        fatSectors = fat;
        difatSectors = difat;
    }
    const std::uint32_t directory = streamSectors;
    const std::uint32_t firstFat = directory + 1;
    const std::uint32_t firstDifat = firstFat + fatSectors;

    Bytes out;
    out.Put(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    out.Zeros(16);
    out.U16(0x003E);
    out.U16(0x0003);
    out.U16(0xFFFE);
    out.U16(9);
    out.U16(6);
    out.Zeros(6);
    out.U32(0);
    out.U32(fatSectors);
    out.U32(directory);
    out.U32(0);
    out.U32(kMiniStreamCutoff);
    out.U32(kEndOfChain);
    out.U32(0);
    out.U32(difatSectors ? firstDifat : kEndOfChain);
    out.U32(difatSectors);
    for (std::uint32_t i = 0; i < kHeaderFatSectors; ++i)
        out.U32(i < fatSectors ? firstFat + i : kFree);

    stream.resize(static_cast<size_t>(streamSectors) * kSector, '\0');
    out.Put(stream);
    DirectoryEntry(out, u"Root Entry", 5, 1, kEndOfChain, 0);
    DirectoryEntry(out, u"Workbook", 2, kFree, 0, streamSize);
    DirectoryEntry(out, u"", 0, kFree, 0, 0);
    DirectoryEntry(out, u"", 0, kFree, 0, 0);

    std::vector<std::uint32_t> fat(static_cast<size_t>(fatSectors) * 128, kFree);
    for (std::uint32_t i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? i + 1 : kEndOfChain;
    fat[directory] = kEndOfChain;
    for (std::uint32_t i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = kFatSector;
    for (std::uint32_t i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = kDifatSector;
    for (const std::uint32_t entry : fat)
        out.U32(entry);
    for (std::uint32_t d = 0; d < difatSectors; ++d) {
        for (std::uint32_t i = 0; i < 127; ++i) {
            const std::uint32_t index = kHeaderFatSectors + d * 127 + i;
            out.U32(index < fatSectors ? firstFat + index : kFree);
        }
        out.U32(d + 1 < difatSectors ? firstDifat + d + 1 : kEndOfChain);
    }
    return std::move(out.Get());
}

bool WriteXlsFile(const CString& path, const XlsSheet& sheet, CString& error)
{
    try {
        trelvo::commkit::CFileToolkit::WriteFile(path, XlsBytes(sheet));
        return true;
    } catch (const trelvo::Exception& failure) {
        error = failure.GetMessage();
        return false;
    }
}

} // namespace libxl
