// The lines of a sample source that stand for layers, bills and records.
#pragma once

#include "platform/libraries/text_records.h"
#include "platform/model/model_fwd.h"

// Types each attribute of the line into the node's field of that name.
void ApplyFields(VrQdProjectLib::IBillNode& node, const vrqd::TextRecord& line);

// A layer that the list has already is added to.
void ReadLayers(VrQdProjectLib::IItemLayerManager& layers, const std::vector<vrqd::TextRecord>& lines);
void ReadRecord(VrQdProjectLib::IWastageManager& records, const vrqd::TextRecord& line);
void ReadPurchase(VrQdProjectLib::IBillProject& project, const vrqd::TextRecord& line);
