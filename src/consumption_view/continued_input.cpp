// The option 自动增加消耗量: after a record's code or quantity the focus goes to the cell that is typed next, and the
// last record of a list is followed by a blank one.
#include "consumption_view/check_phase.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "frame/edit_permissions.h"
#include "frame/input_options.h"
#include "platform/commands/wastage_commands.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using tabrin::listctrl::kNone;

namespace {

using enum WastageEditEnum;

constexpr char16_t kCodePlaceholder[] = u"<录入编号>";

class ContinuedInput final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void OnRecordEdited(IWastNode& record, int row, WastageEditEnum field) override
    {
        if (row < 0 || !IsAutoAddRecordOn())
            return;
        ConsumptionList& list = context_.List();
        if (NeedsBlankAfter(record)) {
            context_.Run<CCmd_InsertWastageNode>(*record.GetOwnerManager(), nullptr, bpResTypeEnum::Ration);
            list.SelectItem(row);
        }
        if (row == list.GetFocusRow())
            Advance(row, field);
        list.SelectItem(std::min(row, list.GetItemCount() - 1), list.FieldNameToColumnID(KeyOf(field)));
    }

private:
    bool IsDayWork() const { return context_.Page() == bpBillItemTypeEnum::DayWork; }

    // Only where the user could add a quota: not among sub-records, nor after the equipment of a bill that is held.
    bool NeedsBlankAfter(const IWastNode& record) const
    {
        const IBillProject* project = context_.Project();
        if (IsDayWork() || &record != record.GetOwnerManager()->GetLast() || record.GetParentRecord() ||
            BillProjectIsFixZHDJ(project))
            return false;
        if (BillProjectIsQKJYsPhase(project) && CheckPhaseBarsCommand(record, CommandId::AddUserRation))
            return false;
        return IsUserCommandAllowed(context_.EditController(), kConsumptionController,
                                    context_.List().GetRows().FindRow(&record), CommandId::AddUserRation);
    }

    void Advance(int& row, WastageEditEnum& field) const
    {
        if (field == Code) {
            field = IsDayWork() ? Formula : Quantity;
        } else if (field == Quantity || field == Formula) {
            if (LacksCode(++row))
                field = Code;
        }
    }

    bool LacksCode(int row) const
    {
        const ConsumptionList& list = context_.List();
        const int column = list.FieldNameToColumnID(KeyOf(Code));
        if (row >= list.GetItemCount() || column == kNone)
            return false;
        const CString code = list.GetItemText(row, column).Trimmed();
        return code.IsEmpty() || code == kCodePlaceholder;
    }
};

const RegisterConcern<ContinuedInput> kRegistration;

} // namespace
