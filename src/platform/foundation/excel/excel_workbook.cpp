/*
 * Reads an .xlsx workbook as a template, holds its first sheet in memory for rewriting, and saves
 * the result as .xlsx or .xls. Open unpacks the package, follows its relationships to the sheet,
 * styles and shared strings, and fills an ISheet with cells, formats, widths and merges; Save
 * needs an Open that succeeded. For .xlsx, copies of the template's XML receive the new rows,
 * merges and styles, and the remaining entries go back unchanged. For .xls, the sheet is turned
 * into an XlsSheet for WriteXlsFile.
 */
#include "platform/foundation/excel/excel_workbook.h"

#include "platform/foundation/excel/xls_writer.h"
#include "platform/foundation/package/file_package.h"

#include <pugixml.hpp>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <sstream>
#include <tuple>

namespace libxl {

namespace {

// Columns A to XFD, the size of an .xlsx sheet.
constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;
// Both marks stand in the sheet's XML while it is serialised, and are then found in the text and
// replaced. They must hold no character that XML escapes, or the search would miss them.
constexpr char kSheetDataMark[] = "QD-SHEET-DATA";
constexpr char kMergesMark[] = "QD-MERGES";
// About what a cell of text takes in the sheet part, to make room for the rows once.
constexpr size_t kBytesPerCell = 64;

// In this table and the two below it, the position of a name is the value of its enumerator.
// FromName casts the position and the writers index by the value, so table and enum must change
// together.
const char* const kAlignH[] = {"general", "left",    "center",           "right",
                               "fill",    "justify", "centerContinuous", "distributed"};
const char* const kAlignV[] = {"top", "center", "bottom", "justify", "distributed"};
// None has no name. FromName passes over the null, and a style that is not listed here is read as
// None.
const char* const kBorders[] = {nullptr, "thin", "medium"};

// An absent attribute arrives as an empty string, matches no name and gives the fallback too.
template <class Enum, size_t N>
Enum FromName(const char* const (&names)[N], const char* name, Enum fallback)
{
    for (size_t i = 0; i < N; ++i) {
        if (names[i] && std::string_view(names[i]) == name)
            return static_cast<Enum>(i);
    }
    return fallback;
}

// "AB12" is row 11, column 27. A number beyond the sheet stops growing there, and is refused.
bool ParseCellRef(std::string_view ref, int& row, int& col)
{
    size_t i = 0;
    col = 0;
    // For "AB12", A gives 1 and B gives 1 * 26 + 2 = 28, which the decrement below makes 27. The
    // cap keeps a long run of letters from overflowing the int.
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z')
        col = std::min(col * 26 + (ref[i++] - 'A' + 1), kMaxColumns + 1);
    row = 0;
    const size_t digits = i;
    while (i < ref.size() && ref[i] >= '0' && ref[i] <= '9')
        row = std::min(row * 10 + (ref[i++] - '0'), kMaxRows + 1);
    --col;
    --row;
    // Both letters and digits are required, with nothing after them. A row number of 0 has become
    // -1 by now and is refused, as is a value stopped at the cap.
    return i == ref.size() && digits > 0 && i > digits && col >= 0 && col < kMaxColumns && row >= 0 && row < kMaxRows;
}

void AppendColumnName(std::string& out, int col)
{
    char letters[4];
    int count = 0;
    // The letters form a base 26 without a zero, hence the 1 taken off in each round. Column 27
    // starts as 28: 27 % 26 gives B, 27 / 26 leaves 1, which gives A. The letters come out last
    // first, so they are appended in reverse: "AB".
    for (++col; col > 0; col = (col - 1) / 26)
        letters[count++] = static_cast<char>('A' + (col - 1) % 26);
    while (count > 0)
        out += letters[--count];
}

void AppendNumber(std::string& out, long long value)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

// As CString::ToUtf8 has it, a surrogate without its partner becoming U+FFFD, but into a buffer that is used again.
void ToUtf8(std::string& utf8, std::u16string_view utf16)
{
    constexpr UChar32 kReplacementCharacter = 0xFFFD;
    constexpr size_t kMostUtf8BytesPerUnit = 3;
    // A UTF-16 unit needs at most three bytes, and a surrogate pair four for its two units, so one
    // conversion has enough room.
    utf8.resize(utf16.size() * kMostUtf8BytesPerUnit);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(utf8.data(), static_cast<int32_t>(utf8.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), kReplacementCharacter, nullptr, &status);
    // Cuts the buffer to the length written but keeps its capacity for the next cell. A failed
    // conversion gives empty text.
    utf8.resize(U_SUCCESS(status) ? length : 0);
}

// Text for an element or an attribute. A control character, which XML cannot carry, is written as _xHHHH_, and an
// underscore that would read as such an escape is escaped itself. So is a carriage return, which a reader of XML
// would take for a line break.
void AppendEscaped(std::string& out, std::string_view utf8)
{
    size_t plain = 0; // where the text not yet written begins
    // Writes the pending plain run, then the replacement, and skips the one byte that was
    // replaced.
    const auto escape = [&](size_t at, std::string_view replacement) {
        out.append(utf8, plain, at - plain);
        out += replacement;
        plain = at + 1;
    };
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
        case '&': escape(i, "&amp;"); break;
        case '<': escape(i, "&lt;"); break;
        case '>': escape(i, "&gt;"); break;
        case '"': escape(i, "&quot;"); break;
        case '_':
            // A typed "_x000D_" goes out as "_x005F_x000D_" and is read back as typed. The four
            // places between are not checked for hexadecimal digits; an escape too many does no
            // harm, because Unescaped takes it back.
            if (i + 6 < utf8.size() && utf8[i + 1] == 'x' && utf8[i + 6] == '_')
                escape(i, "_x005F_");
            break;
        default:
            // Compared as unsigned, since the bytes of a multi-byte UTF-8 character can be
            // negative as char and would pass for control characters. A carriage return, 0x0D,
            // becomes "_x000D_".
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') {
                static const char kHex[] = "0123456789ABCDEF";
                const char hex[] = {'_', 'x', '0', '0', kHex[(c >> 4) & 0xF], kHex[c & 0xF], '_'};
                escape(i, {hex, sizeof hex});
            }
        }
    }
    out.append(utf8, plain);
}

