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

class CCombinationQuantityAction : public CPageAction {
public:
    explicit CCombinationQuantityAction(int kind) : kind_(kind) {}

    void Update() override
    {
        const IBillProject* project = GetProject();
        if (!project) {
            setEnabled(false);
            return;
        }
        const IBillOption& option = project->GetOption();
        const int style = static_cast<int>(option.GetStyle());
        if (project->GetPhase() == bpPhaseTypeEnum::FullScopeBudget || style == 13 || style == 11) {
            setEnabled(false);
            return;
        }
        auto* active = dynamic_cast<IEditorPartActive*>(GetEditorCommand());
        if (active && !active->IsContributionVisible(u"合并工程量")) {
            setEnabled(false);
            return;
        }
        const bpProjectType stage = option.GetProjectType();
        const bool tender = stage == bpProjectType::TenderCeiling || stage == bpProjectType::Bid;
        setEnabled(!tender || !bill::toolkit::CPrjInfoToolkit::BillProjectIsFixZHDJ(project));
    }

    void run() override
    {
        IBillProject* project = GetProject();
        IBillEditorPart* editor = GetBillEditorPart();
        if (!project || !editor)
            return;
        CCombinationPrjQuantityDlg dialog(*project, *editor, dynamic_cast<IViewUpdateObserver*>(GetEditorCommand()),
                                          kind_);
        dialog.open();
    }

private:
    int kind_;
};

class CCombinationQuantityActionJz final : public CCombinationQuantityAction {
public:
    CCombinationQuantityActionJz() : CCombinationQuantityAction(kMergeBuilding) {}
};

class CCombinationQuantityActionAz final : public CCombinationQuantityAction {
public:
    CCombinationQuantityActionAz() : CCombinationQuantityAction(kMergeInstallation) {}
};

const RegisterObjectFactory<CCombinationQuantityActionJz> kBuilding(u"IDC_CONSTRUCTION_MERGEJAQUANTITY");
const RegisterObjectFactory<CCombinationQuantityActionAz> kInstallation(u"IDC_INSTALL_MERGEJAQUANTITY");

} // namespace
