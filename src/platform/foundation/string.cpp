/*
 * Implements CString and its formatter on std::u16string, with ICU for case and UTF-8. FormatList
 * walks the format, TakeDirective parses what follows each %, FormatArgument::ToText renders the
 * argument by its own type and Padded fits it to the width. Searches pass through Position, which
 * turns npos into -1, and Left, Right and Mid all end in one clamped substr. Operations that
 * return a text build a new one; only the += operators here change the object.
 */
#include "platform/foundation/string.h"

#include "platform/foundation/data_convert.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <charconv>
#include <ostream>

namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;
constexpr int kMostUtf8BytesPerUnit = 3;
constexpr int kDefaultFormatDecimals = 6;
constexpr int kWidestFormatField = 1000;

int Position(size_t found) { return found == std::u16string::npos ? -1 : static_cast<int>(found); }

// Testing single code units is enough: Unicode has no white space outside the 16-bit range.
bool IsBlank(char16_t character) { return u_isUWhiteSpace(character); }

// Maps unit by unit, so the length never changes: ß stays ß in upper case instead of becoming SS,
// and surrogate pairs stay as they are.
CString Mapped(std::u16string text, UChar32 (*map)(UChar32))
{
    for (char16_t& character : text)
        character = static_cast<char16_t>(map(character));
    return text;
}

// A negative value shows its 64-bit two's complement: -1 gives sixteen f, which just fills the
// buffer.
CString Hexadecimal(long long value)
{
    char digits[sizeof value * 2];
    const auto end = std::to_chars(digits, std::end(digits), static_cast<unsigned long long>(value), 16).ptr;
    return CString::FromUtf8({digits, end});
}

// What stands between a % and the text after its conversion letter.
struct Directive {
    bool leftAligned = false;
    bool zeroPadded = false;
    int width = 0;
    int precision = -1;
    char16_t conversion = 0;
};

bool Take(std::u16string_view& text, char16_t character)
{
    if (!text.starts_with(character))
        return false;
    text.remove_prefix(1);
    return true;
}

int TakeNumber(std::u16string_view& text)
{
    int number = 0;
    // Capping at each step keeps the sum from overflowing while all the digits are still consumed:
    // 99999 runs through 9, 99, 999, 1000 and 1000.
    for (; !text.empty() && text.front() >= u'0' && text.front() <= u'9'; text.remove_prefix(1))
        number = std::min(number * 10 + (text.front() - u'0'), kWidestFormatField);
    return number;
}

// Reads the parts in a fixed order, so a 0 before the - is not taken as a flag. For "-8.2lf" it
// gives left-aligned, width 8, precision 2 and conversion f. If the format ends early, conversion
// stays 0, which FormatList treats as unknown.
Directive TakeDirective(std::u16string_view& format)
{
    Directive directive;
    directive.leftAligned = Take(format, u'-');
    directive.zeroPadded = Take(format, u'0');
    directive.width = TakeNumber(format);
    if (Take(format, u'.'))
        directive.precision = TakeNumber(format);
    // Length modifiers carry no information here, since the argument knows its own type.
    while (Take(format, u'l')) {
    }
    if (!format.empty()) {
        directive.conversion = format.front();
        format.remove_prefix(1);
    }
    return directive;
}

CString Padded(const CString& text, const Directive& directive)
{
    // Negative when the text is wider than the field; the CString constructor then makes no
    // padding, and the text is never cut.
    const int missing = directive.width - text.GetLength();
    if (directive.leftAligned)
        return text + CString(u' ', missing);
    if (!directive.zeroPadded)
        return CString(u' ', missing) + text;
    // Zeros go between the sign and the digits: -5 in width 4 becomes -005.
    const int sign = text.StartsWith(u"-") ? 1 : 0;
    return text.Left(sign) + CString(u'0', missing) + text.Mid(sign);
}

} // namespace

// The argument's kind is tested before most letters, so a mismatch still prints something
// sensible: a text ignores the letter, and an integer under %f is converted to double first.
// Precision counts only for %f; it does not shorten a text.
CString FormatArgument::ToText(char16_t conversion, int precision) const
{
    using namespace trelvo::commkit::DataConvert;
    if (kind_ == Kind::Text)
        return text_;
    if (kind_ == Kind::Character || (kind_ == Kind::Integer && conversion == u'c'))
        return CString(static_cast<char16_t>(integer_));
    if (conversion == u'f') {
        const double value = kind_ == Kind::Real ? real_ : static_cast<double>(integer_);
        return Float2TextEx(value, precision < 0 ? kDefaultFormatDecimals : precision, true);
    }
    if (kind_ == Kind::Real)
        return Float2Text(real_);
    if (conversion == u'x')
        return Hexadecimal(integer_);
    return conversion == u'X' ? Hexadecimal(integer_).Upper() : I642Text(integer_);
}

CString::CString(const char* utf8) : CString(FromUtf8(utf8 ? utf8 : "")) {}

CString::CString(char16_t character, int count) : text_(std::max(count, 0), character) {}

CString CString::FromUtf8(std::string_view utf8)
{
    // Converted into a buffer first, so that the text keeps no more memory than it needs.
    char16_t small[256];
    // UTF-16 never needs more units than UTF-8 has bytes, so the byte count is room enough: a
    // Chinese character turns 3 bytes into 1 unit, a supplementary one 4 bytes into 2.
    std::u16string large(utf8.size() > std::size(small) ? utf8.size() : 0, u'\0');
    char16_t* buffer = large.empty() ? small : large.data();
    const auto size = static_cast<int32_t>(utf8.size());
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(buffer, size, &length, utf8.data(), size, kReplacementCharacter, nullptr, &status);
    return U_SUCCESS(status) ? std::u16string_view(buffer, length) : std::u16string_view();
}

