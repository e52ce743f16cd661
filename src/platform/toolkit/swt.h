// The toolkit's constants: widget styles, event types and error codes.
#pragma once

namespace rcp::swt::SWT {

// Styles, combined with |. A widget ignores those that mean nothing to it.
inline constexpr int NONE = 0;
inline constexpr int BORDER = 1 << 0;
inline constexpr int FLAT = 1 << 1;
inline constexpr int HORIZONTAL = 1 << 2;
inline constexpr int VERTICAL = 1 << 3;
inline constexpr int PUSH = 1 << 4;
inline constexpr int CHECK = 1 << 5;
inline constexpr int RADIO = 1 << 6;
inline constexpr int READ_ONLY = 1 << 7;
inline constexpr int PASSWORD = 1 << 8;
inline constexpr int MULTI = 1 << 9;
inline constexpr int WRAP = 1 << 10;
inline constexpr int V_SCROLL = 1 << 11;
inline constexpr int SEPARATOR = 1 << 12;
inline constexpr int SHADOW_OUT = 1 << 13;
// A composite that only arranges: its radio buttons belong to the group of its parent.
inline constexpr int NO_RADIO_GROUP = 1 << 14;

// Alignments, of a label's text or of a control in its cell.
inline constexpr int LEFT = 1 << 15;
inline constexpr int RIGHT = 1 << 16;
inline constexpr int TOP = 1 << 17;
inline constexpr int BOTTOM = 1 << 18;
inline constexpr int CENTER = 1 << 19;
inline constexpr int FILL = 1 << 20;

// Shell styles.
inline constexpr int DIALOG_TRIM = 1 << 21; // a title bar with a close box
inline constexpr int SHELL_TRIM = 1 << 22;  // the frame of a main window
inline constexpr int RESIZE = 1 << 23;
inline constexpr int PRIMARY_MODAL = 1 << 24;
inline constexpr int MODELESS = 0;

// In place of a width or a height: as large as the control would like to be.
inline constexpr int DEFAULT = -1;

enum ImageType { BITMAP, ICON };

enum ErrorCode { ERROR_NULL_ARGUMENT, ERROR_WIDGET_DISPOSED };

enum EventType {
    None,
    Selection,
    DefaultSelection,
    Modify,
    FocusIn,
    FocusOut,
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    MouseDoubleClick,
    MouseMove,
    Resize,
    Close,   // of a shell; a listener may refuse it
    Settled, // of a shell, back in the event loop after anything happened to a widget in it
    Hide,    // of a menu
    Show,    // of a menu, before it is drawn
    AtlListCtrlMouseClick,
    AtlListCtrlMouseDoubleClick,
    AtlListCtrlMouseRightClick,
    AtlListCtrlHyperLinkClick,
    AtlListCtrlComboAutoComplete,
    AtlListCtrlComboSelected,
    AtlListCtrlSelectedChange,
    AtlListSelecting,
    AtlListCtrlBeginEdit,
    AtlListCtrlEndEditing,
    AtlListCtrlEndEdit,
};

} // namespace rcp::swt::SWT
