/*
 * Splits quota code texts into the bare code, its multipliers and the fee flag, and compares each
 * field with a table. The second test covers the helpers for unit divisors and code prefixes.
 */
#include "exchange/pasted_records.h"

#include <gtest/gtest.h>

namespace {

TEST(QuotaCodeAdjustment, EveryExportedCodeParsesBack)
{
    // Designators must follow the order in which the fields are declared, so j stands before c
    // although the texts give C first. A field left out keeps its default, which is also what Q*3
    // must lead to, as no field takes that letter.
    const struct {
        const char16_t* text;
        QuotaCodeAdjustment expected;
    } cases[] = {
        {u"YX1-1", {.code = u"YX1-1"}},
        {u"ABC 001", {.code = u"ABC 001"}},
        {u"YX1-1*1.2", {.code = u"YX1-1", .whole = 1.2}},
        {u"ABC 001*1.2", {.code = u"ABC 001", .whole = 1.2}},
        {u"YX1-1 R*1.1", {.code = u"YX1-1", .r = 1.1}},
        {u"YX1-1*1.2 R*1.1", {.code = u"YX1-1", .whole = 1.2, .r = 1.1}},
        {u"YX1-1 R*1.1 C*1.05 J*1.2", {.code = u"YX1-1", .r = 1.1, .j = 1.2, .c = 1.05}},
        {u"ABC 001 C*0.9 J*2", {.code = u"ABC 001", .j = 2, .c = 0.9}},
        {u" YX1-1不取费 ", {.code = u"YX1-1", .takesFee = false}},
        {u"YX1-1 Q*3", {.code = u"YX1-1"}},
        {u"", {}},
    };
    for (const auto& [text, expected] : cases) {
        // A fresh object for each case keeps a multiplier of the last text from showing up in this
        // one.
        QuotaCodeAdjustment parsed;
        ParseQuotaCodeAdjustment(text, parsed);
        EXPECT_EQ(parsed.code, expected.code) << CString(text).ToUtf8();
        EXPECT_DOUBLE_EQ(parsed.whole, expected.whole) << CString(text).ToUtf8();
        EXPECT_DOUBLE_EQ(parsed.r, expected.r) << CString(text).ToUtf8();
        EXPECT_DOUBLE_EQ(parsed.c, expected.c) << CString(text).ToUtf8();
        EXPECT_DOUBLE_EQ(parsed.j, expected.j) << CString(text).ToUtf8();
        EXPECT_EQ(parsed.takesFee, expected.takesFee) << CString(text).ToUtf8();
    }
}

TEST(QuotaCodeAdjustment, UnitDivisorsAndPrefixLengths)
{
    // The divisor goes only if the number is in brackets and the unit carries the same 100.
    EXPECT_EQ(StripUnitDivisor(u"(250)/100", u"100m"), u"250");
    EXPECT_EQ(StripUnitDivisor(u"250/100", u"100m"), u"250/100");
    EXPECT_EQ(StripUnitDivisor(u"(250)/100", u"m"), u"(250)/100");
    EXPECT_EQ(GetQuotaCodePrefixLength(u"YX1-1", nullptr), -1);
    EXPECT_EQ(GetQuotaCodePrefixLength(u"12", nullptr), 1);
}

} // namespace
