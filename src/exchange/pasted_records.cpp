/*
 * Turns pasted rows into consumption records and appends them to the list. RefusedCells and
 * PastedRecordMaker read the cells through the same helpers, ReadPastedNumber, ReadPastedFormula
 * and PastedAdjustment, so that what the dialog marks is what the records leave out. A ration's
 * code cell is parsed into a bare code, coefficients and a fee flag; the code is looked up in a
 * quota library, and the row's own name, unit and quantity are laid over what was found.
 * Cmd_PasteExcelQTY owns the finished records until it inserts them.
 */
#include "exchange/pasted_records.h"

#include "exchange/pasted_numbers.h"
#include "frame/activator.h"
#include "frame/input_checks.h"
#include "platform/commands/copies.h"
#include "platform/editing/resource_controller.h"
#include "platform/foundation/data_convert.h"
#include "platform/foundation/text.h"
#include "platform/libraries/node_loading.h"
#include "platform/libraries/resource_db.h"
#include "platform/model/item_layer.h"
#include "platform/model/kinds.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/wastage.h"
#include "platform/services/bill_res_input_service.h"

using namespace VrQdProjectLib;
using namespace CommonResManager;
using namespace trelvo::commkit;
using enum PasteColumn;
using W = WastageEditEnum;

namespace {

// Stands for the coefficient of the whole quota. It cannot be mistaken for a pasted letter, since
// the code is split at every "*".
constexpr char16_t kWhole[] = u"*";

bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// "YX1-1 R" is the code YX1-1 and the letter R.
bool SplitLetter(const CString& word, CString& code, CString& letter)
{
    // Three characters are the least that hold a code, a blank and a letter. On false, code and
    // letter are left untouched.
    const int length = word.GetLength();
    if (length < 3 || !IsLetter(word[length - 1]) || word[length - 2] != u' ')
        return false;
    code = word.Left(length - 2).Trimmed();
    letter = word.Right(1);
    return true;
}

// The number of a unit such as "100m3": what it begins with.
double ValueOf(const CString& text) { return CStringToolkit::StrToDouble(text); }

// The cell's number when it is one other than 0.
std::optional<double> NonZeroIn(const PastedRow& row, PasteColumn column)
{
    // Blank, refused and zero cells all give nullopt, so callers leave the record's price as it
    // is.
    const std::optional<double> value = ReadPastedNumber(row[column]).value;
    return value && !DataConvert::FloatEqual(*value, 0) ? value : std::nullopt;
}

// The number-free rest of a unit: "m3" of "100m3".
CString UnitWithoutNumber(const CString& unit)
{
    int first = 0;
    while (first < unit.GetLength() && ((unit[first] >= u'0' && unit[first] <= u'9') || unit[first] == u'.'))
        ++first;
    return unit.Mid(first).Trimmed();
}

// "((f)*100)/100": the quantity in the record's unit, in the form that the model keeps for that unit.
CString InUnitForm(const CString& formula, const CString& unit)
{
    // A quantity of 250 in "100m" becomes "((250)*100)/100". A negative number is put in brackets,
    // and a unit without a number, such as "m", leaves the formula unchanged.
    const double g = ValueOf(unit);
    const CString text = DataConvert::Float2Text(g);
    if (g > 0)
        return u"((" + formula + u")*" + text + u")/" + text;
    if (g < 0)
        return u"((" + formula + u")*(" + text + u"))/(" + text + u")";
    return formula;
}

// The text has to be set first, because CreateMultiFormula is given only the record.
void SetFormula(IWastNode& record, const CString& formula)
{
    record.SetText(W::Formula, formula);
    bill::toolkit::CToolKit::CreateMultiFormula(&record);
}

// The column's text, with the formula symbols normalised.
CString Cell(const PastedRow& row, PasteColumn column) { return VrCommonLib::ReplaceFomulaSymbol(row[column]); }

// A row without a type counts as an annotation, so only its name is imported and none of its cells
// is refused.
bpResTypeEnum KindOf(const PastedRow& row)
{
    return TextTobpResTypeEnum(row[Type].IsEmpty() ? bpResTypeEnumToText(bpResTypeEnum::Annotation) : row[Type]);
}

} // namespace

