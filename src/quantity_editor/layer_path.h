// The path of a layer, as the caption above its bills shows it.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

// The names of the layer's ancestors, the top one first, and its own.
std::vector<CString> BuildNodePath(const VrQdProjectLib::IItemLayerNode& layer);

// The parts, of which there is at least one, joined by backslashes. A long path keeps the first part and as many of
// the last as fit, or the very last alone.
CString BuildAbbreviatedPath(const std::vector<CString>& parts);
