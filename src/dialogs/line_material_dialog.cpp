/*
 * Lists a node's values for editing, works out the weight class again when weight or length
 * changes, and gathers the result on OK. List row i belongs to rows_[i]; since the derived dialogs
 * append different rows, a field is looked up with RowOf instead of a fixed index. A derived class
 * supplies its further rows and the text of the weight class. WriteChangesInto uses the same rows
 * to tell properties from plain texts.
 */
#include "dialogs/line_material_dialog.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/text.h"
#include "platform/libraries/material_toolkit.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"
#include "resources/material_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CWastToolkit;
using namespace tabrin::listctrl;
using namespace trelvo::commkit;
using enum WastageEditEnum;

namespace {

constexpr int kValueColumn = 1;
constexpr int kColumnWidth = 125;
constexpr int kWeightDecimals = 2;

} // namespace

LineMaterialDialog::LineMaterialDialog(const IWastNode& node, CString materialType, std::vector<Row> rows)
    : CPlainDialog(line_material::kDialog), node_(node), materialType_(std::move(materialType)), rows_(std::move(rows))
{}

std::vector<LineMaterialDialog::Row> LineMaterialDialog::CommonRowsAnd(std::initializer_list<Row> further)
{
    // The last number in each row is the count of decimals to which a typed value is rounded.
    std::vector<Row> rows{{u"线重(kg/m)", LineWeight, Property::kLineWeight, 4},
                          {u"制造长度(m/捆)", MakeLength, Property::kMakeLength, 3},
                          {u"截面积(mm²)", SectionArea, Property::kSectionArea, 2}};
    rows.insert(rows.end(), further);
    return rows;
}

void LineMaterialDialog::OnInitDialog()
{
    list_ = &CreateDialogList(GetDlgItem<rcp::swt::widgets::Composite>(line_material::kList));
    list_->AddColumn(u"名称", kColumnWidth);
    list_->AddColumn(u"值", kColumnWidth, CellFormat::Text);
    for (const Row& row : rows_)
        AddRow(*list_, {row.label, node_.GetProperty(row.property)});
    // The weight class is calculated, not typed, so its cell is locked and grey. A dialog must
    // therefore include a PieceWeight row.
    list_->SetItemFormat(RowOf(PieceWeight), kValueColumn, CellFormat::Text, CellFlags::ReadOnly);
    list_->SetItemColours(RowOf(PieceWeight), kValueColumn, os::kWhite, kDisabledTextColour);
    // This replaces the class read from the node with a calculated one. If the two differ, OnOK
    // finds a change even though the user edited nothing.
    ShowWeightClass(DataConvert::FloatRound2(GetReelWeight(), kWeightDecimals));
    OnCellChanged(*list_, [this](const CListNotify& cell) { OnValueChanged(cell.row, cell.oldText, cell.newText); });
    list_->SelectItem(0, kValueColumn);
    list_->setFocus();
}

int LineMaterialDialog::RowOf(WastageEditEnum field) const
{
    const auto found = std::ranges::find(rows_, field, &Row::field);
    return found == rows_.end() ? kNone : static_cast<int>(found - rows_.begin());
}

double LineMaterialDialog::GetReelWeight() const
{
    // Kilograms per metre times metres: 0.5 kg/m on a 2000 m reel gives 1000 kg, without packing.
    return CStringToolkit::StrToDouble(list_->GetItemText(RowOf(LineWeight), kValueColumn)) *
           CStringToolkit::StrToDouble(list_->GetItemText(RowOf(MakeLength), kValueColumn));
}

void LineMaterialDialog::ShowWeightClass(double netKilograms)
{
    // GetGrossWeight is used as a percentage on top of the net weight: with 5, a net 1000 kg is
    // classed as 1050 kg.
    list_->SetItemText(RowOf(PieceWeight), kValueColumn,
                       WeightClassOf((1 + GetGrossWeight(materialType_) / 100) * netKilograms));
}

