// The commands that change the settings of a project.
#pragma once

#include "platform/commands/project_command.h"

// The keys are those of the project information.
class CCmd_ModifyProjectInfo : public ProjectCommand {
public:
    CCmd_ModifyProjectInfo(IBillProject& project, ModifyDataValues values);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IBillProject& project_;
    ModifyDataValues values_;
};

// The precision dialog edits the project in place. Build this before it opens, and afterwards either execute it, which
// keeps the edits as one undo step, or call LoadPrecisionSetManager.
class CCmd_BatchModifyPrecisionRecord : public ProjectCommand {
public:
    explicit CCmd_BatchModifyPrecisionRecord(VrQdProjectLib::IBillOption& option);

    // Puts back the settings that the command found when it was built.
    void LoadPrecisionSetManager();

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    VrQdProjectLib::IBillOption& option_;
    std::unique_ptr<IBillNode> records_;
    CString method_;
};
