// The toolbar and menu action that opens batch setting of characteristics on the page in front.
#include "actions/global_action.h"
#include "frame/object_creator.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/project_toolkit.h"

namespace {

class CBatchSetCharacterAction final : public CForwardingAction {
public:
    CBatchSetCharacterAction() : CForwardingAction(CommandId::BatchSetCharacteristics) {}

    // A page whose project is gone keeps the state it had; the check phase sets no characteristics.
    void Update() override
    {
        const bool enabled = IsCommandEnabled(GetCommandId());
        if (GetBillEditorPart() && !GetProject())
            return;
        setEnabled(enabled && !bill::toolkit::CPrjInfoToolkit::BillProjectIsQKJYsPhase(GetProject()));
    }
};

} // namespace

const RegisterObjectFactory<CBatchSetCharacterAction> kRegistration(u"IDC_BATCHSETCHARACTER");