void LineMaterialDialog::OnValueChanged(int row, const CString& before, const CString& text)
{
    // A value that is no number would become the number that it begins with, or 0.
    const std::optional<double> typed = CStringToolkit::ParseNumber(bill::toolkit::CCommonToolkit::DBCtoSBCEx(text));
    // Blank text is let through and becomes 0 below; anything else that does not parse puts the
    // old text back.
    if (!typed && !text.Trimmed().IsEmpty()) {
        os::ShowMessageBox(CString::Format(u"“%s”不是数字，请重新输入。", text.Trimmed()), getShell()->getText());
        list_->SetItemText(row, kValueColumn, before);
        return;
    }
    // In the line weight row, with 4 decimals, 1.23456 becomes 1.2346.
    const double value = DataConvert::FloatRound(typed.value_or(0), rows_[row].decimals);
    list_->SetItemText(row, kValueColumn, DataConvert::Float2Text(value));
    // Weight and length move the weight class. The section moves the outer diameter, but only in a
    // dialog that has that row; RowOf gives kNone for the others. An edit of the diameter itself
    // changes no other row.
    const WastageEditEnum field = rows_[row].field;
    if (field == LineWeight || field == MakeLength)
        ShowWeightClass(GetReelWeight());
    else if (const int diameter = RowOf(OuterRadius); field == SectionArea && diameter != kNone)
        list_->SetItemText(diameter, kValueColumn,
                           DataConvert::Float2Text(GetOutRadius(value), rows_[diameter].decimals));
}

void LineMaterialDialog::OnOK()
{
    bool changed = false;
    // Each row is recorded, changed or not, because one difference is enough to hand over the
    // whole set.
    for (const Row& row : rows_) {
        const CString text = list_->GetItemText(RowOf(row.field), kValueColumn);
        changes_.push_back({KeyOf(row.field), text});
        changed = changed || text != node_.GetProperty(row.property);
    }
    // The reel weight has no row of its own, so it is added here from the cells. It does not count
    // as a difference by itself.
    changes_.push_back({KeyOf(Weight), DataConvert::Float2Text(GetReelWeight(), kWeightDecimals)});
    if (!changed)
        changes_.clear();
    EndDialog(IDOK);
}

void LineMaterialDialog::WriteChangesInto(IWastNode& node) const
{
    for (const ModifyDataValue& change : changes_) {
        // A field with a row is written as that row's property. The reel weight has none and goes
        // in as text under its key.
        if (const int row = RowOf(TextToWastageEditEnum(change.key)); row != kNone)
            node.SetProperty(rows_[row].property, change.value);
        else
            node.SetText(change.key, change.value);
    }
}

CBillXcWeightSetDlg::CBillXcWeightSetDlg(const IWastNode& node, const CString& materialType)
    : LineMaterialDialog(node, materialType, CommonRowsAnd({{u"每件重（kg）", PieceWeight, Property::kPieceWeight, 0}}))
{}

CString CBillXcWeightSetDlg::WeightClassOf(double grossKilograms) const
{
    // A node that is not an IWastGoodsNode gets the class for 0 kg, whatever its reel weighs.
    return GetWeightScope(dynamic_cast<const IWastGoodsNode*>(&node_) ? grossKilograms : 0);
}

CBillHlWeightSetDlg::CBillHlWeightSetDlg(const IWastNode& node, const CString& materialType)
    : LineMaterialDialog(node, materialType,
                         CommonRowsAnd({{u"外径(mm)", OuterRadius, Property::kOuterRadius, 3},
                                        {u"每件重(t)", PieceWeight, Property::kPieceWeight, 0}}))
{}

void CBillHlWeightSetDlg::OnInitDialog()
{
    getShell()->setText(u"海缆信息设置");
    LineMaterialDialog::OnInitDialog();
}

CString CBillHlWeightSetDlg::WeightClassOf(double grossKilograms) const
{
    // This dialog shows its class in tonnes, so 1050 kg is looked up as 1.05.
    constexpr double kKilogramsPerTonne = 1000;
    return GetHlWeightScope(grossKilograms / kKilogramsPerTonne);
}
