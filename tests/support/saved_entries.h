// SavedEntries: what a save would write, for comparing a project with itself before an edit.
//
//     const auto before = SavedEntries(project);
//     … edit, undo …
//     EXPECT_EQ(SavedEntries(project), before);
#pragma once

#include "platform/model/model_fwd.h"

#include <map>
#include <string>

// Each entry by name, as XML with an element to a line, so that a failure shows what differs.
std::map<std::string, std::string> SavedEntries(const VrQdProjectLib::IBillProject& project);
