#include "platform/commands/bill_code_command.h"

#include "platform/foundation/prefetch.h"
#include "platform/model/item_bill.h"
#include "platform/model/project_toolkit.h"

bool CCmd_ItemBillCodeAdjust::Apply(ProjectEdit& edit)
{
    const auto changes = bill::toolkit::CPrjInfoToolkit::PlanSequenceCodes(&page_, keepShared_);
    for (std::size_t index = 0; index < changes.size(); ++index) {
        if (index + trelvo::kPrefetchDistance < changes.size()) {
            const VrQdProjectLib::IItemBillNode* ahead = changes[index + trelvo::kPrefetchDistance].bill;
            trelvo::PrefetchObject(ahead);
            trelvo::PrefetchObject(&ahead->GetSequenceCode());
        }
        edit.Store(*changes[index].bill, VrQdProjectLib::WastageEditEnum::SequenceCode, changes[index].sequenceCode);
    }
    return !changes.empty();
}
