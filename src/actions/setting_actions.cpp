// The toolbar and menu actions that open a dialog on the project's settings themselves.
#include "actions/global_action.h"
#include "dialogs/consumable_materials_dialog.h"
#include "dialogs/dialog_commands.h"
#include "frame/object_creator.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;

namespace {

// The page is only asked for the state of the id, and lends its undo history.
template <CommandId kId, void (*kRunDialog)(IBillEditorPart&, CPrjCmdCaclNoWait&)>
class SettingsAction : public CForwardingAction {
public:
    // The same kId decides the state: the inherited Update asks the page whether it is enabled,
    // while run calls kRunDialog instead of sending the id.
    SettingsAction() : CForwardingAction(kId) {}

    void run() override
    {
        // Without a command view, an undo history or a bill editor the click does nothing, as
        // kRunDialog takes references to the last two.
        CPrjCmdCaclNoWait* manager = GetEditorCommand() ? GetEditorCommand()->GetCommandManager() : nullptr;
        if (manager && GetBillEditorPart())
            kRunDialog(*GetBillEditorPart(), *manager);
    }
};

// An ordinary overhead line has these settings among its statistics instead.
bool HasSettingsAmongStatistics(const IBillProject& project)
{
    using namespace bill::toolkit::CPrjInfoToolkit;
    const IBillOption& option = project.GetOption();
    const SpecGroup group = option.GetSpecGroup();
    // All of these must hold. The last one leaves out the groups from CommunicationLine to
    // SubmarineCable, both ends included, and so depends on the order of the SpecGroup values.
    return option.GetSpeciality() == bpBillSpeTypeEnum::Line && option.GetStyle() == bpBillPrjStyleEnum::OverheadLine &&
           !BillProjectIsQKJYsPhase(&project) && !BillProjectIsZBTOTBBJ(&project) &&
           !CheckPluginName(&project, u"行业清单插件") &&
           (group < SpecGroup::CommunicationLine || group > SpecGroup::SubmarineCable);
}

// Wraps an action class; since the base is a template parameter, its members are reached through
// `this->`.
template <class Action>
class HiddenForOverheadLines : public Action {
public:
    void Update() override
    {
        // Without a project or a toolbar, neither the visibility nor the enabled state is touched.
        if (!this->GetProject() || !this->GetElementContainer())
            return;
        const bool hidden = HasSettingsAmongStatistics(*this->GetProject());
        this->Offer(!hidden);
        // Offer does not touch the enabled state, so a hidden action is disabled as well;
        // otherwise the wrapped class decides.
        if (hidden)
            this->setEnabled(false);
        else
            Action::Update();
    }
};

using CSetTrafficActionNormal = SettingsAction<CommandId::SetTransport, RunTransportSettings>;
using CSetTrafficActionQuantity = HiddenForOverheadLines<CSetTrafficActionNormal>;
using CSetZHDXScaleActionNormal = SettingsAction<CommandId::SetTerrainRatios, RunTerrainSettings>;
using CSetZHDXScaleActionQuantity = HiddenForOverheadLines<CSetZHDXScaleActionNormal>;

// The line work's own entries, which behave as the quantity editor's.
class CSetTrafficActionQuantityXl final : public CSetTrafficActionQuantity {};
class CSetZHDXScaleActionQuantityXl final : public CSetZHDXScaleActionQuantity {};

// Depends on the project alone and sends no command id, so it derives straight from CPageAction.
class CViewJGXCAction final : public CPageAction {
public:
    void run() override
    {
        if (GetProject())
            CJgXHDlg(*GetProject()).DoModal();
    }
    void Update() override { setEnabled(CJgXHDlg::IsOffered(GetProject())); }
};

// The IDC_QUANTITYSTAT ids get the plain actions, which are not withdrawn; the IDC_CONSTRUCTION
// ids get those that disappear for overhead lines.
const RegisterObjectFactory<CSetTrafficActionNormal> kTransport(u"IDC_QUANTITYSTAT_TRANSPORTSET");
const RegisterObjectFactory<CSetTrafficActionQuantity> kQuantityTransport(u"IDC_CONSTRUCTION_TRANSPORTSET");
const RegisterObjectFactory<CSetTrafficActionQuantityXl> kLineTransport(u"IDC_CONSTRUCTION_TRANSPORTSETXL");
const RegisterObjectFactory<CSetZHDXScaleActionNormal> kTerrain(u"IDC_QUANTITYSTAT_COMTERRAINSCALE");
const RegisterObjectFactory<CSetZHDXScaleActionQuantity> kQuantityTerrain(u"IDC_CONSTRUCTION_COMTERRAINSCALE");
const RegisterObjectFactory<CSetZHDXScaleActionQuantityXl> kLineTerrain(u"IDC_CONSTRUCTION_COMTERRAINSCALEXL");
const RegisterObjectFactory<CViewJGXCAction> kConsumables(u"orvane.rcp.actions.qd.ViewJGXCAction");

} // namespace
