// The consumption view's command that opens the management of the colour tags.
#include "actions/mark_dialogs.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/project.h"

namespace {

class MarkManagement final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        commands.Add(CommandId::ManageMarks, ConsumptionCommands::Always, [this] { EditTags(); });
    }

private:
    // The tags are an option of the project, so changing them is no undo step.
    void EditTags() const
    {
        VrQdProjectLib::IColorSignManager& store = context_.Project()->GetOption().GetColorSignManager();
        const ColorTags before = store.GetTags();
        CProjectLogDlg dialog(store);
        if (dialog.open() == IDOK)
            store.SetTags(dialog.GetColorTags());
        // "设置为默认" may have stored them although the dialog was cancelled.
        if (store.GetTags() != before)
            context_.Editor().NotifyChanged();
        context_.Redraw();
    }
};

const RegisterConcern<MarkManagement> kRegistration;

} // namespace
