#include "platform/commands/bill_code_command.h"

#include "platform/model/item_bill.h"
#include "platform/model/project_toolkit.h"

bool CCmd_ItemBillCodeAdjust::Apply(ProjectEdit& edit)
{
    const auto changes = bill::toolkit::CPrjInfoToolkit::PlanSequenceCodes(&page_, keepShared_);
    for (const auto& [bill, sequenceCode] : changes)
        edit.Store(*bill, VrQdProjectLib::WastageEditEnum::SequenceCode, sequenceCode);
    return !changes.empty();
}
