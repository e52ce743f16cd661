#include "platform/commands/setting_commands.h"

#include "platform/foundation/data_convert.h"
#include "platform/libraries/material_toolkit.h"
#include "platform/libraries/system_config.h"
#include "platform/model/groupware.h"
#include "platform/model/project.h"

using namespace VrQdProjectLib;

CCmd_ModifyProjectInfo::CCmd_ModifyProjectInfo(IBillProject& project, ModifyDataValues values)
    : ProjectCommand(u"修改工程信息"), project_(project), values_(std::move(values))
{}

bool CCmd_ModifyProjectInfo::Apply(ProjectEdit& edit)
{
    for (const ModifyDataValue& value : values_)
        edit.SetProjectInfo(project_.GetOption(), value.key, value.value);
    return true;
}

InPlaceEditCommand::InPlaceEditCommand(CString title, IBillNode& settings)
    : ProjectCommand(std::move(title)), settings_(settings), snapshot_(settings.Clone()),
      changeCount_(settings.GetProject()->GetChangeCount())
{}

void InPlaceEditCommand::Restore()
{
    // A dialog that was only looked at leaves the project unmodified and costs no recalculation.
    IBillProject& project = *settings_.GetProject();
    if (project.GetChangeCount() == changeCount_)
        return;
    settings_.CopyFrom(*snapshot_);
    project.Recalculate();
}

bool InPlaceEditCommand::Apply(ProjectEdit& edit)
{
    // Nor does it leave a step to undo.
    if (settings_.GetProject()->GetChangeCount() != changeCount_)
        edit.KeepEdited(settings_, snapshot_->Clone());
    return true;
}

CCmd_BatchModifyPrecisionRecord::CCmd_BatchModifyPrecisionRecord(IBillOption& option)
    : InPlaceEditCommand(u"设置工程量精度", option.GetPrecisionManager()), option_(option),
      method_(option.GetProjectInfo(ProjectInfoEnum::PrecisionByUnit))
{}

void CCmd_BatchModifyPrecisionRecord::Restore()
{
    option_.SetProjectInfo(ProjectInfoEnum::PrecisionByUnit, method_);
    InPlaceEditCommand::Restore();
}

bool CCmd_BatchModifyPrecisionRecord::Apply(ProjectEdit& edit)
{
    // The dialog has set the method in place: it is put back, and set again as a step.
    if (const CString chosen = option_.GetProjectInfo(ProjectInfoEnum::PrecisionByUnit); chosen != method_) {
        option_.SetProjectInfo(ProjectInfoEnum::PrecisionByUnit, method_);
        edit.SetProjectInfo(option_, KeyOf(ProjectInfoEnum::PrecisionByUnit), chosen);
    }
    return InPlaceEditCommand::Apply(edit);
}

CCmd_ModifyZhDxData::CCmd_ModifyZhDxData(IBillZhXsTable& table) : InPlaceEditCommand(u"设置综合地形比例", table) {}

namespace {

void EnumerateComponents(const BillGroupwareLib::IGroupwareCatalog& catalog, std::vector<IBillNode*>& nodes)
{
    for (const BillGroupwareLib::IGroupwareItem* component : catalog.GetItems())
        component->GetMaterials().Enumerate(nodes);
    for (const BillGroupwareLib::IGroupwareCatalog* child : catalog.GetChildCatalogs())
        EnumerateComponents(*child, nodes);
}

// Those of the pages at every depth, the purchases, the materials of components and the analysed resources.
std::vector<IBillNode*> RecordsCarriedToSite(const IBillProject& project,
                                             const BillGroupwareLib::IGroupwareCatalog& components)
{
    std::vector<IBillNode*> nodes;
    for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines())
        project.GetItemLayerManager(page)->Enumerate(nodes);
    project.GetMatAndEquipManager().Enumerate(nodes);
    project.GetAnalysisResources().Enumerate(nodes);
    EnumerateComponents(components, nodes);
    std::erase_if(nodes, [](const IBillNode* node) { return !node->FindField(WastageEditEnum::TransportType); });
    return nodes;
}

