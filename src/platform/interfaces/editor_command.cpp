/*
 * Routes standard edits and enabled checks through command ids.
 */
#include "platform/interfaces/editor_command.h"

IEditorCommand::~IEditorCommand() = default;

bool IEditorCommand::IsCommandEnabled(CommandId id)
{
    int state = 0;
    QueryCommandState(id, state);
    return state != 0;
}

ISysEditActions::~ISysEditActions() = default;

bool CEditCommandTarget::Perform(CommandId id)
{
    ExecuteCommand(id);
    // Says only that the command was passed on; ExecuteCommand returns no result.
    return true;
}