// A cell's text as it was before AppendEscaped: _xHHHH_ is the character of that code.
CString Unescaped(const CString& text)
{
    constexpr std::u16string_view kOpening = u"_x";
    constexpr size_t kEscapeLength = 7;
    constexpr int kHexadecimal = 16;
    std::u16string_view rest = text.View();
    // Most texts have no escape and are returned as they are, without being rebuilt.
    if (rest.find(kOpening) == std::u16string_view::npos)
        return text;
    std::u16string plain;
    for (size_t at; (at = rest.find(kOpening)) != std::u16string_view::npos;) {
        plain += rest.substr(0, at);
        rest.remove_prefix(at);
        // Four hexadecimal digits; any other character, also one beyond ASCII, makes no escape.
        char digits[4] = {};
        // Near the end of the text fewer than four characters may be left. The rest of digits
        // stays zero, which is no hexadecimal digit, so the parse stops early and there is no
        // escape.
        std::ranges::transform(rest.substr(2, 4), digits,
                               [](char16_t c) { return c < 0x80 ? static_cast<char>(c) : 'g'; });
        unsigned code = 0;
        const bool escape = rest.size() >= kEscapeLength && rest[kEscapeLength - 1] == u'_' &&
                            std::from_chars(digits, std::end(digits), code, kHexadecimal).ptr == std::end(digits);
        if (!escape) {
            // Moves on by a single character, so that an escape starting inside the rejected one
            // is still found: "_x_x0041_" becomes "_xA".
            plain += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        plain += static_cast<char16_t>(code);
        rest.remove_prefix(kEscapeLength);
    }
    plain += rest;
    return CString(plain);
}

std::string Serialised(const pugi::xml_document& document)
{
    std::ostringstream stream;
    // Raw output adds no line breaks or indents, so none get into the sheet's text.
    document.save(stream, "", pugi::format_raw, pugi::encoding_utf8);
    return stream.str();
}

bool ParseXml(pugi::xml_document& document, const std::string& bytes)
{
    // The second flag keeps a text of blanks that is the only child of its element. Without it a
    // cell holding just a space would be read as empty.
    return document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
}

// The folder must be empty or end in a slash. With "xl/worksheets/" the target "../styles.xml"
// gives "xl/styles.xml", and a target with a leading slash counts from the root of the package.
std::string ResolvePath(std::string_view folder, std::string_view target)
{
    if (!target.empty() && target.front() == '/')
        return std::string(target.substr(1));
    std::string path(folder);
    while (target.starts_with("../")) {
        target.remove_prefix(3);
        // Starts before the folder's closing slash, so that the slash found is the one in front of
        // its last name. If there is none, the path is back at the root.
        const size_t slash = path.find_last_of('/', path.size() >= 2 ? path.size() - 2 : 0);
        path = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    return path + std::string(target);
}

// All the texts of an element, as of a shared string with rich runs; phonetic runs left out.
void AppendTexts(const pugi::xml_node& node, std::string& text)
{
    // Goes down through the runs in document order, so runs "ab" and "cd" give "abcd". The text
    // lies in the t elements; formatting is ignored.
    for (const pugi::xml_node& child : node.children()) {
        const std::string_view name = child.name();
        if (name == "t")
            text += child.text().get();
        else if (name != "rPh")
            AppendTexts(child, text);
    }
}

std::string TextOf(const pugi::xml_node& node)
{
    std::string text;
    AppendTexts(node, text);
    return text;
}

} // namespace

// The opened package, kept for saving: the bytes of its entries in their order, and the three
// parts that a save changes, already parsed. SaveXlsx edits copies of these trees, so a second
// save starts from the template again and does not add its styles twice.
struct CKqExcleWrapper::Template {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string workbookPath;
    std::string sheetPath;
    std::string stylesPath;
    pugi::xml_document workbook;
    pugi::xml_document sheet;
    pugi::xml_document styles;
    // Added formats by what they look like, and the style index that each was given in the last save.
    std::map<std::tuple<int, int, int, int, int, int, bool, int, int>, int> addedStyles;
};

void ISheet::writeStr(int row, int col, CString text, IFormat* format)
{
    // A position outside the sheet is ignored without a report.
    if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxColumns)
        return;
    if (row >= static_cast<int>(rows_.size()))
        rows_.resize(row + 1);
    auto& cells = rows_[row];
    // A new row is mostly as wide as the one before it.
    if (cells.capacity() == 0 && row > 0)
        cells.reserve(rows_[row - 1].size());
    // Cells written from left to right are simply appended. Any other order takes the search
    // below, because the row must stay sorted by column for the binary search in FindCell.
    if (cells.empty() || cells.back().col < col) {
        cells.push_back({col, format, std::move(text)});
    } else {
        auto found = std::ranges::lower_bound(cells, col, {}, &Cell::col);
        // Overwriting without a format keeps the cell's earlier one. A new cell may have none, and
        // cellFormat then falls back to the column.
        if (found != cells.end() && found->col == col)
            *found = {col, format ? format : found->format, std::move(text)};
        else
            cells.insert(found, {col, format, std::move(text)});
    }
    // A negative firstCol_ means that nothing has been written yet. The bounds only widen here;
    // emptying a cell's text does not draw them in.
    firstCol_ = firstCol_ < 0 ? col : std::min(firstCol_, col);
    lastCol_ = std::max(lastCol_, col);
}

