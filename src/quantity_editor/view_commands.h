// The commands of a quantity page, and where an id goes: to a line of the page, else to a line of the tree while that
// has the keyboard focus, else to the consumption view. The state and the effect of one id may go different ways.
#pragma once

#include "platform/model/model_fwd.h"
#include "platform/toolkit/workbench/command_id.h"

#include <cstdint>
#include <initializer_list>
#include <map>

class CBillQuantityWorkView;

// Holds wherever the focus is. A null state or effect leaves that half to the tree or the consumption view.
struct PageCommand {
    CommandId id;
    bool (*state)(CBillQuantityWorkView&);
    void (*effect)(CBillQuantityWorkView&);
};

// Acts on the tree's current layer. It is disabled without one, without a state, while a cell editor is open, and
// when the edit controller says so.
struct LayerCommandLine {
    CommandId id;
    bool (*state)(CBillQuantityWorkView&, VrQdProjectLib::IItemLayerNode&);
    void (*effect)(CBillQuantityWorkView&, VrQdProjectLib::IItemLayerNode&);
};

// Stands beside the functions that its lines name:  const RegisterPageCommands kCommands{{CommandId::X, CanX, DoX}};
// Effects run whatever the state; the actions are told afterwards.
struct RegisterPageCommands {
    RegisterPageCommands(std::initializer_list<PageCommand> lines);
};
struct RegisterLayerCommands {
    RegisterLayerCommands(std::initializer_list<LayerCommandLine> lines);
};

class ViewCommands {
public:
    explicit ViewCommands(CBillQuantityWorkView& view) : view_(view) {}

    void QueryState(CommandId id, int& state);
    void Execute(CommandId id);
    void DoItemLayerCommand(CommandId id);

    // What the tree or the consumption view says, for a line of the page that decides only some cases by itself.
    bool IsEnabledWhereFocused(CommandId id, bool unanswered = false);
    // For a state that walks the layer's rows: the answer is kept until the project changes.
    bool Remembered(CommandId id, const VrQdProjectLib::IItemLayerNode& layer,
                    bool (*walk)(const VrQdProjectLib::IItemLayerNode&));

private:
    void QueryWhereFocused(CommandId id, int& state);
    bool QueryItemLayerCommandState(CommandId id);

    CBillQuantityWorkView& view_;
    std::map<std::pair<const VrQdProjectLib::IItemLayerNode*, CommandId>, bool> answers_;
    std::uint64_t answersChangeCount_ = 0;
};
