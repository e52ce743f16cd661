// A workbook made from a template: it opens an .xlsx file, lets its first sheet be written cell by cell and saves it
// as .xlsx or as .xls. What the template has (column widths, row heights, merges, styles) stays. Every written cell is
// text, also one that begins with "=". Formats of equal alignment, number format and borders are shared.
#pragma once

#include "platform/foundation/string.h"

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace libxl {

enum class AlignH { General, Left, Centre, Right, Fill, Justify, Merge, Distributed };
enum class AlignV { Top, Centre, Bottom, Justify, Distributed };
enum class BorderStyle { None = 0, Thin = 1, Medium = 2 };

class IFormat {
public:
    void setBorderLeft(BorderStyle style) { borders_[0] = style; }
    void setBorderRight(BorderStyle style) { borders_[1] = style; }
    void setBorderTop(BorderStyle style) { borders_[2] = style; }
    void setBorderBottom(BorderStyle style) { borders_[3] = style; }
    void setBorder(BorderStyle style) { borders_[0] = borders_[1] = borders_[2] = borders_[3] = style; }
    BorderStyle borderLeft() const { return borders_[0]; }
    BorderStyle borderRight() const { return borders_[1]; }
    BorderStyle borderTop() const { return borders_[2]; }
    BorderStyle borderBottom() const { return borders_[3]; }

    AlignH alignH() const { return alignH_; }
    void setAlignH(AlignH align) { alignH_ = align; }
    AlignV alignV() const { return alignV_; }
    void setAlignV(AlignV align) { alignV_ = align; }
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap) { wrap_ = wrap; }
    // The built-in number formats of the file format, such as 0 (general) or 49 (text).
    int numFormat() const { return numFormat_; }
    void setNumFormat(int format) { numFormat_ = format; }

private:
    friend class CKqExcleWrapper;

    BorderStyle borders_[4] = {};
    AlignH alignH_ = AlignH::General;
    AlignV alignV_ = AlignV::Bottom;
    bool wrap_ = false;
    int numFormat_ = 0;
    int font_ = 0;        // of the template
    int templateXf_ = -1; // the template's own style, written as it was
};

class CKqExcleWrapper;

// Rows and columns count from 0.
class ISheet {
public:
    const CString& name() const { return name_; }
    void setName(const CString& name) { name_ = name; }

    // Null for the format: the column's, as for any empty cell.
    void writeStr(int row, int col, CString text, IFormat* format = nullptr);
    // Empty for a cell that holds nothing.
    CString readStr(int row, int col) const;
    // The used columns of the template and of what was written; -1 and -1 for an empty sheet.
    int firstCol() const { return firstCol_; }
    int lastCol() const { return lastCol_; }
    int lastRow() const { return static_cast<int>(rows_.size()) - 1; }
    // The cell's own format, else its column's, else the workbook's default. Never null.
    IFormat* cellFormat(int row, int col) const;
    // A range of one cell, or one that overlaps another merge, is passed over. False then.
    bool setMerge(int rowFirst, int rowLast, int colFirst, int colLast);

private:
    friend class CKqExcleWrapper;

    struct Cell {
        int col;
        IFormat* format;
        CString text;
    };
    struct Merge {
        int rowFirst, rowLast, colFirst, colLast;
    };

    explicit ISheet(CKqExcleWrapper& book) : book_(book) {}
    Cell* FindCell(int row, int col) const;

    CKqExcleWrapper& book_;
    CString name_;
    std::vector<std::vector<Cell>> rows_;
    std::vector<Merge> merges_;
    std::unordered_set<long long> merged_; // row * 16384 + col of every merged cell
    std::unordered_map<int, IFormat*> columnFormats_;
    std::vector<std::pair<int, double>> columnWidths_; // for .xls
    int firstCol_ = -1;
    int lastCol_ = -1;
};

class CKqExcleWrapper {
public:
    CKqExcleWrapper();
    ~CKqExcleWrapper();
    CKqExcleWrapper(const CKqExcleWrapper&) = delete;
    CKqExcleWrapper& operator=(const CKqExcleWrapper&) = delete;

    // An .xlsx workbook. False for what cannot be read as one.
    bool Open(const CString& path);
    // Null when there is no sheet of that index.
    ISheet* GetSheet(int index) const;
    // Owned by the workbook.
    IFormat* AddFormat();
    // Replaces the file atomically, as .xls when its name ends so and as .xlsx otherwise. False, with the old file
    // left whole, when that failed; an .xls takes no more than 65,536 rows, 256 columns and 4,000 characters a cell.
    bool Save(const CString& path);
    const CString& GetLastError() const { return error_; }

    IFormat* DefaultFormat() const { return formats_.front().get(); }

private:
    friend class ISheet;
    struct Template;

    bool Fail(CString error);
    bool SaveXlsx(const CString& path);
    bool SaveXls(const CString& path);
    // The sheet's rows as the sheet data of an .xlsx, with the style index that each format is given.
    void AppendRows(std::string& xml, const std::function<int(const IFormat*)>& styleOf) const;

    std::unique_ptr<Template> template_;
    std::vector<std::unique_ptr<IFormat>> formats_;
    std::unique_ptr<ISheet> sheet_;
    CString error_;
};

} // namespace libxl
