/*
 * Drives the run from a timer: the first tick with a visible shell starts a CStatProjectThread,
 * later ticks show its progress, and the tick that finds it ended joins it, inputs the results and
 * may open the review. The dialog is itself the environment the engine gets, so progress and stop
 * queries come in through its overrides. While the worker runs, cancelled_ under lock_ and two
 * atomics pass state between the threads; results_ and second_ are left to the worker until Join.
 * When the review asks for a new run, both lists are emptied and the sequence starts again.
 */
#include "statistics/stat_quantity_dialog.h"

#include "frame/activator.h"
#include "platform/commands/command_manager.h"
#include "platform/commands/result_commands.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"
#include "platform/services/auto_stat_quantity_service.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "resources/statistics_dialogs.h"
#include "statistics/stat_review_dialog.h"

using namespace stat_progress;
using namespace BillGroupwareLib;
using trelvo::commkit::CCriticalSectionSync;
using namespace rcp::swt::widgets;

namespace {

constexpr int kTick = 500;
constexpr char16_t kCaption[] = u"统计工程量";

} // namespace

// Here second comes before results, while StatProjectQuantity takes results first. Both have the
// same type, so the compiler would accept a swap.
CStatProjectThread::CStatProjectThread(CStatSimpleEnvironment& environment, CStatResultList& second,
                                       CStatResultList& results, const VrQdProjectLib::IItemLayerManager& page)
    : environment_(environment), second_(second), results_(results), page_(page)
{}

// Joins while the members of this class still exist, because Run uses them until it returns.
CStatProjectThread::~CStatProjectThread() { Join(); }

void CStatProjectThread::Run()
{
    // Plug-in, cache, service and engine may each be missing. Null is passed down the chain, so
    // the one check on engine covers all four.
    CKqBillQuantityEditorRCPPlugin* plugin = CKqBillQuantityEditorRCPPlugin::GetInstance();
    CQdServiceCache* cache = plugin ? plugin->GetServiceCache() : nullptr;
    const trelvo::share_ptr<IAutoStatQuantityService> service = cache ? cache->GetAutoStatQuantityService() : nullptr;
    std::unique_ptr<IStatQuantityEngine> engine = service ? service->NewStatEngine() : nullptr;
    if (!engine)
        throw trelvo::Exception(u"没有可用的统计服务。");
    engine->StatProjectQuantity(environment_, results_, second_, page_);
}

CProjectStatQuantityDlg::CProjectStatQuantityDlg(const CString& projectText, trelvo::commkit::CommandManager& commands,
                                                 trelvo::commkit::CommandCompleteNotify* notify, Library* bills,
                                                 Library* rations, const IStatRuleLibFile* rules,
                                                 const CBillItemStatRuleLibFile* billRules,
                                                 VrQdProjectLib::IItemLayerManager& page)
    : CPlainDialog(kDialog), CStatSimpleEnvironment(projectText, rules, billRules), commands_(commands),
      notify_(notify), bills_(bills), rations_(rations), page_(page)
{
    timer_.onTick = [this] { OnTimer(); };
    const CCriticalSectionSync sync(lock_);
    cancelled_ = false;
}

CProjectStatQuantityDlg::~CProjectStatQuantityDlg() = default;

bool CProjectStatQuantityDlg::IsCancelled() const
{
    const CCriticalSectionSync sync(lock_);
    return cancelled_;
}

bool CProjectStatQuantityDlg::HasStatStop() { return IsCancelled(); }

void CProjectStatQuantityDlg::OnStatProgress(int position, int range)
{
    // Two separate stores: a tick may pair the new range with the previous position, which affects
    // the bar alone.
    range_ = range;
    progress_ = position;
}

void CProjectStatQuantityDlg::ShowProgress(int position, int range, const CString& text)
{
    if (const auto bar = GetDlgItem<ProgressBar>(kProgress)) {
        // Until the first report the range is 0, and the bar then gets 0 to 1 instead of an empty
        // range.
        bar->setRange(0, std::max(range, 1));
        bar->setSelection(position);
    }
    if (GetDlgItemText(kStatus) != text)
        SetDlgItemText(kStatus, text);
}

void CProjectStatQuantityDlg::OnInitDialog() { timer_.Start(kTick); }

void CProjectStatQuantityDlg::Start()
{
    progress_ = 0;
    range_ = 0;
    // On a repeated run this destroys the previous worker, which OnTimer has already joined.
    thread_ = std::make_unique<CStatProjectThread>(*this, second_, results_, page_);
    thread_->Resume();
}

