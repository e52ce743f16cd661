/*
 * Holds the common base of commands and the link to their listeners. Each listener owns a shared
 * cell with its own address, and NotifyRef watches that cell weakly, so Get gives null once the
 * listener is destroyed.
 */
#include "platform/commands/command.h"

namespace trelvo::commkit {

CommandBase::CommandBase(CString title) : title_(std::move(title)) {}

CommandBase::~CommandBase() = default;

CommandCompleteNotify::CommandCompleteNotify() : self_(std::make_shared<CommandCompleteNotify*>(this)) {}

CommandCompleteNotify::~CommandCompleteNotify() = default;

NotifyRef::NotifyRef(CommandCompleteNotify* listener)
{
    if (listener)
        listener_ = listener->self_;
}

CommandCompleteNotify* NotifyRef::Get() const
{
    const auto listener = listener_.lock();
    return listener ? *listener : nullptr;
}

void NotifyRef::Report(CommandBase& command, Completion completion) const
{
    CommandCompleteNotify* listener = Get();
    // The listener may have been destroyed since the command was run.
    if (!listener)
        return;
    if (completion == Completion::Executed)
        listener->CommandExecuteComplate(&command);
    else
        listener->CommandUndoComplate(&command);
}

} // namespace trelvo::commkit
