// One undoable change, and the listener that hears when it was made or taken back.
#pragma once

#include "platform/foundation/string.h"

#include <memory>
#include <vector>

class CCmd_UnionCommand;

namespace trelvo::commkit {

enum class Completion { Executed, Undone };

// A command is executed once and undone at most once; there is no redo.
class CommandBase {
public:
    explicit CommandBase(CString title = {});
    CommandBase(const CommandBase&) = delete;
    CommandBase& operator=(const CommandBase&) = delete;
    virtual ~CommandBase();

    // Makes the change. A command that answers false or throws has left everything as it was.
    virtual bool ExecuteCommand() = 0;
    virtual void ExecuteUndo() = 0;
    // Asked after a successful execute: true when that changed nothing, so that there is nothing to undo. By default a
    // command is an undo step.
    virtual bool IsObsolete() const { return false; }

    const CString& CommandTitle() const { return title_; }
    void SetCommandTitle(CString title) { title_ = std::move(title); }

    // Called by the manager after the recalculation and before the listeners hear of the command itself.
    virtual void ReportMembers(Completion) {}

    // True while a union reports this command and the next member it reports is of the same class. A listener then
    // does only its bookkeeping and leaves the refresh to the last one, so that a batch of thousands refreshes once.
    bool RefreshCanWait() const { return refreshCanWait_; }

private:
    friend class ::CCmd_UnionCommand;

    CString title_;
    bool refreshCanWait_ = false;
};

using CommandPtr = std::unique_ptr<CommandBase>;
using CommandList = std::vector<CommandPtr>;

class CommandCompleteNotify {
public:
    CommandCompleteNotify();
    CommandCompleteNotify(const CommandCompleteNotify&) = delete;
    CommandCompleteNotify& operator=(const CommandCompleteNotify&) = delete;
    virtual ~CommandCompleteNotify();

    virtual void CommandExecuteComplate(CommandBase*) {}
    virtual void CommandUndoComplate(CommandBase*) {}

private:
    friend class NotifyRef;

    std::shared_ptr<CommandCompleteNotify*> self_;
};

// A listener as the undo history remembers it: once the listener is destroyed, it is no longer called.
class NotifyRef {
public:
    NotifyRef(CommandCompleteNotify* listener = nullptr);

    CommandCompleteNotify* Get() const;
    void Report(CommandBase& command, Completion completion) const;

private:
    std::weak_ptr<CommandCompleteNotify*> listener_;
};

} // namespace trelvo::commkit