// A type that the tables do not know leaves the rate that the engineer has given.
void UpdateLossRate(ProjectEdit& edit, IBillNode& node, const IBillProject& project)
{
    const CString type = node.GetText(WastageEditEnum::TransportType);
    const auto* material = dynamic_cast<const PricedRow*>(&node);
    const auto* record = dynamic_cast<const IWastNode*>(&node);
    if (!material || material->GetResType() != bpResTypeEnum::MainMaterial ||
        !vrqd::CSystemConfig::Shared().FindMaterialType(type) ||
        (record && (record->IsComposite() || record->IsLocked())))
        return;
    const IItemBillNode* bill = node.FindEnclosing<IItemBillNode>();
    const CString stringing =
        bill ? bill::toolkit::CPrjInfoToolkit::GetBillJXType(bill) : CClUllageToolkit::GetJxMode(type, &project);
    edit.Edit(node, WastageEditEnum::LossRate,
              trelvo::commkit::DataConvert::Float2Text(CClUllageToolkit::GetClUllageOfType(&project, type, stringing)));
}

} // namespace

CCmd_BatchModifyTrafficRecord::CCmd_BatchModifyTrafficRecord(IBillProject& project,
                                                             const BillGroupwareLib::IGroupwareCatalog& components)
    : InPlaceEditCommand(u"运输设置", project.GetOption().GetTrafficSetManager()), project_(project),
      components_(components)
{}

bool CCmd_BatchModifyTrafficRecord::Apply(ProjectEdit& edit)
{
    InPlaceEditCommand::Apply(edit);
    std::erase_if(renamed_, [](const auto& names) { return names.first == names.second; });
    if (renamed_.empty() && !updatesLossRates_)
        return true;
    for (IBillNode* node : RecordsCarriedToSite(project_, components_)) {
        if (const auto names = renamed_.find(node->GetText(WastageEditEnum::TransportType)); names != renamed_.end())
            edit.Store(*node, WastageEditEnum::TransportType, names->second);
        if (updatesLossRates_)
            UpdateLossRate(edit, *node, project_);
    }
    return true;
}

std::set<CString> CollectUsedTransportTypes(const IBillProject& project)
{
    std::set<CString> types;
    for (const IBillNode* node : RecordsCarriedToSite(project, project.GetGroupwareCatalog())) {
        types.insert(node->GetText(WastageEditEnum::TransportType));
        if (const auto* equipment = dynamic_cast<const IWastEquipNode*>(node))
            types.insert(EquipTypeEnumToText(equipment->GetEquipType()));
    }
    return types;
}

InsertSettingCommand::InsertSettingCommand(IBillManager& list, int position, std::unique_ptr<IBillNode> record,
                                           const CString& nameField, const CString& name)
    : ProjectCommand(u"添加记录"), list_(list), position_(position), record_(std::move(record))
{
    std::set<CString> taken;
    for (int index = 0; index < list.GetCount(); ++index)
        taken.insert(list.GetAt(index)->GetText(nameField));
    CString unused = name;
    for (int number = 2; taken.contains(unused); ++number)
        unused = CString::Format(u"%s%d", name, number);
    record_->SetText(nameField, unused);
}

bool InsertSettingCommand::Apply(ProjectEdit& edit)
{
    InsertAndFocus(edit, list_, position_, std::move(record_));
    return true;
}

CCmd_InsertTrafficRecord::CCmd_InsertTrafficRecord(ITrafficSetManager& types, int position)
    : InsertSettingCommand(types, position, std::make_unique<ITrafficSetRecord>(), KeyOf(TrafficSetEnum::Name),
                           u"新运输类型")
{}

CCmd_InsertPrecisionRecord::CCmd_InsertPrecisionRecord(IPrecisionManager& units, int position)
    : InsertSettingCommand(units, position, std::make_unique<IPrecisionRecord>(), KeyOf(PrecisionRecordSetEnum::Unit),
                           u"新单位")
{}
