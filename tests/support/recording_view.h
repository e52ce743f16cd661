// A work view without widgets that enables the commands it is told to and records those it is sent.
#pragma once

#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/editor_command.h"

#include <set>

struct RecordingView : CEditCommandTarget, CActionObserverManager {
    void ExecuteCommand(CommandId id) override { executed.push_back(id); }
    void QueryCommandState(CommandId id, int& state) override { state = enabled.contains(id); }
    CPrjCmdCaclNoWait* GetCommandManager() override { return nullptr; }
    VrQdProjectLib::IBillNode* GetFocusNode() override { return nullptr; }

    void EnableOnly(std::set<CommandId> ids)
    {
        enabled = std::move(ids);
        NotifyObservers();
    }

    std::set<CommandId> enabled;
    std::vector<CommandId> executed;
};
