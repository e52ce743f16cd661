#include "platform/commands/bill_code_command.h"

#include "platform/model/browsers.h"
#include "platform/model/item_bill.h"
#include "platform/model/project_toolkit.h"

bool CCmd_ItemBillCodeAdjust::Apply(ProjectEdit& edit)
{
    const VrQdProjectLib::CItemBillBrowser browser(&page_);
    const std::vector<VrQdProjectLib::IItemBillNode*>& bills = browser.GetItems();
    // At most every bill changes. Each is stored as soon as its number is known, while the walk has its memory at hand:
    // in a large project, a second walk over a list of changes would fetch every bill again.
    edit.ExpectFieldChanges(bills.size());
    bool renumbered = false;
    bill::toolkit::CPrjInfoToolkit::PlanSequenceCodes(
        bills, keepShared_, [&edit, &renumbered](VrQdProjectLib::IItemBillNode& bill, const CString& code) {
            edit.Store(bill, VrQdProjectLib::WastageEditEnum::SequenceCode, code);
            renumbered = true;
        });
    return renumbered;
}
