// The consumption view's table of commands, and the rules that stand in front of every line of it.
#pragma once

#include "platform/toolkit/workbench/command_id.h"

#include <functional>
#include <unordered_map>

class ConsumptionContext;

// A line says only what is the command's own. The table sees to the read-only project, the fixed unit prices, the
// keyboard focus, the attribute pane, the row permission, the check phase and the selection of one kind.
class ConsumptionCommands {
public:
    // Of a toggle, whether it is pressed. The rule of a command on rows is asked only while a row has the focus.
    using Rule = std::function<bool()>;
    // It runs whatever the rule would say, and perhaps without a focused row.
    using Effect = std::function<void()>;

    explicit ConsumptionCommands(ConsumptionContext& context) : context_(context) {}

    // An id without a line is disabled. One without a rule is too, yet runs; one without an effect only has a state.
    void Add(CommandId id, Rule rule, Effect effect);
    static bool Always() { return true; }

    // For a rule that walks many nodes. The first keeps its answer until the project changes; the second also asks
    // again when the rows or the selection do.
    Rule KeptUntilChange(Rule rule) const;
    Rule KeptForSelection(Rule rule) const;

    // Nothing leaves the state as it is.
    void QueryCommandState(CommandId id, int& state);
    void ExecuteCommand(CommandId id);

private:
    struct Line {
        Rule rule;
        Effect effect;
        Rule allowedOnSelection;
    };

    bool IsBarredByProject(CommandId id) const;
    bool AskRule(CommandId id) const;
    void QueryListCommandState(CommandId id, int& state) const;
    bool IsAllowedOnSomeSelectedRow(CommandId id) const;
    void RunEffect(CommandId id) const;
    void RunListCommand(CommandId id) const;

    ConsumptionContext& context_;
    std::unordered_map<CommandId, Line> lines_;
};