// Null when nothing was written at that place. The pointer holds until the next writeStr, which
// may move the cells of the row.
ISheet::Cell* ISheet::FindCell(int row, int col) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return nullptr;
    auto& cells = const_cast<std::vector<Cell>&>(rows_[row]);
    auto found = std::ranges::lower_bound(cells, col, {}, &Cell::col);
    return found != cells.end() && found->col == col ? &*found : nullptr;
}

CString ISheet::readStr(int row, int col) const
{
    const Cell* cell = FindCell(row, col);
    return cell ? cell->text : CString();
}

IFormat* ISheet::cellFormat(int row, int col) const
{
    // The cell's own format comes first, then that of its column, then the default of the book.
    if (const Cell* cell = FindCell(row, col); cell && cell->format)
        return cell->format;
    const auto column = columnFormats_.find(col);
    return column != columnFormats_.end() ? column->second : book_.DefaultFormat();
}

bool ISheet::setMerge(int rowFirst, int rowLast, int colFirst, int colLast)
{
    // Refuses an area that is reversed, outside the sheet or a single cell.
    if (rowFirst < 0 || colFirst < 0 || rowLast >= kMaxRows || colLast >= kMaxColumns || rowFirst > rowLast ||
        colFirst > colLast || (rowFirst == rowLast && colFirst == colLast))
        return false;
    // One number for each cell: row 1, column 2 gives 16386. Columns stay below kMaxColumns, so no
    // two cells share a key, and the last rows need more than 32 bits.
    const auto key = [](int row, int col) { return static_cast<long long>(row) * kMaxColumns + col; };
    // The whole area is checked before a cell of it is marked, so a refused merge leaves nothing
    // behind. The work grows with the area, not with the number of cells written.
    for (int row = rowFirst; row <= rowLast; ++row) {
        for (int col = colFirst; col <= colLast; ++col) {
            if (merged_.contains(key(row, col)))
                return false;
        }
    }
    for (int row = rowFirst; row <= rowLast; ++row) {
        for (int col = colFirst; col <= colLast; ++col)
            merged_.insert(key(row, col));
    }
    merges_.push_back({rowFirst, rowLast, colFirst, colLast});
    return true;
}

// The first format is there from the start, before a workbook is opened. Open later changes its
// contents but not its address.
CKqExcleWrapper::CKqExcleWrapper() { formats_.push_back(std::make_unique<IFormat>()); }

CKqExcleWrapper::~CKqExcleWrapper() = default;

bool CKqExcleWrapper::Fail(CString error)
{
    // Returns false so that a caller can record the error and leave in one statement.
    error_ = std::move(error);
    return false;
}

