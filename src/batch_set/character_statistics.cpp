/*
 * Asks what to count, has a service work out the characteristic values on a worker thread, and
 * applies them as one command on the user's thread. RunCharacterStatistics goes through the
 * dialogs in turn: the options are read after OK and handed to the progress dialog, whose timer
 * starts the worker, polls it and takes its results. The worker writes these without a lock, so
 * they may be read only after Join.
 */
#include "batch_set/character_statistics.h"

#include "frame/activator.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/union_command.h"
#include "platform/os/desktop.h"
#include "platform/services/bill_character_stat_service.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "resources/batch_set_dialogs.h"

using namespace rcp::swt::widgets;
using namespace VrQdProjectLib;

namespace {

constexpr char16_t kCaption[] = u"自动统计项目特征";
// Starting on one tick and ending on a later one makes even the quickest run last about two
// intervals, 1000 ms.
constexpr int kPollMilliseconds = 500;

} // namespace

CAutoStatCharacterDlg::CAutoStatCharacterDlg(IBillProject&) : SWTTitleDialog(character_statistics::kDialog)
{
    SetTitle(u"统计项目特征值");
    SetSubTitle(u"    请选择需要统计的范围和内容");
}

void CAutoStatCharacterDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    using namespace character_statistics;
    // These defaults agree with the initial values of allLayers_ and allCharacters_, both false.
    CheckDlgButton(kCurrentLayer, true);
    CheckDlgButton(kEmptyOrMarked, true);
    GetDlgItem<Button>(IDOK)->onSelected([this] {
        // With neither button of a pair checked, the first test gives true and the second false:
        // the whole project is counted, but not all characteristics. Both are set before the
        // dialog closes, since the caller reads them afterwards.
        allLayers_ = !(IsDlgButtonChecked(kCurrentLayer) && !IsDlgButtonChecked(kAllLayers));
        allCharacters_ = !IsDlgButtonChecked(kEmptyOrMarked) && IsDlgButtonChecked(kAllCharacters);
        closeWith(IDOK);
    });
    GetDlgItem<Button>(IDCANCEL)->onSelected([this] { closeWith(IDCANCEL); });
}

CAutoStatCharacterProgressThread::CAutoStatCharacterProgressThread(IBillProject& project, IItemLayerNode* scope,
                                                                   bool allCharacters)
    : project_(project), scope_(scope), allCharacters_(allCharacters)
{}

// Waits for Run here, while the members that it writes still exist; a base destructor would come
// too late.
CAutoStatCharacterProgressThread::~CAutoStatCharacterProgressThread() { Join(); }

void CAutoStatCharacterProgressThread::Run()
{
    const auto service = Services().GetBillCharacterStatService();
    if (!service) {
        noService_ = true;
        return;
    }
    Bill_Rcp::Service_Rcp::CharacterStatResult result = service->StatCharacters(scope_, project_, allCharacters_);
    commands_ = std::move(result.commands);
    count_ = result.assignedCount;
}

CAutoStatCharacterProgressDlg::CAutoStatCharacterProgressDlg(IBillProject& project, IItemLayerNode* scope,
                                                             bool allCharacters, CPrjCmdCaclNoWait& manager,
                                                             trelvo::commkit::CommandCompleteNotify* notify)
    : CPlainDialog(character_progress::kDialog), project_(project), scope_(scope), allCharacters_(allCharacters),
      manager_(manager), notify_(notify), timer_([this] { Tick(); })
{}

CAutoStatCharacterProgressDlg::~CAutoStatCharacterProgressDlg() = default;

void CAutoStatCharacterProgressDlg::OnInitDialog()
{
    const auto bar = GetDlgItem<ProgressBar>(character_progress::kBar);
    bar->setRange(0, 100);
    bar->setSelection(0);
    timer_.Start(kPollMilliseconds);
}

// The worker starts once the dialog is on show, so that nobody can edit the project while it reads.
void CAutoStatCharacterProgressDlg::Tick()
{
    const auto bar = GetDlgItem<ProgressBar>(character_progress::kBar);
    if (!worker_) {
        if (!getShell() || !getShell()->isVisible())
            return;
        SetDlgItemText(character_progress::kText, u"正在统计项目特征值...");
        bar->setSelection(10);
        worker_ = std::make_unique<CAutoStatCharacterProgressThread>(project_, scope_, allCharacters_);
        worker_->Resume();
        return;
    }
    // Returning until the worker has ended keeps the dialog responsive; Join then has nothing left
    // to wait for.
    if (!worker_->HasEnded())
        return;
    worker_->Join();
    if (worker_->GetFailure())
        failure_ = *worker_->GetFailure();
    else if (worker_->HadNoService())
        failure_ = u"没有找到项目特征统计服务。";
    // The commands change the project, so they run here and not on the worker. On a failure they
    // are taken and dropped, and an empty list adds no undo step.
    if (trelvo::commkit::CommandList commands = worker_->TakeCommands(); !failure_ && !commands.empty())
        manager_.Execute(std::make_unique<CCmd_UnionCommand>(std::move(commands), notify_), notify_);
    count_ = worker_->GetCount();
    bar->setSelection(100);
    timer_.Stop();
    EndDialog(0);
}

void RunCharacterStatistics(IBillProject& project, IItemLayerNode& layer, CPrjCmdCaclNoWait& manager,
                            trelvo::commkit::CommandCompleteNotify* notify)
{
    CAutoStatCharacterDlg options(project);
    if (options.open() != IDOK)
        return;
    // A null scope stands for the whole project.
    CAutoStatCharacterProgressDlg progress(project, options.AllItemLayers() ? nullptr : &layer, options.AllCharacters(),
                                           manager, notify);
    progress.DoModal();
    if (const std::optional<CString>& failure = progress.GetFailure())
        os::ShowMessageBox(u"统计失败：" + *failure, kCaption, os::MessageButtons::Ok, os::MessageIcon::Warning);
    else
        os::ShowMessageBox(CString::Format(u"统计成功，已完成%d条项目特征赋值", progress.GetCount()), kCaption);
}
