// Finds what a person would call a broken dialog.
#pragma once

#include "platform/toolkit/widgets/composite.h"

#include <string>

// One line for each text that is clipped, control that overlaps another or leaves its parent, and mnemonic that is
// used twice, among the controls on show inside `root`.
std::vector<std::string> LayoutFaults(const rcp::swt::widgets::Composite& root);
