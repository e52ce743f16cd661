/*
 * Reads RTF bytes in one pass and builds RichText from them. RtfReader handles braces, controls
 * and plain bytes, and keeps the state of each open group on a stack. Plain bytes gather in bytes_
 * and must be flushed before the state they belong to changes. DocumentBuilder takes the decoded
 * text and closes runs into paragraphs, paragraphs into cells, cells into rows and rows into
 * tables. BrokenRtf, thrown at any depth, ends the whole read, and ReadRtf turns it into an empty
 * result.
 */
#include "platform/os/rich_text/rtf_reader.h"

#include "platform/foundation/text.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

namespace os {
namespace {

constexpr std::size_t kMostGroupLevels = 200;
constexpr std::size_t kMostColumns = 63;
// Paragraphs, runs and table cells together; laying out more would look like a hang.
constexpr std::size_t kMostPieces = 50'000;
// The time to lay a paragraph out grows with the square of its length.
constexpr std::size_t kLongestParagraph = 20'000;
constexpr int kMostHalfPoints = 400;
// Limits lengths in both directions; at 15 twips to a pixel this is about 1333 pixels.
constexpr int kMostTwips = 20'000;
constexpr int kChineseCodePage = 936;
constexpr int kChineseCharset = 134;

// Matched as whole words, so each kind of header and footer needs its own entry. A field loses its
// instruction here, while the result it displays is read as ordinary text.
constexpr std::string_view kSkippedGroups[] = {
    "stylesheet", "info",    "pict",    "object", "fldinst", "footnote", "listtable", "header",
    "headerl",    "headerr", "headerf", "footer", "footerl", "footerr",  "footerf",
};

constexpr std::pair<std::string_view, char16_t> kCharacters[] = {
    {"line", u'\n'},  {"tab", u'\t'},   {"emdash", u'—'},    {"endash", u'–'},    {"bullet", u'•'}, {"lquote", u'‘'},
    {"rquote", u'’'}, {"~", u'\u00A0'}, {"ldblquote", u'“'}, {"rdblquote", u'”'}, {"_", u'-'},
};

constexpr std::pair<std::string_view, bool RunFormat::*> kSwitches[] = {
    {"b", &RunFormat::bold},
    {"i", &RunFormat::italic},
    {"ul", &RunFormat::underline},
};

constexpr std::pair<std::string_view, int ParagraphFormat::*> kParagraphLengths[] = {
    {"li", &ParagraphFormat::leftIndent},
    {"fi", &ParagraphFormat::firstLineIndent},
    {"sb", &ParagraphFormat::spaceBefore},
    {"sa", &ParagraphFormat::spaceAfter},
};

// Justified text is shown aligned to the left.
constexpr std::pair<std::string_view, Alignment> kAlignments[] = {
    {"ql", Alignment::Left},
    {"qj", Alignment::Left},
    {"qc", Alignment::Center},
    {"qr", Alignment::Right},
};

// How far each part of a colour is moved from the place where Rgb puts red.
constexpr std::pair<std::string_view, int> kColorShifts[] = {{"red", 0}, {"green", 8}, {"blue", 16}};

// Gives a pointer into the constant table, or null for a word that is not in it, so a caller can
// look up and test in one condition.
template <class Value, std::size_t Count>
const Value* Look(const std::pair<std::string_view, Value> (&table)[Count], std::string_view word)
{
    const auto found = std::ranges::find(table, word, &std::pair<std::string_view, Value>::first);
    return found == std::end(table) ? nullptr : &found->second;
}

bool IsLetter(char byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }

struct BrokenRtf {};

// The word is a view into the input. A missing parameter is kept apart from 0 because \b turns
// bold on and \b0 turns it off; Value is for words where both mean the same.
struct Control {
    std::string_view word;
    std::optional<int> parameter;

    int Value() const { return parameter.value_or(0); }
};

// Collects the paragraphs, cells and rows as they end.
class DocumentBuilder {
public:
    void AddText(const CString& text, const RunFormat& format)
    {
        // Text in an unchanged format extends the last run, so controls that change nothing do not
        // split it or use up pieces.
        if (runs_.empty() || runs_.back().format != format) {
            Count(1);
            runs_.push_back({{}, format});
        }
        runs_.back().text += text;
        if ((paragraphLength_ += text.View().size()) > kLongestParagraph)
            throw BrokenRtf();
    }

