// Finds what a person would call a broken dialog.
#pragma once

#include "platform/toolkit/widgets/composite.h"

#include <string>

namespace os {
class Dialog;
}
namespace tabrin::listctrl {
class CListImpl;
}

// One line for each text that is clipped, control that overlaps another or leaves its parent, and mnemonic that is
// used twice, among the controls on show inside `root`.
std::vector<std::string> LayoutFaults(const rcp::swt::widgets::Composite& root);

// One line for each column caption of the list that its header cuts short.
std::vector<std::string> CutCaptions(const tabrin::listctrl::CListImpl& list);

// One line for each cell on show whose text the list shortens where a person needs it whole: a number, or a short
// word such as a unit or a kind of row. A name or a formula may end in "…", and shows whole under the mouse.
std::vector<std::string> CutCells(const tabrin::listctrl::CListImpl& list);

// What a person sees wrong in a dialog that is open: the faults of its layout, a dialog that does not fit on the
// screen, and the cut captions of its lists.
std::vector<std::string> OpenDialogFaults(os::Dialog& dialog);
