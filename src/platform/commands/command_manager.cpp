#include "platform/commands/command_manager.h"

#include <algorithm>
#include <utility>

namespace trelvo::commkit {

namespace {

class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

bool Contains(const std::vector<NotifyRef>& listeners, const CommandCompleteNotify* listener)
{
    return std::ranges::find(listeners, listener, &NotifyRef::Get) != listeners.end();
}

} // namespace

// Calls the manager's hooks around a change, also when it throws.
class CommandManager::ChangeFrame {
public:
    explicit ChangeFrame(CommandManager& manager) : manager_(manager), changing_(manager.changing_)
    {
        manager_.BeginChange();
    }
    ChangeFrame(const ChangeFrame&) = delete;
    ChangeFrame& operator=(const ChangeFrame&) = delete;
    ~ChangeFrame() { manager_.EndChange(); }

private:
    CommandManager& manager_;
    RaisedFlag changing_;
};

CommandManager::CommandManager() = default;

CommandManager::~CommandManager() = default;

bool CommandManager::Run(CommandPtr command, CommandCompleteNotify* notify)
{
    if (!command)
        return false;
    const Entry entry{std::move(command), notify};
    {
        const ChangeFrame changing(*this);
        // A failed command has taken its steps back, but they have marked the project for recalculation.
        bool executed = false;
        try {
            executed = entry.command->ExecuteCommand();
            Recalculate();
            if (!executed)
                return false;
            if (entry.command->IsObsolete())
                retired_.push_back(entry.command);
            else
                history_.push_back(entry);
        } catch (...) {
            if (executed)
                entry.command->ExecuteUndo();
            Recalculate();
            throw;
        }
    }
    Report(entry, Completion::Executed);
    return true;
}

bool CommandManager::UndoLast()
{
    // A command may open a dialog while it runs; undoing an earlier one from there would pull its nodes away.
    if (history_.empty() || changing_)
        return false;
    const Entry entry = history_.back();
    {
        const ChangeFrame changing(*this);
        retired_.push_back(entry.command);
        entry.command->ExecuteUndo();
        history_.pop_back();
        Recalculate();
    }
    if (savedDepth_ && history_.size() < *savedDepth_)
        savedDepth_.reset();
    Report(entry, Completion::Undone);
    return true;
}

CommandBase* CommandManager::GetLastCommand() const
{
    return history_.empty() ? nullptr : history_.back().command.get();
}

void CommandManager::Clear()
{
    savedDepth_ = IsAtSavedPoint() ? std::optional<size_t>(0) : std::nullopt;
    history_.clear();
    retired_.clear();
}

void CommandManager::AddComplateNotify(CommandCompleteNotify* listener)
{
    std::erase_if(listeners_, [](const NotifyRef& known) { return !known.Get(); });
    if (listener && !Contains(listeners_, listener))
        listeners_.emplace_back(listener);
}

// By value: a listener may drop the entry from the history while it is reported.
void CommandManager::Report(Entry entry, Completion completion) // NOLINT(performance-unnecessary-value-param)
{
    // A copy, because a listener may register another one.
    std::vector<NotifyRef> listeners = listeners_;
    if (!Contains(listeners, entry.notify.Get()))
        listeners.push_back(entry.notify);
    std::erase_if(listeners, [this](const NotifyRef& listener) { return listener.Get() == final_.Get(); });
    listeners.push_back(final_);

    entry.command->ReportMembers(completion);
    for (const NotifyRef& listener : listeners)
        listener.Report(*entry.command, completion);
}

} // namespace trelvo::commkit
