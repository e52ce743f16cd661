/*
 * Puts every permission question through Consents, which finds the controller, lets a missing one
 * agree and one closed to editing refuse, and only then asks a controller that decides by row. The
 * public questions differ just in the name they look up and the test they pass.
 */
#include "frame/edit_permissions.h"

using tabrin::listctrl::IStandardData;

namespace {

IEditController* FindController(IEditController* root, const CString& name)
{
    // A null root gives null for whatever name, which Consents takes as agreement.
    return root && !name.IsEmpty() ? root->GetChildControllerList()->Find(name) : root;
}

// A controller that does not decide by row still refuses everything when it allows no editing.
template <class Question>
bool Consents(IEditController* root, const CString& name, Question question)
{
    const IEditController* found = FindController(root, name);
    if (!found)
        return true;
    // Asked before the row question, so no row can be allowed under a controller that is closed to
    // editing.
    if (!found->IsAllowEdit())
        return false;
    const auto* byRow = dynamic_cast<const IStandardDataEditController*>(found);
    return !byRow || question(*byRow);
}

} // namespace

IStandardDataEditController* FindStandardDataEditController(IEditController* root, const CString& name)
{
    return dynamic_cast<IStandardDataEditController*>(FindController(root, name));
}

bool IsEditAllowed(IEditController* root, const CString& name)
{
    // The question is always answered with true, so IsAllowEdit alone decides.
    return Consents(root, name, [](auto&) { return true; });
}

bool IsFieldModifyAllowed(IEditController* root, const CString& name, const IStandardData* row, const CString& field)
{
    return Consents(root, name, [&](auto& controller) { return controller.IsAllowModifyFieldValue(row, field); });
}

bool IsUserCommandAllowed(IEditController* root, const CString& name, const IStandardData* row, CommandId id)
{
    return Consents(root, name, [&](auto& controller) { return controller.IsAllowUserCommand(row, id); });
}

bool IsItemLayerNodeEditable(IEditController* root, const IStandardData* row)
{
    return Consents(root, kItemLayerController, [&](auto& controller) { return controller.IsAllowEditNode(row); });
}