    void EndParagraph(const ParagraphFormat& format, bool inTable)
    {
        Count(1);
        paragraphLength_ = 0;
        Paragraph paragraph{std::exchange(runs_, {}), format};
        if (inTable)
            return cell_.push_back(std::move(paragraph));
        // A row still being collected stands before this paragraph, so it has to enter the
        // document first.
        EndRow();
        document_.emplace_back(std::move(paragraph));
    }

    void EndCell(const ParagraphFormat& format)
    {
        // Even an empty cell gets one paragraph, so it is never dropped and the columns after it
        // keep their places.
        EndParagraph(format, true);
        row_.push_back(std::exchange(cell_, {}));
        if (row_.size() > kMostColumns)
            throw BrokenRtf();
    }

    void StartRowLayout() { edges_.clear(); }

    void AddColumnEdge(int edge)
    {
        // Further edges are ignored, whereas too many cells in EndCell end the read.
        if (edges_.size() < kMostColumns)
            edges_.push_back(edge);
    }

    // Rows with the same number of cells make one table.
    void EndRow()
    {
        // Paragraphs that no \cell has closed still become the row's last cell.
        if (!cell_.empty())
            row_.push_back(std::exchange(cell_, {}));
        // Makes the call harmless when no row is waiting, as for ordinary paragraphs outside
        // tables.
        if (row_.empty())
            return;
        const auto* last = document_.empty() ? nullptr : std::get_if<TextTable>(&document_.back());
        // Rows of 3, 3 and 2 cells make two tables, the first with two rows. A table gets its
        // first row right after it is added, so rows.back() exists. Its edges are those known at
        // its first row and stay for the rows that join it.
        if (!last || last->rows.back().size() != row_.size()) {
            constexpr std::size_t kPiecesOfATable = 50;
            Count(kPiecesOfATable);
            document_.emplace_back(TextTable{{}, edges_});
        }
        std::get<TextTable>(document_.back()).rows.push_back(std::exchange(row_, {}));
    }

    RichText Finish(const ParagraphFormat& format)
    {
        // Text after the last \par still becomes a paragraph.
        if (!runs_.empty())
            EndParagraph(format, false);
        EndRow();
        return std::move(document_);
    }

private:
    void Count(std::size_t pieces)
    {
        if ((pieces_ += pieces) > kMostPieces)
            throw BrokenRtf();
    }

    RichText document_;
    std::vector<TextRun> runs_;
    TextTable::Cell cell_;
    std::vector<TextTable::Cell> row_;
    std::vector<int> edges_;
    std::size_t pieces_ = 0;
    std::size_t paragraphLength_ = 0;
};

class RtfReader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit RtfReader(std::string_view bytes) : rest_(bytes) {}

    RichText Read()
    {
        // Only looks ahead: the brace and \rtf stay in rest_, so the loop opens the first group
        // like the others.
        if (!rest_.starts_with("{\\rtf"))
            throw BrokenRtf();
        for (;;) {
            switch (const char byte = Next()) {
            case '{': OpenGroup(); break;
            case '}':
                Flush();
                // This brace closes the outermost group, so the document is complete and bytes
                // behind it are not read. The stack is therefore never empty in CloseGroup.
                if (outer_.size() == 1)
                    return builder_.Finish(group_.paragraph);
                CloseGroup();
                break;
            case '\\': Obey(ReadControl()); break;
            // A bare line break only wraps the source; paragraphs end with \par or an escaped line
            // break.
            case '\r':
            case '\n': break;
            default: AddByte(byte);
            }
        }
    }

private:
    enum class Destination { Text, FontTable, ColorTable, Skipped };

    // What ends with the enclosing braces.
    struct Group {
        Destination destination = Destination::Text;
        RunFormat run;
        ParagraphFormat paragraph;
        bool inTable = false;
        std::optional<int> font;
        int fallbackLength = 1;
    };

    struct FontEntry {
        CString face;
        int charset = 0;
    };

    char Next()
    {
        if (rest_.empty())
            throw BrokenRtf();
        const char byte = rest_.front();
        rest_.remove_prefix(1);
        return byte;
    }

