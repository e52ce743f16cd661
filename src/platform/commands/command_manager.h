// The undo history: runs commands, takes them back and tells the views.
#pragma once

#include "platform/commands/command.h"

#include <concepts>
#include <optional>

namespace trelvo::commkit {

// After each execute and each undo the registered listeners are called in the order of their registration, then the
// notification that came with the command, then the final one. A listener that is two of these is called once. All of
// it happens before the call returns, and a listener may run further commands.
class CommandManager {
public:
    CommandManager();
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;
    virtual ~CommandManager();

    // Runs the command as one undo step and returns it, so that the caller can read its results; it lives until
    // Clear. A command that changed nothing (IsObsolete) is reported like any other, but leaves no undo step, so the
    // project does not count as changed by it. Returns null, with nothing changed and nobody told, when the command
    // cannot be applied. An exception passes on to the caller, likewise with nothing changed.
    template <std::derived_from<CommandBase> Command>
    Command* Execute(std::unique_ptr<Command> command, CommandCompleteNotify* notify = nullptr)
    {
        Command* executed = command.get();
        return Run(std::move(command), notify) ? executed : nullptr;
    }

    // False when there is nothing to undo.
    bool UndoLast();
    // The command that UndoLast would take back, or null.
    CommandBase* GetLastCommand() const;
    size_t GetCommandCount() const { return history_.size(); }
    // Forgets the history without undoing it, and frees the nodes that its commands had taken out of the project.
    void Clear();

    // A repeated registration is ignored, and a destroyed listener drops out by itself.
    void AddComplateNotify(CommandCompleteNotify* listener);
    // Called after every other listener, for what follows from all that they did; one at most.
    void SetFinalNotify(CommandCompleteNotify* listener) { final_ = listener; }

    // The saved point is where the history stood when the project was last saved, or its start. Undoing past it, or
    // forgetting the history away from it, leaves no way back there until the next save.
    void MarkSaved() { savedDepth_ = history_.size(); }
    bool IsAtSavedPoint() const { return savedDepth_ == history_.size(); }

protected:
    // Brings derived values up to date; runs once for each execute or undo, before any listener.
    virtual void Recalculate() {}
    // Frame every execute and undo with its recalculation, but not the listeners that follow.
    virtual void BeginChange() {}
    virtual void EndChange() {}

private:
    class ChangeFrame;
    struct Entry {
        std::shared_ptr<CommandBase> command; // shared only with a report in progress
        NotifyRef notify;
    };

    bool Run(CommandPtr command, CommandCompleteNotify* notify);
    void Report(Entry entry, Completion completion);

    std::vector<Entry> history_;
    // Those undone, and those that changed nothing. Rows, revision entries and the commands of other pages may still
    // point at the nodes that the undone ones hold.
    std::vector<std::shared_ptr<CommandBase>> retired_;
    std::vector<NotifyRef> listeners_;
    NotifyRef final_;
    bool changing_ = false;
    std::optional<size_t> savedDepth_ = 0;
};

} // namespace trelvo::commkit
