/*
 * Forwards the command manager's hooks to the project; without a project each of them does
 * nothing.
 */
#include "platform/commands/project_command_manager.h"

#include "platform/model/project.h"

void CPrjCmdCaclNoWait::Recalculate()
{
    if (project_)
        project_->Recalculate();
}

void CPrjCmdCaclNoWait::BeginChange()
{
    if (project_)
        project_->BeginUndoableChange();
}

void CPrjCmdCaclNoWait::EndChange()
{
    if (project_)
        project_->EndUndoableChange();
}
