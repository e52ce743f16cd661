// How a view asks its edit controllers. Only a controller that exists can refuse: a missing one consents, and one that
// does not decide by row answers only whether it allows editing at all.
#pragma once

#include "platform/editing/edit_controllers.h"

// The root's child of that name, or the root itself for the empty name. Null when there is none that decides by row.
IStandardDataEditController* FindStandardDataEditController(IEditController* root, const CString& name);

bool IsEditAllowed(IEditController* root, const CString& name);
bool IsFieldModifyAllowed(IEditController* root, const CString& name, const tabrin::listctrl::IStandardData* row,
                          const CString& field);
bool IsUserCommandAllowed(IEditController* root, const CString& name, const tabrin::listctrl::IStandardData* row,
                          CommandId id);
bool IsItemLayerNodeEditable(IEditController* root, const tabrin::listctrl::IStandardData* row);
