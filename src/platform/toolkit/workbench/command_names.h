// The names of the commands, by which the workbench's layout file names them instead of by their numbers.
#pragma once

#include "platform/toolkit/workbench/command_id.h"

#include <optional>
#include <string_view>

// Nothing for a name that no command has.
std::optional<CommandId> CommandIdOfName(std::u16string_view name);
