// The Excel 2003 format (BIFF8 in a compound file), written for what an exported sheet needs: text cells with
// alignment and borders, column widths and merges.
#pragma once

#include "platform/foundation/string.h"

#include <vector>

namespace libxl {

inline constexpr int kXlsMaxRows = 65536;
inline constexpr int kXlsMaxColumns = 256;
// A longer text does not fit into one cell record; the workbook refuses to save it.
inline constexpr int kXlsMaxCellText = 4000;

struct XlsStyle {
    int alignH = 0; // general, left, centre, right, fill, justify, centre across, distributed
    int alignV = 2; // top, centre, bottom, justify, distributed
    bool wrap = false;
    bool textFormat = false; // the number format "@"
    bool bordered = false;   // thin on all sides
};

struct XlsCell {
    int row;
    int col;
    int style; // into XlsSheet::styles
    CString text;
};

struct XlsMerge {
    int rowFirst, rowLast, colFirst, colLast;
};

struct XlsSheet {
    CString name;
    std::vector<XlsStyle> styles; // the first is the default
    std::vector<XlsCell> cells;   // by rows, and by columns within a row
    std::vector<XlsMerge> merges;
    std::vector<std::pair<int, double>> columnWidths; // in characters
};

// The bytes of the file.
std::string XlsBytes(const XlsSheet& sheet);
// Replaces the file atomically. False, with the reason, when that failed.
bool WriteXlsFile(const CString& path, const XlsSheet& sheet, CString& error);

} // namespace libxl
