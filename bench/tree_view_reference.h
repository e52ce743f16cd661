// QTreeView at its best, as the reference for showing a long list.
#pragma once

#include "figure.h"

// Gives a new view a bare model of that many rows, expands them all and paints.
Round FillingTreeView(int rowCount);
