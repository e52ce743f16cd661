// Small listeners that pass events on to an owner. A widget counts and deletes its listeners, so a view or a dialog
// never hands over itself but an agent: list->addSelectionListener(AgentOf<CSelectionListenerAgent>(this)).
// The owner must outlive the widget, or dispose it first.
#pragma once

#include "platform/foundation/share_ptr.h"
#include "platform/os/time_trigger.h"
#include "platform/toolkit/events/listeners.h"

class IMulitTimeListenner;

template <class Listener>
class CListenerAgent : public Listener {
public:
    using Owner = Listener;
    explicit CListenerAgent(Listener* owner) : owner_(owner) {}

protected:
    using Event = rcp::swt::event::Event;
    Listener* const owner_;
};

template <class Agent>
trelvo::share_ptr<typename Agent::Owner> AgentOf(typename Agent::Owner* owner)
{
    return trelvo::share_ptr<typename Agent::Owner>(new Agent(owner));
}

class CSelectionListenerAgent final : public CListenerAgent<rcp::swt::event::SelectionListener> {
public:
    using CListenerAgent::CListenerAgent;
    void widgetSelected(Event& event) override { owner_->widgetSelected(event); }
    void widgetDefaultSelected(Event& event) override { owner_->widgetDefaultSelected(event); }
};

// Keeps `multiselectChange` and `selecting` from the owner.
class CAtlListCtrlListenerAgent final : public CListenerAgent<rcp::swt::event::AtlListCtrlListener> {
public:
    using CListenerAgent::CListenerAgent;
    void mouseClick(Event& event) override { owner_->mouseClick(event); }
    void mouseDoubleClick(Event& event) override { owner_->mouseDoubleClick(event); }
    void mouseRightClick(Event& event) override { owner_->mouseRightClick(event); }
    void hyperLinkClick(Event& event) override { owner_->hyperLinkClick(event); }
    void comboAutoComplete(Event& event) override { owner_->comboAutoComplete(event); }
    void comboSelected(Event& event) override { owner_->comboSelected(event); }
};

// When the owner has action observers, they read their enabled states again after a cell was validated or committed.
class CAtlListCtrlModifyListenerAgent final : public CListenerAgent<rcp::swt::event::AtlListCtrlModifyListener> {
public:
    using CListenerAgent::CListenerAgent;
    void beginEdit(Event& event) override { owner_->beginEdit(event); }
    void endEditing(Event& event) override;
    void endEdit(Event& event) override;

private:
    void NotifyOwnersObservers();
};

class CModifyListenerAgent final : public CListenerAgent<rcp::swt::event::ModifyListener> {
public:
    using CListenerAgent::CListenerAgent;
    void modifyText(Event& event) override { owner_->modifyText(event); }
};

// Keeps `menuHidden` from the owner.
class CMenuListenerAgent final : public CListenerAgent<rcp::swt::event::MenuListener> {
public:
    using CListenerAgent::CListenerAgent;
    void menuShown(Event& event) override { owner_->menuShown(event); }
};

class CMouseListenerAgent final : public CListenerAgent<rcp::swt::event::MouseListener> {
public:
    using CListenerAgent::CListenerAgent;
    void mouseDoubleClick(Event& event) override { owner_->mouseDoubleClick(event); }
    void mouseDown(Event& event) override { owner_->mouseDown(event); }
    void mouseUp(Event& event) override { owner_->mouseUp(event); }
};

class CMouseMoveListenerAgent final : public CListenerAgent<rcp::swt::event::MouseMoveListener> {
public:
    using CListenerAgent::CListenerAgent;
    void mouseMove(Event& event) override { owner_->mouseMove(event); }
};

class CKeyListenerAgent final : public CListenerAgent<rcp::swt::event::KeyListener> {
public:
    using CListenerAgent::CListenerAgent;
    void keyPressed(Event& event) override { owner_->keyPressed(event); }
    void keyReleased(Event& event) override { owner_->keyReleased(event); }
};

class CFocusListenerAgent final : public CListenerAgent<rcp::swt::event::FocusListener> {
public:
    using CListenerAgent::CListenerAgent;
    void focusGained(Event& event) override { owner_->focusGained(event); }
    void focusLost(Event& event) override { owner_->focusLost(event); }
};

// Only the ticks of the hint timer reach the owner; those of any other are dropped.
class CTimeListenerAgent final : public trelvo::commkit::ITimeListenner {
public:
    enum TimerId { kHintTimer = 1, kEditTimer = 2 };

    CTimeListenerAgent(IMulitTimeListenner* owner, TimerId timer) : owner_(owner), timer_(timer) {}
    void OnTimer() override;

private:
    IMulitTimeListenner* const owner_;
    const TimerId timer_;
};
