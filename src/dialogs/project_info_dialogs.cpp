/*
 * Fills two dialogs from the project information and collects what the user enters as pairs of key
 * and text, which the caller can fetch afterwards. The scaffolding dialog records each edit as it
 * happens, while the concrete dialog reads its boxes once, on 确定. The names from KeyOf are the
 * keys in both, so a label in the scaffolding list is data and not just a caption.
 */
#include "dialogs/project_info_dialogs.h"

#include "controls/title/title_bands.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "resources/input_dialogs.h"
#include "resources/option_dialogs.h"

using namespace VrQdProjectLib;
using namespace tabrin::listctrl;
using namespace trelvo::commkit;

namespace {

constexpr int kLabelColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kColumnWidth = 170;
constexpr int kRateDecimals = 3;
constexpr char16_t kUsualBase[] = u"人工费";

int AddInfoRow(DialogList& list, ProjectInfoEnum key, const CString& value)
{
    const int row = AddRow(list, {KeyOf(key), value});
    list.SetItemColours(row, kLabelColumn, os::Rgb(235, 240, 245), os::Rgb(0, 33, 59));
    return row;
}

// One edit box: its control id, the item it edits and the text passed as the fallback when that
// item is read.
struct ConcreteBox {
    int id;
    ProjectInfoEnum key;
    const char16_t* usual;
};

// OnInitDialog and OnOK both walk this table, so its order is also the order of the collected
// values.
constexpr ConcreteBox kConcreteBoxes[] = {
    {pumped_concrete::kPumpShare, ProjectInfoEnum::PumpedShare, u"80"},
    {pumped_concrete::kPumpCost, ProjectInfoEnum::PumpedCostChange, u"25"},
    {pumped_concrete::kMixerShare, ProjectInfoEnum::MixedOnSiteShare, u"100"},
    {pumped_concrete::kMixerCost, ProjectInfoEnum::MixedOnSiteCostChange, u"-10.39"},
};

} // namespace

CSetJSJOptionDlg::CSetJSJOptionDlg(IBillProject& project)
    : CTitleDialogImpl(scaffolding::kDialog, title_bands::Scaffolding()), project_(project)
{}

void CSetJSJOptionDlg::OnInitDialog()
{
    // The base that is shown becomes the project's at once, outside the undo history.
    IBillOption& option = project_.GetOption();
    // A base that is already stored is kept and costs no recalculation.
    if (option.GetProjectInfo(ProjectInfoEnum::ScaffoldingBase).IsEmpty()) {
        option.SetProjectInfo(ProjectInfoEnum::ScaffoldingBase, kUsualBase);
        project_.Recalculate();
    }

    DialogList& list = CreateDialogList(GetDlgItem<rcp::swt::widgets::Composite>(scaffolding::kList));
    list.AddColumn(u"属性名", kColumnWidth, CellFormat::Text, CellFlags::ReadOnly);
    list.AddColumn(u"属性值", kColumnWidth, CellFormat::Text);
    const int baseRow =
        AddInfoRow(list, ProjectInfoEnum::ScaffoldingBase, option.GetProjectInfo(ProjectInfoEnum::ScaffoldingBase));
    list.SetItemFormat(baseRow, kValueColumn, CellFormat::DropDown, CellFlags::None,
                       {u"定额费", kUsualBase, u"材料费", u"机械费"});
    const int rateRow =
        AddInfoRow(list, ProjectInfoEnum::ScaffoldingRate, DataConvert::Float2Text(option.GetScaffoldingRate()));
    list.SetItemFormat(rateRow, kValueColumn, CellFormat::Text, CellFlags::Numeric);

    OnCellChanged(list, [this, &list, rateRow](const CListNotify& cell) {
        // The rate is rewritten first because the pair is read back from the list: what gets
        // recorded is the text formatted with kRateDecimals, not the raw input. Editing one cell
        // twice adds two pairs.
        if (cell.row == rateRow) {
            list.SetItemText(rateRow, kValueColumn,
                             DataConvert::Float2Text(CStringToolkit::StrToDouble(cell.newText), kRateDecimals));
        }
        changes_.push_back({list.GetItemText(cell.row, kLabelColumn), list.GetItemText(cell.row, kValueColumn)});
    });
}

CHntParameterSetDlg::CHntParameterSetDlg(const IBillProject& project)
    : CPlainDialog(pumped_concrete::kDialog), project_(project)
{}

void CHntParameterSetDlg::OnInitDialog()
{
    for (const ConcreteBox& box : kConcreteBoxes) {
        boxes_.Add(*this, box.id);
        SetDlgItemText(box.id, project_.GetOption().GetProjectInfo(box.key, box.usual));
    }
}

void CHntParameterSetDlg::OnOK()
{
    // A failed check leaves the dialog open and values_ empty, so the pairs are added only once
    // the boxes pass.
    if (!boxes_.HoldNumbers(getShell()->getText()))
        return;
    for (const ConcreteBox& box : kConcreteBoxes)
        values_.push_back({KeyOf(box.key), GetDlgItemText(box.id)});
    EndDialog(IDOK);
}
