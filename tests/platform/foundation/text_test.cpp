/*
 * Checks rounding, number text, string handling and Chinese text conversion against fixed
 * expectations. For rounding there is also a second, plainly written implementation: the edge and
 * random tests run both on the same input and compare raw bits, so a change to the rule must be
 * made in both places. The remaining tests are independent of each other and share no state.
 */
#include "platform/foundation/text.h"

#include "platform/foundation/rounding.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

using namespace trelvo::commkit;
using namespace trelvo::commkit::DataConvert;
using namespace bill::toolkit::CCommonToolkit;

TEST(Rounding, IsDecimalAndHalfAwayFromZero)
{
    // Decimal halves that binary cannot hold exactly still round away from zero. 100.005 - 100
    // falls just short of 0.005 and must give 0.01, while 2.6749999 misses its half by far more
    // than the tolerance and stays at 2.67.
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {2.675, 2, 2.68},
        {-2.675, 2, -2.68},
        {1.005, 2, 1.01},
        {2.6749999, 2, 2.67},
        {0.5, 0, 1},
        {1.15 * 3, 1, 3.5},
        {100.005 - 100, 2, 0.01},
        {9.9996, 3, 10},
        {1234567890.125, 2, 1234567890.13},
        {8765432109.1249, 2, 8765432109.12},
        {1e300, 2, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatRound(c.value, c.decimals), c.rounded) << c.value;
}

TEST(Rounding, AgreesWithIntegerArithmeticOnQuantityTimesPrice)
{
    for (long long thousandths = 5; thousandths < 90'000'000; thousandths += 99'995) {
        for (long long cents = 1; cents < 3'000'000; cents += 9'973) {
            // The product counts units of 0.00001, so adding 500 and dividing by 1000 rounds a
            // half up to whole cents without floating point. The largest product is below 2.7e14
            // and fits a long long.
            const long long total = (thousandths * cents + 500) / 1000;
            ASSERT_EQ(FloatRound(thousandths / 1000.0 * (cents / 100.0), 2), total / 100.0)
                << thousandths << " " << cents;
        }
    }
}

namespace {

// The rounding as it is defined, written plainly; the one in use must give the same bits for every input.
double DefinedRound(double value, int decimals)
{
    constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Negative decimals mean as many places as about 15 significant digits leave, at most 12. For
    // 1234567 upper_bound stops at index 7, so 15 - 7 gives 8 decimals.
    if (decimals < 0) {
        const int integerDigits = static_cast<int>(
            std::upper_bound(std::begin(kPowers), std::end(kPowers), std::abs(value)) - std::begin(kPowers));
        decimals = std::clamp(15 - integerDigits, 0, 12);
    }
    const double scale = kPowers[std::min(decimals, 15)];
    const double scaled = std::abs(value) * scale;
    // Written as a negation so that NaN, for which the comparison is false, is returned unchanged
    // along with infinities and figures whose scaled size leaves no room for a fraction.
    if (!(scaled < 1e15))
        return value;
    double whole = std::floor(scaled);
    // The tolerance grows with the scaled figure but stays between 1e-9 and 1e-3. For 2.675 at two
    // places the fraction lies at or a hair under 0.5 and passes 0.5 - 1e-9, so 267 becomes 268.
    if (scaled - whole >= 0.5 - std::clamp(scaled * 8 * std::numeric_limits<double>::epsilon(), 1e-9, 1e-3))
        ++whole;
    // A result of zero loses its sign here, so -0.001 at two places gives 0 and not -0.0.
    return whole == 0 ? 0 : std::copysign(whole / scale, value);
}

// Comparing bits tells 0 from -0.0 and lets a NaN match itself, neither of which == does.
std::uint64_t BitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

} // namespace

TEST(Rounding, GivesTheDefinedBitsAtTheEdges)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double values[] = {
        0, -0.0, 0.5, -0.5, 0.49999999999, 0.4999999995, -0.4999999995, 0.4999999985, 1.5, 2.5, 0.125, -0.125, 0.005,
        1.005, 2.675, -2.675, 0.0049999999, 1.0000000005, 0.000000005, 5e-324, -5e-324, 2.2250738585072014e-308,
        // Where the tolerance of a half leaves its floor and meets its ceiling.
        5.6e5 + 0.4999999995, 5.7e5 + 0.4999999995, 5.6e11 + 0.4995, 5.7e11 + 0.4999, 99999999999999.5,
        999999999999999.0, 1e15, -1e15, 1e15 - 0.5, 4503599627370495.5, 9007199254740993.0, 1e19, -1e19,
        1.7976931348623157e308, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        // The range runs past both ends of the power table: -1 picks the places from the figure,
        // and 16 and 17 are capped at 15.
        for (int decimals = -1; decimals <= 17; ++decimals) {
            for (const double scaled : {value, value / 1e8, value / 1e2}) {
                EXPECT_EQ(BitsOf(FloatRound(scaled, decimals)), BitsOf(DefinedRound(scaled, decimals)))
                    << scaled << " to " << decimals;
            }
        }
    }
}

