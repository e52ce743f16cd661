#include "platform/services/user_define_dlg_service.h"

#include "batch_set/batch_set_dialog.h"
#include "dialogs/batch_replace_dialog.h"
#include "dialogs/custom_material_dialog.h"
#include "dialogs/input_uncalc_type.h"
#include "dialogs/line_material_dialog.h"
#include "dialogs/piece_weight_dialog.h"
#include "frame/activator.h"
#include "platform/foundation/service_ids.h"

namespace {

template <class Dialog>
void AppendChanges(Dialog&& dialog, ModifyDataValues& changes)
{
    if (dialog.DoModal() == IDOK)
        changes.insert(changes.end(), dialog.GetChanges().begin(), dialog.GetChanges().end());
}

bool WriteChanges(LineMaterialDialog&& dialog, VrQdProjectLib::IWastNode& node)
{
    if (dialog.DoModal() != IDOK)
        return true;
    dialog.WriteChangesInto(node);
    return !dialog.GetChanges().empty();
}

class CUserDefineDlgService final : public Bill_Rcp::Service_Rcp::IUserDefineDlgService {
public:
    void AddCustomMainMaterial(IBillProject& project, const CustomMaterialTarget& target) override
    {
        CInputResourceAzMatDlg(project, target).DoModal();
    }

    void EditWireData(const IWastNode& node, const CString& materialType, ModifyDataValues& changes) override
    {
        AppendChanges(CBillXcWeightSetDlg(node, materialType), changes);
    }

    void EditSubmarineCableData(const IWastNode& node, const CString& materialType, ModifyDataValues& changes) override
    {
        AppendChanges(CBillHlWeightSetDlg(node, materialType), changes);
    }

    void EditSteelPipePieceWeight(const IWastNode& node, ModifyDataValues& changes) override
    {
        AppendChanges(CBillGggEveryWeightSetDlg(node), changes);
    }

    bool EditWireDataOfNode(IWastNode& node, const CString& materialType) override
    {
        return WriteChanges(CBillXcWeightSetDlg(node, materialType), node);
    }

    bool EditSubmarineCableDataOfNode(IWastNode& node, const CString& materialType) override
    {
        return WriteChanges(CBillHlWeightSetDlg(node, materialType), node);
    }

    int BatchReplaceResources(const trelvo::share_ptr<rcp::swt::widgets::AppShell>& parent,
                              const BillGroupwareLib::IGroupwareCatalog& group, CResControllerBase* controller,
                              IBillProject& project, ReplaceResults& results) override
    {
        CBatchReplaceRcjWastageDlg dialog(parent, group, controller, project);
        const int code = dialog.open();
        results = dialog.GetResults();
        return dialog.HasReplaceInfo() ? code : IDCANCEL;
    }

    void BatchSetStatMainMaterial(IBillProject& project, CPrjCmdCaclNoWait& executor,
                                  const BillGroupwareLib::IGroupwareCatalog* group) override
    {
        CBatchSetWastDlg(project, executor, nullptr, group).open();
    }

    void BatchSetAnalysisRcj(IBillProject& project, CPrjCmdCaclNoWait& executor, int kind, int pageFlag,
                             const CString& title, const VrQdProjectLib::IAnalysisRcjList* records,
                             const VrQdProjectLib::IAnalysisRcjDisList* splits) override
    {
        const auto batchKind = static_cast<BatchSetKind>(kind);
        if (batchKind >= BatchSetKind::AnalysisMaterials && batchKind <= BatchSetKind::AnalysisEquipment)
            RunAnalysisBatchSetting(project, executor, batchKind, pageFlag, title, records, splits);
    }

    void SelectConcreteType(CString& concreteType) override
    {
        if (CInputUnCalcType question; question.ShowConcreteTypeDlg())
            concreteType = question.GetConcreteType();
    }
};

const RegisterService<CUserDefineDlgService> kRegistration(QD_SERVICE_USER_DEFINE_DLG);

} // namespace
