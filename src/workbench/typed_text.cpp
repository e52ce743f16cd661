#include "workbench/typed_text.h"

#include "platform/grid/list_impl.h"
#include "platform/os/controls.h"

namespace workbench {

bool IsUserTyping()
{
    const os::Window* focused = os::Window::GetFocused();
    return dynamic_cast<const os::TextBox*>(focused) || dynamic_cast<const os::ComboBox*>(focused);
}

void CommitTypedText()
{
    tabrin::listctrl::CListImpl::CommitOpenEditor();
    if (!IsUserTyping())
        return;
    // A text box outside a list commits when it loses the focus.
    const os::WindowRef box = os::Window::GetFocused();
    box->GetParent()->SetFocus();
    if (box)
        box->SetFocus();
}

} // namespace workbench