IFormat* CKqExcleWrapper::AddFormat()
{
    // Cells hold plain pointers to formats, so each one is allocated separately and stays put
    // while the list grows. The book owns them, and the next successful Open frees those that were
    // added.
    formats_.push_back(std::make_unique<IFormat>());
    return formats_.back().get();
}

ISheet* CKqExcleWrapper::GetSheet(int index) const { return index == 0 ? sheet_.get() : nullptr; }

// Gathers everything in local objects, so that a failure changes nothing but the error text, and
// the workbook opened before stays usable.
bool CKqExcleWrapper::Open(const CString& path)
{
    trelvo::access::CFilePackage package;
    if (!package.Open(path))
        return Fail(package.GetLastError());
    auto model = std::make_unique<Template>();
    // Positions rather than pointers, because the entries move while the list grows.
    std::unordered_map<std::string, size_t> byName;
    for (const auto& entry : package.GetEntries()) {
        CString error;
        const auto stream = package.OpenEntry(entry);
        const auto bytes = stream ? stream->ReadAll(error) : nullptr;
        if (!bytes)
            return Fail(u"工作簿已损坏：" + entry.name);
        byName[entry.name.ToUtf8()] = model->entries.size();
        model->entries.emplace_back(entry.name.ToUtf8(), *bytes);
    }
    // The pointers returned stay good, since no entry is added from here on.
    const auto entry = [&](const std::string& name) -> const std::string* {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : &model->entries[found->second].second;
    };

    // The workbook, its first sheet and its styles, as its relationships name them.
    pugi::xml_document rootRels, workbookRels;
    const std::string* rootRelsBytes = entry("_rels/.rels");
    if (!rootRelsBytes || !ParseXml(rootRels, *rootRelsBytes))
        return Fail(u"不是Excel工作簿。");
    for (const pugi::xml_node& rel : rootRels.document_element().children()) {
        // Only the end of the type is compared, because the address in front of it differs between
        // the transitional and the strict form of the format.
        if (std::string_view(rel.attribute("Type").value()).ends_with("/officeDocument"))
            model->workbookPath = ResolvePath("", rel.attribute("Target").value());
    }
    const std::string* workbookBytes = entry(model->workbookPath);
    if (!workbookBytes || !ParseXml(model->workbook, *workbookBytes))
        return Fail(u"不是Excel工作簿。");
    const std::string folder = model->workbookPath.substr(0, model->workbookPath.find_last_of('/') + 1);
    // For "xl/workbook.xml" the folder is "xl/" and this path is "xl/_rels/workbook.xml.rels". For
    // a name without a slash, npos + 1 is 0, which gives an empty folder and the whole name.
    const std::string relsPath =
        folder + "_rels/" + model->workbookPath.substr(model->workbookPath.find_last_of('/') + 1) + ".rels";
    const std::string* relsBytes = entry(relsPath);
    if (!relsBytes || !ParseXml(workbookRels, *relsBytes))
        return Fail(u"不是Excel工作簿。");
    const pugi::xml_node firstSheet = model->workbook.document_element().child("sheets").child("sheet");
    // The sheet names its part by relationship id; the name of an entry in the package does not
    // tell which sheet comes first.
    const char* sheetId = firstSheet.attribute("r:id").value();
    std::string sharedStringsPath;
    for (const pugi::xml_node& rel : workbookRels.document_element().children()) {
        const std::string_view type = rel.attribute("Type").value();
        const std::string target = ResolvePath(folder, rel.attribute("Target").value());
        if (std::string_view(rel.attribute("Id").value()) == sheetId)
            model->sheetPath = target;
        else if (type.ends_with("/styles"))
            model->stylesPath = target;
        else if (type.ends_with("/sharedStrings"))
            sharedStringsPath = target;
    }
    const std::string* sheetBytes = entry(model->sheetPath);
    const std::string* stylesBytes = entry(model->stylesPath);
    if (!firstSheet || !sheetBytes || !ParseXml(model->sheet, *sheetBytes) || !stylesBytes ||
        !ParseXml(model->styles, *stylesBytes))
        return Fail(u"工作簿没有可用的工作表。");

    // Cells refer to these texts by position, so the order must be kept. The part is optional, and
    // without it the list stays empty.
    std::vector<std::string> shared;
    pugi::xml_document sharedStrings;
    if (const std::string* bytes = entry(sharedStringsPath); bytes && ParseXml(sharedStrings, *bytes)) {
        for (const pugi::xml_node& item : sharedStrings.document_element().children("si"))
            shared.push_back(TextOf(item));
    }

    // Every style of the template is a format, in the order of its index.
    formats_.resize(1);
    std::vector<IFormat*> styleFormats;
    const pugi::xml_node styleSheet = model->styles.document_element();
    // The sides are in the order left, right, top, bottom, as in IFormat::borders_ and in the
    // border keys of SaveXlsx.
    std::vector<std::array<BorderStyle, 4>> borders;
    for (const pugi::xml_node& border : styleSheet.child("borders").children("border")) {
        std::array<BorderStyle, 4> sides{};
        const char* names[] = {"left", "right", "top", "bottom"};
        for (int side = 0; side < 4; ++side)
            sides[side] = FromName(kBorders, border.child(names[side]).attribute("style").value(), BorderStyle::None);
        borders.push_back(sides);
    }
    for (const pugi::xml_node& xf : styleSheet.child("cellXfs").children("xf")) {
        IFormat* format = AddFormat();
        // Ties the format to its place in the template. SaveXlsx then writes this index and adds
        // no style for it.
        format->templateXf_ = static_cast<int>(styleFormats.size());
        format->numFormat_ = xf.attribute("numFmtId").as_int();
        format->font_ = xf.attribute("fontId").as_int();
        // A missing borderId counts as 0. An index past the list leaves the format with the
        // borders it was made with.
        if (const size_t border = xf.attribute("borderId").as_uint(); border < borders.size())
            std::copy(borders[border].begin(), borders[border].end(), format->borders_);
        const pugi::xml_node alignment = xf.child("alignment");
        format->alignH_ = FromName(kAlignH, alignment.attribute("horizontal").value(), AlignH::General);
        format->alignV_ = FromName(kAlignV, alignment.attribute("vertical").value(), AlignV::Bottom);
        format->wrap_ = alignment.attribute("wrapText").as_bool();
        styleFormats.push_back(format);
    }
    // Style 0 is copied into the default format, not put in its place, so pointers to the default
    // remain good.
    if (!styleFormats.empty())
        *formats_.front() = *styleFormats.front();
    const auto formatOf = [&](int style) {
        // A missing style attribute comes in as -1 and gives no format, as does an index past the
        // list.
        return style >= 0 && style < static_cast<int>(styleFormats.size()) ? styleFormats[style] : nullptr;
    };

    auto sheet = std::unique_ptr<ISheet>(new ISheet(*this));
    sheet->name_ = CString::FromUtf8(firstSheet.attribute("name").value());
    const pugi::xml_node worksheet = model->sheet.document_element();
    for (const pugi::xml_node& col : worksheet.child("cols").children("col")) {
        // Numbers far outside the sheet count as just outside it.
        const auto column = [&](const char* name) {
            // Turns the 1-based number into a 0-based column. It is clamped first, so that the
            // subtraction cannot overflow.
            return std::clamp(col.attribute(name).as_int(), -kMaxColumns, kMaxColumns + 1) - 1;
        };
        const int first = column("min"), last = column("max");
        // One element may span the whole sheet. From its first column on, 256 are taken at most:
        // for 1 to 16384 that is A to IV.
        for (int c = std::max(first, 0); c <= last && c < kMaxColumns && c < first + 256; ++c) {
            if (IFormat* format = formatOf(col.attribute("style").as_int(-1)))
                sheet->columnFormats_[c] = format;
            if (col.attribute("width"))
                sheet->columnWidths_.emplace_back(c, col.attribute("width").as_double());
        }
    }
    for (const pugi::xml_node& row : worksheet.child("sheetData").children("row")) {
        for (const pugi::xml_node& cell : row.children("c")) {
            int r = 0, c = 0;
            // A cell without a readable reference has no place and is left out.
            if (!ParseCellRef(cell.attribute("r").value(), r, c))
                continue;
            const std::string_view type = cell.attribute("t").value();
            // Inline text lies under "is" and other content under "v". A number is taken as the
            // text it is written with, and for type "s" the content is an index, resolved below.
            std::string text = type == "inlineStr" ? TextOf(cell.child("is")) : cell.child_value("v");
            if (type == "s") {
                const size_t index = cell.child("v").text().as_uint();
                // An index past the shared texts gives an empty cell and does not fail the
                // workbook.
                text = index < shared.size() ? shared[index] : std::string();
            }
            // Going through writeStr keeps the row sorted even if the file lists its cells out of
            // order, and also tracks the bounds.
            sheet->writeStr(r, c, Unescaped(CString::FromUtf8(text)), formatOf(cell.attribute("s").as_int(-1)));
        }
    }
    for (const pugi::xml_node& merge : worksheet.child("mergeCells").children("mergeCell")) {
        const std::string_view ref = merge.attribute("ref").value();
        const size_t colon = ref.find(':');
        int r1, c1, r2, c2;
        // A reference to one cell has no colon and is passed over. The answer of setMerge is not
        // used, so a merge that overlaps an earlier one is dropped.
        if (colon != std::string_view::npos && ParseCellRef(ref.substr(0, colon), r1, c1) &&
            ParseCellRef(ref.substr(colon + 1), r2, c2))
            sheet->setMerge(r1, r2, c1, c2);
    }
    // The formats of the previous sheet were freed when formats_ was cut to one, so the old sheet
    // must be replaced by now. No failing return may stand between the two.
    template_ = std::move(model);
    sheet_ = std::move(sheet);
    return true;
}

