#include "platform/commands/setting_commands.h"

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

CCmd_BatchModifyPrecisionRecord::CCmd_BatchModifyPrecisionRecord(IBillOption& option)
    : ProjectCommand(u"设置工程量精度"), option_(option), records_(option.GetPrecisionManager().Clone()),
      method_(option.GetProjectInfo(ProjectInfoEnum::PrecisionByUnit))
{}

void CCmd_BatchModifyPrecisionRecord::LoadPrecisionSetManager()
{
    option_.GetPrecisionManager().CopyFrom(*records_);
    option_.SetProjectInfo(ProjectInfoEnum::PrecisionByUnit, method_);
}

bool CCmd_BatchModifyPrecisionRecord::Apply(ProjectEdit& edit)
{
    edit.KeepEdited(option_.GetPrecisionManager(), records_->Clone());
    const CString chosen = option_.SetProjectInfo(ProjectInfoEnum::PrecisionByUnit, method_);
    edit.SetProjectInfo(option_, KeyOf(ProjectInfoEnum::PrecisionByUnit), chosen);
    return true;
}
