// The one place where something else can take the user's seat, wherever the program would wait for a person.
#pragma once

#include "platform/os/desktop.h"

#include <optional>

namespace os {

class Dialog;
class Menu;

class UserStandIn {
public:
    virtual ~UserStandIn() = default;

    // The dialog or menu is on the screen; it is closed when the call returns.
    virtual void OperateDialog(Dialog& dialog) = 0;
    virtual void OperateMenu(Menu& menu) = 0;
    virtual Answer AnswerMessage(const MessageBoxRequest& request) = 0;
    // Nothing shows the dialog itself, for the stand-in to operate.
    virtual std::optional<std::vector<CString>> ChooseFiles(const FileDialogRequest& request) = 0;
    virtual bool RunDrag(const DragData& data) = 0;
    virtual bool OpenDocument(const CString& path) = 0;
};

// Not owned; null gives the seat back to the user.
void SetUserStandIn(UserStandIn* standIn);
UserStandIn* GetUserStandIn();

} // namespace os
