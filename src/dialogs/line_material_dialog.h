// Asks for the weight, the length and the section of a wire or a submarine cable, and works out what one reel weighs.
#pragma once

#include "controls/title/plain_dialog.h"
#include "dialogs/dialog_controls.h"
#include "platform/commands/modify_data_value.h"
#include "platform/model/field_names.h"
#include "platform/model/model_fwd.h"

class LineMaterialDialog : public CPlainDialog {
public:
    // After 确定: all the fields when a row differs from the node, else none. The node itself is left alone.
    const ModifyDataValues& GetChanges() const { return changes_; }
    // Writes them into the node outside the undo history.
    void WriteChangesInto(VrQdProjectLib::IWastNode& node) const;

protected:
    struct Row {
        const char16_t* label;
        VrQdProjectLib::WastageEditEnum field;
        std::u16string_view property;
        int decimals;
    };

    // The last row is the weight class. The material type tells what the packing adds.
    LineMaterialDialog(const VrQdProjectLib::IWastNode& node, CString materialType, std::vector<Row> rows);

    static std::vector<Row> CommonRowsAnd(std::initializer_list<Row> further);
    void OnInitDialog() override;
    virtual CString WeightClassOf(double grossKilograms) const = 0;

    const VrQdProjectLib::IWastNode& node_;

private:
    void OnOK() override;
    void OnValueChanged(int row, const CString& before, const CString& text);
    // kNone when there is no such row.
    int RowOf(VrQdProjectLib::WastageEditEnum field) const;
    double GetReelWeight() const;
    void ShowWeightClass(double netKilograms);

    CString materialType_;
    std::vector<Row> rows_;
    DialogList* list_ = nullptr;
    ModifyDataValues changes_;
};

class CBillXcWeightSetDlg final : public LineMaterialDialog {
public:
    CBillXcWeightSetDlg(const VrQdProjectLib::IWastNode& node, const CString& materialType);

private:
    CString WeightClassOf(double grossKilograms) const override;
};

class CBillHlWeightSetDlg final : public LineMaterialDialog {
public:
    CBillHlWeightSetDlg(const VrQdProjectLib::IWastNode& node, const CString& materialType);

private:
    void OnInitDialog() override;
    CString WeightClassOf(double grossKilograms) const override;
};
