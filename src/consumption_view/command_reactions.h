// What the consumption view does after a command or its undo, by the command's class.
#pragma once

#include "frame/command_kind.h"
#include "platform/model/model_fwd.h"

#include <functional>

class ConsumptionContext;

// Every line whose class matches runs, for a derived class too. However many ask for it, the list is filled once.
// No line is needed to repaint, nor for a command that inserts or removes rows and names the one to focus.
class CommandReactions {
public:
    using Command = trelvo::commkit::CommandBase;
    using Nodes = std::vector<VrQdProjectLib::IBillNode*>;

    explicit CommandReactions(ConsumptionContext& context) : context_(context) {}

    // Fills the list anew and selects the command's GetFocusNode.
    template <class... Classes>
    void Refocus()
    {
        refocus_.push_back({Is<Classes...>, FocusOf});
    }
    // The same for a ProjectCommand that changes no rows but those in and beside its GetOperNode: only they are filled.
    template <class... Classes>
    void RefocusLocally()
    {
        local_.push_back(Is<Classes...>);
    }
    // The same with other nodes: all are brought into view and the last is selected. A null one selects the first row,
    // and none at all leaves the list alone.
    template <class Class>
    void RefocusOn(std::function<Nodes(Class&)> nodesOf)
    {
        refocus_.push_back({Is<Class>, [nodesOf](Command& command) { return nodesOf(static_cast<Class&>(command)); }});
    }
    // Selects again the row number that was selected before, so that the attribute pane reads it anew.
    template <class... Classes>
    void Reselect()
    {
        reselect_.push_back(Is<Classes...>);
    }
    // Runs once the list is filled and its row selected. The reaction takes a base that the classes share.
    template <class... Classes, class Reaction>
    void Then(Reaction reaction)
    {
        then_.push_back([reaction](Command& command) {
            const auto react = [&](auto* typed) { return typed && (reaction(*typed), true); };
            (void)(react(dynamic_cast<Classes*>(&command)) || ...);
        });
    }

    void React(Command& command) const;

private:
    using ClassTest = bool (*)(const Command&);
    struct RefocusLine {
        ClassTest matches;
        std::function<Nodes(Command&)> nodesOf;
    };

    template <class... Classes>
    static bool Is(const Command& command)
    {
        return IsCommandOfType<Classes...>(&command);
    }
    static Nodes FocusOf(Command& command);
    Nodes NodesToRefocus(Command& command) const;

    ConsumptionContext& context_;
    std::vector<RefocusLine> refocus_;
    std::vector<ClassTest> local_;
    std::vector<ClassTest> reselect_;
    std::vector<std::function<void(Command&)>> then_;
};
