/*
 * Splits pasted text into rows, leaves out the empty ones and guesses each remaining row's type
 * and supplier from its prices and code. PasteText runs the steps in a fixed order, because the
 * guess needs whole rows. Later edits by the engineer go through the row index, and an index out
 * of range changes nothing. Type, supplier cell, choosesSupplier and the two price cells depend on
 * each other, so the setters change them together.
 */
#include "exchange/pasted_rows.h"

#include "exchange/pasted_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

using enum PasteColumn;

constexpr int kLastColumn = kPasteColumns - 1;
// Compared whole with the entries of libraryCodes_, so an entry of any other length matches no
// code of two or more characters.
constexpr int kPrefixLength = 2;

bool IsEmptyRow(const PastedRow& row)
{
    // Looks only from Type to Formula, so a row that holds nothing but prices or a unit weight
    // counts as empty.
    return std::all_of(row.cells.begin(), row.cells.begin() + static_cast<int>(Formula) + 1,
                       [](const CString& cell) { return cell.IsEmpty(); });
}

CString WithoutMarks(CString code)
{
    for (const char16_t* mark : {u"调", u"换", u"参", u"、"})
        code = code.Replaced(mark, u"");
    return code.Trimmed();
}

} // namespace

bool PastedRows::IsNumberText(const CString& text)
{
    // The sign bit also turns down a negative zero, which a comparison with 0 would let through.
    const std::optional<double> number = ReadPastedNumber(text).value;
    return number && !std::signbit(*number);
}

void PastedRows::PasteText(std::u16string_view text)
{
    rows_.clear();
    ParseText(text);
    PrepareRows();
}

// Tabs part the cells and CR (or VT) ends a row's cells; the LF after it opens the next row. BS ends a cell without
// moving on. Text whose lines end in LF alone gets a CR before each.
void PastedRows::ParseText(std::u16string_view text)
{
    if (text.empty())
        return;
    // Decided once for the whole text: a single CR or VT anywhere means that LF no longer ends a
    // cell.
    const bool bareLineFeeds = text.find_first_of(u"\r\v") == std::u16string_view::npos;
    // A row for each line at once: grown on the way, a block of many rows would be copied into ever larger memory
    // that no cache holds.
    rows_.reserve(1 + static_cast<size_t>(std::ranges::count(text, u'\n')));
    // Cells are written to the last row, so one must exist before the first character. A block
    // that ends in CR LF leaves a blank last row, which PrepareRows drops.
    rows_.emplace_back();
    int column = kFirstPastedColumn;
    CString pending;
    const auto write = [&] {
        // Text beyond UnitWeight is dropped, yet still cleared, or it would run into the next
        // cell.
        if (column <= kLastColumn)
            rows_.back().cells[column] = pending.Trimmed();
        pending.Empty();
    };
    for (const char16_t unit : text) {
        switch (unit) {
        case u'\n':
            if (bareLineFeeds) {
                write();
                column = kFirstPastedColumn;
            }
            rows_.emplace_back();
            pending.Empty();
            break;
        case u'\r':
        case u'\v':
            write();
            column = kFirstPastedColumn;
            break;
        case u'\b': write(); break;
        case u'\t':
            write();
            ++column;
            break;
        default: pending += unit;
        }
    }
    // After a closing CR the column is Code again, so writing an empty text here would blank the
    // code of the last row.
    if (!pending.IsEmpty())
        write();
}

void PastedRows::PrepareRows()
{
    // In one pass, so that each row of a large block is read once into the cache.
    auto kept = rows_.begin();
    for (PastedRow& row : rows_) {
        if (IsEmptyRow(row))
            continue;
        // Must come before the guess, which only ever takes the choice away.
        row.choosesSupplier = true;
        GuessRowType(row, row[Code]);
        // Kept rows close up towards the front. A row already in its place is not moved onto
        // itself, which could lose its cells.
        if (&*kept != &row)
            *kept = std::move(row);
        ++kept;
    }
    rows_.erase(kept, rows_.end());
}

