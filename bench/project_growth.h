// Figures of one piece of work on a generated project of 100,000 rows against the same on one of 10,000.
#pragma once

#include "figure.h"

namespace VrQdProjectLib {
class IBillProject;
}

// Answers the milliseconds of the part that counts.
using ProjectTask = double (*)(VrQdProjectLib::IBillProject&);

// Both projects are built once, untimed; the work may grow at most fifteenfold.
Figure ProjectGrowth(const char* name, ProjectTask task);
