// What the stock controls that show text share on the Qt side.
#pragma once

#include "platform/os/controls.h"

#include <Qt>

class QLineEdit;

namespace os {

Qt::Alignment ToQt(Alignment alignment);
// As TextBox::SetSelection.
void Select(QLineEdit& edit, int anchor, int caret);

} // namespace os
