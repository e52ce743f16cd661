/*
 * Sends widget events and timer ticks through the listener agents to one View that implements the
 * listener interfaces, and reads from its log what arrived and in which order. The agents pass
 * most calls on, add a refresh of the observers after some, and swallow others.
 */
#include "frame/listener_agents.h"

#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/work_view.h"
#include "platform/toolkit/widgets/composite.h"

#include <gmock/gmock.h>

using namespace rcp::swt;
using event::Event;
using testing::ElementsAre;

namespace {

struct View : event::AtlListCtrlModifyListener,
              event::AtlListCtrlListener,
              event::MenuListener,
              CActionObserverManager,
              IMulitTimeListenner {
    // Refuses the edit and logs nothing. The refusal shows only in the event.
    void beginEdit(Event& event) override { event.doit = false; }
    void endEditing(Event&) override { log.push_back("validate"); }
    void endEdit(Event&) override { log.push_back("commit"); }
    void NotifyObservers() override { log.push_back("observers"); }
    void mouseClick(Event&) override { log.push_back("click"); }
    void multiselectChange(Event&) override { log.push_back("multiselect"); }
    void selecting(Event&) override { log.push_back("selecting"); }
    void menuShown(Event&) override { log.push_back("shown"); }
    void menuHidden(Event&) override { log.push_back("hidden"); }
    void OnTimer() override { log.push_back("timer"); }

    std::vector<std::string> log;
};

class ListenerAgents : public testing::Test {
protected:
    template <class Agent>
    void Send(std::initializer_list<SWT::EventType> types)
    {
        // Each type gets its own agent and is sent at once, in the order of the list, so the log
        // follows that order.
        widgets::Composite widget(nullptr);
        for (const SWT::EventType type : types) {
            widget.addSwtListener(type, AgentOf<Agent>(&view));
            widget.sendEvent(type, event);
        }
    }

    View view;
    // One event serves all sends of a test, so what a listener writes into it can be read
    // afterwards.
    Event event;
};

TEST_F(ListenerAgents, ActionsAreRefreshedAfterACellIsValidatedOrCommitted)
{
    Send<CAtlListCtrlModifyListenerAgent>(
        {SWT::AtlListCtrlBeginEdit, SWT::AtlListCtrlEndEditing, SWT::AtlListCtrlEndEdit});
    // The refusal must come back in the sender's event, so the agent may not work on a copy.
    EXPECT_FALSE(event.doit);
    // The observers come after each step, so they see the cell as the view left it. The start of
    // the edit calls no refresh.
    EXPECT_THAT(view.log, ElementsAre("validate", "observers", "commit", "observers"));
}

TEST_F(ListenerAgents, SomeEventsNeverReachTheOwner)
{
    Send<CAtlListCtrlListenerAgent>(
        {SWT::AtlListCtrlMouseClick, SWT::AtlListCtrlSelectedChange, SWT::AtlListSelecting});
    Send<CMenuListenerAgent>({SWT::Show, SWT::Hide});
    CTimeListenerAgent(&view, CTimeListenerAgent::kEditTimer).OnTimer();
    CTimeListenerAgent(&view, CTimeListenerAgent::kHintTimer).OnTimer();
    // The change of selection, the selecting event, the hiding of the menu and the hint timer
    // leave no trace, though the view has methods that would log the first three.
    EXPECT_THAT(view.log, ElementsAre("click", "shown", "timer"));
}

} // namespace
