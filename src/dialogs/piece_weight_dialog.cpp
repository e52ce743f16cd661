/*
 * Offers a fixed choice of weight classes, preselects the one that matches the node's text, and on
 * OK records a change if the chosen text differs from the node's.
 */
#include "dialogs/piece_weight_dialog.h"

#include "controls/title/title_bands.h"
#include "platform/model/wastage.h"
#include "resources/material_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace piece_weight;

CBillGggEveryWeightSetDlg::CBillGggEveryWeightSetDlg(const IWastNode& node)
    : CTitleDialogImpl(kDialog, title_bands::SteelPipePieceWeight()), node_(node)
{}

void CBillGggEveryWeightSetDlg::OnInitDialog()
{
    const std::vector<CString> classes{u"3000kg以内",  u"7000kg以内",  u"11000kg以内",
                                       u"15000kg以内", u"19000kg以内", u"19000kg以上"};
    const CString present = node_.GetProperty(Property::kPieceWeight).Trimmed();
    // A stored text may be just the beginning of a class: "7000" finds "7000kg以内". An empty one
    // ends at the first class.
    const auto found = std::ranges::find_if(classes, [&](const CString& text) { return text.StartsWith(present); });

    // A class of another table, left from the material's earlier type, is none of these.
    const auto box = GetDlgItem<rcp::swt::widgets::Combo>(kClass);
    box->setItems(classes);
    box->setText(found == classes.end() ? classes.front() : *found);
}

void CBillGggEveryWeightSetDlg::OnOK()
{
    // The comparison takes the stored text as it is, so a shortened "7000" is replaced by the full
    // class even if the user leaves the choice alone.
    if (const CString chosen = GetDlgItemText(kClass); chosen != node_.GetProperty(Property::kPieceWeight))
        changes_ = {{KeyOf(WastageEditEnum::PieceWeight), chosen}};
    EndDialog(IDOK);
}
