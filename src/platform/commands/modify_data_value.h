// One requested change of a field, as dialogs hand it to the modify commands.
#pragma once

#include "platform/foundation/string.h"

#include <vector>

struct ModifyDataValue {
    CString key; // the field's text, as its ...EnumToText function gives it
    CString value;

    bool operator==(const ModifyDataValue&) const = default;
};

// Applied in order; when a key stands twice, the later value holds.
using ModifyDataValues = std::vector<ModifyDataValue>;
