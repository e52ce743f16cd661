// Turns the sorted rows of a pasted spreadsheet block into consumption records, and the command that puts them into
// the project as one undo step.
#pragma once

#include "exchange/pasted_rows.h"
#include "exchange/resource_lib_search.h"
#include "platform/commands/project_command.h"
#include "platform/model/node.h"

#include <unordered_map>

class CResControllerBase;

// What a quota's code carries besides the code: "调YX1-1*1.2 R*1.1 C*1.05 J*1.2", "YX1-1 R*1.1", "YX1-1不取费".
struct QuotaCodeAdjustment {
    CString code;
    double whole = 1.0;
    double r = 1.0;
    double j = 1.0;
    double c = 1.0;
    bool takesFee = true;
    // What of the code could not be taken: a coefficient that is no number, a letter that names none.
    std::vector<CString> refusals;
};

// Of a code without its marks 调, 参 and 换. A letter is split off the first word only when that word ends in a blank
// and one letter, so "ABC 001" and "YX1-1*1.2" keep their whole code.
void ParseQuotaCodeAdjustment(CString code, QuotaCodeAdjustment& adjustment);
// A value that is no number, or a letter other than R, C and J, leaves the coefficients and adds a refusal.
void SetAdjustmentCoefficient(const CString& letter, const CString& value, QuotaCodeAdjustment& adjustment);
// The coefficients of a quota row's code, as 确定 takes them.
QuotaCodeAdjustment PastedAdjustment(const PastedRow& row);
// Sets the coefficients that are not 1, with the mark 调, and whether the quota takes fees.
void ApplyQuotaCodeAdjustment(VrQdProjectLib::IWastRatNode& ration, const QuotaCodeAdjustment& adjustment);
// "(f)/100" of the unit "100m" is "f".
CString StripUnitDivisor(const CString& formula, const CString& unit);
// Where a continued code starts after the code above, for the library search; -1 for a code that begins with a letter.
int GetQuotaCodePrefixLength(const CString& code, const VrQdProjectLib::IWastNode* previous);

// A cell that the row's type reads as a number or a quantity and that is none: 确定 does not take it.
struct RefusedCell {
    PasteColumn column;
    CString reason;
};
std::vector<RefusedCell> RefusedCells(const PastedRow& row);

class PastedRecordMaker {
public:
    PastedRecordMaker(VrQdProjectLib::IBillProject& project, VrQdProjectLib::IWastageManager& list,
                      CResControllerBase* controller, CResourceLibSearch& search);

    // In the order of the rows, outside the project. A row without a type is an annotation.
    VrQdProjectLib::NodeArray CreatePastedRecords(const PastedRows& rows);

private:
    std::unique_ptr<VrQdProjectLib::IWastNode> MakeRecord(const PastedRow& row,
                                                          const VrQdProjectLib::IWastNode* previous);
    std::unique_ptr<VrQdProjectLib::IWastNode> MakeRation(const PastedRow& row,
                                                          const VrQdProjectLib::IWastNode* previous);
    void FillGoods(VrQdProjectLib::IWastNode& record, const PastedRow& row) const;
    std::unique_ptr<VrQdProjectLib::IWastNode> LoadPastedQuota(const CString& code,
                                                               const VrQdProjectLib::IWastNode* previous);
    CommonResManager::IResourceDbObject* FindQuotaLibraryForCode(const CString& code) const;
    CommonResManager::IResourceDbObject* GetControllerQuotaLibrary() const;
    // The first entry of the library whose trimmed code is this; -1 when there is none.
    int FindIdByCode(const CommonResManager::IResourceDbObject& library, const CString& code);

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IWastageManager& list_;
    CResControllerBase* controller_;
    CResourceLibSearch& search_;
    std::unordered_map<const CommonResManager::IResourceDbObject*, std::unordered_map<CString, int>> codeIndexes_;
};

// Appends the records to the list. Undo takes out exactly these, and the item layer keeps the focus.
class Cmd_PasteExcelQTY final : public ProjectCommand {
public:
    Cmd_PasteExcelQTY(IItemLayerNode* layer, IWastageManager& list, VrQdProjectLib::NodeArray records);
    ~Cmd_PasteExcelQTY() override;

    static constexpr char16_t kTitle[] = u"粘贴Excel工程量";

private:
    bool Apply(ProjectEdit& edit) override;

    IItemLayerNode* layer_;
    IWastageManager& list_;
    VrQdProjectLib::NodeArray records_;
};
