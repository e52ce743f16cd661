// What a widget can tell about: one interface for each family of events. Delivery is synchronous.
#pragma once

#include "platform/foundation/object.h"
#include "platform/toolkit/events/event.h"

namespace rcp::swt::event {

class SWTEventListener : public virtual orvane::framework::IObject {
public:
    // Hands the event to the operation that stands for its type.
    virtual void handleEvent(Event& event) = 0;
};

class SelectionListener : public SWTEventListener {
public:
    virtual void widgetSelected(SelectionEvent& event) = 0;
    // Enter in a one-line text box.
    virtual void widgetDefaultSelected(SelectionEvent&) {}

private:
    void handleEvent(Event& event) override;
};

class ModifyListener : public SWTEventListener {
public:
    virtual void modifyText(ModifyEvent& event) = 0;

private:
    void handleEvent(Event& event) override;
};

class FocusListener : public SWTEventListener {
public:
    virtual void focusGained(FocusEvent&) {}
    virtual void focusLost(FocusEvent&) {}

private:
    void handleEvent(Event& event) override;
};

class KeyListener : public SWTEventListener {
public:
    // Clearing `doit` keeps the key from the control.
    virtual void keyPressed(KeyEvent&) {}
    virtual void keyReleased(KeyEvent&) {}

private:
    void handleEvent(Event& event) override;
};

class MouseListener : public SWTEventListener {
public:
    virtual void mouseDoubleClick(MouseEvent&) {}
    virtual void mouseDown(MouseEvent&) {}
    virtual void mouseUp(MouseEvent&) {}

private:
    void handleEvent(Event& event) override;
};

class MouseMoveListener : public SWTEventListener {
public:
    // Also with no button pressed.
    virtual void mouseMove(MouseEvent& event) = 0;

private:
    void handleEvent(Event& event) override;
};

class MenuListener : public SWTEventListener {
public:
    virtual void menuHidden(MenuEvent&) {}
    // Arrives before the menu is drawn, so that its entries can still be enabled.
    virtual void menuShown(MenuEvent&) {}

private:
    void handleEvent(Event& event) override;
};

// Clicks and choices in a list. A change of the selected row goes to the list's selection listeners instead.
class AtlListCtrlListener : public SWTEventListener {
public:
    virtual void mouseClick(AtlListCtrlEvent&) {}
    virtual void mouseDoubleClick(AtlListCtrlEvent&) {}
    // Clearing `doit` suppresses the context menu.
    virtual void mouseRightClick(AtlListCtrlEvent&) {}
    virtual void hyperLinkClick(AtlListCtrlEvent&) {}
    virtual void comboAutoComplete(AtlListCtrlEvent&) {}
    virtual void comboSelected(AtlListCtrlEvent&) {}
    virtual void multiselectChange(AtlListCtrlEvent&) {}
    // Clearing `doit` keeps the selection where it is.
    virtual void selecting(AtlListCtrlEvent&) {}

private:
    void handleEvent(Event& event) override;
};

// The three steps of a cell edit. Clearing `doit` in one of the first two refuses it.
class AtlListCtrlModifyListener : public SWTEventListener {
public:
    virtual void beginEdit(AtlListCtrlEvent&) {}  // may the cell be edited?
    virtual void endEditing(AtlListCtrlEvent&) {} // is the entered text acceptable?
    virtual void endEdit(AtlListCtrlEvent&) {}    // commit

private:
    void handleEvent(Event& event) override;
};

} // namespace rcp::swt::event