bool CKqExcleWrapper::Save(const CString& path)
{
    if (!template_ || !sheet_)
        return Fail(u"没有打开的工作簿。");
    // The ending alone decides: a name with any other extension, or none, gets .xlsx content.
    return path.EndsWith(u".xls") ? SaveXls(path) : SaveXlsx(path);
}

bool CKqExcleWrapper::SaveXls(const CString& path)
{
    XlsSheet sheet{.name = sheet_->name_};
    // Row and column count from 0, so 65535 and 255 are the last that fit.
    if (sheet_->lastRow() >= kXlsMaxRows || sheet_->lastCol_ >= kXlsMaxColumns)
        return Fail(u"工作表超出了Excel 2003的65536行、256列。");
    std::unordered_map<const IFormat*, int> indexes;
    const auto styleOf = [&](const IFormat* format) {
        if (!format)
            return 0;
        // A format gets the next free index when it is first used, which is also the place where
        // its style is then appended.
        auto [found, added] = indexes.try_emplace(format, static_cast<int>(sheet.styles.size()));
        if (added) {
            sheet.styles.push_back({.alignH = static_cast<int>(format->alignH_),
                                    .alignV = static_cast<int>(format->alignV_),
                                    .wrap = format->wrap_,
                                    .textFormat = format->numFormat_ == 49,
                                    .bordered = format->borders_[0] != BorderStyle::None});
        }
        return found->second;
    };
    // Called before any cell, so that the default format takes index 0, the one that styleOf gives
    // for null.
    styleOf(DefaultFormat());
    for (int row = 0; row <= sheet_->lastRow(); ++row) {
        for (const ISheet::Cell& cell : sheet_->rows_[row]) {
            // Cut short, the text would be another one.
            if (cell.text.GetLength() > kXlsMaxCellText)
                return Fail(CString::Format(u"第%d行第%d列的文字超出了Excel 2003单元格的%d个字符。", row + 1,
                                            cell.col + 1, kXlsMaxCellText));
            // The column's or the book's format is resolved here, so each cell names its style
            // outright, unlike in AppendRows.
            sheet.cells.push_back(
                {row, cell.col, styleOf(cell.format ? cell.format : sheet_->cellFormat(row, cell.col)), cell.text});
        }
    }
    for (const auto& merge : sheet_->merges_)
        sheet.merges.push_back({merge.rowFirst, merge.rowLast, merge.colFirst, merge.colLast});
    sheet.columnWidths = sheet_->columnWidths_;
    CString error;
    if (!WriteXlsFile(path, sheet, error))
        return Fail(error);
    return true;
}