void PastedRows::GuessRowType(PastedRow& row, const CString& code) const
{
    if (code.IsEmpty()) {
        GuessTypeByPrices(row, code);
        return;
    }
    const CString cleaned = WithoutMarks(code);
    // The library prefix has the last word: with "YX" in libraryCodes_, "YX1-1" with a material
    // price of 12 is first 主材 and 乙供, then becomes 定额 and loses its supplier.
    GuessTypeByPrices(row, cleaned);
    if (std::ranges::find(libraryCodes_, cleaned.Left(kPrefixLength)) != libraryCodes_.end())
        row[Type] = kRation;
    if (row[Type] != kMaterial && row[Type] != kEquipment)
        LockSupplier(row);
}

void PastedRows::GuessTypeByPrices(PastedRow& row, const CString& code)
{
    const CString equipmentPrice = row[EquipmentPrice].Trimmed();
    const CString materialPrice = row[MaterialPrice].Trimmed();
    CString type;
    // The equipment price is asked first, so a row with both prices becomes 设备.
    if (IsNumberText(equipmentPrice))
        type = kEquipment;
    else if (IsNumberText(materialPrice))
        type = kMaterial;
    if (type.IsEmpty())
        row.choosesSupplier = false;
    else
        SetSupplierFromCode(code, row);
    row[Type] = type;
}

void PastedRows::SetSupplierFromCode(const CString& code, PastedRow& row)
{
    if (code.IsEmpty()) {
        row[Supplier] = kContractor;
        return;
    }
    // Full-width brackets are made plain first, so "ABC（甲）" gives the code "ABC" and the supplier
    // 甲供. Other codes are stored with plain brackets too.
    CString cleaned = code.Replaced(u"（", u"(").Replaced(u"）", u")");
    const bool fromOwner = cleaned.GetLength() > 2 && cleaned.EndsWith(u"(甲)");
    if (fromOwner)
        cleaned = cleaned.Replaced(u"(甲)", u"");
    row[Supplier] = fromOwner ? kOwner : kContractor;
    row[Code] = cleaned;
}

void PastedRows::SetSelectedRowsType(std::span<const int> rows, const CString& type)
{
    for (const int index : rows) {
        if (index < 0 || index >= GetCount())
            continue;
        PastedRow& row = rows_[index];
        if (type == kMaterial || type == kEquipment) {
            // A supplier already chosen survives a change between 主材 and 设备; only an empty one
            // gets the default.
            if (row[Supplier].IsEmpty())
                OfferSupplier(row);
            row[Type] = type;
            MovePriceToType(row, type);
        } else {
            LockSupplier(row);
            row[Type] = type;
        }
    }
}

void PastedRows::OnTypeCellModified(int index, const CString& oldType, const CString& newType)
{
    if (index < 0 || index >= GetCount() || oldType == newType)
        return;
    PastedRow& row = rows_[index];
    row[Type] = newType;
    if (newType == kLumpSum || newType == kAnnotation || newType == kRation)
        LockSupplier(row);
    else if ((newType == kMaterial && oldType != kEquipment) || (newType == kEquipment && oldType != kMaterial))
        OfferSupplier(row);
    MovePriceToType(row, newType);
}

void PastedRows::SetSupplier(int index, const CString& supplier)
{
    if (index >= 0 && index < GetCount() && rows_[index].choosesSupplier)
        rows_[index][Supplier] = supplier;
}

void PastedRows::SetCell(int index, PasteColumn column, const CString& text)
{
    // Type and supplier have their own setters, which keep the dependent cells in step.
    if (index >= 0 && index < GetCount() && column != Type && column != Supplier)
        rows_[index][column] = text;
}

// A lone price goes to the column of the type.
void PastedRows::MovePriceToType(PastedRow& row, const CString& type)
{
    const CString equipmentPrice = row[EquipmentPrice].Trimmed();
    const CString materialPrice = row[MaterialPrice].Trimmed();
    // With both prices filled in, neither moves, so no price is overwritten.
    if (type == kMaterial && !equipmentPrice.IsEmpty() && materialPrice.IsEmpty()) {
        row[EquipmentPrice].Empty();
        row[MaterialPrice] = equipmentPrice;
    } else if (type == kEquipment && equipmentPrice.IsEmpty() && !materialPrice.IsEmpty()) {
        row[EquipmentPrice] = materialPrice;
        row[MaterialPrice].Empty();
    }
}

void PastedRows::LockSupplier(PastedRow& row)
{
    row.choosesSupplier = false;
    row[Supplier].Empty();
}

void PastedRows::OfferSupplier(PastedRow& row)
{
    row.choosesSupplier = true;
    row[Supplier] = kContractor;
}
