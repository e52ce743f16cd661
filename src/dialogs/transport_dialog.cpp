#include "dialogs/transport_dialog.h"

#include "controls/title/title_bands.h"
#include "dialogs/batch_ratio_dialogs.h"
#include "frame/activator.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/groupware.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"
#include "platform/os/icons.h"
#include "platform/services/stat_manager_service.h"
#include "platform/services/tip_again_dlg_service.h"
#include "resources/setting_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace rcp::swt::widgets;
using namespace site_transport;
using namespace trelvo::commkit;
using enum TrafficSetEnum;

namespace {

constexpr int kDecimals = 3;
constexpr int kWeightFactorDecimals = 6;

// The statistics know these types by their names.
bool IsFixedName(const CString& text)
{
    static constexpr std::u16string_view kNames[] = {u"砂", u"碎石", u"水泥", u"水", u"余土外运", u"水超运"};
    return std::ranges::find(kNames, text.View()) != std::end(kNames);
}

bool IsShare(TrafficSetEnum field)
{
    return field == ManualShare || field == TruckShare || field == TruckLoadingShare || field == TractorShare ||
           field == TractorLoadingShare || field == ShipShare || field == ShipLoadingShare;
}

CString RefusalOf(const ITrafficSetManager& types, TrafficSetEnum field, const CString& text)
{
    if (field == Name && text.IsEmpty())
        return u"运输类型不允许为空！";
    if (field == Name && types.FindRecord(text))
        return u"运输类型存在重复，将会导致统计工地运输存在错误，请修改为不同值！";
    return IsShare(field) && !IsPercentage(CStringToolkit::StrToDouble(text)) ? kNoPercentage : u"";
}

} // namespace

CSetTrafficDlg::CSetTrafficDlg(IBillProject& project, const SettingsList::Style* style)
    : CTitleDialogImpl(kDialog, title_bands::SiteTransport()), project_(project),
      types_(project.GetOption().GetTrafficSetManager()), style_(style), usedTypes_(CollectUsedTransportTypes(project))
{
    for (const ITrafficSetRecord* record : types_)
        openingNames_[record] = record->GetName();
}

CCmd_BatchModifyTrafficRecord::RenamedTypes CSetTrafficDlg::GetRenamedTypes() const
{
    CCmd_BatchModifyTrafficRecord::RenamedTypes renamed;
    for (const auto& [record, name] : openingNames_)
        if (const CString current = record->GetList() ? record->GetText(Name) : CString(); current != name)
            renamed[name] = current;
    return renamed;
}

void CSetTrafficDlg::OnInitDialog()
{
    list_ = createChild<SettingsList>(GetDlgItem<Composite>(kList), types_, style_, static_cast<Editor&>(*this)).get();
    list_->SetGrayText(!AreSettingsEditable(project_));
    list_->Refill();
    CreateToolBar();
    list_->setFocus();
}

void CSetTrafficDlg::CreateToolBar()
{
    const auto bar = tabrin::CThToolBarCtrl::CreateToolBar(GetDlgItem<Composite>(kToolBar), *this);
    const os::ImageList& images = CSingleImageLoader::GetStandardImageList();
    bar->AddButton(kInsert, u"增加", images.GetImage(StandardImage::Add));
    bar->AddButton(kDelete, u"删除", images.GetImage(StandardImage::Delete));
    if (bill::toolkit::CPrjInfoToolkit::IsAllowUsingBatchOfTrafficOrZhdxbl(&project_))
        bar->AddButton(kBatchSet, u"批量设置", images.GetImage(StandardImage::BatchSet));
    bar->UpdateButtons();
}

void CSetTrafficDlg::OnCommand(int id)
{
    if (id == kUpdateLossRates) {
        updatesLossRates_ = IsDlgButtonChecked(id);
        GetDlgItem(IDOK)->setEnabled(modified_ || updatesLossRates_);
    }
}

void CSetTrafficDlg::UpdateItemState(int commandId, bool& enabled)
{
    enabled = AreSettingsEditable(project_) && !list_->IsEditing();
    GetDlgItem(kUpdateLossRates)->setEnabled(enabled);
    if (commandId == kDelete)
        enabled = enabled && list_->GetSelectedRecord() && !list_->GetSelectedRecord()->GetFlag(Fixed);
}

void CSetTrafficDlg::ExecuteCommand(int commandId)
{
    switch (commandId) {
    case kInsert: return InsertType();
    case kDelete: return DeleteType();
    case kBatchSet: return BatchSet();
    }
}

bool CSetTrafficDlg::CanEditCell(const IBillNode& record, const CString& field) const
{
    return AreSettingsEditable(project_) && !IsFixedName(record.GetText(field));
}

bool CSetTrafficDlg::ValidateCell(const IBillNode&, const CString& field, const CString& text) const
{
    const CString refusal = RefusalOf(types_, TextToTrafficSetEnum(field), text);
    if (!refusal.IsEmpty())
        os::ShowMessageBox(refusal, u"运输设置");
    return refusal.IsEmpty();
}

void CSetTrafficDlg::SetRecordField(IBillNode& record, const CString& field, const CString& text)
{
    SetModified();
    switch (const TrafficSetEnum key = TextToTrafficSetEnum(field)) {
    case None:
    case Fixed: return;
    case Code:
    case Remark: return record.Set(key, text.Trimmed());
    case Name:
    case Kind: return record.Set(key, text);
    default:
        return record.Set(key, DataConvert::FloatRound(CStringToolkit::StrToDouble(text),
                                                       key == WeightFactor ? kWeightFactorDecimals : kDecimals));
    }
}

void CSetTrafficDlg::InsertType()
{
    if (CheckCablewayTip())
        Run(std::make_unique<CCmd_InsertTrafficRecord>(types_, list_->GetSelectedPosition()));
}

bool CSetTrafficDlg::CheckCablewayTip() const
{
    const auto statistics = Services().GetStatManagerService();
    if (!statistics)
        return false;
    for (const BillGroupwareLib::ILineSegment* segment : *statistics->GetLineCharacter(project_)) {
        if (segment->HasCableway()) {
            const auto tips = Services().GetTipAgainDlgService();
            return tips && tips->ShowTip(u"索道运输设置");
        }
    }
    return true;
}

void CSetTrafficDlg::DeleteType()
{
    IBillNode& record = *list_->GetSelectedRecord();
    const auto opening = openingNames_.find(&record);
    if (opening != openingNames_.end() && usedTypes_.contains(opening->second))
        os::ShowMessageBox(u"此运输类型已被使用，不允许删除！", u"删除记录");
    else
        Run(std::make_unique<CCmd_DeleteTrafficRecord>(record));
}

void CSetTrafficDlg::BatchSet()
{
    CBatchSetTrafficDlg dialog(types_);
    if (dialog.DoModal() != IDOK)
        return;
    SetModified();
    for (const ModifyDataValue& ratio : dialog.GetTerrainRatios())
        types_.GetTerrainRatios().SetText(ratio.key, ratio.value);
    for (ITrafficSetRecord* record : types_) {
        for (const ModifyDataValue& parameter : dialog.GetTrafficInfos())
            SetRecordField(*record, parameter.key, parameter.value);
    }
    list_->redraw();
}

void CSetTrafficDlg::Run(std::unique_ptr<ProjectCommand> command)
{
    if (const ProjectCommand* done = commands_.Execute(std::move(command))) {
        list_->Refill(done->GetFocusNode());
        list_->setFocus();
        SetModified();
    }
}

void CSetTrafficDlg::SetModified()
{
    modified_ = true;
    GetDlgItem(IDOK)->setEnabled(true);
}
