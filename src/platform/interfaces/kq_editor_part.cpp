#include "platform/interfaces/kq_editor_part.h"

ICommonActionExecute::~ICommonActionExecute() = default;

CString IKqEditorPart::GetProjectKey() const
{
    return GetBillEditorPart() ? GetBillEditorPart()->GetProjectKey() : CString();
}

trelvo::share_ptr<IKqEditorInput> IKqEditorPart::GetKqEditorInput() const
{
    return trelvo::dynamic_pointer_cast<IKqEditorInput>(getEditorInput());
}
