// The tip or hint that is on the screen.
#pragma once

#include "platform/foundation/string.h"

// Empty when there is none.
CString ShownTip();
