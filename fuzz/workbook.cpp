// The workbook templates of the export: one that is no workbook is refused, and one that opens can be read, written
// and saved again.
#include "fuzz_input.h"
#include "platform/foundation/excel/excel_workbook.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CString path = WritePackageOfInput(data, size, u"ExcelTemplates/本体模版.xlsx", u"模版.xlsx");
    if (path.IsEmpty())
        return 0;
    libxl::CKqExcleWrapper book;
    if (!book.Open(path))
        return 0;
    libxl::ISheet* sheet = book.GetSheet(0);
    if (!sheet)
        return 0;
    const int lastRow = std::min(sheet->lastRow(), 200);
    const int lastCol = std::min(sheet->lastCol(), sheet->firstCol() + 50);
    for (int row = 0; row <= lastRow; ++row) {
        for (int col = std::max(sheet->firstCol(), 0); col <= lastCol; ++col) {
            (void)sheet->readStr(row, col);
            (void)sheet->cellFormat(row, col);
        }
    }
    sheet->writeStr(lastRow + 1, 0, u"工程量");
    (void)book.Save(ScratchFolder() + u"/导出.xlsx");
    return 0;
}