// A cell without a format of its own is written without a style. Most cells of a column share their format, so the
// column remembers the last one's style.
void CKqExcleWrapper::AppendRows(std::string& xml, const std::function<int(const IFormat*)>& styleOf) const
{
    // The names are built once per column and not per cell. A sheet without cells has a last
    // column of -1 and gets an empty list.
    std::vector<std::string> columnNames(std::max(sheet_->lastCol_ + 1, 0));
    for (int col = 0; col < static_cast<int>(columnNames.size()); ++col)
        AppendColumnName(columnNames[col], col);
    constexpr int kNotYet = -2;
    // The second value differs from the -1 that styleOf gives for no format, and so forces a
    // lookup at the first cell of a column.
    std::vector<std::pair<const IFormat*, int>> lastStyles(columnNames.size(), {nullptr, kNotYet});
    std::string utf8;
    for (int row = 0; row <= sheet_->lastRow(); ++row) {
        const auto& cells = sheet_->rows_[row];
        // Rows without cells are left out; those that follow carry their own number, so nothing
        // shifts.
        if (cells.empty())
            continue;
        char digits[12];
        const std::string_view number(digits, std::to_chars(digits, std::end(digits), row + 1).ptr);
        xml += "<row r=\"";
        xml += number;
        xml += "\">";
        for (const ISheet::Cell& cell : cells) {
            xml += "<c r=\"";
            xml += columnNames[cell.col];
            xml += number;
            xml += '"';
            auto& [format, style] = lastStyles[cell.col];
            if (cell.format != format || style == kNotYet) {
                format = cell.format;
                style = styleOf(cell.format);
            }
            // A cell without the attribute has style 0 by the format's rules, so 0 is left out
            // along with the -1 of no format.
            if (style > 0) {
                xml += " s=\"";
                AppendNumber(xml, style);
                xml += '"';
            }
            // A cell without text is still written, so that its borders and other formatting show.
            if (cell.text.IsEmpty()) {
                xml += "/>";
                continue;
            }
            // The text stands in the cell itself, so the shared strings need no change. Values
            // that were read as numbers go out as text too. The preserve attribute keeps blanks at
            // the ends.
            xml += " t=\"inlineStr\"><is><t xml:space=\"preserve\">";
            ToUtf8(utf8, cell.text.View());
            AppendEscaped(xml, utf8);
            xml += "</t></is></c>";
        }
        xml += "</row>";
    }
}

