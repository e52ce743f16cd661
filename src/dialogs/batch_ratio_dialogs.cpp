#include "dialogs/batch_ratio_dialogs.h"

#include "dialogs/settings_list.h"
#include "platform/foundation/text.h"
#include "platform/model/settings.h"
#include "platform/os/desktop.h"
#include "resources/setting_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using bill::toolkit::CCommonToolkit::CheckIsNumber;
using rcp::swt::widgets::SWTDialog;
using trelvo::commkit::CStringToolkit::StrToDouble;

namespace {

template <class Field>
struct Box {
    int id;
    Field field;
};

constexpr Box<XlDxRateSetEnum> kLineTerrainBoxes[] = {
    {batch_transport::kPlain, XlDxRateSetEnum::Plain},
    {batch_transport::kMountains, XlDxRateSetEnum::Mountains},
    {batch_transport::kRidges, XlDxRateSetEnum::Ridges},
    {batch_transport::kHills, XlDxRateSetEnum::Hills},
    {batch_transport::kHighMountains, XlDxRateSetEnum::HighMountains},
    {batch_transport::kRivers, XlDxRateSetEnum::Rivers},
    {batch_transport::kSwamp, XlDxRateSetEnum::Swamp},
    {batch_transport::kDesert, XlDxRateSetEnum::Desert},
};

constexpr Box<TrafficSetEnum> kParameterBoxes[] = {
    {batch_transport::kManualDistance, TrafficSetEnum::ManualDistance},
    {batch_transport::kManualShare, TrafficSetEnum::ManualShare},
    {batch_transport::kTruckDistance, TrafficSetEnum::TruckDistance},
    {batch_transport::kTruckShare, TrafficSetEnum::TruckShare},
    {batch_transport::kTruckLoadingShare, TrafficSetEnum::TruckLoadingShare},
    {batch_transport::kTractorDistance, TrafficSetEnum::TractorDistance},
    {batch_transport::kShipDistance, TrafficSetEnum::ShipDistance},
    {batch_transport::kCableShipDistance, TrafficSetEnum::CableShipDistance},
};

constexpr Box<ZhDxBlSetEnum> kRatioBoxes[] = {
    {batch_terrain::kHills, ZhDxBlSetEnum::HillsRatio},
    {batch_terrain::kMountains, ZhDxBlSetEnum::MountainsRatio},
    {batch_terrain::kHighMountains, ZhDxBlSetEnum::HighMountainsRatio},
    {batch_terrain::kDesert, ZhDxBlSetEnum::DesertRatio},
    {batch_terrain::kSwamp, ZhDxBlSetEnum::SwampRatio},
    {batch_terrain::kRivers, ZhDxBlSetEnum::RiversRatio},
    {batch_terrain::kRidges, ZhDxBlSetEnum::RidgesRatio},
};

// Wider than the bound of a single cell.
constexpr double kMostOfTerrainRatios = 100.00005340576172;

ModifyDataValues TextsOf(const SWTDialog& dialog, const auto& boxes)
{
    ModifyDataValues values;
    for (const auto& [id, field] : boxes)
        values.push_back({KeyOf(field), dialog.GetDlgItemText(id)});
    return values;
}

double SumOf(const ModifyDataValues& values)
{
    double sum = 0;
    for (const ModifyDataValue& value : values)
        sum += StrToDouble(value.value);
    return sum;
}

bool AreNumbers(const ModifyDataValues& values, bool (*inRange)(double))
{
    return std::ranges::all_of(values, [inRange](const ModifyDataValue& value) {
        return CheckIsNumber(value.value, false) && inRange(StrToDouble(value.value));
    });
}

} // namespace

CBatchSetTrafficDlg::CBatchSetTrafficDlg(const ITrafficSetManager& types)
    : CPlainDialog(batch_transport::kDialog), types_(types)
{}

