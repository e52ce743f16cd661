/*
 * Checks how pasted cells are turned into numbers, formulas and quota coefficients, and what is
 * said about those that cannot be. A reader gives either a result or a refusal with its reason,
 * and a blank cell gives neither. The last tests paste whole rows and check that a record type is
 * refused only for cells it makes use of.
 */
#include "exchange/pasted_numbers.h"
#include "exchange/pasted_records.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using enum PasteColumn;
using testing::HasSubstr;

// Thousands separators, exponents, full-width digits and signs, currency signs and surrounding
// blanks, the non-breaking and the ideographic one included, are all understood.
TEST(PastedNumbers, WhatASpreadsheetCopiesIsReadWhole)
{
    const struct {
        const char16_t* text;
        double value;
    } numbers[] = {
        {u"1,234.5", 1234.5},
        {u"2,500,000", 2500000},
        {u"1e3", 1000},
        {u"2.5E-2", 0.025},
        {u"１２００", 1200},
        {u"－１２．５", -12.5},
        {u" 35 ", 35},
        {u"\u00a035\u3000", 35},
        {u"-1,000", -1000},
        {u"+7", 7},
        {u"¥1,200.00", 1200},
        {u"￥35", 35},
        {u"-¥5", -5},
        {u"\u22123", -3},
        {u".5", 0.5},
        {u"5.", 5},
        {u"0", 0},
        {u"999,999", 999999},
        {u"１，２３４", 1234},
    };
    for (const auto& [text, value] : numbers) {
        const PastedNumber read = ReadPastedNumber(text);
        // Has to stop the test on failure, as the next line dereferences the value.
        ASSERT_TRUE(read.value) << CString(text).ToUtf8() << ": " << read.refusal.ToUtf8();
        EXPECT_DOUBLE_EQ(*read.value, value) << CString(text).ToUtf8();
        EXPECT_TRUE(read.refusal.IsEmpty());
    }
    for (const char16_t* blank : {u"", u"  ", u"\u3000"}) {
        EXPECT_FALSE(ReadPastedNumber(blank).value);
        EXPECT_TRUE(ReadPastedNumber(blank).refusal.IsEmpty()) << "a blank cell is no refusal";
    }
}

// Commas count as separators only if one to three digits come first and exactly three follow each
// comma: 12,34,567 fails on its 34, 1234,567 on its four leading digits. 1e309 is well formed but
// larger than a double can hold. Nothing is read up to the first bad character, so 12元 is not 12.
TEST(PastedNumbers, ACellThatIsNoNumberSaysWhyAndIsNeverAPartOfItself)
{
    const struct {
        const char16_t* text;
        const char* reason;
    } refused[] = {
        {u"1,5", "“1,5”不是数字：其中的逗号不是千位分隔符"},
        {u"1.234,5", "逗号不是千位分隔符"},
        {u"12,34,567", "逗号不是千位分隔符"},
        {u"1234,567", "逗号不是千位分隔符"},
        {u",5", "逗号不是千位分隔符"},
        {u"1,2345", "逗号不是千位分隔符"},
        {u"1e309", "“1e309”超出了数字的范围"},
        {u"约1200", "“约1200”不是数字"},
        {u"12元", "不是数字"},
        {u"1 234", "不是数字"},
        {u"15%", "不是数字"},
        {u"1e", "不是数字"},
        {u"-", "不是数字"},
        {u"1..2", "不是数字"},
        {u"(1,234)", "不是数字"},
    };
    for (const auto& [text, reason] : refused) {
        const PastedNumber read = ReadPastedNumber(text);
        EXPECT_FALSE(read.value) << CString(text).ToUtf8() << " read as " << read.value.value_or(NAN);
        EXPECT_THAT(read.refusal.ToUtf8(), HasSubstr(reason)) << CString(text).ToUtf8();
    }
}