// A refused coefficient leaves its field in adjustment as it was and adds a reason; the other
// coefficients of the same code still count.
void SetAdjustmentCoefficient(const CString& letter, const CString& value, QuotaCodeAdjustment& adjustment)
{
    // The comparison is by capital letters: SplitLetter also accepts "r", which then ends up among
    // the refusals here.
    double* coefficient = letter == kWhole ? &adjustment.whole
                          : letter == u"R" ? &adjustment.r
                          : letter == u"C" ? &adjustment.c
                          : letter == u"J" ? &adjustment.j
                                           : nullptr;
    if (!coefficient) {
        adjustment.refusals.push_back(CString::Format(u"系数的字母“%s”不是R、C或J", letter));
        return;
    }
    const PastedNumber number = ReadPastedNumber(value);
    // A blank value has neither a number nor a refusal, hence the separate message that the
    // coefficient is missing.
    if (number.value)
        *coefficient = *number.value;
    else
        adjustment.refusals.push_back(number.refusal.IsEmpty()
                                          ? CString::Format(u"“%s*”后面没有系数", letter == kWhole ? CString() : letter)
                                          : u"系数" + number.refusal);
}

// Splits at "*", so that a letter stands at the end of one word and its value at the start of the
// next. "YX1-1 R*1.1 C*1.2" gives "YX1-1 R", "1.1 C" and "1.2": code YX1-1, then r = 1.1 and c =
// 1.2.
void ParseQuotaCodeAdjustment(CString code, QuotaCodeAdjustment& adjustment)
{
    // The fee mark may stand anywhere in the text and is taken out before the split, or it would
    // be read as part of the code or of a value.
    if (code.Contains(u"不取费")) {
        adjustment.takesFee = false;
        code = code.Replaced(u"不取费", u"");
    }
    code = code.Trimmed();
    const std::vector<CString> words = code.Split(u'*');
    if (words.size() <= 1) {
        adjustment.code = code;
        return;
    }
    CString letter;
    const CString first = words.front().Trimmed();
    // "YX1-1*1.1" has no letter before the first "*", so 1.1 applies to the whole quota.
    if (!SplitLetter(first, adjustment.code, letter)) {
        adjustment.code = first;
        letter = kWhole;
    }
    for (size_t i = 1; i < words.size(); ++i) {
        const CString word = words[i].Trimmed();
        const int blank = word.Find(u' ');
        SetAdjustmentCoefficient(letter, blank < 0 ? word : word.Left(blank), adjustment);
        // Without a next letter this becomes empty, so in "YX1-1*1.1*1.2" the 1.2 is refused
        // instead of replacing the 1.1.
        letter = blank < 0 ? CString() : word.Mid(blank + 1).Trimmed();
    }
    // A letter left after the last word, as in "YX1-1 R*1.1 C", has no value to go with it.
    if (!letter.IsEmpty())
        adjustment.refusals.push_back(CString::Format(u"系数“%s”后面没有“*”和值", letter));
}

// RefusedCells and MakeRation both get the adjustment from here, so the marks are removed the same
// way for the check and for the record. "YX1-1换" is looked up as YX1-1.
QuotaCodeAdjustment PastedAdjustment(const PastedRow& row)
{
    CString code = Cell(row, Code);
    for (const char16_t* mark : {u"调", u"参", u"换", u"、"})
        code = code.Replaced(mark, u"");
    QuotaCodeAdjustment adjustment;
    ParseQuotaCodeAdjustment(code, adjustment);
    return adjustment;
}

// The cells checked for a kind must match those that MakeRation or FillGoods uses for it. A check
// too few would drop a cell silently; one too many would complain about a cell that is not
// imported anyway, such as the unit weight of equipment.
std::vector<RefusedCell> RefusedCells(const PastedRow& row)
{
    std::vector<RefusedCell> refused;
    const auto number = [&](PasteColumn column) {
        if (CString refusal = ReadPastedNumber(row[column]).refusal; !refusal.IsEmpty())
            refused.push_back({column, std::move(refusal)});
    };
    using enum bpResTypeEnum;
    const bpResTypeEnum kind = KindOf(row);
    if (kind != Ration && kind != MainMaterial && kind != Equipment && kind != LumpSum)
        return refused;
    if (kind == Ration) {
        // A code with several bad coefficients yields several entries for the same column, one for
        // each reason.
        for (CString& reason : PastedAdjustment(row).refusals)
            refused.push_back({Code, std::move(reason)});
    }
    if (CString refusal = ReadPastedFormula(row[Formula]).refusal; !refusal.IsEmpty())
        refused.push_back({Formula, std::move(refusal)});
    if (kind == Equipment || kind == LumpSum)
        number(EquipmentPrice);
    if (kind == MainMaterial || kind == LumpSum)
        number(MaterialPrice);
    if (kind == MainMaterial)
        number(UnitWeight);
    return refused;
}

