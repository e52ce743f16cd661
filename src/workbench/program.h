// The program as the command line sees it.
#pragma once

#include "platform/foundation/string.h"

#include <iosfwd>
#include <vector>

namespace workbench {

// Answers the exit code: 0, 1 when the workbench cannot start, 2 for arguments that it does not understand.
int RunProgram(const std::vector<CString>& arguments, std::ostream& out, std::ostream& errors);

} // namespace workbench
