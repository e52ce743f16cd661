// 合并工程量 of the building and of the installation pages.
#include "actions/global_action.h"
#include "frame/object_creator.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/work_view.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/settings.h"
#include "statistics/merge_dialogs.h"

using namespace VrQdProjectLib;

namespace {

// The command behind both merge entries; they differ only in the kind that they pass to the
// dialog. Update decides whether the command can be chosen, and run opens the dialog.
class CCombinationQuantityAction : public CPageAction {
public:
    explicit CCombinationQuantityAction(MergeKind kind) : kind_(kind) {}

    void Update() override
    {
        const IBillProject* project = GetProject();
        if (!project) {
            setEnabled(false);
            return;
        }
        const IBillOption& option = project->GetOption();
        const bpBillPrjStyleEnum style = option.GetStyle();
        if (project->GetPhase() == bpPhaseTypeEnum::FullScopeBudget || style == bpBillPrjStyleEnum::OpticalLine ||
            style == bpBillPrjStyleEnum::CommunicationLine) {
            setEnabled(false);
            return;
        }
        // An active part that does not offer this interface has no say, and the remaining
        // conditions decide.
        auto* active = dynamic_cast<IEditorPartActive*>(GetEditorCommand());
        if (active && !active->IsContributionVisible(u"合并工程量")) {
            setEnabled(false);
            return;
        }
        const bpProjectType stage = option.GetProjectType();
        const bool tender = stage == bpProjectType::TenderCeiling || stage == bpProjectType::Bid;
        // Only in the two tender stages does BillProjectIsFixZHDJ disable the command; in the
        // other stages it is not asked.
        setEnabled(!tender || !bill::toolkit::CPrjInfoToolkit::BillProjectIsFixZHDJ(project));
    }

    void run() override
    {
        IBillProject* project = GetProject();
        IBillEditorPart* editor = GetBillEditorPart();
        // Project and editor are fetched anew and checked here, since Update looks only at the
        // project and not at the editor. The observer may be null, so it needs no check.
        if (!project || !editor)
            return;
        CCombinationPrjQuantityDlg dialog(*project, *editor, dynamic_cast<IViewUpdateObserver*>(GetEditorCommand()),
                                          kind_);
        dialog.open();
    }

private:
    MergeKind kind_;
};

// The factory is given a type and no arguments, so each kind needs a class with a default
// constructor.
class CCombinationQuantityActionJz final : public CCombinationQuantityAction {
public:
    CCombinationQuantityActionJz() : CCombinationQuantityAction(MergeKind::Building) {}
};

class CCombinationQuantityActionAz final : public CCombinationQuantityAction {
public:
    CCombinationQuantityActionAz() : CCombinationQuantityAction(MergeKind::Installation) {}
};

// These constants exist for their constructors, which tie each command identifier to its class
// when the program starts.
const RegisterObjectFactory<CCombinationQuantityActionJz> kBuilding(u"IDC_CONSTRUCTION_MERGEJAQUANTITY");
const RegisterObjectFactory<CCombinationQuantityActionAz> kInstallation(u"IDC_INSTALL_MERGEJAQUANTITY");

} // namespace
