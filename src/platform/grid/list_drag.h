// Dragging rows out of a list. The rows never travel: the data names only a format and the window that they are in.
#pragma once

#include "platform/os/events.h"
#include "platform/os/window.h"

#include <optional>

// Resources on their way from the resource panel to a view.
inline constexpr const char16_t* kResourceInputDragFormat = u"KQ_DRAG_RESOURCEINPUT";

// A drag format with its number, which is the same for one name throughout the program.
struct ClipboardFormatEntry {
    ClipboardFormatEntry() = default;
    explicit ClipboardFormatEntry(const CString& formatName);

    CString name;
    int id = 0;
};

namespace tabrin::listctrl {

class CListImpl;

os::DragData MakeDragData(const CString& format, const os::Window& source);
// Nothing for data that is too short to name a window.
std::optional<os::WindowId> GetDragSource(const os::DragData& data);

// For DragItem: drags a picture of the row until the button is released; true when it was dropped. The list may be
// destroyed meanwhile.
bool RunRowDrag(CListImpl& list, int row, const CString& format);

} // namespace tabrin::listctrl
