/*
 * Pastes tab-separated text into PastedRows and checks the cells, guessed types, suppliers and
 * prices that come out. Cells that a line does not give stay empty. The last test goes on to edit
 * parsed rows, and there each call starts from the price column and supplier that the call before
 * it left.
 */
#include "exchange/pasted_rows.h"

#include <gtest/gtest.h>

namespace {

using enum PasteColumn;

// Both ends of the column range are included, so the defaults give the four cells of the expected
// tables.
std::vector<std::vector<CString>> Pasted(std::u16string_view text, int from = kFirstPastedColumn, int to = 5)
{
    PastedRows rows({u"YX", u"BD"});
    rows.PasteText(text);
    std::vector<std::vector<CString>> cells;
    for (const PastedRow& row : rows.Rows())
        cells.emplace_back(row.cells.begin() + from, row.cells.begin() + to + 1);
    return cells;
}

using Cells = std::vector<std::vector<CString>>;

TEST(PastedRows, EveryLineEndGivesTheSameRows)
{
    const Cells expected = {{u"A", u"B", u"", u""}, {u"C", u"D", u"", u""}};
    for (const std::u16string_view text :
         {u"A\tB\r\nC\tD\r\n", u"A\tB\nC\tD\n", u"A\tB\nC\tD", u"A\tB\r\nC\tD", u"A\tB\r\n\r\n\r\nC\tD\r\n\r\n"}) {
        EXPECT_EQ(Pasted(text), expected) << CString(text).ToUtf8();
    }
}

TEST(PastedRows, RaggedAndOddTextIsTakenOrLeftOut)
{
    EXPECT_TRUE(Pasted(u"").empty());
    // A line with nothing but tabs gives no row either.
    EXPECT_TRUE(Pasted(u"\r\n\n\t\t\r\n").empty());
    // Cells beyond the last column are dropped; a line end inside a quoted cell ends
    // the row, and LF drops what came before it on its line.
    const Cells wide = Pasted(u"1\t2\t3\t4\t5\t6\t7\t8\t9\t10\r\n\"a\nb\"\tc\r\n", kFirstPastedColumn, 8);
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0], (std::vector<CString>{u"1", u"2", u"3", u"4", u"5", u"6", u"7"}));
    EXPECT_EQ(wide[1][0], u"b\"");
    EXPECT_EQ(wide[1][1], u"c");
    // The backspace drops what stands before it on the line, and the rest is trimmed to y.
    EXPECT_EQ(Pasted(u"  x  \b y\r\n"), (Cells{{u"y", u"", u"", u""}}));
}

TEST(PastedRows, TypesAndSuppliersAreGuessed)
{
    PastedRows rows({u"YX", u"BD"});
    // The fifth cell is the equipment price and the sixth the material price. SB1 has both and
    // becomes 设备. 约1200 and -5 do not count, so SB2 and CL1 become 主材 by their sixth cell, where
    // 1,000 counts as a price. 1,5 does not, so CL2 gets no type.
    rows.PasteText(u"YX1-1 R*1.1\t挖土\t100m3\t3.5\r\n"
                   u"ZC01(甲)\t钢管\tm\t20\t\t35\r\n"
                   u"\t以下为室外部分\r\n"
                   u"SB1\t变压器\t台\t1\t1200\t35\r\n"
                   u"SB2\t电缆\tm\t1\t约1200\t35\r\n"
                   u"调BD1-2（甲）\t接地\tm\t1\t\t8\r\n"
                   u"CL1\t砂\tm3\t1\t-5\t1,000\r\n"
                   u"CL2\t石\tm3\t1\t1,5\t\r\n");
    // A code that begins with YX or BD makes the row 定额 even beside a price, as with BD1-2 and 8.
    // Its 甲 mark is cut off but sets no supplier.
    const struct {
        const char16_t *type, *supplier, *code;
        bool choosesSupplier;
    } expected[] = {
        {u"定额", u"", u"YX1-1 R*1.1", false}, {u"主材", u"甲供", u"ZC01", true}, {u"", u"", u"", false},
        {u"设备", u"乙供", u"SB1", true},      {u"主材", u"乙供", u"SB2", true},  {u"定额", u"", u"BD1-2", false},
        {u"主材", u"乙供", u"CL1", true},      {u"", u"", u"CL2", false}};
    ASSERT_EQ(rows.GetCount(), 8);
    for (int i = 0; i < rows.GetCount(); ++i) {
        EXPECT_EQ(rows.Row(i)[Type], expected[i].type) << i;
        EXPECT_EQ(rows.Row(i)[Supplier], expected[i].supplier) << i;
        EXPECT_EQ(rows.Row(i)[Code], expected[i].code) << i;
        EXPECT_EQ(rows.Row(i).choosesSupplier, expected[i].choosesSupplier) << i;
    }
}

TEST(PastedRows, ChangingATypeMovesALonePriceAndSetsTheSupplier)
{
    PastedRows rows;
    rows.PasteText(u"A\ta\tm\t1\t1200\r\nB\tb\tm\t1\t\t35\r\nC\tc\tm\t1\r\n");
    ASSERT_EQ(rows.Row(0)[Type], u"设备");

    // 1200 is the row's only price, so it moves with the type to the other price column.
    rows.OnTypeCellModified(0, u"设备", u"主材");
    EXPECT_EQ(rows.Row(0)[Supplier], u"乙供");
    EXPECT_EQ(rows.Row(0)[MaterialPrice], u"1200");
    EXPECT_EQ(rows.Row(0)[EquipmentPrice], u"");

    rows.SetSupplier(0, u"甲供");
    rows.OnTypeCellModified(0, u"主材", u"设备");
    EXPECT_EQ(rows.Row(0)[Supplier], u"甲供");
    EXPECT_EQ(rows.Row(0)[EquipmentPrice], u"1200");

    const int selected[] = {1, 2};
    rows.SetSelectedRowsType(selected, u"定额");
    EXPECT_EQ(rows.Row(1)[Type], u"定额");
    EXPECT_FALSE(rows.Row(1).choosesSupplier);
    EXPECT_EQ(rows.Row(1)[MaterialPrice], u"35");
    // A 定额 row takes no supplier, so this call must leave the cell empty.
    rows.SetSupplier(1, u"甲供");
    EXPECT_EQ(rows.Row(1)[Supplier], u"");

    rows.SetSelectedRowsType(selected, u"主材");
    EXPECT_EQ(rows.Row(2)[Type], u"主材");
    EXPECT_EQ(rows.Row(2)[Supplier], u"乙供");
    EXPECT_TRUE(rows.Row(2).choosesSupplier);
}

} // namespace
