#include "platform/libraries/text_records.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"

#include <algorithm>
#include <optional>

using namespace trelvo::commkit;

namespace vrqd {
namespace {

constexpr int kIndent = 2;
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kReplacementCharacter = 0xFFFD;

// What follows a backslash, and the character it stands for. Any other character stands for itself.
constexpr std::pair<char16_t, char16_t> kEscapes[] = {{u'n', u'\n'}, {u'r', u'\r'}, {u't', u'\t'}, {u's', u' '}};
constexpr size_t kMaxDepth = 32;

const CString& NoText()
{
    static const CString none;
    return none;
}

std::u16string_view WithoutBlanks(std::u16string_view text)
{
    const size_t first = text.find_first_not_of(u" \r");
    return first == text.npos ? u"" : text.substr(first, text.find_last_not_of(u" \r") - first + 1);
}

size_t FindUnescaped(std::u16string_view text, char16_t wanted)
{
    for (size_t i = 0; i < text.size(); i += text[i] == u'\\' ? 2 : 1) {
        if (text[i] == wanted)
            return i;
    }
    return text.npos;
}

CString Unescaped(std::u16string_view field)
{
    field = WithoutBlanks(field);
    CString text;
    for (size_t i = 0; i < field.size(); ++i) {
        char16_t character = field[i];
        if (character == u'\\' && i + 1 < field.size()) {
            character = field[++i];
            for (const auto& [letter, meaning] : kEscapes)
                character = field[i] == letter ? meaning : character;
        }
        text += character;
    }
    return text;
}

CString Escaped(const CString& text)
{
    CString field;
    for (int i = 0; i < text.GetLength(); ++i) {
        const bool innerBlank = text[i] == u' ' && i > 0 && i + 1 < text.GetLength();
        char16_t escape = CString(u"\\|=#").Contains(text[i]) ? text[i] : u'\0';
        for (const auto& [letter, meaning] : kEscapes)
            escape = text[i] == meaning && !innerBlank ? letter : escape;
        if (escape)
            field += u'\\';
        field += escape ? escape : text[i];
    }
    return field;
}

// Bytes that are no UTF-8 have become replacement characters.
bool IsText(const CString& text)
{
    return std::ranges::none_of(text.View(), [](char16_t character) {
        return (character < u' ' && character != u'\t' && character != u'\n' && character != u'\r') ||
               character == u'\x7F' || character == kReplacementCharacter;
    });
}

TextRecord ParseLine(std::u16string_view text, int line, const std::shared_ptr<const CString>& file)
{
    TextRecord record;
    record.line = line;
    record.file = file;
    size_t end = FindUnescaped(text, u'|');
    record.tag = Unescaped(text.substr(0, end));
    while (end != text.npos) {
        text.remove_prefix(end + 1);
        end = FindUnescaped(text, u'|');
        const std::u16string_view field = text.substr(0, end);
        if (const size_t equals = FindUnescaped(field, u'='); equals != field.npos)
            record.attributes.emplace_back(Unescaped(field.substr(0, equals)), Unescaped(field.substr(equals + 1)));
        else
            record.cells.push_back(Unescaped(field));
    }
    return record;
}

double NumberIn(const TextRecord& record, const CString& text)
{
    if (text.IsEmpty())
        return 0;
    const std::optional<double> number = CStringToolkit::ParseNumber(text);
    if (!number)
        record.Refuse(CString::Format(u"“%s”不是数字", text));
    return *number;
}

void AppendLines(CString& text, const std::vector<TextRecord>& records, int depth)
{
    for (const TextRecord& record : records) {
        text += CString(u' ', depth * kIndent) + Escaped(record.tag);
        for (const CString& cell : record.cells)
            text += cell.IsEmpty() ? CString(u" |") : u" | " + Escaped(cell);
        for (const auto& [name, value] : record.attributes)
            text += u" | " + Escaped(name) + u'=' + Escaped(value);
        text += u'\n';
        AppendLines(text, record.children, depth + 1);
    }
}

} // namespace

const CString& TextRecord::Cell(size_t index) const { return index < cells.size() ? cells[index] : NoText(); }

double TextRecord::NumberCell(size_t index) const { return NumberIn(*this, Cell(index)); }

const CString& TextRecord::Attribute(const CString& name) const
{
    for (const auto& [key, value] : attributes) {
        if (key == name)
            return value;
    }
    return NoText();
}

double TextRecord::NumberAttribute(const CString& name) const { return NumberIn(*this, Attribute(name)); }

bool TextRecord::FlagAttribute(const CString& name) const { return Attribute(name) == u"是"; }

void TextRecord::Refuse(const CString& reason) const
{
    const CString where = file ? CString::Format(u"文件“%s”第%d行", *file, line) : CString::Format(u"第%d行", line);
    throw trelvo::Exception(CString::Format(u"%s有误：%s。", where, reason));
}

namespace {

std::vector<TextRecord> Parse(const CString& text, const std::shared_ptr<const CString>& file)
{
    std::vector<TextRecord> records;
    std::vector<std::vector<TextRecord>*> levels{&records};
    int lineNumber = 0;
    for (const CString& line : (text[0] == kByteOrderMark ? text.Mid(1) : text).Split(u'\n')) {
        ++lineNumber;
        const std::u16string_view content = WithoutBlanks(line);
        if (content.empty() || content.front() == u'#')
            continue;
        TextRecord record = ParseLine(content, lineNumber, file);
        const size_t blanks = line.View().find_first_not_of(u' ');
        const size_t depth = blanks / kIndent;
        if (blanks % kIndent != 0 || depth >= levels.size() || depth > kMaxDepth)
            record.Refuse(u"缩进不正确");
        levels.resize(depth + 1);
        levels.push_back(&levels.back()->emplace_back(std::move(record)).children);
    }
    return records;
}

} // namespace

std::vector<TextRecord> ParseTextRecords(const CString& text) { return Parse(text, nullptr); }

std::vector<TextRecord> ReadTextRecords(const CString& path)
{
    const CString text = CString::FromUtf8(CFileToolkit::ReadFile(path));
    if (!IsText(text))
        throw trelvo::Exception(CString::Format(u"文件“%s”不是文本文件，或者已损坏。", path));
    return Parse(text, std::make_shared<const CString>(path));
}

CString FormatTextRecords(const std::vector<TextRecord>& records)
{
    CString text;
    AppendLines(text, records, 0);
    return text;
}

void WriteTextRecords(const CString& path, const std::vector<TextRecord>& records)
{
    CFileToolkit::CreateDirectoryW(CFileToolkit::GetFileDirectory(path));
    CFileToolkit::WriteFile(path, FormatTextRecords(records).ToUtf8());
}

} // namespace vrqd
