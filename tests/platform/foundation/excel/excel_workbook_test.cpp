/*
 * Checks that workbooks made from the shipped template survive saving and reopening, and that
 * failures do no harm. Most tests open the template, change its one sheet, save into a temporary
 * folder and read the result with a second wrapper, so that nothing left in memory can hide a
 * loss. Some also look at the raw XML inside the package. The last test goes straight to the
 * writer of the older binary format and inspects its bytes.
 */
#include "platform/foundation/excel/excel_workbook.h"
#include "platform/foundation/excel/xls_writer.h"
#include "platform/foundation/files.h"
#include "platform/foundation/package/file_package.h"
#include "platform/foundation/paths.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

using namespace libxl;
using trelvo::commkit::CFileToolkit::ReadFile;

namespace {

CString Template() { return vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW() + u"ExcelTemplates/本体模版.xlsx"; }

// Returns the unpacked text of one package entry. A missing entry gives an empty string, on which
// a search for expected text fails.
std::string Entry(const CString& path, const CString& name)
{
    trelvo::access::CFilePackage package;
    EXPECT_TRUE(package.Open(path));
    CString error;
    const auto* entry = package.FindEntry(name);
    return entry ? *package.OpenEntry(*entry)->ReadAll(error) : std::string();
}

TEST(ExcelWorkbook, KeepsTheTemplateAndReadsBackWhatWasWritten)
{
    TemporaryFolder folder;
    CKqExcleWrapper book;
    ASSERT_TRUE(book.Open(Template()));
    ISheet& sheet = *book.GetSheet(0);
    // Asking for a sheet past the last one gives null, not an exception.
    EXPECT_EQ(book.GetSheet(1), nullptr);
    EXPECT_EQ(sheet.readStr(2, 0), "序号");
    EXPECT_EQ(sheet.firstCol(), 0);
    // Columns count from 0, and lastCol is the last used column itself, not one past it.
    EXPECT_EQ(sheet.readStr(2, sheet.lastCol()), "备注");
    EXPECT_EQ(sheet.cellFormat(40, 5)->alignH(), AlignH::Right) << "an empty cell has its column's format";

    sheet.setName(u"建筑工程量");
    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // \x01b would be the single character U+001B.
    sheet.writeStr(1, 0,
                   CString(u"工程名称：a\x01"
                           u"b & <c>"));
    for (int row = 3; row < 1003; ++row) {
        for (int col = 0; col < 8; ++col) {
            // A new format for each of the 1000 × 8 cells, so that the style count below shows
            // whether equal formats are merged on saving.
            IFormat* format = book.AddFormat();
            format->setBorder(BorderStyle::Thin);
            // The alignment is read from the cell before it is overwritten, which carries the
            // template's column alignment over into the new format.
            format->setAlignH(sheet.cellFormat(row, col)->alignH());
            sheet.writeStr(row, col, col == 4 ? CString(u"=SUM(A1:A2)") : CString(u"x"), format);
        }
    }
    // The arguments are first row, last row, first column, last column, counted from 0, so this is
    // A4:A6. The next call shares row 5 with it and is refused.
    EXPECT_TRUE(sheet.setMerge(3, 5, 0, 0));
    EXPECT_FALSE(sheet.setMerge(5, 6, 0, 0)) << "overlaps";
    EXPECT_FALSE(sheet.setMerge(8, 8, 1, 1)) << "one cell";
    const CString path = folder.Path(u"out.xlsx");
    ASSERT_TRUE(book.Save(path));

    const std::string xml = Entry(path, u"xl/worksheets/sheet1.xml");
    // XML 1.0 cannot hold U+0001, so it is written as the escape _x0001_; & and < become entities.
    EXPECT_NE(xml.find("a_x0001_b &amp; &lt;c&gt;"), std::string::npos);
    EXPECT_EQ(xml.find("<f>"), std::string::npos) << "a text that begins with = is no formula";
    EXPECT_NE(xml.find("<mergeCell ref=\"A4:A6\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<col min=\"3\""), std::string::npos);
    const std::string styles = Entry(path, u"xl/styles.xml");
    // Counts tags as a rough measure of size: one style per cell would give thousands.
    EXPECT_LT(std::count(styles.begin(), styles.end(), '<'), 200) << "8,000 formats share a few styles";

    CKqExcleWrapper again;
    ASSERT_TRUE(again.Open(path));
    EXPECT_EQ(again.GetSheet(0)->name(), "建筑工程量");
    EXPECT_EQ(again.GetSheet(0)->readStr(1002, 4), "=SUM(A1:A2)");
    EXPECT_EQ(again.GetSheet(0)->cellFormat(10, 0)->borderLeft(), BorderStyle::Thin);
    // This range would share row 4 of column 0 with A4:A6. The refusal proves that the merge was
    // read back from the file.
    EXPECT_FALSE(again.GetSheet(0)->setMerge(4, 4, 0, 1)) << "the merge was kept";
}

TEST(ExcelWorkbook, EveryCharacterReadsBackAsWritten)
{
    struct Case {
        const char* what;
        std::u16string written;
        std::u16string read;
    };
    const Case cases[] = {
        {"two, three and four bytes", u"é中\U0001F600", u"é中\U0001F600"},
        {"a surrogate without its partner", std::u16string(u"a") + char16_t(0xD83D) + u"b" + char16_t(0xDE00),
         u"a\uFFFDb\uFFFD"},
        {"markup", u"<c> & \"d\"", u"<c> & \"d\""},
        {"what looks like an escape", u"_x0041_ _x_ _x12_ _x004G_", u"_x0041_ _x_ _x12_ _x004G_"},
        {"a control character", u"a\x01b\x1F", u"a\x01b\x1F"},
        {"spaces, a tab and a line break", u" a\tb\n ", u" a\tb\n "},
        {"carriage returns, alone and before a line break", u"a\rb\r\nc\r", u"a\rb\r\nc\r"},
        {"the words that stand in for the rows and the merges", u"QD-SHEET-DATA QD-MERGES", u"QD-SHEET-DATA QD-MERGES"},
    };
    TemporaryFolder folder;
    CKqExcleWrapper book;
    ASSERT_TRUE(book.Open(Template()));
    // The eight cases fill rows 3 to 10 of column 2; the merge below lies in column 0 and leaves
    // them alone.
    for (int row = 0; row < std::ssize(cases); ++row)
        book.GetSheet(0)->writeStr(row + 3, 2, CString(cases[row].written));
    ASSERT_TRUE(book.GetSheet(0)->setMerge(10, 11, 0, 0));
    const CString path = folder.Path(u"characters.xlsx");
    ASSERT_TRUE(book.Save(path));

    CKqExcleWrapper again;
    ASSERT_TRUE(again.Open(path));
    for (int row = 0; row < std::ssize(cases); ++row)
        EXPECT_EQ(again.GetSheet(0)->readStr(row + 3, 2), CString(cases[row].read)) << cases[row].what;
    EXPECT_FALSE(again.GetSheet(0)->setMerge(11, 12, 0, 0)) << "the merge was kept";
}

TEST(ExcelWorkbook, FailuresLeaveTheOldFileWhole)
{
    TemporaryFolder folder;
    CKqExcleWrapper book;
    const CString damaged = folder.Path(u"damaged.xlsx");
    // Begins like a zip file, so a look at the first bytes does not suffice to refuse it.
    trelvo::commkit::CFileToolkit::WriteFile(damaged, "PK\x03\x04 not really");
    EXPECT_FALSE(book.Open(damaged));
    // After a failed Open there is nothing to save, and Save says so.
    EXPECT_FALSE(book.Save(folder.Path(u"x.xlsx")));

    ASSERT_TRUE(book.Open(Template()));
    const CString old = folder.Path(u"old.xls");
    trelvo::commkit::CFileToolkit::WriteFile(old, "old");
    // One character over the limit. The .xls name brings in the limits of the older format.
    book.GetSheet(0)->writeStr(3, 1, CString(std::u16string(kXlsMaxCellText + 1, u'长')));
    EXPECT_FALSE(book.Save(old)) << "a text that does not fit is not cut short";
    // The message counts from 1, so the cell (3, 1) is row 4, column 2.
    EXPECT_EQ(book.GetLastError(), "第4行第2列的文字超出了Excel 2003单元格的4000个字符。");
    EXPECT_EQ(ReadFile(old), "old");
    // Puts a text that fits in place of the long one, so that the next failure is due to the row
    // alone.
    book.GetSheet(0)->writeStr(3, 1, u"短");
    // Rows count from 0, so the index kXlsMaxRows is the first one outside.
    book.GetSheet(0)->writeStr(kXlsMaxRows, 0, u"one row too many");
    EXPECT_FALSE(book.Save(old));
    EXPECT_EQ(ReadFile(old), "old");
    EXPECT_FALSE(book.Save(folder.Path(u"no such folder/x.xlsx")));
}

TEST(ExcelWorkbook, CellsAndColumnsFarBeyondTheSheetAreLeftOut)
{
    // The column numbers are the ends of the 32-bit range, where adding or subtracting 1
    // overflows. The row of A222222222222 and the column of ZZZZZZZZZZ1 do not fit into 32 bits
    // either; wrapped round, they could land on a real cell.
    const std::string sheetXml =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cols>)"
        R"(<col min="-2147483648" max="-2147483648" width="9"/><col min="2147483647" max="2147483647" width="9"/>)"
        R"(</cols><sheetData><row r="1"><c r="B1" t="inlineStr"><is><t>near</t></is></c>)"
        R"(<c r="A222222222222" t="inlineStr"><is><t>far</t></is></c>)"
        R"(<c r="ZZZZZZZZZZ1" t="inlineStr"><is><t>far</t></is></c></row></sheetData></worksheet>)";
    trelvo::access::CFilePackage original;
    ASSERT_TRUE(original.Open(Template()));
    trelvo::access::CFilePackageWriter changed;
    // Copies the template entry by entry and swaps the sheet alone, so the package stays complete
    // enough to open.
    for (const auto& entry : original.GetEntries()) {
        CString error;
        changed.AddEntry(entry.name, entry.name == u"xl/worksheets/sheet1.xml"
                                         ? sheetXml
                                         : *original.OpenEntry(entry)->ReadAll(error));
    }
    TemporaryFolder folder;
    const CString path = folder.Path(u"far.xlsx");
    ASSERT_TRUE(changed.SaveFile(path));

