// What the desktop does for us: message boxes, file dialogs, the clipboard, drags and opening documents.
#pragma once

#include "platform/foundation/string.h"
#include "platform/os/events.h"
#include "platform/os/image.h"

#include <optional>
#include <vector>

namespace os {

enum class MessageButtons { Ok = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };
enum class MessageIcon { None = 0, Error = 0x10, Question = 0x20, Warning = 0x30, Information = 0x40 };
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageBoxRequest {
    CString text;
    CString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::Information;
    int defaultButton = 0; // counted in the order of the names in MessageButtons
    // With both given the box has a check box, such as "不再提示", whose state is put there when it closes.
    CString checkText;
    bool* checked = nullptr;
};

// Blocks until it is answered; Esc gives Cancel, or else No, or else Ok. It stands over the running dialog or the main
// frame. A worker may call it: the box then runs on the user-interface thread while the worker waits.
Answer ShowMessageBox(const MessageBoxRequest& request);
Answer ShowMessageBox(const CString& text, const CString& title, MessageButtons buttons = MessageButtons::Ok,
                      MessageIcon icon = MessageIcon::Information);

struct FileFilter {
    CString description; // "Excel 文件"
    CString patterns;    // "*.xlsx;*.xls"
};

enum class FileDialogKind { Open, OpenSeveral, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    CString title;
    std::vector<FileFilter> filters;
    CString folder;           // empty: where the last file was chosen
    CString fileName;         // proposed
    CString defaultExtension; // without the dot; added to a name typed without one
};

// The chosen paths; none when cancelled. Saving asks before it names an existing file.
std::vector<CString> ShowFileDialog(const FileDialogRequest& request);

// Nothing when the clipboard holds no text.
std::optional<CString> GetClipboardText();
void SetClipboardText(const CString& text);

// Drags the data until the button is released, with the picture at the cursor; true when it was dropped. Call it from
// OnMouseMove; the source gets no OnMouseUp for that press, and may be hidden or destroyed meanwhile.
bool DoDragDrop(Window& source, const DragData& data, const Image& picture = {});

// Opens the file with the program that the desktop has for it; false when it is missing or there is none.
bool OpenWithDesktop(const CString& path);

} // namespace os