    std::string_view Take(std::size_t count)
    {
        // Checked first, because substr would throw an exception that ReadRtf does not catch.
        if (count > rest_.size())
            throw BrokenRtf();
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    // Reads what follows the backslash: "fs24 Hi" gives the word fs with parameter 24 and leaves
    // "Hi".
    Control ReadControl()
    {
        const auto letters = static_cast<std::size_t>(std::ranges::find_if_not(rest_, IsLetter) - rest_.begin());
        // A symbol such as ~ or * is a single byte, without a parameter or a space of its own.
        if (letters == 0)
            return {Take(1)};
        Control control{Take(letters)};
        int value = 0;
        // Takes a minus sign too. Without digits the end is the start and nothing is taken; a
        // number too large for int is skipped but leaves the parameter empty.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error == std::errc())
            control.parameter = value;
        Take(static_cast<std::size_t>(end - rest_.data()));
        // One space belongs to the control; a second one is text.
        if (rest_.starts_with(' '))
            Take(1);
        return control;
    }

    char ReadHexByte()
    {
        const std::string_view digits = Take(2);
        unsigned char byte = 0;
        // Comparing the end refuses a pair of which only the first digit is hexadecimal, such as
        // "4z".
        if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
            throw BrokenRtf();
        return static_cast<char>(byte);
    }

    void OpenGroup()
    {
        Flush();
        if (outer_.size() == kMostGroupLevels)
            throw BrokenRtf();
        // The inner group starts as a copy of the outer one, and closing it brings the saved state
        // back: in "{\b a}b" only the a is bold.
        outer_.push_back(group_);
        fallbackLeft_ = 0;
    }

    void CloseGroup()
    {
        group_ = std::move(outer_.back());
        outer_.pop_back();
        fallbackLeft_ = 0;
    }

    // A number not seen before gets an empty entry, so text may use a font that the table does not
    // list. Inside the font table this is the entry that \f has selected and that \fcharset and
    // the name fill in.
    FontEntry& CurrentFont() { return fonts_[group_.font.value_or(defaultFont_)]; }

    // Bytes wait until a control or a brace, since a Chinese character takes two.
    void AddByte(char byte)
    {
        if (fallbackLeft_ > 0)
            --fallbackLeft_;
        else if (group_.destination == Destination::ColorTable && byte == ';')
            colors_.push_back(std::exchange(nextColor_, kNoColor));
        else
            bytes_ += byte;
    }

    void Flush()
    {
        if (bytes_.empty())
            return;
        CString text;
        // Either sign is enough. The code page starts as the Chinese one, so a file that names
        // none is read as GBK.
        if (codePage_ == kChineseCodePage || CurrentFont().charset == kChineseCharset)
            text = trelvo::commkit::FromGbk(bytes_);
        else
            for (const char byte : bytes_)
                text += static_cast<char16_t>(static_cast<unsigned char>(byte));
        bytes_.clear();
        AddText(text);
    }

    void AddText(const CString& text)
    {
        constexpr int kLongestFace = 64;
        if (group_.destination == Destination::FontTable) {
            // A name may arrive in several pieces, so each is added to what is there; the
            // semicolon only ends the entry.
            CurrentFont().face = (CurrentFont().face + text.Replaced(u";", u"")).Left(kLongestFace);
        } else if (group_.destination == Destination::Text) {
            group_.run.face = CurrentFont().face.Trimmed();
            builder_.AddText(text, group_.run);
        }
    }

    void Obey(const Control& control)
    {
        const std::string_view word = control.word;
        // Escaped bytes join the waiting ones without a flush, because the two halves of a Chinese
        // character may be written as two escapes.
        if (word == "'")
            return AddByte(ReadHexByte());
        if (word == "\\" || word == "{" || word == "}")
            return AddByte(word.front());
        Flush();
        fallbackLeft_ = 0;
        // The bytes after \bin are raw and may contain braces or backslashes, so they are passed
        // over even in a skipped group.
        if (word == "bin")
            Take(static_cast<std::size_t>(std::max(0, control.Value())));
        else if (group_.destination == Destination::Skipped || ObeyDocumentWord(control))
            return;
        else if (group_.destination == Destination::Text && !ObeyRunWord(control))
            ObeyParagraphWord(control);
    }

    bool ObeyDocumentWord(const Control& control)
    {
        const std::string_view word = control.word;
        // A group marked with \* is skipped whole, and groups nested in it inherit that.
        if (word == "*" || std::ranges::count(kSkippedGroups, word) > 0) {
            group_.destination = Destination::Skipped;
        } else if (word == "fonttbl") {
            group_.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            group_.destination = Destination::ColorTable;
        } else if (word == "ansicpg") {
            codePage_ = control.Value();
        } else if (word == "deff") {
            defaultFont_ = control.Value();
        } else if (word == "f") {
            group_.font = control.Value();
        } else if (word == "fcharset") {
            CurrentFont().charset = control.Value();
        } else if (word == "uc") {
            group_.fallbackLength = control.Value();
        } else if (word == "u") {
            // RTF writes large code units as negative numbers, and the cast wraps them round:
            // -3913 becomes 61623.
            AddText(CString(static_cast<char16_t>(control.Value())));
            fallbackLeft_ = group_.fallbackLength;
        } else if (const int* shift = Look(kColorShifts, word)) {
            // The first part starts from black, so that the bits of kNoColor do not mix into the
            // colour.
            nextColor_ = (nextColor_ == kNoColor ? kBlack : nextColor_) | Rgb(control.Value(), 0, 0) << *shift;
        } else {
            return false;
        }
        return true;
    }

    bool ObeyRunWord(const Control& control)
    {
        const std::string_view word = control.word;
        if (const char16_t* character = Look(kCharacters, word)) {
            AddText(CString(*character));
        } else if (const auto* property = Look(kSwitches, word)) {
            // The table gives a pointer to a member pointer, hence the two stars. A missing
            // parameter differs from 0 and so turns the switch on.
            group_.run.** property = control.parameter != 0;
        } else if (word == "ulnone") {
            group_.run.underline = false;
        } else if (word == "fs") {
            group_.run.halfPoints = std::clamp(control.Value(), 0, kMostHalfPoints);
        } else if (word == "cf") {
            // A negative index becomes a huge one and, like others past the end, gives no colour.
            const auto index = static_cast<std::size_t>(control.Value());
            group_.run.color = index < colors_.size() ? colors_[index] : kNoColor;
        } else if (word == "plain") {
            group_.run = {};
            // The font number is kept outside the run, so it has to be reset separately.
            group_.font.reset();
        } else {
            return false;
        }
        return true;
    }

    void ObeyParagraphWord(const Control& control)
    {
        const std::string_view word = control.word;
        const int twips = std::clamp(control.Value(), -kMostTwips, kMostTwips);
        if (word == "par" || word == "page" || word == "\n" || word == "\r") {
            builder_.EndParagraph(group_.paragraph, group_.inTable);
        } else if (word == "pard") {
            group_.paragraph = {};
            // A paragraph leaves the table here unless \intbl follows.
            group_.inTable = false;
        } else if (const auto* length = Look(kParagraphLengths, word)) {
            group_.paragraph.** length = twips;
        } else if (const Alignment* alignment = Look(kAlignments, word)) {
            group_.paragraph.alignment = *alignment;
        } else if (word == "intbl") {
            group_.inTable = true;
        } else if (word == "trowd") {
            builder_.StartRowLayout();
        } else if (word == "cellx") {
            builder_.AddColumnEdge(twips);
        } else if (word == "cell") {
            builder_.EndCell(group_.paragraph);
        } else if (word == "row") {
            builder_.EndRow();
        }
    }

    std::string_view rest_;
    Group group_;
    std::vector<Group> outer_;
    std::map<int, FontEntry> fonts_;
    int defaultFont_ = 0;
    std::vector<Color> colors_;
    Color nextColor_ = kNoColor;
    int codePage_ = kChineseCodePage;
    std::string bytes_;
    // Of the bytes that follow a \uN for readers which do not know it.
    int fallbackLeft_ = 0;
    DocumentBuilder builder_;
};

} // namespace

std::optional<RichText> ReadRtf(std::string_view bytes)
{
    try {
        return RtfReader(bytes).Read();
    } catch (const BrokenRtf&) {
        // What was read up to the error is dropped, not returned in part.
        return std::nullopt;
    }
}

} // namespace os