    CKqExcleWrapper book;
    ASSERT_TRUE(book.Open(path));
    EXPECT_EQ(book.GetSheet(0)->readStr(0, 1), "near");
    // Index 0 is the row of "near"; the far cells have not stretched the sheet.
    EXPECT_EQ(book.GetSheet(0)->lastRow(), 0);
}

TEST(XlsWriter, WritesACompoundFileWithTheSheet)
{
    XlsSheet sheet{.name = u"安装工程量", .styles = {{}, {.alignH = 3, .bordered = true}}};
    // Each cell gives row, column, style index and text; style 1 is the bordered one. The 3000
    // rows make the stream long.
    for (int row = 0; row < 3000; ++row)
        sheet.cells.push_back({row, 1, 1, CString::Format(u"第%d行", row)});
    sheet.merges.push_back({0, 2, 0, 0});
    const std::string bytes = XlsBytes(sheet);
    // A compound file has a 512-byte header, and streams shorter than 4096 bytes are stored in a
    // different way, so the sheet has to exceed that.
    ASSERT_GE(bytes.size(), 512u + 4096u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    EXPECT_EQ(bytes.size() % 512, 0u);
    // The sheet's name and a cell's text stand in the stream as UTF-16.
    const std::u16string name = u"安装工程量";
    // Compares the characters as they lie in memory, which matches the file's little-endian UTF-16
    // on a little-endian machine.
    EXPECT_NE(bytes.find(std::string(reinterpret_cast<const char*>(name.data()), 2 * name.size())), std::string::npos);
}

} // namespace
