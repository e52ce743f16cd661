#include "platform/commands/union_command.h"

#include <algorithm>
#include <typeinfo>

using namespace trelvo::commkit;

CCmd_UnionCommand::CCmd_UnionCommand(CommandList members, CommandCompleteNotify* memberNotify, CString title)
    : CommandBase(std::move(title)), members_(std::move(members)), memberNotify_(memberNotify)
{
    std::erase(members_, nullptr);
}

bool CCmd_UnionCommand::ExecuteCommand()
{
    try {
        while (executed_ < members_.size() && members_[executed_]->ExecuteCommand())
            ++executed_;
    } catch (...) {
        ExecuteUndo();
        throw;
    }
    if (executed_ == members_.size())
        return true;
    ExecuteUndo();
    return false;
}

void CCmd_UnionCommand::ExecuteUndo()
{
    for (; executed_ > 0; --executed_)
        members_[executed_ - 1]->ExecuteUndo();
}

bool CCmd_UnionCommand::IsObsolete() const { return std::ranges::all_of(members_, &CommandBase::IsObsolete); }

CommandBase& CCmd_UnionCommand::MemberInTurn(size_t turn) const
{
    return *members_[executed_ > 0 ? turn : members_.size() - 1 - turn];
}

void CCmd_UnionCommand::ReportMembers(Completion completion)
{
    for (size_t turn = 0; turn < members_.size(); ++turn) {
        CommandBase& member = MemberInTurn(turn);
        member.ReportMembers(completion);
        const bool sameKindFollows = turn + 1 < members_.size() && [&] {
            const CommandBase& next = MemberInTurn(turn + 1);
            return typeid(member) == typeid(next);
        }();
        member.refreshCanWait_ = sameKindFollows;
        memberNotify_.Report(member, completion);
        member.refreshCanWait_ = false;
    }
}

VrQdProjectLib::IBillNode* CCmd_UnionCommand::GetFocusNode() const
{
    for (size_t turn = members_.size(); turn-- > 0;) {
        const auto* focus = dynamic_cast<const IFocuseNode*>(&MemberInTurn(turn));
        if (VrQdProjectLib::IBillNode* node = focus ? focus->GetFocusNode() : nullptr)
            return node;
    }
    return nullptr;
}