void CBatchSetTrafficDlg::OnInitDialog()
{
    for (const auto& [id, field] : kLineTerrainBoxes) {
        boxes_.Add(*this, id);
        SetDlgItemText(id, types_.GetTerrainRatios().GetText(field));
    }
    for (const auto& [id, field] : kParameterBoxes) {
        boxes_.Add(*this, id);
        SetDlgItemText(id, GetCommonValue(types_, KeyOf(field)));
    }
    for (const int id : {batch_transport::kDesert, batch_transport::kShipDistance})
        GetDlgItem(id)->setEnabled(!IsEarlierEdition());
}

CString CBatchSetTrafficDlg::Refusal() const
{
    using namespace batch_transport;
    const ModifyDataValues ratios = TextsOf(*this, kLineTerrainBoxes);
    if (!AreNumbers(ratios, IsPercentage))
        return kNoPercentage;
    if (SumOf(ratios) > 0 && !IsPercentage(SumOf(ratios)))
        return kRatiosAboveWhole;
    for (const int id : {kManualShare, kTruckShare, kTruckLoadingShare}) {
        if (!IsPercentage(StrToDouble(GetDlgItemText(id))))
            return kNoPercentage;
    }
    return {};
}

void CBatchSetTrafficDlg::OnOK()
{
    if (!boxes_.HoldNumbers(getShell()->getText()))
        return;
    if (const CString refusal = Refusal(); !refusal.IsEmpty()) {
        os::ShowMessageBox(refusal, getShell()->getText());
        return;
    }
    ratios_ = TextsOf(*this, kLineTerrainBoxes);
    parameters_ = TextsOf(*this, kParameterBoxes);
    std::erase_if(parameters_, [this](const ModifyDataValue& parameter) {
        return parameter.value.IsEmpty() && GetCommonValue(types_, parameter.key).IsEmpty();
    });
    EndDialog(IDOK);
}

CBatchSetDxBlDlg::CBatchSetDxBlDlg(const IBillZhXsTable& table) : CPlainDialog(batch_terrain::kDialog), table_(table) {}

void CBatchSetDxBlDlg::OnInitDialog()
{
    for (const auto& [id, field] : kRatioBoxes) {
        boxes_.Add(*this, id);
        SetDlgItemText(id, GetCommonValue(table_, KeyOf(field)));
        GetDlgItem(id)->addListener(rcp::swt::SWT::Modify, [this](auto&) { UpdateRemainder(); });
    }
    GetDlgItem(batch_terrain::kDesert)->setEnabled(!IsEarlierEdition());
    UpdateRemainder();
}

// Plain ground is what the other terrains leave; it is not known while one of them is open.
void CBatchSetDxBlDlg::UpdateRemainder()
{
    const ModifyDataValues ratios = TextsOf(*this, kRatioBoxes);
    const double sum = SumOf(ratios);
    const bool open = std::ranges::any_of(ratios, [](const ModifyDataValue& ratio) { return ratio.value.IsEmpty(); });
    SetDlgItemText(batch_terrain::kPlain, open || sum > kMostOfTerrainRatios
                                              ? CString()
                                              : trelvo::commkit::DataConvert::Float2Text(100 - sum));
}

CString CBatchSetDxBlDlg::Refusal() const
{
    const ModifyDataValues ratios = TextsOf(*this, kRatioBoxes);
    if (!AreNumbers(ratios, [](double ratio) { return ratio >= 0 && ratio <= kMostOfTerrainRatios; }))
        return u"设置的系数不符合要求，请重新设置！";
    return SumOf(ratios) > kMostOfTerrainRatios ? kRatiosAboveWhole : u"";
}

void CBatchSetDxBlDlg::OnOK()
{
    if (const CString refusal = Refusal(); !refusal.IsEmpty()) {
        os::ShowMessageBox(refusal, getShell()->getText());
        return;
    }
    ratios_ = TextsOf(*this, kRatioBoxes);
    EndDialog(IDOK);
}
