// Several commands as one undo step, with one recalculation.
#pragma once

#include "platform/commands/command.h"
#include "platform/commands/focus.h"

// Runs its members in order and undoes them in reverse; when one fails, those before it are taken back. After the
// recalculation it reports each member, in the order in which it ran or was undone, to its own notification; only then
// does the manager report the union.
class CCmd_UnionCommand : public trelvo::commkit::CommandBase, public IFocuseNode {
public:
    explicit CCmd_UnionCommand(trelvo::commkit::CommandList members,
                               trelvo::commkit::CommandCompleteNotify* memberNotify = nullptr, CString title = {});

    bool ExecuteCommand() override;
    void ExecuteUndo() override;
    // When every member changed nothing.
    bool IsObsolete() const override;
    void ReportMembers(trelvo::commkit::Completion completion) override;

    // That of the member that ran or was undone last, among those that name one.
    VrQdProjectLib::IBillNode* GetFocusNode() const override;
    const trelvo::commkit::CommandList& GetMembers() const { return members_; }

private:
    // The member at this turn of the last run: counted from the front after execute, from the back after undo.
    CommandBase& MemberInTurn(size_t turn) const;

    trelvo::commkit::CommandList members_;
    trelvo::commkit::NotifyRef memberNotify_;
    size_t executed_ = 0;
};
