/*
 * Asks a yes-or-no question in a message box; any answer but Yes gives false.
 */
#include "platform/services/show_dialog_event.h"

#include "platform/os/desktop.h"

bool CShowDialogEvent::Confirm(const CString& question, const CString& caption)
{
    return os::ShowMessageBox(question, caption, os::MessageButtons::YesNo, os::MessageIcon::Question) ==
           os::Answer::Yes;
}