void CProjectStatQuantityDlg::OnTimer()
{
    // No worker yet: ticks pass until the shell is visible, so the dialog is on screen before
    // counting begins.
    if (!thread_) {
        if (!getShell() || !getShell()->isVisible())
            return;
        SetDlgItemText(kStatus, u"正在统计工程量,请稍候...");
        Start();
        return;
    }
    if (!thread_->HasExit()) {
        // The status text is handed back as it stands, so only the bar moves.
        ShowProgress(progress_, range_, GetDlgItemText(kStatus));
        return;
    }
    // Stopped before a message box or the review can open, so that no further tick enters this
    // closing part while they wait for the user.
    timer_.Stop();
    thread_->Join();
    if (const std::optional<CString>& failure = thread_->GetFailure()) {
        Fail(*failure);
        return;
    }
    ShowProgress(range_, range_, GetDlgItemText(kStatus));
    if (IsCancelled()) {
        os::ShowMessageBox(u"您已取消统计工程量。", kCaption, os::MessageButtons::Ok, os::MessageIcon::Warning);
    } else {
        SetDlgItemText(kStatus, u"正在录入统计结果，请稍候...");
        // OnCancel ignores requests once the worker has ended, so the button is switched off while
        // the results go in.
        GetDlgItem(kStop)->setEnabled(false);
        try {
            InputStatResults();
        } catch (const std::exception&) {
            Fail(trelvo::CurrentExceptionMessage());
            return;
        }
    }
    // The results are already in when the review opens. ShowErrorReview stands last in the
    // condition because it shows a dialog and empties the material problems.
    if ((!GetMaterialProblems().empty() || GetErrorReport().GetCount() > 0) && !IsCancelled() && ShowErrorReview()) {
        results_.DeleteAll();
        second_.DeleteAll();
        // The timer was stopped above and must run again to notice the end of the new worker.
        timer_.Start(kTick);
        Start();
        return;
    }
    EndDialog(IsCancelled() ? IDCANCEL : IDOK);
}

// Nothing went in: the run ends as a stopped one does.
void CProjectStatQuantityDlg::Fail(const CString& reason)
{
    // IDCANCEL also answers a stop; this flag lets the caller tell a failure from it.
    failed_ = true;
    const CString text = reason.IsEmpty() ? CString(u"统计工程量失败。") : u"统计工程量失败。\n" + reason;
    os::ShowMessageBox(text, kCaption, os::MessageButtons::Ok, os::MessageIcon::Error);
    EndDialog(IDCANCEL);
}

void CProjectStatQuantityDlg::OnCancel()
{
    // Before the start and after the worker's end the request is dropped, so finished results
    // waiting for the next tick still go in. Otherwise the dialog stays open until OnTimer sees
    // that the worker has returned.
    if (!thread_ || thread_->HasExit())
        return;
    GetDlgItem(kStop)->setEnabled(false);
    const CCriticalSectionSync sync(lock_);
    cancelled_ = true;
}

void CProjectStatQuantityDlg::InputStatResults()
{
    VrQdProjectLib::IBillProject* project = GetProject();
    // The project is looked up after the run and may be gone by then. OnTimer catches the
    // exception and passes its text to Fail.
    if (!project)
        throw trelvo::Exception(u"工程已关闭。");
    if (bill::toolkit::CPrjInfoToolkit::BillProjectIsDEJJ(project))
        commands_.Execute(std::make_unique<CCmd_InputDeStatResult>(*project, page_, results_, rations_), notify_);
    else
        commands_.Execute(std::make_unique<CCmd_InputGroupWareResult>(*project, page_, results_, bills_, rations_),
                          notify_);
}

bool CProjectStatQuantityDlg::ShowErrorReview()
{
    CProjectStatWastageErrorDlg review(commands_, notify_, *this);
    const CString folder =
        vrqd::toolkit::CConfigToolkit::GetShareDataDirectory() + trelvo::commkit::CLibToolkit::CreateGuid() + u"/";
    trelvo::commkit::CFileToolkit::CreateDirectoryW(folder);
    // For a folder "X/" this gives "X/11.log". The folder has a fresh GUID as its name, so
    // deleting it below touches nothing of another review.
    review.SetErrorFile(CString::Format(u"%s%s.log", folder, CString(u"11")));

    std::vector<CString> messages;
    messages.reserve(static_cast<size_t>(GetErrorReport().GetCount()));
    for (int index = 0; index < GetErrorReport().GetCount(); ++index)
        messages.push_back(GetErrorReport().GetErrorAt(index));
    for (const MaterialProblem& problem : GetMaterialProblems())
        review.AddMaterialProblem(problem);
    // Cleared only after the review has taken its copies. OnTimer tests this list again after a
    // new run, and old entries would open the review once more.
    GetMaterialProblems().clear();
    review.SetMessages(std::move(messages));
    review.open();
    // A file that another program was given stays until the workbench clears its leftovers.
    if (!review.HandedOverErrorFile())
        trelvo::commkit::CFileToolkit::DeleteDirectory(folder);
    return review.IsReStat();
}
