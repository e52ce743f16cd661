/*
 * Converts numbers to text and back without the locale. Output goes through FloatRound and
 * std::to_chars, with decimals beyond a double's meaningful digits cut off. Input goes through
 * TakeNumber, which consumes a number from the front of a view, so that its callers can either
 * ignore what follows or refuse it.
 */
#include "platform/foundation/data_convert.h"

#include "platform/foundation/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace trelvo::commkit {
namespace {

using rounding::kPowersOfTen;
using rounding::kSignificantDigits;
using rounding::PowerOfTen;

constexpr int kMostShownDecimals = 12;
constexpr int kComparedDecimals = 8;

// The decimals that are more than the noise of binary arithmetic.
int MeaningfulDecimals(double value)
{
    // The count of powers not above the value serves as its number of integer digits; the more of
    // them, the fewer decimals are left.
    const auto* above = std::upper_bound(std::begin(kPowersOfTen), std::end(kPowersOfTen), std::abs(value));
    const auto integerDigits = static_cast<int>(above - kPowersOfTen);
    return std::clamp(kSignificantDigits - integerDigits, 0, kMostShownDecimals);
}

CString FromAscii(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

bool IsDigit(char16_t character) { return character >= u'0' && character <= u'9'; }

std::u16string_view WithoutLeadingBlanks(std::u16string_view text)
{
    // For a text of blanks the search gives npos; the minimum turns that into an empty view where
    // substr would throw.
    return text.substr(std::min(text.find_first_not_of(u" \t\r\n"), text.size()));
}

// Takes a sign, digits and one point from the front of the text.
std::optional<double> TakeNumber(std::u16string_view& text)
{
    std::string number;
    // std::from_chars reads a minus but no plus, so the minus is copied and the plus is just
    // dropped.
    if (text.starts_with(u'-'))
        number += '-';
    if (text.starts_with(u'-') || text.starts_with(u'+'))
        text.remove_prefix(1);
    for (bool point = false; !text.empty(); text.remove_prefix(1)) {
        // The exchange lets the first point through and stops at the second: "1.2.3" gives 1.2 and
        // leaves ".3".
        if (!IsDigit(text.front()) && (text.front() != u'.' || std::exchange(point, true)))
            break;
        number += static_cast<char>(text.front());
    }
    double value = 0;
    // Fails when there was no digit, and also when the number is out of a double's range.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

double DataConvert::FloatRound(double value, int decimals)
{
    return rounding::RoundAtScale(value, PowerOfTen(decimals < 0 ? MeaningfulDecimals(value) : decimals));
}

bool DataConvert::FloatEqual(double a, double b, int decimals)
{
    // With two decimals the limit is 0.005. NaN equals nothing, itself included.
    return std::abs(a - b) < 0.5 / PowerOfTen(decimals < 0 ? kComparedDecimals : decimals);
}

CString DataConvert::Float2TextEx(double value, int decimals, bool trailingZeros)
{
    if (!std::isfinite(value))
        return {};
    const int meaningful = MeaningfulDecimals(value);
    const int shown = decimals < 0 ? meaningful : std::min(decimals, meaningful);
    char buffer[std::numeric_limits<double>::max_exponent10 + kSignificantDigits];
    std::string_view digits(
        buffer, std::to_chars(buffer, std::end(buffer), FloatRound(value, shown), std::chars_format::fixed, shown).ptr);
    // Places cut off as noise return as zeros. If no decimal was shown there is no point yet, so
    // it is added before them.
    if (trailingZeros && decimals >= 0)
        return FromAscii(digits) + (shown == 0 && decimals > 0 ? u"." : u"") + CString(u'0', decimals - shown);
    // Without decimals the zeros belong to the integer, and trimming would turn 100 into 1.
    if (shown > 0) {
        digits = digits.substr(0, digits.find_last_not_of('0') + 1);
        if (digits.ends_with('.'))
            digits.remove_suffix(1);
    }
    return FromAscii(digits);
}

CString DataConvert::I642Text(long long value) { return FromAscii(std::to_string(value)); }

CString DataConvert::Bool2Text(bool value) { return value ? u"1" : u"0"; }

double CStringToolkit::StrToDouble(std::u16string_view text)
{
    text = WithoutLeadingBlanks(text);
    return TakeNumber(text).value_or(0);
}

int CStringToolkit::StrToInt(std::u16string_view text)
{
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, since converting one outside the range of int is undefined.
    // The cast drops the fraction: 2.9 becomes 2.
    return static_cast<int>(std::clamp<double>(StrToDouble(text), Limits::min(), Limits::max()));
}

std::optional<double> CStringToolkit::ParseNumber(std::u16string_view text)
{
    text = WithoutLeadingBlanks(text);
    const std::optional<double> number = TakeNumber(text);
    return WithoutLeadingBlanks(text).empty() ? number : std::nullopt;
}

int CStringToolkit::CountWord(const CString& text, char16_t separator)
{
    // A separator at the end opens one more, empty word: "a," counts two.
    return text.IsEmpty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), separator));
}

CString CStringToolkit::ReadWord(const CString& text, int number, char16_t separator)
{
    const std::vector<CString> words = text.Split(separator);
    return number >= 1 && number <= std::ssize(words) ? words[number - 1] : CString();
}

} // namespace trelvo::commkit