// A plain number is rewritten without separators or exponent, so 1e3 becomes 1000. A formula stays
// a formula, with full-width characters and × replaced and the outer blanks removed.
TEST(PastedNumbers, AQuantityIsANumberOrAFormulaThatCanBeCalculated)
{
    EXPECT_EQ(ReadPastedFormula(u"1,234.5").formula, CString(u"1234.5"));
    EXPECT_EQ(ReadPastedFormula(u"1e3").formula, CString(u"1000"));
    EXPECT_EQ(ReadPastedFormula(u"１２×３＋４").formula, CString(u"12*3+4"));
    EXPECT_EQ(ReadPastedFormula(u" (2+3)/2 ").formula, CString(u"(2+3)/2"));
    EXPECT_FALSE(ReadPastedFormula(u"").formula);
    EXPECT_TRUE(ReadPastedFormula(u"").refusal.IsEmpty());

    const PastedFormula zero = ReadPastedFormula(u"1/0");
    EXPECT_FALSE(zero.formula);
    EXPECT_THAT(zero.refusal.ToUtf8(), HasSubstr("“1/0”不能计算："));
    EXPECT_THAT(zero.refusal.ToUtf8(), testing::Not(HasSubstr("请重新编辑")));
    EXPECT_THAT(ReadPastedFormula(u"1,5").refusal.ToUtf8(), HasSubstr("逗号不是千位分隔符"));
    EXPECT_THAT(ReadPastedFormula(u"长度*2").refusal.ToUtf8(), HasSubstr("不能计算"));
    EXPECT_FALSE(ReadPastedFormula(u"长度*2").formula);
    // The quotation breaks off after 16 characters and ends in an ellipsis.
    EXPECT_THAT(ReadPastedFormula(u"(12.5+3.25)*4.5+(2.5*3)/0").refusal.ToUtf8(),
                HasSubstr("“(12.5+3.25)*4.5+…”不能计算："))
        << "a long cell is quoted by its beginning";
}

// Even with a bad coefficient the code is split off as YX1-1, and the overall factor stays 1, so a
// refused cell does not change the quota.
TEST(PastedNumbers, ACoefficientThatIsNoNumberOrNoLetterIsRefusedAndLeavesOne)
{
    const struct {
        const char16_t* code;
        const char* reason;
    } refused[] = {
        {u"YX1-1*abc", "系数“abc”不是数字"},      {u"YX1-1*", "“*”后面没有系数"},
        {u"YX1-1 R*1,5", "逗号不是千位分隔符"},   {u"YX1-1 Q*3", "字母“Q”不是R、C或J"},
        {u"YX1-1 R*1.1 C", "“C”后面没有“*”和值"},
    };
    for (const auto& [code, reason] : refused) {
        QuotaCodeAdjustment adjustment;
        ParseQuotaCodeAdjustment(code, adjustment);
        ASSERT_EQ(adjustment.refusals.size(), 1u) << CString(code).ToUtf8();
        EXPECT_THAT(adjustment.refusals[0].ToUtf8(), HasSubstr(reason)) << CString(code).ToUtf8();
        EXPECT_DOUBLE_EQ(adjustment.whole, 1) << CString(code).ToUtf8();
        EXPECT_EQ(adjustment.code, u"YX1-1");
    }
    QuotaCodeAdjustment full;
    ParseQuotaCodeAdjustment(u"YX1-1*１.２ R*1.1", full);
    EXPECT_TRUE(full.refusals.empty());
    // The factor for R is kept apart: the overall one is 1.2 and not 1.2 times 1.1.
    EXPECT_DOUBLE_EQ(full.whole, 1.2);
}

// Pastes a single row, sets its type by hand whatever the paste made of it, and returns the
// refused columns in the order in which they are reported.
std::vector<PasteColumn> RefusedColumns(const CString& type, std::u16string_view text)
{
    PastedRows rows;
    rows.PasteText(text);
    const int all[] = {0};
    rows.SetSelectedRowsType(all, type);
    std::vector<PasteColumn> columns;
    for (const RefusedCell& cell : RefusedCells(rows.Row(0)))
        columns.push_back(cell.column);
    return columns;
}

TEST(PastedNumbers, EachTypeIsRefusedOnlyWhatItReads)
{
    // Code, quantity, both prices and unit weight are all unreadable here, so the refused columns
    // show exactly what a type reads. A quota looks at the coefficient in its code but at none of
    // the prices; an annotation reads none of them.
    const std::u16string_view row = u"X*y\t名\tm\t1/0\t1,5\t2,5\t3,5\r\n";
    using Columns = std::vector<PasteColumn>;
    EXPECT_EQ(RefusedColumns(PastedRows::kRation, row), (Columns{Code, Formula}));
    EXPECT_EQ(RefusedColumns(PastedRows::kMaterial, row), (Columns{Formula, MaterialPrice, UnitWeight}));
    EXPECT_EQ(RefusedColumns(PastedRows::kEquipment, row), (Columns{Formula, EquipmentPrice}));
    EXPECT_EQ(RefusedColumns(PastedRows::kLumpSum, row), (Columns{Formula, EquipmentPrice, MaterialPrice}));
    EXPECT_EQ(RefusedColumns(PastedRows::kAnnotation, row), Columns{});
    EXPECT_EQ(RefusedColumns(PastedRows::kMaterial, u"A\ta\tm\t1,234\t\t1,234.5\t0.5\r\n"), Columns{});
}

} // namespace