std::string CString::ToUtf8() const
{
    // Three bytes per unit is the worst case, since a surrogate pair takes 4 bytes for its 2
    // units. The string is cut to the real length below.
    std::string utf8(text_.size() * kMostUtf8BytesPerUnit, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(utf8.data(), static_cast<int32_t>(utf8.size()), &length, text_.data(), GetLength(),
                       kReplacementCharacter, nullptr, &status);
    utf8.resize(U_SUCCESS(status) ? length : 0);
    return utf8;
}

CString CString::FormatList(std::u16string_view format, std::initializer_list<FormatArgument> arguments)
{
    CString result;
    const FormatArgument* next = arguments.begin();
    for (size_t percent; (percent = format.find(u'%')) != format.npos;) {
        result += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        // Parsed on a copy: format moves past the directive only once its letter is known, so an
        // unknown one such as %y is printed as written.
        std::u16string_view rest = format;
        const Directive directive = TakeDirective(rest);
        if (std::u16string_view(u"scdiuxXf").find(directive.conversion) == format.npos) {
            result += u'%';
            // Swallows the second sign of %%. A lone % at the end, as in "100%", finds nothing to
            // take and stays.
            Take(format, u'%');
            continue;
        }
        format = rest;
        // A directive without an argument left prints nothing, and surplus arguments are ignored.
        // Inserted text is not scanned again, so a % inside an argument is harmless.
        if (next != arguments.end())
            result += Padded(next++->ToText(directive.conversion, directive.precision), directive);
    }
    return result + format;
}

int CString::Find(std::u16string_view part, int from) const { return Position(text_.find(part, std::max(from, 0))); }

int CString::Find(char16_t character, int from) const { return Position(text_.find(character, std::max(from, 0))); }

int CString::FindOneOf(std::u16string_view characters) const { return Position(text_.find_first_of(characters)); }

int CString::ReverseFind(char16_t character) const { return Position(text_.rfind(character)); }

int CString::CompareNoCase(std::u16string_view other) const
{
    UErrorCode status = U_ZERO_ERROR;
    // An empty view may hold a null pointer, so ICU is given a literal instead.
    return u_strCaseCompare(text_.data(), GetLength(), other.empty() ? u"" : other.data(),
                            static_cast<int32_t>(other.size()), U_FOLD_CASE_DEFAULT, &status);
}

CString CString::Left(int count) const { return Mid(0, count); }

// A count beyond the length makes the start negative, and Mid clamps it: Right(5) of "abc" is
// "abc".
CString CString::Right(int count) const { return Mid(GetLength() - std::max(count, 0)); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    // substr throws when the start lies past the end, and a negative count would turn into a huge
    // one; both are clamped first. Moving a negative start to 0 does not shorten the count:
    // Mid(-2, 3) of "abcdef" is "abc".
    return View().substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

CString CString::Trimmed() const { return TrimmedLeft().TrimmedRight(); }

CString CString::TrimmedLeft() const { return std::u16string(std::find_if_not(begin(), end(), IsBlank), end()); }

CString CString::TrimmedRight() const
{
    // base() of the reverse iterator points just behind the last character that is not blank, or
    // to the beginning if all are.
    return std::u16string(begin(), std::find_if_not(text_.rbegin(), text_.rend(), IsBlank).base());
}

CString CString::Upper() const { return Mapped(text_, u_toupper); }

CString CString::Lower() const { return Mapped(text_, u_tolower); }

CString CString::Replaced(std::u16string_view from, std::u16string_view to) const
{
    // An empty pattern is found at every position without advancing, so the loop below would not
    // end.
    if (from.empty())
        return *this;
    CString result;
    std::u16string_view rest = text_;
    for (size_t found; (found = rest.find(from)) != rest.npos; rest.remove_prefix(found + from.size()))
        (result += rest.substr(0, found)) += to;
    return result + rest;
}

std::vector<CString> CString::Split(char16_t separator) const
{
    std::vector<CString> parts;
    if (IsEmpty())
        return parts;
    std::u16string_view rest = text_;
    for (size_t found; (found = rest.find(separator)) != rest.npos; rest.remove_prefix(found + 1))
        parts.emplace_back(rest.substr(0, found));
    // What follows the last separator is a part too, so "a,,b," gives "a", "", "b" and "".
    parts.emplace_back(rest);
    return parts;
}

CString CString::Join(const std::vector<CString>& parts, std::u16string_view separator)
{
    CString joined;
    for (const CString& part : parts) {
        // The first part is known by its address, not its content, so an empty or repeated first
        // part still gets its separator. The loop must go by reference for this.
        if (&part != &parts.front())
            joined += separator;
        joined += part;
    }
    return joined;
}

CString& CString::operator+=(std::u16string_view tail)
{
    text_ += tail;
    return *this;
}

CString& CString::operator+=(char16_t character)
{
    text_ += character;
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const CString& text) { return stream << text.ToUtf8(); }

void PrintTo(const CString& text, std::ostream* stream) { *stream << '"' << text << '"'; }
