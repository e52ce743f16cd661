// Keeps the attribute pane and the actions in step with what the user does in the consumption list.
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/wast_work_view.h"
#include "frame/listener_agents.h"

using namespace rcp::swt::event;

namespace {

class ListEvents final : public ConsumptionConcern, public SelectionListener, public KeyListener, public FocusListener {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void OnBuilt() override
    {
        ConsumptionList& list = context_.List();
        list.addSelectionListener(AgentOf<CSelectionListenerAgent>(this));
        list.addKeyListener(AgentOf<CKeyListenerAgent>(this));
        list.addFocusListener(AgentOf<CFocusListenerAgent>(this));
    }

private:
    void widgetSelected(Event&) override { context_.FollowFocusedRow(); }

    // A shortcut is about to be looked up, or Ctrl+A has selected everything.
    void keyPressed(Event& event) override
    {
        if (event.modifiers.control)
            context_.View().NotifyObservers();
    }

    // Who answers a command depends on where the keyboard is.
    void focusGained(Event&) override { context_.View().NotifyObservers(); }
};

const RegisterConcern<ListEvents> kRegistration;

} // namespace
