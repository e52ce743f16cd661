// What a list knows about its cells and columns, and what it tells its owner.
#pragma once

#include "platform/foundation/string.h"
#include "platform/os/geometry.h"

#include <vector>

namespace tabrin::listctrl {

class CListImpl;

template <class T>
using CListArray = std::vector<T>;

// No row, column or image.
inline constexpr int kNone = -1;

// How a cell is shown and edited.
enum class CellFormat : unsigned {
    Plain = 0,            // text without an editor; stored in a cell, it means "as the column"
    Text = 1,             // a text editor
    DropDown = 3,         // a choice from the combo list
    CheckBox = 4,         // over the texts kChecked and kUnchecked
    TriStateCheckBox = 5, // the same, showing any other text as partly ticked
    Link = 6,
    Custom = 8, // offered to DrawCustomItem first
};

inline constexpr const char16_t* kChecked = u"1";
inline constexpr const char16_t* kUnchecked = u"0";

// Combined with |. Of several alignments the centre wins, then the left.
enum class CellFlags : unsigned {
    None = 0, // stored in a cell, it means "as the column"
    AlignLeft = 0x1,
    AlignRight = 0x2,
    AlignCentre = 0x4,
    ReadOnly = 0x8,
    Numeric = 0x40,        // the editor takes digits, one point and a leading minus
    FreeText = 0x200,      // a drop-down that also takes typed text
    CustomDrawn = 0x20000, // offered to DrawCustomItem first
};

constexpr CellFlags operator|(CellFlags a, CellFlags b) { return CellFlags(unsigned(a) | unsigned(b)); }
constexpr CellFlags operator&(CellFlags a, CellFlags b) { return CellFlags(unsigned(a) & unsigned(b)); }
constexpr CellFlags operator~(CellFlags flags) { return CellFlags(~unsigned(flags)); }
constexpr CellFlags& operator|=(CellFlags& a, CellFlags b) { return a = a | b; }
constexpr bool Has(CellFlags flags, CellFlags flag) { return (flags & flag) != CellFlags::None; }

enum class CaptionAlignment { Left = 0, Centre = 0x8000, Right = 0x10000 };

// Pictures of the header's own image list.
namespace HeaderImage {
enum : int { Unticked = 2, Ticked = 3 };
}

struct CListColumn {
    CString text;  // the caption
    CString group; // the bands above the caption, outermost first, separated by '|'
    CString tag;   // the field that the column shows
    int width = 0; // 0 hides the column
    CellFormat format = CellFormat::Plain;
    CellFlags flags = CellFlags::None;
    CListArray<CString> comboList;
    int decimals = -1;      // a numeric cell shows exactly this many places; -1: its text as it is
    int fieldDecimals = -1; // the places to which a row's real number is rounded on becoming text
    bool autoNewLine = false;
    os::Color textColour = os::kNoColor; // for the cells that keep the list's text colour
    int image = kNone;                   // a HeaderImage before the caption
    CaptionAlignment captionAlignment = CaptionAlignment::Left;
    bool noSortArrow = false;
    int data = 0; // the owner's
};

// A click has moved the focus and the selection before it is reported.
enum class ListNotification {
    Selected = -1501,    // after the mouse, the keyboard or SelectItem has moved the selection or the focused cell
    Click = -1502,       // on the header: row kNone and the column
    RightClick = -1503,  // as Click; on empty space kNone for both; also for the menu key
    DoubleClick = -1504, // an editable cell then opens its editor
    BeginEdit = -1505,   // may be refused; the cell's format and choices are read afterwards
    EndEditing = -1506,  // may be refused: the editor has closed and the old text stays
    EndEdit = -1507,     // follows SetItemText; the list writes nothing afterwards
    LinkClick = -1510,
    ComboAutoComplete = -1511, // the text of a FreeText drop-down has changed
    ComboSelected = -1512,     // an entry was chosen; the edit's end follows
    MultiSelectChange = -1513, // follows Selected when several rows are or were selected
    Selecting = -1514,         // may be refused: the selection stays
};

struct CListNotify {
    CListImpl* list = nullptr;
    ListNotification code = ListNotification::Selected;
    int row = kNone;
    int column = kNone;
    CString oldText; // what the editor began with
    CString newText; // what the user entered
};

} // namespace tabrin::listctrl
