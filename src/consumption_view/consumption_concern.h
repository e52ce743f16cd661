// One concern of the consumption view, such as the clipboard or the search window. Every view has one object of each
// class that is registered beside its code:
//
//     const RegisterConcern<RowClipboard> kRegistration;
#pragma once

#include "platform/commands/command.h"
#include "platform/model/field_names.h"
#include "platform/model/model_fwd.h"

class CommandReactions;
class ConsumptionCommands;
class ConsumptionContext;

// Made in the view's init, when the editor and the project are known but no widget exists, and kept for as long as the
// view. The concerns hear of each event in no particular order.
class ConsumptionConcern {
public:
    explicit ConsumptionConcern(ConsumptionContext& context) : context_(context) {}
    ConsumptionConcern(const ConsumptionConcern&) = delete;
    ConsumptionConcern& operator=(const ConsumptionConcern&) = delete;
    virtual ~ConsumptionConcern() = default;

    // Its lines of the two tables. All concerns exist by then.
    virtual void AddCommands(ConsumptionCommands&) {}
    virtual void AddReactions(CommandReactions&) {}

    // The list and the controllers exist. The page may not be set yet.
    virtual void OnBuilt() {}
    // The page is set, and the view has its command manager and its columns.
    virtual void OnListStyled() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    // Also comes to a view that was never built. The widgets go straight afterwards.
    virtual void OnDisposing() {}

    // The list has new rows; the old ones are deleted when this returns.
    virtual void OnRowsReplaced() {}
    // The focus has moved to this node's row, or to another of its cells.
    virtual void OnNodeSelected(VrQdProjectLib::IBillNode&) {}
    // The code or the quantity of a record was typed into the list and stored.
    virtual void OnRecordEdited(VrQdProjectLib::IWastNode&, int /*row*/, VrQdProjectLib::WastageEditEnum) {}
    // After every command and every undo, once the reactions have run.
    virtual void OnCommandShown(trelvo::commkit::CommandBase&, trelvo::commkit::Completion) {}
    // Values may have changed, as after every command: invalidate what shows them.
    virtual void OnRedraw() {}

    // True while a window of its own has the keyboard, which disables the commands on rows.
    virtual bool HoldsKeyboard() const { return false; }

protected:
    ConsumptionContext& context_;
};

using ConcernFactory = std::unique_ptr<ConsumptionConcern> (*)(ConsumptionContext&);
void AddConcernFactory(ConcernFactory create);

template <class Concern>
struct RegisterConcern {
    RegisterConcern()
    {
        AddConcernFactory([](ConsumptionContext& context) -> std::unique_ptr<ConsumptionConcern> {
            return std::make_unique<Concern>(context);
        });
    }
};
