/*
 * Resolves font descriptions to shared Qt fonts, and measures and breaks text with them. A font is
 * a pointer into one growing cache, so equal fonts can be compared by address and copied freely.
 * Widths are sums of the advances of single UTF-16 units, and both wrapping and measuring rest on
 * these sums, so they agree with each other. Text is split into paragraphs at line breaks first,
 * and then each paragraph is wrapped if the format asks for it.
 */
#include "platform/os/font.h"

#include "platform/os/qt/convert.h"
#include "platform/os/qt/painting.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

#include <cmath>

namespace os {
namespace {

constexpr int kLightestWeight = 100;
constexpr int kHeaviestWeight = 900;
constexpr int kLargestHeight = 1000;

// Characters that neither combine, join nor turn the direction.
constexpr std::pair<char16_t, char16_t> kPlainRanges[] = {
    {0x0020, 0x007E}, {0x00A0, 0x00AC}, {0x00AE, 0x02FF}, {0x0370, 0x0482}, {0x2010, 0x2027}, {0x2030, 0x205E},
    {0x2070, 0x20CF}, {0x2100, 0x27BF}, {0x3000, 0x3029}, {0x3200, 0x9FFF}, {0xFE30, 0xFE6F}, {0xFF00, 0xFFEF},
};

// Replaces what the caller left open or out of range: a height of -12 becomes 12, one of 5000
// becomes 1000, and a weight of 950 becomes 900.
FontDescription Completed(FontDescription description)
{
    const QFont standard = QGuiApplication::font();
    if (description.face.IsEmpty() || !QFontDatabase::hasFamily(ToQt(description.face)))
        description.face = FromQt(standard.family());
    description.height =
        description.height ? std::min(std::abs(description.height), kLargestHeight) : standard.pixelSize();
    description.weight = std::clamp(description.weight, kLightestWeight, kHeaviestWeight);
    return description;
}

// An incomplete description is stored beside its completed one, and both lead to the same data.
// Heights of -12 and 12 thus give equal fonts, which the comparison by address needs.
Font::Data* CachedFont(const FontDescription& wanted)
{
    // Never destroyed: Qt's fonts must not be freed after the application.
    static auto& cache = *new std::vector<std::pair<FontDescription, Font::Data*>>;
    for (const auto& [description, data] : cache)
        if (description == wanted)
            return data;
    const FontDescription complete = Completed(wanted);
    // The nested call may add to the cache and move its entries, so no reference into it is held
    // across this line.
    Font::Data* data = complete == wanted ? new Font::Data(complete) : CachedFont(complete);
    cache.emplace_back(wanted, data);
    return data;
}

// Starts from the completed description, so the face and height found earlier stay fixed while one
// property changes.
template <class Value>
Font With(const Font& font, Value FontDescription::*property, Value value)
{
    FontDescription description = font.GetDescription();
    description.*property = value;
    return Font(description);
}

std::u16string_view WithoutTrailingBlanks(std::u16string_view line)
{
    // For a line of blanks only, the search answers npos, and adding 1 wraps it to 0, which leaves
    // an empty line.
    return line.substr(0, line.find_last_not_of(u' ') + 1);
}

void WrapParagraph(Font::Data& font, std::u16string_view text, int width, std::vector<std::u16string_view>& lines)
{
    const auto room = static_cast<float>(width);
    // Also takes the empty paragraph, for which the loop below would add no line at all.
    if (font.WidthOf(text) <= room)
        return lines.push_back(text);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, QStringView(text.data(), text.size()));
    for (std::size_t start = 0; start < text.size();) {
        // Each line takes at least one character, even if it is wider than the room; otherwise the
        // loop would not advance. A surrogate pair counts as one character of two units.
        const std::size_t oneCharacter = QChar::isHighSurrogate(text[start]) ? 2 : 1;
        std::size_t end = start + std::max(font.CountFitting(text.substr(start), room), oneCharacter);
        // Blanks at the break go with the line they follow, even beyond the width, so the next
        // line does not start with them.
        end = std::min(text.find_first_not_of(u' ', end), text.size());
        breaks.setPosition(static_cast<qsizetype>(end));
        // With room for five equal characters, "ab cdef" first ends inside "cdef" at 5, goes back
        // to the boundary at 3 and gives "ab" and "cdef". If there is no boundary after the start,
        // the word itself is cut.
        if (end < text.size() && !breaks.isAtBoundary())
            if (const qsizetype earlier = breaks.toPreviousBoundary(); earlier > static_cast<qsizetype>(start))
                end = static_cast<std::size_t>(earlier);
        lines.push_back(WithoutTrailingBlanks(text.substr(start, end - start)));
        start = end;
    }
}

} // namespace

