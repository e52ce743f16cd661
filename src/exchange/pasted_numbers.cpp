/*
 * Reads a spreadsheet cell as a number or as a formula, or gives the reason why it is neither. The
 * text is first normalised, then ReadPastedNumber takes it apart from left to right with Take and
 * TakeWhile, and whatever is left over at the end makes it no number. ReadPastedFormula tries the
 * number first and checks the text as a formula only when that is refused. In both results, a
 * missing value with an empty refusal means a blank cell.
 */
#include "exchange/pasted_numbers.h"

#include "frame/input_checks.h"
#include "platform/foundation/text.h"

#include <charconv>
#include <cmath>

using namespace trelvo::commkit;

namespace {

constexpr char16_t kYen = u'¥';
constexpr std::u16string_view kRetry = u"，请重新编辑！";

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsDigitOrComma(char16_t c) { return IsDigit(c) || c == u','; }

// Half-width, with the typographic minus and the full-width yen as their plain forms, and no blanks around.
CString Normalised(std::u16string_view text)
{
    std::u16string half(bill::toolkit::CCommonToolkit::DBCtoSBCEx(text).View());
    for (char16_t& c : half) {
        if (c == u'\u2212')
            c = u'-';
        else if (c == u'\uFFE5')
            c = kYen;
    }
    return CString(half).Trimmed();
}

// A long cell is quoted by its beginning, so that a reason stays short enough to be read beside the rows.
CString Quoted(const CString& cell)
{
    constexpr int kQuoted = 16;
    return u"“" + (cell.GetLength() > kQuoted ? cell.Left(kQuoted) + u"…" : cell) + u"”";
}

// Take and TakeWhile shorten rest by what they consume, so their calls in ReadPastedNumber must
// follow the order of the parts in the text.
bool Take(std::u16string_view& rest, char16_t c)
{
    if (!rest.starts_with(c))
        return false;
    rest.remove_prefix(1);
    return true;
}

template <class Accepts>
std::u16string_view TakeWhile(std::u16string_view& rest, Accepts accepts)
{
    std::size_t count = 0;
    while (count < rest.size() && accepts(rest[count]))
        ++count;
    const std::u16string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

// "1,234,567": a comma after the first one to three digits and after every three more.
bool PartsThousands(std::u16string_view digits)
{
    // For "1,5" the comma is at 1 and only two characters remain from it, fewer than the four of
    // ",ddd", so it fails. "1,2345" passes the first group, but then finds 5 where the next comma
    // should be.
    const std::size_t first = digits.find(u',');
    if (first == std::u16string_view::npos)
        return true;
    if (first == 0 || first > 3)
        return false;
    for (std::size_t at = first; at < digits.size(); at += 4) {
        if (digits[at] != u',' || digits.size() - at < 4 || !IsDigit(digits[at + 1]) || !IsDigit(digits[at + 2]) ||
            !IsDigit(digits[at + 3]))
            return false;
    }
    return true;
}

void AppendDigits(std::string& number, std::u16string_view digits)
{
    for (const char16_t c : digits) {
        if (IsDigit(c))
            number += static_cast<char>(c);
    }
}

// What is left of a formula's refusal without the request to edit it again, which the grid's cell answers.
CString WithoutRetry(const CString& refusal)
{
    return refusal.EndsWith(kRetry) ? refusal.Left(refusal.GetLength() - static_cast<int>(kRetry.size())) : refusal;
}

// Made only of what a number has, so that a refusal by the number says more than one by the formula.
bool HasOnlyNumberCharacters(std::u16string_view text)
{
    return text.find_first_not_of(u"0123456789,.+-eE ¥") == std::u16string_view::npos;
}

} // namespace

PastedNumber ReadPastedNumber(std::u16string_view text)
{
    const CString cell = Normalised(text);
    if (cell.IsEmpty())
        return {};
    const auto noNumber = [&] { return PastedNumber{.refusal = Quoted(cell) + u"不是数字"}; };
    std::u16string_view rest = cell.View();
    std::string number;
    // The yen sign may stand before or after the sign, as in "¥-35" and "-¥35", but only once: a
    // second one stays in rest and is refused.
    const bool yen = Take(rest, kYen);
    // A plus is consumed but not copied, because std::from_chars does not accept one.
    if (Take(rest, u'-'))
        number += '-';
    else
        Take(rest, u'+');
    if (!yen)
        Take(rest, kYen);
    const std::u16string_view whole = TakeWhile(rest, IsDigitOrComma);
    std::u16string_view fraction;
    const bool point = Take(rest, u'.');
    if (point)
        fraction = TakeWhile(rest, IsDigitOrComma);
    std::u16string_view exponentDigits;
    bool negativeExponent = false;
    const bool exponent = Take(rest, u'e') || Take(rest, u'E');
    if (exponent) {
        negativeExponent = Take(rest, u'-');
        if (!negativeExponent)
            Take(rest, u'+');
        exponentDigits = TakeWhile(rest, IsDigit);
    }
    const auto hasDigit = [](std::u16string_view digits) { return digits.find_first_of(u"0123456789") != digits.npos; };
    // Digits on one side of the point are enough, so "5." and ".5" are read, while "¥", "." or
    // "1e" are not.
    if (!rest.empty() || !(hasDigit(whole) || hasDigit(fraction)) || (exponent && exponentDigits.empty()))
        return noNumber();
    if (!PartsThousands(whole) || fraction.find(u',') != fraction.npos)
        return {.refusal = Quoted(cell) + u"不是数字：其中的逗号不是千位分隔符"};

    // The added zeros give both sides of the point a digit: ".5" becomes "0.50" and "1,234.5"
    // becomes "01234.50". AppendDigits drops the commas, which have been checked by now.
    number += '0';
    AppendDigits(number, whole);
    number += '.';
    AppendDigits(number, fraction);
    number += '0';
    if (exponent) {
        number += negativeExponent ? "e-" : "e";
        AppendDigits(number, exponentDigits);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range || (error == std::errc() && !std::isfinite(value)))
        return {.refusal = Quoted(cell) + u"超出了数字的范围"};
    if (error != std::errc() || end != number.data() + number.size())
        return noNumber();
    return {.value = value};
}

PastedFormula ReadPastedFormula(std::u16string_view text)
{
    // A number comes out in plain form, "1e3" as 1000, whereas "1+2" leaves "+2" unread, is
    // refused as a number and goes on to the formula check.
    const PastedNumber number = ReadPastedNumber(text);
    if (number.value)
        return {.formula = DataConvert::Float2Text(*number.value)};
    if (number.refusal.IsEmpty())
        return {};
    const CString formula = VrCommonLib::ReplaceFomulaSymbol(Normalised(text).View());
    const CString refusal = CheckNumericFormula(formula);
    if (refusal.IsEmpty())
        return {.formula = formula};
    // For "1,5" the reader learns about the comma instead of getting a formula error.
    if (HasOnlyNumberCharacters(formula))
        return {.refusal = number.refusal};
    return {.refusal = Quoted(formula) + u"不能计算：" + WithoutRetry(refusal)};
}
