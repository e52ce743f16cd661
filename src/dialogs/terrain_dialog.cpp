#include "dialogs/terrain_dialog.h"

#include "dialogs/batch_ratio_dialogs.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"
#include "resources/setting_dialogs.h"

using namespace VrQdProjectLib;
using namespace rcp::swt::widgets;
using namespace terrain_ratios;
using namespace trelvo::commkit;
using enum ZhDxBlSetEnum;

namespace {

constexpr int kDecimals = 2;

double GetOtherRatioSum(const IBillNode& record, ZhDxBlSetEnum edited)
{
    double sum = 0;
    for (const auto ratio :
         {HillsRatio, MountainsRatio, HighMountainsRatio, SwampRatio, RiversRatio, RidgesRatio, DesertRatio})
        sum += ratio == edited ? 0 : record.GetDouble(ratio);
    return sum;
}

CString RefusalOf(const IBillNode& record, ZhDxBlSetEnum field, double value)
{
    if (field < HillsRatio || field > DesertRatio)
        return {};
    if (!IsPercentage(value))
        return kNoPercentage;
    return IsPercentage(GetOtherRatioSum(record, field) + value) ? u"" : u"地形比例总和大于100，请重新修改！";
}

} // namespace

CSetZhDxBlDlg::CSetZhDxBlDlg(IBillProject& project, const SettingsList::Style* style)
    : CTitleDialogImpl(kDialog, {u"设置综合地形比例",
                                 {u"请分别设置不同定额项目下的综合地形增加系数及地形比例。"},
                                 BandIcon(u"综合地形比例")}),
      project_(project), table_(project.GetOption().GetTerrainTable()), style_(style)
{}

void CSetZhDxBlDlg::OnInitDialog()
{
    list_ = createChild<SettingsList>(GetDlgItem<Composite>(kList), table_, style_, static_cast<Editor&>(*this)).get();
    list_->SetGrayText(!AreSettingsEditable(project_));
    list_->Refill();
    GetDlgItem(kBatchSet)->setVisible(bill::toolkit::CPrjInfoToolkit::IsAllowUsingBatchOfTrafficOrZhdxbl(&project_));
    GetDlgItem(kBatchSet)->setEnabled(AreSettingsEditable(project_));
    list_->setFocus();
}

void CSetZhDxBlDlg::OnCommand(int id)
{
    if (id == kBatchSet)
        BatchSet();
}

void CSetZhDxBlDlg::BatchSet()
{
    CBatchSetDxBlDlg dialog(table_);
    if (dialog.DoModal() != IDOK)
        return;
    for (IBillZhXsRecord* record : table_) {
        for (const ModifyDataValue& ratio : dialog.GetRatios())
            SetRecordField(*record, ratio.key, ratio.value);
    }
    list_->redraw();
    list_->setFocus();
}

bool CSetZhDxBlDlg::CanEditCell(const IBillNode&, const CString&) const { return AreSettingsEditable(project_); }

bool CSetZhDxBlDlg::ValidateCell(const IBillNode& record, const CString& field, const CString& text) const
{
    const CString refusal = RefusalOf(record, TextToZhDxBlSetEnum(field), CStringToolkit::StrToDouble(text));
    if (!refusal.IsEmpty())
        os::ShowMessageBox(refusal, u"综合地形比例设置");
    return refusal.IsEmpty();
}

void CSetZhDxBlDlg::SetRecordField(IBillNode& record, const CString& field, const CString& text)
{
    GetDlgItem(IDOK)->setEnabled(true);
    if (const ZhDxBlSetEnum key = TextToZhDxBlSetEnum(field); key >= HillsIncrease && key <= DesertRatio)
        record.Set(key, DataConvert::FloatRound(CStringToolkit::StrToDouble(text), kDecimals));
}
