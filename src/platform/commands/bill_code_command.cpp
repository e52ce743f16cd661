#include "platform/commands/bill_code_command.h"

#include "platform/model/item_bill.h"
#include "platform/model/project_toolkit.h"

bool CCmd_ItemBillCodeAdjust::Apply(ProjectEdit& edit)
{
    const auto changes = bill::toolkit::CPrjInfoToolkit::PlanSequenceCodes(&page_, keepShared_);
    edit.ExpectFieldChanges(changes.size());
    for (std::size_t index = 0; index < changes.size(); ++index) {
        PrefetchChangesAhead(index, changes.size(), [&changes](std::size_t ahead) { return changes[ahead].bill; });
        if (index + trelvo::kPrefetchDistance < changes.size())
            trelvo::PrefetchObject(&changes[index + trelvo::kPrefetchDistance].bill->GetSequenceCode());
        edit.Store(*changes[index].bill, VrQdProjectLib::WastageEditEnum::SequenceCode, changes[index].sequenceCode);
    }
    return !changes.empty();
}
