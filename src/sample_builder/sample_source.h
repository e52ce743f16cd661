// The readable source of a sample project (see docs/libraries.md).
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

// Fills and calculates the new project. Throws a trelvo::Exception that names the faulty file and line.
void BuildSample(VrQdProjectLib::IBillProject& project, const CString& folder, const CString& fileName);
