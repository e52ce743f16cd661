// Steps that keep codes and numbers apart.
#pragma once

#include "platform/commands/project_edit.h"

// Each of the bills, and of the bills within the layers, that has no sequence code or the full code of another bill of
// its page gets the number after the highest of its code. Other nodes are passed over.
void AssignSequenceCodes(ProjectEdit& edit, const ProjectEdit::Nodes& nodes);

// 序号: 1, 2, 3 and so on in the order of the tree, beginning anew below a numbering scope.
void RenumberSerials(ProjectEdit& edit, const VrQdProjectLib::IItemLayerManager& page);

// 编码: the parent's number and two digits, for the layers, which are siblings, and all below them. A layer of the
// standard division or of a released bill keeps the number it has.
void RenumberLayers(ProjectEdit& edit, const std::vector<VrQdProjectLib::IItemLayerNode*>& layers);

// Empties each code and number, at any depth of a new layer, that the list's page already has, and its serial if one of
// its future siblings has that.
void ClearDuplicateNumbers(VrQdProjectLib::IItemLayerNode& newLayer, const VrQdProjectLib::IItemLayerManager& list);
