// The check phase (全口径预算) keeps what it took over from the tender and the works budget; only equipment may change.
#pragma once

#include "platform/model/field_names.h"
#include "platform/model/model_fwd.h"
#include "platform/toolkit/workbench/command_id.h"

// All are for a project in that phase.
bool CheckPhaseBarsCommand(const VrQdProjectLib::IBillNode& node, CommandId id);
bool CheckPhaseBarsEdit(const VrQdProjectLib::IBillNode& node, VrQdProjectLib::WastageEditEnum field);
bool CheckPhaseBarsDrag(const VrQdProjectLib::IBillNode& node);
// Whether the row may change places with its neighbour, and whether it may be cut.
bool CanMoveInPhase(const VrQdProjectLib::IBillNode& node);
bool CanCutInPhase(const VrQdProjectLib::IBillNode& node);
