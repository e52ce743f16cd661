// The toolbar and menu actions that send one command id to the page in front. They differ in when they are enabled.
#include "actions/global_action_table.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/libraries/resource_lock.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"

#include <memory>

using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

// Compared with the current page's name, so the two texts must stay identical or the template
// actions lose their exception in the check phase.
constexpr std::u16string_view kFeeSettingsPage = u"取费设置";

// An action that the project can rule out, whatever the page says: at least by being in the check phase.
class ProjectBoundAction : public CForwardingAction {
public:
    using CForwardingAction::CForwardingAction;

    // Final, so that derived classes change only SuitsProject and cannot drop the page's own say.
    // The project is asked first; when it rules the action out, the page is not asked.
    void Update() final { setEnabled(SuitsProject() && IsCommandEnabled(GetCommandId())); }

protected:
    virtual bool SuitsProject() const { return !BillProjectIsQKJYsPhase(GetProject()); }
};

class TemplateAction : public ProjectBoundAction {
public:
    using ProjectBoundAction::ProjectBoundAction;

private:
    // Widens the base rule where the other overrides narrow it: in the check phase the template
    // actions still suit the fee settings page. The page name is looked at only when the base rule
    // has said no, and the page must still enable the command.
    bool SuitsProject() const override
    {
        return ProjectBoundAction::SuitsProject() || GetBillEditorPart()->GetCurrentPageName() == kFeeSettingsPage;
    }
};

class ProjectReportAction : public ProjectBoundAction {
public:
    using ProjectBoundAction::ProjectBoundAction;

protected:
    // The test for a project comes first, so the phase is only asked of a project that exists.
    bool SuitsProject() const override { return GetProject() && ProjectBoundAction::SuitsProject(); }
};

class ExportAction : public ProjectReportAction {
public:
    using ProjectReportAction::ProjectReportAction;

private:
    // Adds two exclusions to the inherited tests, which run first: a project must be open and
    // outside the check phase before either release state is asked.
    bool SuitsProject() const override
    {
        return ProjectReportAction::SuitsProject() && !BillProjectIsReleaseDZBS(GetProject()) &&
               !BillProjectIsImportReleaseDZBS(GetProject());
    }
};

// A ration-priced project has no bills.
class BillLevelAction : public CSysActionBase {
public:
    using CSysActionBase::CSysActionBase;

    // Needs only an open editor and a project that is not ration-priced; the page in front is not
    // asked about the command.
    void Update() override { setEnabled(GetBillEditorPart() && !BillProjectIsDEJJ(GetProject())); }
};

// Sends its command only while it holds the lock on the resource libraries.
class LibraryWritingAction : public CForwardingAction {
public:
    using CForwardingAction::CForwardingAction;

    // Goes through three gates in order: no running resource manager, no lock file error, and the
    // lock itself obtained. Each refusal shows a message and sends nothing, so the command either
    // runs under the lock or not at all.
    void run() override
    {
        using namespace CommonResManager;
        constexpr char16_t kStoreTitle[] = u"回存资源库提示信息";
        // Checked before the lock is requested, so the user is told to close the resource manager
        // and not merely that the resources are in use.
        if (API_IsExistInstance()) {
            os::ShowMessageBox(u"请先关闭Kq电力工程资源管理器！", kStoreTitle);
            return;
        }
        // Whether the resource manager runs cannot be told then.
        if (!API_GetLockFileError().IsEmpty()) {
            os::ShowMessageBox(API_GetLockFileError(), kStoreTitle, os::MessageButtons::Ok, os::MessageIcon::Warning);
            return;
        }
        // The deleter releases the lock on every way out, also when the command throws. A null
        // pointer means that the lock was not obtained, and then unique_ptr does not call the
        // deleter. It must stay declared outside the if, so that it outlives the run below.
        const std::unique_ptr<ResourcesMutex, void (*)(ResourcesMutex*)> lock(API_ExclusiveResourcesMutex(),
                                                                              API_ReleaseResourcesMutex);
        // The error is asked again after a failed attempt, because the attempt itself may have met
        // one. An empty text means that another process holds the lock; otherwise the text is
        // shown as the reason.
        if (lock)
            CForwardingAction::run();
        else if (API_GetLockFileError().IsEmpty())
            os::ShowMessageBox(u"资源数据资源已被其他进程占用！", u"提示信息");
        else
            os::ShowMessageBox(API_GetLockFileError(), u"提示信息", os::MessageButtons::Ok, os::MessageIcon::Warning);
    }
};

} // namespace