// Coefficients equal to 1 are not written, and only a written one adds the mark 调, which is put in
// front unless the marks already contain it. The fee type is written in either case.
void ApplyQuotaCodeAdjustment(IWastRatNode& ration, const QuotaCodeAdjustment& adjustment)
{
    bool adjusted = false;
    const auto set = [&](double value, W field) {
        if (!DataConvert::FloatEqual(value, 1, 6)) {
            ration.SetText(field, DataConvert::Float2Text(value));
            adjusted = true;
        }
    };
    set(adjustment.whole, W::RationCoefficient);
    set(adjustment.r, W::LabourCoefficient);
    set(adjustment.j, W::MachineCoefficient);
    set(adjustment.c, W::MaterialCoefficient);
    if (adjusted && !ration.GetMarks().Contains(u"调"))
        ration.SetText(W::Marks, u"调" + ration.GetMarks());
    ration.SetText(W::FeeType, adjustment.takesFee ? u"取费" : u"不取费");
}

// Takes off the outer division that InUnitForm adds: with the unit "100m", "((250)*100)/100"
// becomes "(250)*100". A formula without that ending, or a unit without a number, comes back
// unchanged.
CString StripUnitDivisor(const CString& formula, const CString& unit)
{
    const double x = ValueOf(unit);
    if (x == 0)
        return formula;
    CString divisor = DataConvert::Float2Text(x);
    if (x < 0)
        divisor = u"(" + divisor + u")";
    divisor = u")/" + divisor;
    if (formula.EndsWith(divisor) && formula.StartsWith(u"("))
        return formula.Mid(1, formula.GetLength() - 1 - divisor.GetLength());
    return formula;
}

// Says how long a prefix to search with for a code that starts with a number. "12" after a ration
// "YX1-5" gives 4, the length of "YX1-"; if the code above has no dash the result is 0. Without a
// ration above, "12" gives its own length less one. A code that does not start with a positive
// number gives -1.
int GetQuotaCodePrefixLength(const CString& code, const IWastNode* previous)
{
    if (CStringToolkit::StrToInt(code) <= 0)
        return -1;
    int length = code.GetLength() - 1;
    if (previous && IsRationKind(previous->GetResType())) {
        const CString& above = previous->GetCode();
        const int dash = above.Find(u'-');
        length =
            code.Contains(u'-') ? bill::toolkit::CCommonToolkit::GetFirstNumPosition(above) : (dash < 0 ? 0 : dash + 1);
    }
    return length;
}

// Keeps references, so project, list and search must outlive the maker. The code indexes it builds
// last as long as it does, which makes one maker for a whole paste worthwhile.
PastedRecordMaker::PastedRecordMaker(IBillProject& project, IWastageManager& list, CResControllerBase* controller,
                                     CResourceLibSearch& search)
    : project_(project), list_(list), controller_(controller), search_(search)
{}

