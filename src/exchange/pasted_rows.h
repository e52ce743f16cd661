// The rows of a spreadsheet block while the engineer sorts them before they become consumption records. Nothing here
// touches the project.
#pragma once

#include "platform/foundation/string.h"

#include <array>
#include <span>
#include <vector>

// Type and supplier are guessed; the other cells come from the spreadsheet, from its first column on.
enum class PasteColumn { Type, Supplier, Code, Name, Unit, Formula, EquipmentPrice, MaterialPrice, UnitWeight };
inline constexpr int kPasteColumns = 9;
inline constexpr int kFirstPastedColumn = static_cast<int>(PasteColumn::Code);

struct PastedRow {
    std::array<CString, kPasteColumns> cells;
    // A drop-down of "甲供" and "乙供"; otherwise the supplier cell is empty and cannot be edited.
    bool choosesSupplier = false;

    CString& operator[](PasteColumn column) { return cells[static_cast<int>(column)]; }
    const CString& operator[](PasteColumn column) const { return cells[static_cast<int>(column)]; }
};

class PastedRows {
public:
    static constexpr char16_t kRation[] = u"定额";
    static constexpr char16_t kMaterial[] = u"主材";
    static constexpr char16_t kEquipment[] = u"设备";
    static constexpr char16_t kAnnotation[] = u"注解";
    static constexpr char16_t kLumpSum[] = u"一笔性费用";
    static constexpr char16_t kOwner[] = u"甲供";
    static constexpr char16_t kContractor[] = u"乙供";

    // `libraryCodes` are the capitals that the codes of each quota library begin with.
    explicit PastedRows(std::vector<CString> libraryCodes = {}) : libraryCodes_(std::move(libraryCodes)) {}

    // Replaces the rows with those of a copied block: cells apart by tabs, rows ended by CR LF, or by LF alone as
    // spreadsheet programs on Linux copy them. Then leaves out the empty rows and guesses each row's type.
    void PasteText(std::u16string_view text);

    const std::vector<PastedRow>& Rows() const { return rows_; }
    const PastedRow& Row(int index) const { return rows_.at(index); }
    int GetCount() const { return static_cast<int>(rows_.size()); }

    // A button of "批量设置类型：" on these rows.
    void SetSelectedRowsType(std::span<const int> rows, const CString& type);
    // The engineer chose another type in the row's cell.
    void OnTypeCellModified(int row, const CString& oldType, const CString& newType);
    void SetSupplier(int row, const CString& supplier);
    // Any other cell that the engineer typed into.
    void SetCell(int row, PasteColumn column, const CString& text);

    // A price as the type guess takes it: a number as ReadPastedNumber reads it, without a minus sign.
    static bool IsNumberText(const CString& text);

private:
    void ParseText(std::u16string_view text);
    void PrepareRows();
    void GuessRowType(PastedRow& row, const CString& code) const;
    static void GuessTypeByPrices(PastedRow& row, const CString& code);
    static void SetSupplierFromCode(const CString& code, PastedRow& row);
    static void MovePriceToType(PastedRow& row, const CString& type);
    static void LockSupplier(PastedRow& row);
    static void OfferSupplier(PastedRow& row);

    std::vector<CString> libraryCodes_;
    std::vector<PastedRow> rows_;
};