TEST(Rounding, GivesTheDefinedBitsForRandomFiguresAndDecimals)
{
    std::mt19937_64 random(20261229);
    std::uniform_int_distribution<int> decimals(-1, 16);
    std::uniform_int_distribution<int> exponent(-12, 16);
    std::uniform_int_distribution<long long> cents(-10'000'000'000, 10'000'000'000);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int draw = 0; draw < 300'000; ++draw) {
        // May be -1. Both roundings get it as it is, but the divisor below needs a real power and
        // takes 0 instead.
        const int places = decimals(random);
        // Products of prices and quantities, whole decimals with a half added, and arbitrary bit patterns.
        const double values[] = {cents(random) / 100.0 * (cents(random) / 1e9),
                                 (cents(random) + 0.5) / rounding::PowerOfTen(std::max(places, 0)),
                                 std::ldexp(static_cast<double>(cents(random)), exponent(random) * 3),
                                 std::bit_cast<double>(bits(random))};
        for (const double value : values) {
            ASSERT_EQ(BitsOf(FloatRound(value, places)), BitsOf(DefinedRound(value, places)))
                << value << " to " << places;
        }
    }
}

TEST(Numbers, AreWrittenWithoutNoiseExponentOrNegativeZero)
{
    EXPECT_EQ(Float2Text(1.2), "1.2");
    EXPECT_EQ(Float2Text(0.1 + 0.2), "0.3");
    EXPECT_EQ(Float2Text(1200), "1200");
    EXPECT_EQ(Float2Text(0.0000001), "0.0000001");
    EXPECT_EQ(Float2Text(1e20), "100000000000000000000");
    EXPECT_EQ(Float2Text(-0.001, 2), "0");
    EXPECT_EQ(Float2Text(2.675, 2), "2.68");
    EXPECT_EQ(Float2Text(125.5, 2, true), "125.50");
    // 309 digits and the minus sign: no exponent is used even near the largest double.
    EXPECT_EQ(Float2Text(-1.7e308).GetLength(), 310);
}

TEST(Numbers, AreReadFromTheFrontOfAText)
{
    using namespace CStringToolkit;
    const std::pair<const char16_t*, double> cases[] = {
        {u"100m3", 100}, {u" -10.39", -10.39}, {u"+.5", 0.5}, {u"1.2.3", 1.2}, {u"m3", 0}, {u"-", 0}, {u"inf", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StrToDouble(text), value) << CString(text);
    // Too large a figure stops at the limit of int instead of wrapping.
    EXPECT_EQ(StrToInt(u"99999999999999"), INT_MAX);
    // Unlike StrToDouble, ParseNumber wants the whole text to be a number, apart from blanks
    // around it.
    EXPECT_EQ(ParseNumber(u" 12. "), 12);
    for (const char16_t* text : {u"", u"-", u".", u"1 2", u"1.2.3", u"12a"})
        EXPECT_FALSE(ParseNumber(text)) << CString(text);
}

TEST(Strings, FormatFollowsTheArgumentsNotTheLetters)
{
    EXPECT_EQ(CString::Format(u"序号“%s”%d条", CString("2"), 3), "序号“2”3条");
    EXPECT_EQ(CString::Format(u"%03d|%-3s|%.2f|%f|%X", -7, u"a", 2.675, 1, 255), "-07|a  |2.68|1.000000|FF");
    // The inserted "%d" is not scanned again, and the last %s, which has no argument left, becomes
    // empty.
    EXPECT_EQ(CString::Format(u"%s %d %s", 1.5, u"%d"), "1.5 %d ");
    EXPECT_EQ(CString::Format(u"费率(%)%d%% %", 5), "费率(%)5% %");
}

TEST(Strings, ClampPositionsAndSurviveBadBytes)
{
    const CString text = "\u3000 挖土方\t";
    EXPECT_EQ(text.Trimmed(), "挖土方");
    EXPECT_EQ(text.Mid(-3, 99), text);
    EXPECT_EQ(text.Left(-1) + text.Mid(99) + text.Right(-1), "");
    EXPECT_EQ(text.Right(99), text);
    EXPECT_EQ(CString("a,,b").Split(u','), (std::vector<CString>{"a", "", "b"}));
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(CString("aa").Replaced(u"a", u"aa"), "aaaa");
    EXPECT_EQ(CString::FromUtf8("a\xFFz"), u"a\uFFFDz");
    // The last character needs a surrogate pair in UTF-16 and four bytes in UTF-8.
    const CString longText = CString(u'混', 1000) + u"𠀀";
    EXPECT_EQ(CString::FromUtf8(longText.ToUtf8()), longText);
}

TEST(ChineseText, IsNarrowedSpelledAndDecoded)
{
    EXPECT_EQ(DBCtoSBCEx(u"Ａ１（含×修边）\u3000。"), "A1(含×修边) 。");
    // Only the operators and brackets change; the full-width letter and comma stay.
    EXPECT_EQ(VrCommonLib::ReplaceFomulaSymbol(u"（2×Ａ）÷3，"), "(2*Ａ)/3，");
    EXPECT_EQ(PinyinInitials(u"C30混凝土"), "C30HNT");
    EXPECT_EQ(FromGbk("\xB6\xA8\xB6\xEE"), "定额");
}

TEST(ChineseText, SortsNaturally)
{
    // Runs of digits compare as whole numbers, so 1.5 comes before 1.25 (5 < 25) and c2 before
    // C10. The Chinese words follow their pinyin: gang, shui, yuan.
    const std::vector<CString> sorted = {"", "1.5", "1.25", "c2", "C10", "钢管", "水泥", "圆钢"};
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LT(CompareNatural(sorted[i - 1], sorted[i]), 0) << sorted[i];
    EXPECT_EQ(CompareNatural(u"yx1", u"YX1"), 0);
}
