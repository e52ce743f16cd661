// The actions that switch a trade's tab between its main, measures and clearing pages, checked while theirs is shown.
#include "actions/global_action_table.h"
#include "platform/toolkit/workbench/multi_page_editor.h"
#include "quantity_editor/work_parts.h"

namespace {

class CWorkPartAction : public CPageAction {
public:
    explicit CWorkPartAction(CString pageCaption) : pageCaption_(std::move(pageCaption)) {}

    void run() override
    {
        CBillQuantityWorkViewCreator* part = GetActiveQuantityWorkPart();
        if (!part)
            return;
        part->SwitchPage(pageCaption_);
        if (auto* view = dynamic_cast<IActionObserverManager*>(part->GetWorkView().get()))
            view->NotifyObservers();
    }

    void Update() override
    {
        const CBillQuantityWorkViewCreator* part = GetActiveQuantityWorkPart();
        setEnabled(true);
        setChecked(part && part->GetCurrentPageCaption() == pageCaption_);
    }

protected:
    // Of the last editor that has one in front; null when none has.
    CBillQuantityWorkViewCreator* GetActiveQuantityWorkPart() const
    {
        CBillQuantityWorkViewCreator* last = nullptr;
        for (const auto& editor : GetWorkWindow()->getActivePage()->getEditors()) {
            const auto* pages = dynamic_cast<rcp::application::MultiPageEditorPart*>(editor.get());
            const Part page = pages ? pages->getActiveWorkbenchPart() : nullptr;
            if (auto* part = dynamic_cast<CBillQuantityWorkViewCreator*>(page.get()))
                last = part;
        }
        return last;
    }

private:
    CString pageCaption_;
};

// Withdrawn from the toolbar for as long as the project has no measures page.
class MeasuresPageAction : public CWorkPartAction {
public:
    using CWorkPartAction::CWorkPartAction;

    void Update() override
    {
        const CBillQuantityWorkViewCreator* part = GetActiveQuantityWorkPart();
        const bool exists = part && part->HasMeasuresPage();
        Offer(exists);
        if (exists)
            CWorkPartAction::Update();
        else
            setEnabled(false);
    }
};

} // namespace

// clang-format off
QD_GLOBAL_ACTION(CJzQuantityWorkPartAction,   u"IDC_QUANTITY_JZ",    CWorkPartAction,    kBuildingPageCaption);
QD_GLOBAL_ACTION(CAzQuantityWorkPartAction,   u"IDC_QUANTITY_AZ",    CWorkPartAction,    kInstallationPageCaption);
QD_GLOBAL_ACTION(CJzCSQuantityWorkPartAction, u"IDC_QUANTITY_CSJZ",  MeasuresPageAction, kMeasuresPageCaption);
QD_GLOBAL_ACTION(CAzCSQuantityWorkPartAction, u"IDC_QUANTITY_CSAZ",  MeasuresPageAction, kMeasuresPageCaption);
QD_GLOBAL_ACTION(CJzClearWorkPartAction,      u"IDC_CLEAR_JZEDITOR", CWorkPartAction,    kClearingPageCaption);
QD_GLOBAL_ACTION(CClearAZWorkPartAction,      u"IDC_CLEAR_AZEDITOR", CWorkPartAction,    kClearingPageCaption);
// clang-format on