NodeArray PastedRecordMaker::CreatePastedRecords(const PastedRows& rows)
{
    NodeArray records;
    // The first pasted row continues from the last record of the list, later ones from the record
    // made before them. The raw pointer stays valid when records grows, because the vector moves
    // only the owning pointers.
    const IWastNode* previous = list_.IsEmpty() ? nullptr : list_.GetAt(list_.GetCount() - 1);
    for (const PastedRow& row : rows.Rows()) {
        // A row that yields no record is skipped and does not become the previous one.
        if (auto record = MakeRecord(row, previous)) {
            previous = record.get();
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::unique_ptr<IWastNode> PastedRecordMaker::MakeRecord(const PastedRow& row, const IWastNode* previous)
{
    const bpResTypeEnum kind = KindOf(row);
    std::unique_ptr<IWastNode> record;
    switch (kind) {
    case bpResTypeEnum::Ration: return MakeRation(row, previous);
    case bpResTypeEnum::MainMaterial:
    case bpResTypeEnum::Equipment:
    case bpResTypeEnum::LumpSum:
        record = NewWastNode(kind, &project_);
        if (record)
            FillGoods(*record, row);
        return record;
    case bpResTypeEnum::Annotation:
        record = NewWastNode(kind, &project_);
        if (record)
            record->SetText(W::Name, Cell(row, Name));
        return record;
    default: return nullptr;
    }
}

// Starts from the library's quota if the code is found there and from an empty ration otherwise.
// What the row says goes over it; blank cells keep the library's values, but on an empty ration
// they are written as they are.
std::unique_ptr<IWastNode> PastedRecordMaker::MakeRation(const PastedRow& row, const IWastNode* previous)
{
    const QuotaCodeAdjustment adjustment = PastedAdjustment(row);
    std::unique_ptr<IWastNode> record = LoadPastedQuota(adjustment.code, previous);
    const bool fromLibrary = record != nullptr;
    if (!record)
        record = NewWastNode(bpResTypeEnum::Ration, &project_);
    auto& ration = static_cast<IWastRatNode&>(*record);
    ration.SetText(W::Code, adjustment.code);

    if (const CString name = Cell(row, Name); !name.IsEmpty() || !fromLibrary)
        ration.SetText(W::Name, name);
    const CString unit = Cell(row, Unit);
    const int pastedNumber = CStringToolkit::StrToInt(unit);
    // 250 "m" onto a quota of "100m" is converted below, not priced per "m".
    const CString libraryUnit = ration.GetUnit();
    // The library's unit stays when both units differ only in their number, "100m" against "m".
    // When the rest differs too, the pasted unit replaces it.
    const bool keepsLibraryUnit = fromLibrary && UnitWithoutNumber(libraryUnit) == UnitWithoutNumber(unit) &&
                                  CStringToolkit::StrToInt(libraryUnit) != pastedNumber;
    if (!keepsLibraryUnit && (!unit.IsEmpty() || !fromLibrary))
        ration.SetText(W::Unit, unit);

    // A blank or refused quantity leaves the formula that the record came with.
    if (std::optional<CString> pasted = ReadPastedFormula(row[Formula]).formula) {
        CString formula = *std::move(pasted);
        const int unitNumber = CStringToolkit::StrToInt(ration.GetUnit());
        // Must follow the setting of the unit, since it converts to the unit the ration now has.
        // 250 "m" on "100m" gives "(250)/100"; 3 "10m" on "100m" gives "((3)*10)/100". A number of
        // 0 or 1 needs no factor.
        if (unitNumber != pastedNumber) {
            if (pastedNumber != 0 && pastedNumber != 1)
                formula = CString::Format(u"(%s)*%i", formula, pastedNumber);
            if (unitNumber != 0 && unitNumber != 1)
                formula = CString::Format(u"(%s)/%i", formula, unitNumber);
        }
        SetFormula(ration, InUnitForm(formula, ration.GetUnit()));
    }
    ApplyQuotaCodeAdjustment(ration, adjustment);
    return record;
}

// Expects a new record of the kind main material, equipment or lump sum, and takes from the row
// only what that kind uses.
void PastedRecordMaker::FillGoods(IWastNode& record, const PastedRow& row) const
{
    const bpResTypeEnum kind = record.GetResType();
    const bool lumpSum = kind == bpResTypeEnum::LumpSum;
    if (!lumpSum && !row[Supplier].IsEmpty())
        record.SetText(W::Supplier, row[Supplier]);
    record.SetText(W::Code, Cell(row, Code));
    record.SetText(W::Name, Cell(row, Name));
    record.SetText(W::Unit, Cell(row, Unit));
    // The unit has to be set before this, because the form of the formula depends on it.
    if (const std::optional<CString> formula = ReadPastedFormula(row[Formula]).formula)
        SetFormula(record, InUnitForm(*formula, record.GetUnit()));

    // A cell that is no number is left out, as the dialog has shown and 确定 has said.
    const std::optional<double> equipmentPrice = NonZeroIn(row, EquipmentPrice);
    const std::optional<double> materialPrice = NonZeroIn(row, MaterialPrice);
    if (lumpSum) {
        // A lump sum has one price: the equipment price wins, and the material price is used only
        // if the other is blank, refused or 0.
        if (const std::optional<double> price = equipmentPrice ? equipmentPrice : materialPrice)
            record.SetText(W::Price, DataConvert::Float2Text(*price));
    } else if (kind == bpResTypeEnum::MainMaterial) {
        if (materialPrice) {
            // One pasted price serves as both budget and market price; equipment below gets a
            // market price only.
            record.SetText(W::BudgetPrice, DataConvert::Float2Text(*materialPrice));
            record.SetText(W::MarketPrice, DataConvert::Float2Text(*materialPrice));
        }
        // Unlike the prices, a weight of 0 is written.
        if (const std::optional<double> weight = ReadPastedNumber(row[UnitWeight]).value)
            record.SetText(W::UnitWeight, DataConvert::Float2Text(*weight));
        record.SetText(W::FeeType, u"取费");
    } else if (equipmentPrice) {
        record.SetText(W::MarketPrice, DataConvert::Float2Text(*equipmentPrice));
    }
}

// Returns null when there is no library, no code or no matching entry, and MakeRation then creates
// an empty ration.
std::unique_ptr<IWastNode> PastedRecordMaker::LoadPastedQuota(const CString& code, const IWastNode* previous)
{
    IResourceDbObject* library = FindQuotaLibraryForCode(code);
    if (!library || code.IsEmpty())
        return nullptr;
    CResourceLibSearch::Rows rows;
    search_.SearchByCode(library, GetControllerQuotaLibrary(), code, code, rows,
                         GetQuotaCodePrefixLength(code, previous));
    const int id = library ? FindIdByCode(*library, code) : -1;
    if (id < 0)
        return nullptr;
    return NewWastNodeFromLibrary(*library, id, &project_);
}

// A library that the input service locates for the code takes precedence over the controller's;
// the latter is the fallback and may itself be null.
IResourceDbObject* PastedRecordMaker::FindQuotaLibraryForCode(const CString& code) const
{
    IResourceDbObject* current = GetControllerQuotaLibrary();
    if (const auto codes = Services().GetBillResInputService()) {
        if (IResourceDbObject* located = codes->LocateCode(KqResourceDbType::Ration, code, current).library)
            return located;
    }
    return current;
}

IResourceDbObject* PastedRecordMaker::GetControllerQuotaLibrary() const
{
    return controller_ ? controller_->GetStartLibrary(KqResourceDbType::Ration) : nullptr;
}

// The first search in a library indexes its trimmed codes, so pasting many rows does not scan it
// again for each one. If a code occurs twice, try_emplace keeps the first id. The result is -1
// when the code is not found.
int PastedRecordMaker::FindIdByCode(const IResourceDbObject& library, const CString& code)
{
    auto [index, made] = codeIndexes_.try_emplace(&library);
    if (made) {
        for (int id = 0; id < library.GetItemCount(); ++id)
            index->second.try_emplace(library.GetFieldText(id, u"Code").Trimmed(), id);
    }
    const auto found = index->second.find(code);
    return found == index->second.end() ? -1 : found->second;
}

// Takes over the records, which belong to no list yet; if the command is never applied they are
// destroyed with it.
Cmd_PasteExcelQTY::Cmd_PasteExcelQTY(IItemLayerNode* layer, IWastageManager& list, NodeArray records)
    : ProjectCommand(kTitle), layer_(layer), list_(list), records_(std::move(records))
{}

Cmd_PasteExcelQTY::~Cmd_PasteExcelQTY() = default;

bool Cmd_PasteExcelQTY::Apply(ProjectEdit& edit)
{
    // Refuses before anything is touched, so a list that takes no new rows stays unchanged.
    if (records_.empty() || !TakesNewRows(list_))
        return false;
    // Inserting at GetCount() appends the block in the order of the pasted rows, and records_
    // gives up its contents here.
    edit.Insert(list_, list_.GetCount(), std::move(records_));
    SetOperNode(layer_);
    SetFocus(layer_, layer_);
    return true;
}