Font::Data::Data(const FontDescription& wanted) : description(wanted), font(ToQt(wanted.face))
{
    font.setPixelSize(wanted.height);
    font.setWeight(static_cast<QFont::Weight>(wanted.weight));
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    // Comes after the setters because the raw font is chosen from the settings as they stand at
    // this moment.
    rawFont = QRawFont::fromFont(font);
    const QFontMetrics metrics(font);
    ascent = metrics.ascent();
    lineHeight = metrics.height();
}

// Finds the glyph index and advance of one UTF-16 unit. Index 0 goes with characters that are not
// plain or that the raw font lacks; their width comes from Qt's metrics.
Font::Data::Glyph Font::Data::LookUp(char16_t character) const
{
    // The first half of a pair carries the whole width, the font's height, and the second half
    // none, so a pair in a 12-pixel font adds 12.
    if (QChar::isSurrogate(character))
        return {0, QChar::isHighSurrogate(character) ? static_cast<float>(description.height) : 0};
    // Control characters measure as a blank, which gives line breaks a width in single-line text.
    const QChar shown = character < u' ' ? u' ' : character;
    const bool isPlain = std::ranges::any_of(
        kPlainRanges, [&](auto range) { return shown.unicode() >= range.first && shown.unicode() <= range.second; });
    if (!isPlain || !rawFont.isValid() || !rawFont.supportsCharacter(shown))
        return {0, static_cast<float>(QFontMetricsF(font).horizontalAdvance(shown))};
    const QList<quint32> indexes = rawFont.glyphIndexesForString(shown);
    return {indexes.first(), static_cast<float>(rawFont.advancesForGlyphIndexes(indexes).first().x())};
}

float Font::Data::WidthOf(std::u16string_view text)
{
    float width = 0;
    for (const char16_t character : text)
        width += GlyphOf(character).advance;
    return width;
}

// Advances of 6, 6 and 6 in a width of 13 give 2. A pair is not split, since its second half adds
// nothing and fits whenever the first does.
std::size_t Font::Data::CountFitting(std::u16string_view text, float width)
{
    std::size_t count = 0;
    for (float used = 0; count < text.size() && (used += GlyphOf(text[count]).advance) <= width;)
        ++count;
    return count;
}

Font::Font(const FontDescription& description) : data_(CachedFont(description)) {}

Font::Data& Font::GetData() const
{
    if (data_)
        return *data_;
    // Looked up on first use, so a default font can be constructed before the application exists.
    // The result is kept from then on.
    static Data* const standard = CachedFont({});
    return *standard;
}

const QFont& ToQt(const Font& font) { return font.GetData().font; }

const FontDescription& Font::GetDescription() const { return GetData().description; }

Font Font::WithHeight(int height) const { return With(*this, &FontDescription::height, height); }

Font Font::WithWeight(int weight) const { return With(*this, &FontDescription::weight, weight); }

Font Font::WithUnderline(bool underline) const { return With(*this, &FontDescription::underline, underline); }

Font Font::WithStrikeOut(bool strikeOut) const { return With(*this, &FontDescription::strikeOut, strikeOut); }

int Font::GetLineHeight() const { return GetData().lineHeight; }

int Font::GetAverageCharWidth() const { return GetTextWidth(u"x"); }

int Font::GetTextWidth(const CString& text) const { return static_cast<int>(std::ceil(GetData().WidthOf(text))); }

Size Font::MeasureText(const CString& text, TextFormat format, int width) const
{
    const std::vector<std::u16string_view> lines = BreakLines(text, format, width);
    float widest = 0;
    for (const std::u16string_view line : lines)
        widest = std::max(widest, GetData().WidthOf(line));
    // Rounded up once, after the widest line is known, so fractions do not add up.
    return {static_cast<int>(std::ceil(widest)), static_cast<int>(lines.size()) * GetLineHeight()};
}

std::vector<std::u16string_view> Font::BreakLines(std::u16string_view text, TextFormat format, int width) const
{
    if (Has(format, TextFormat::SingleLine))
        return {text};
    std::vector<std::u16string_view> lines;
    // The comparison includes the end of the text, so "a\n" gives "a" and an empty line, and an
    // empty text gives one empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
        const std::u16string_view paragraph = text.substr(start, end - start);
        if (Has(format, TextFormat::WordBreak) && width > 0)
            WrapParagraph(GetData(), paragraph, width, lines);
        else
            lines.push_back(paragraph);
        // CR LF counts as one break. At the end of the text the added 1 moves past it and ends the
        // loop.
        start = end + (text.substr(end).starts_with(u"\r\n") ? 2 : 1);
    }
    return lines;
}

} // namespace os