bool CKqExcleWrapper::SaveXlsx(const CString& path)
{
    Template& model = *template_;
    pugi::xml_document stylesDocument;
    // Works on a copy, so that the styles added here do not pile up in the template from save to
    // save.
    stylesDocument.reset(model.styles);
    pugi::xml_node styleSheet = stylesDocument.document_element();
    pugi::xml_node cellXfs = styleSheet.child("cellXfs");
    pugi::xml_node borders = styleSheet.child("borders");
    if (!cellXfs)
        cellXfs = styleSheet.append_child("cellXfs");
    if (!borders)
        borders = styleSheet.prepend_child("borders");
    // Formats with the same four sides share one border element.
    std::map<std::array<int, 4>, int> borderIndexes;
    const auto borderIndex = [&](const BorderStyle(&sides)[4]) {
        std::array<int, 4> key = {int(sides[0]), int(sides[1]), int(sides[2]), int(sides[3])};
        // No border on any side means entry 0, the template's first, and adds nothing.
        if (key == std::array<int, 4>{})
            return 0;
        auto [found, added] = borderIndexes.try_emplace(key, 0);
        if (added) {
            // Counted before the new element is appended, so it is that element's index: with
            // three borders present, the new one is 3.
            found->second =
                static_cast<int>(std::distance(borders.children("border").begin(), borders.children("border").end()));
            pugi::xml_node border = borders.append_child("border");
            int side = 0;
            // The format prescribes this order, with the diagonal last. A side without a border
            // gets an empty element.
            for (const char* name : {"left", "right", "top", "bottom"}) {
                pugi::xml_node child = border.append_child(name);
                if (const char* style = kBorders[key[side++]]) {
                    child.append_attribute("style") = style;
                    child.append_child("color").append_attribute("indexed") = 64;
                }
            }
            border.append_child("diagonal");
        }
        return found->second;
    };
    int xfCount = static_cast<int>(std::distance(cellXfs.children("xf").begin(), cellXfs.children("xf").end()));
    std::unordered_map<const IFormat*, int> styleIndexes;
    // The indexes belong to the copy of the styles made for this save, so those of an earlier save
    // no longer hold.
    model.addedStyles.clear();
    const auto styleOf = [&](const IFormat* format) -> int {
        if (!format)
            return -1;
        // A template format has its index already. Others are looked up by address first and then
        // by appearance, so two added formats that look alike share one style.
        if (format->templateXf_ >= 0)
            return format->templateXf_;
        if (const auto known = styleIndexes.find(format); known != styleIndexes.end())
            return known->second;
        const auto key = std::tuple(int(format->borders_[0]), int(format->borders_[1]), int(format->borders_[2]),
                                    int(format->borders_[3]), int(format->alignH_), int(format->alignV_), format->wrap_,
                                    format->numFormat_, format->font_);
        // xfCount is both the number of styles so far and the index of the next one, and grows
        // only when one is appended.
        auto [found, added] = model.addedStyles.try_emplace(key, xfCount);
        if (added) {
            pugi::xml_node xf = cellXfs.append_child("xf");
            xf.append_attribute("numFmtId") = format->numFormat_;
            xf.append_attribute("fontId") = format->font_;
            xf.append_attribute("fillId") = 0;
            xf.append_attribute("borderId") = borderIndex(format->borders_);
            xf.append_attribute("xfId") = 0;
            xf.append_attribute("applyNumberFormat") = 1;
            xf.append_attribute("applyBorder") = 1;
            xf.append_attribute("applyAlignment") = 1;
            pugi::xml_node alignment = xf.append_child("alignment");
            // The alignments left out here are the format's defaults, which Open falls back to
            // when the attribute is missing.
            if (format->alignH_ != AlignH::General)
                alignment.append_attribute("horizontal") = kAlignH[int(format->alignH_)];
            if (format->alignV_ != AlignV::Bottom)
                alignment.append_attribute("vertical") = kAlignV[int(format->alignV_)];
            if (format->wrap_)
                alignment.append_attribute("wrapText") = 1;
            ++xfCount;
        }
        styleIndexes.emplace(format, found->second);
        return found->second;
    };

    // The sheet as the template has it, with these rows and merges in place of its own.
    pugi::xml_document sheetDocument;
    sheetDocument.reset(model.sheet);
    pugi::xml_node worksheet = sheetDocument.document_element();
    pugi::xml_node sheetData = worksheet.child("sheetData");
    if (!sheetData)
        return Fail(u"模版的工作表已损坏。");
    sheetData.remove_children();
    // The mark takes the place of the rows. They are spliced in as text further down and never
    // become nodes of the tree.
    sheetData.append_child(pugi::node_pcdata).set_value(kSheetDataMark);
    worksheet.remove_child("mergeCells");
    // The format does not allow an empty mergeCells element, so a sheet without merges gets none.
    if (!sheet_->merges_.empty()) {
        pugi::xml_node node = worksheet.insert_child_after("mergeCells", sheetData);
        node.append_attribute("count") = static_cast<unsigned>(sheet_->merges_.size());
        node.append_child(pugi::node_pcdata).set_value(kMergesMark);
    }
    if (pugi::xml_node dimension = worksheet.child("dimension")) {
        std::string ref = "A1";
        if (sheet_->lastCol_ >= 0 && sheet_->lastRow() >= 0) {
            ref.clear();
            // Cells in columns B to D down to row index 9 give "B1:D10". The range starts at row 1
            // whichever row is the first with cells, and a sheet without cells keeps "A1".
            AppendColumnName(ref, std::max(sheet_->firstCol_, 0));
            ref += '1';
            ref += ':';
            AppendColumnName(ref, sheet_->lastCol_);
            AppendNumber(ref, sheet_->lastRow() + 1);
        }
        dimension.attribute("ref").set_value(ref.c_str());
    }
    const std::string around = Serialised(sheetDocument);
    // A mark that is not found gives the end of the text, so the cuts below stay within it.
    const size_t dataAt = std::min(around.find(kSheetDataMark), around.size());
    std::string sheetXml;
    sheetXml.reserve(around.size() +
                     static_cast<size_t>(sheet_->lastRow() + 1) * kBytesPerCell * std::max(1, sheet_->lastCol_ + 1));
    sheetXml.append(around, 0, dataAt);
    // This also calls styleOf, which appends styles and borders to stylesDocument. The counts and
    // the serialising of the styles must therefore come after it.
    if (dataAt < around.size())
        AppendRows(sheetXml, styleOf);
    // sizeof counts the closing zero of the mark, hence the 1 taken off.
    std::string_view rest =
        std::string_view(around).substr(std::min(dataAt + sizeof(kSheetDataMark) - 1, around.size()));
    // The search covers just the text behind the rows, so a cell that happens to contain the mark
    // is not touched.
    if (const size_t at = rest.find(kMergesMark); at != std::string_view::npos) {
        sheetXml += rest.substr(0, at);
        for (const auto& merge : sheet_->merges_) {
            sheetXml += "<mergeCell ref=\"";
            AppendColumnName(sheetXml, merge.colFirst);
            AppendNumber(sheetXml, merge.rowFirst + 1);
            sheetXml += ':';
            AppendColumnName(sheetXml, merge.colLast);
            AppendNumber(sheetXml, merge.rowLast + 1);
            sheetXml += "\"/>";
        }
        rest.remove_prefix(at + sizeof(kMergesMark) - 1);
    }
    sheetXml += rest;
    const auto setCount = [](pugi::xml_node node) {
        if (node)
            node.attribute("count") ? node.attribute("count").set_value(std::distance(node.begin(), node.end()))
                                    : node.append_attribute("count").set_value(std::distance(node.begin(), node.end()));
    };
    // The lists are complete only now that the rows have been written. Their count attribute is
    // corrected, or added if the template had none.
    setCount(cellXfs);
    setCount(borders);

    pugi::xml_document workbookDocument;
    workbookDocument.reset(model.workbook);
    workbookDocument.document_element().child("sheets").child("sheet").attribute("name").set_value(
        sheet_->name_.ToUtf8().c_str());

    trelvo::access::CFilePackageWriter writer;
    // The entries keep their order and names; the sheet, the workbook and the styles are replaced.
    // The shared strings go back as they were, though the new rows do not refer to them.
    for (const auto& [name, bytes] : model.entries) {
        if (name == model.sheetPath)
            writer.AddEntry(CString::FromUtf8(name),
                            std::move(sheetXml)); // NOLINT(bugprone-use-after-move): one sheet entry
        else if (name == model.workbookPath)
            writer.AddEntry(CString::FromUtf8(name), Serialised(workbookDocument));
        else if (name == model.stylesPath)
            writer.AddEntry(CString::FromUtf8(name), Serialised(stylesDocument));
        else
            writer.AddEntry(CString::FromUtf8(name), bytes);
    }
    if (!writer.SaveFile(path))
        return Fail(writer.GetLastError());
    return true;
}

} // namespace libxl
