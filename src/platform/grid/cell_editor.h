// The stock control that stands over a cell while it is edited.
#pragma once

#include "platform/grid/list_types.h"
#include "platform/os/window.h"

#include <functional>
#include <memory>
#include <optional>

namespace tabrin::listctrl {

// How an edit begins; by default with the cell's text, all selected.
struct EditStart {
    std::optional<CString> typed; // replaces the text
    bool dropDown = false;        // opens the choices at once
    bool caretAtEnd = false;      // keeps the text unselected, to be added to as F2 does in a spreadsheet
};

// Any callback may delete the editor.
class CellEditor {
public:
    // A hidden child of the list holding `text`. Null when the cell has no editor, or would not take what was typed.
    static std::unique_ptr<CellEditor> Create(CListImpl& list, int row, int column, const CString& text,
                                              const EditStart& start);
    virtual ~CellEditor() = default;

    std::function<void()> onChange;
    std::function<void()> onChoice;

    virtual os::Window& GetWindow() = 0;
    virtual CString GetText() const = 0;
    // Once it is shown and has the focus.
    virtual void Start(const EditStart& start) = 0;
    // Whether the editor uses a key that would otherwise end the edit; it may have acted on it.
    enum class KeyUse { No, Stock, Done };
    virtual KeyUse UseKey(const os::KeyEvent&) { return KeyUse::No; }
    // Where it stands for that cell within the rows' area.
    virtual os::Rect GetBoundsFor(const os::Rect& cell, const os::Rect&) const { return cell; }
};

} // namespace tabrin::listctrl
