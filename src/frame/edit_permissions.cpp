#include "frame/edit_permissions.h"

using tabrin::listctrl::IStandardData;

namespace {

template <class Question>
bool Consents(IEditController* root, const CString& name, Question question)
{
    const IStandardDataEditController* controller = FindStandardDataEditController(root, name);
    return !controller || (controller->IsAllowEdit() && question(*controller));
}

} // namespace

IStandardDataEditController* FindStandardDataEditController(IEditController* root, const CString& name)
{
    IEditController* found = root && !name.IsEmpty() ? root->GetChildControllerList()->Find(name) : root;
    return dynamic_cast<IStandardDataEditController*>(found);
}

bool IsEditAllowed(IEditController* root, const CString& name)
{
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
