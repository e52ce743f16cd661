#include "platform/toolkit/events/listeners.h"

namespace rcp::swt::event {

void SelectionListener::handleEvent(Event& event)
{
    event.type == SWT::DefaultSelection ? widgetDefaultSelected(event) : widgetSelected(event);
}

void ModifyListener::handleEvent(Event& event) { modifyText(event); }

void FocusListener::handleEvent(Event& event) { event.type == SWT::FocusIn ? focusGained(event) : focusLost(event); }

void KeyListener::handleEvent(Event& event) { event.type == SWT::KeyDown ? keyPressed(event) : keyReleased(event); }

void MouseListener::handleEvent(Event& event)
{
    switch (event.type) {
    case SWT::MouseDoubleClick: return mouseDoubleClick(event);
    case SWT::MouseDown: return mouseDown(event);
    case SWT::MouseUp: return mouseUp(event);
    default: return;
    }
}

void MouseMoveListener::handleEvent(Event& event) { mouseMove(event); }

void MenuListener::handleEvent(Event& event) { event.type == SWT::Show ? menuShown(event) : menuHidden(event); }

void AtlListCtrlListener::handleEvent(Event& event)
{
    switch (event.type) {
    case SWT::AtlListCtrlMouseClick: return mouseClick(event);
    case SWT::AtlListCtrlMouseDoubleClick: return mouseDoubleClick(event);
    case SWT::AtlListCtrlMouseRightClick: return mouseRightClick(event);
    case SWT::AtlListCtrlHyperLinkClick: return hyperLinkClick(event);
    case SWT::AtlListCtrlComboAutoComplete: return comboAutoComplete(event);
    case SWT::AtlListCtrlComboSelected: return comboSelected(event);
    case SWT::AtlListCtrlSelectedChange: return multiselectChange(event);
    case SWT::AtlListSelecting: return selecting(event);
    default: return;
    }
}

void AtlListCtrlModifyListener::handleEvent(Event& event)
{
    switch (event.type) {
    case SWT::AtlListCtrlBeginEdit: return beginEdit(event);
    case SWT::AtlListCtrlEndEditing: return endEditing(event);
    case SWT::AtlListCtrlEndEdit: return endEdit(event);
    default: return;
    }
}

} // namespace rcp::swt::event