// clang-format off
QD_GLOBAL_ACTION(CSaveTemplateActionNormal,     u"IDC_CONSTRUCTION_EXPORTTMP",            TemplateAction,       CommandId::SaveTemplate);
QD_GLOBAL_ACTION(CUseTemplateActionNormal,      u"IDC_CONSTRUCTION_IMPORTTMP",            TemplateAction,       CommandId::UseTemplate);
QD_GLOBAL_ACTION(CBatchSetMillModeActionNormal, u"IDC_CONSTRUCTION_BATCHSETCRT",          CForwardingAction,    CommandId::BatchSetConcrete);
QD_GLOBAL_ACTION(CBatchReplaceActionNormal,     u"IDC_CONSTRUCTION_BATCHREPLACE",         CForwardingAction,    CommandId::BatchReplace, u"批量替换\tCtrl+H");
QD_GLOBAL_ACTION(CSetDigitActionNormal,         u"IDC_CONSTRUCTION_SETQUANACCURACY",      CForwardingAction,    CommandId::SetQuantityPrecision);
QD_GLOBAL_ACTION(CSaveCustomResActionNormal,    u"IDC_CONSTRUCTION_RETRIEVEZDYRES",       LibraryWritingAction, CommandId::StoreUserResources);
QD_GLOBAL_ACTION(CLookJgXcActionNormal,         u"IDC_CONSTRUCTION_VIEWCSMMATER",         ProjectReportAction,  CommandId::ViewConsumableMaterials);
QD_GLOBAL_ACTION(CDeleteNotGdYsRatActionNormal, u"IDC_CONSTRUCTION_DELNONAUTOSTATRATION", ProjectBoundAction,   CommandId::DeleteManualRations);
QD_GLOBAL_ACTION(CKqBillExportFormula,          u"IDC_CONSTRUCTION_EXPORTQUATITY",        ExportAction,         CommandId::ExportToExcel);
// These three send the same commands as the entries of the quantity level list in
// display_actions.cpp. Only the one for bills depends on how the project is priced.
QD_GLOBAL_ACTION(CQuantityLevelItemLayerAction, u"IDC_CONSTRUCTION_QUANTITYLEVEL_XIANG",  CSysActionBase,       CommandId::ExpandToItemLayers);
QD_GLOBAL_ACTION(CQuantityLevelItemBillAction,  u"IDC_CONSTRUCTION_QUANTITYLEVEL_QING",   BillLevelAction,      CommandId::ExpandToBills);
QD_GLOBAL_ACTION(CQuantityLevelItemWastAction,  u"IDC_CONSTRUCTION_QUANTITYLEVEL_XIAO",   CSysActionBase,       CommandId::ExpandToConsumption);
QD_GLOBAL_ACTION(CClearAllFormulaAction,        u"IDC_CONSTRUCTION_CLEARCALPROCESS",      CForwardingAction,    CommandId::ClearAllFormulas);
QD_GLOBAL_ACTION(CPriceConversionAction,        u"IDC_CONSTRUCTION_BATCHSETTING",         CForwardingAction,    CommandId::BatchSetPrices);
// Shares its command with the action above; only the action id differs, so a change to the
// command's handling affects both.
QD_GLOBAL_ACTION(CPriceConversionActionEx,      u"IDC_CONSTRUCTION_BATCHSETTINGEX",       CForwardingAction,    CommandId::BatchSetPrices);
QD_GLOBAL_ACTION(CRefBillCount,                 u"orvane.rcp.actions.qd.RefBillCount",    CForwardingAction,    CommandId::UseBillQuantity);
QD_GLOBAL_ACTION(CSetBillCount,                 u"orvane.rcp.actions.qd.SetBillCount",    CForwardingAction,    CommandId::SetAsBillQuantity);
QD_GLOBAL_ACTION(CPasteExcelQtyAction,          u"IDC_CONSTRUCTION_PASTEEXCELPRJ",        CForwardingAction,    CommandId::PasteFromExcel);
// clang-format on
