/*
 * Merges the quantities of another project file into the open project. CCombinationPrjQuantityDlg
 * lets the user choose the file and checks a temporary copy of it against the open project. On OK
 * it runs CCombQuantityProgressDlg, which freezes the views and starts CCombinationQuantityThread.
 * The worker makes a second copy, opens, checks and merges it, while a timer in the progress
 * dialog waits for its end and fetches the outcome. The first dialog then refreshes the views if
 * anything was written, and only afterwards lets them thaw.
 */
#include "statistics/merge_dialogs.h"

#include "frame/activator.h"
#include "frame/constants.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/work_view.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/settings.h"
#include "platform/os/application.h"
#include "platform/os/desktop.h"
#include "platform/services/file_dialog_service.h"
#include "platform/services/user_config_service.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "resources/statistics_dialogs.h"

#include <cstdlib>
#include <filesystem>

using namespace VrQdProjectLib;
using namespace trelvo::commkit;
using namespace rcp::swt::widgets;
using Info = ProjectInfoEnum;

namespace {

constexpr char16_t kCaption[] = u"合并工程量";
constexpr char16_t kWorkerCaption[] = u"工程量合并";
// How often OnTimer looks whether the worker has ended. A larger value only delays the closing of
// the progress dialog.
constexpr int kTick = 500;

void Warn(const CString& text) { os::ShowMessageBox(text, kCaption, os::MessageButtons::Ok, os::MessageIcon::Warning); }

CString InfoOf(const IBillProject& project, Info key) { return project.GetOption().GetProjectInfo(key); }

bool IsSettlement(bpPhaseTypeEnum phase)
{
    return phase == bpPhaseTypeEnum::Settlement || phase == bpPhaseTypeEnum::Audit;
}

// A phase of the tender, the usual one.
bool IsOrdinaryPhase(bpPhaseTypeEnum phase)
{
    return phase == bpPhaseTypeEnum::None || phase == bpPhaseTypeEnum::Tender;
}

// A copy in a folder of its own, which only the copy may be written to.
CString NewTemporaryPath()
{
    // Creates the folder but not the file. The fresh identifiers in both names keep the copy made
    // for the check apart from the one made for the merge.
    const CString folder =
        vrqd::toolkit::CConfigToolkit::GetShareDataDirectory() + u"TempDir/" + CLibToolkit::CreateGuid() + u"/";
    CFileToolkit::CreateDirectoryW(folder);
    return CFileToolkit::FormatDirectory(folder) + CLibToolkit::CreateGuid() + u".trpt";
}

bool CopyWritable(const CString& from, const CString& to)
{
    if (!CFileToolkit::CopyFile(from, to))
        return false;
    std::error_code ignored;
    // The copy may have taken over a read-only mode from its source, so the owner's rights are
    // added. A failure here is ignored, and the copy still counts as made.
    std::filesystem::permissions(std::filesystem::path(to.ToUtf8()),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ignored);
    return true;
}

// Why the other project may not be merged into the current one; empty when it may.
CString Refusal(const IBillProject& current, const IBillProject& other)
{
    // The checks run in order and the first that fails gives the message, so the user learns of
    // one obstacle at a time.
    const IBillOption& ours = current.GetOption();
    const IBillOption& theirs = other.GetOption();
    // Not symmetric: a value that the current project leaves empty accepts anything, but a value
    // that it has set also differs from an empty one in the other project.
    const auto differs = [&](Info key) {
        const CString mine = InfoOf(current, key);
        return !mine.IsEmpty() && mine != InfoOf(other, key);
    };
    if (differs(Info::BillStandard))
        return u"清单规范不同，不能合并工程量，请重新选择。";
    // A current project of the NewBuild quality takes projects of every quality; one of another
    // quality takes only its own.
    if (ours.GetQuality() != bpProjectQuality::NewBuild && ours.GetQuality() != theirs.GetQuality())
        return u"工程性质不同，不能合并工程量，请重新选择。";
    using T = bpProjectType;
    // AnyTender stands for three concrete stages and accepts each of them. Otherwise the stages
    // must be equal, unless the other project is in settlement or audit.
    if (ours.GetProjectType() == T::AnyTender) {
        const T stage = theirs.GetProjectType();
        if (stage != T::BillOfQuantities && stage != T::TenderCeiling && stage != T::Bid)
            return u"您选择的工程不是招标控制价或投标报价或工程量清单，请重新选择。";
    } else if (ours.GetProjectType() != theirs.GetProjectType() && !IsSettlement(other.GetPhase())) {
        return u"工程阶段不同，不能合并工程量，请重新选择。";
    }
    // Compared only when the other project is not NewBuild and the current one has a speciality at
    // all.
    if (theirs.GetQuality() != bpProjectQuality::NewBuild && ours.GetSpeciality() != bpBillSpeTypeEnum::None &&
        ours.GetSpeciality() != theirs.GetSpeciality())
        return u"专业类型不同，不能合并工程量，请重新选择。";
    if (theirs.GetSpeciality() == bpBillSpeTypeEnum::Line && theirs.GetQuality() == bpProjectQuality::NewBuild) {
        if (!IsCableStyle(theirs.GetStyle()))
            return u"线路工程必须为电缆，请重新选择。";
    }
    // An ordinary phase accepts all phases but Audit, while any other phase accepts only itself.
    // So a Tender project takes in a Settlement project, but a Settlement project refuses a Tender
    // one.
    if (IsOrdinaryPhase(current.GetPhase())) {
        if (other.GetPhase() == bpPhaseTypeEnum::Audit)
            return u"软件不支持审核工程合并工程量，请重新选择。";
    } else if (current.GetPhase() != other.GetPhase()) {
        return u"工程阶段不同，不能合并工程量，请重新选择。";
    }
    if (differs(Info::PriceComposition))
        return u"组价方式不同，不能合并工程量，请重新选择。";
    if (differs(Info::OwnerMaterialInUnitPrice))
        return u"“甲供材料计入综合单价”选项不一致，不能合并工程量，请重新选择。";
    if (differs(Info::TaxMethod))
        return u"计税方式不同，不能合并工程量，请重新选择。";
    // A missing value counts as kNo, so a current project that says kNo goes together with one
    // that says nothing.
    const CString fromEstimate =
        InfoOf(other, Info::FromEstimate).IsEmpty() ? CString(kNo) : InfoOf(other, Info::FromEstimate);
    // In settlement or audit the other project's own value is disregarded and counts as kNo.
    const CString theirTenderToBid = InfoOf(other, Info::TenderToBid).IsEmpty() || IsSettlement(other.GetPhase())
                                         ? CString(kNo)
                                         : InfoOf(other, Info::TenderToBid);
    const CString mineFrom = InfoOf(current, Info::FromEstimate), mineTender = InfoOf(current, Info::TenderToBid);
    // As in differs, an empty value of the current project sets no condition. The helper cannot be
    // used here because the other side has been adjusted above.
    if ((!mineFrom.IsEmpty() && mineFrom != fromEstimate) || (!mineTender.IsEmpty() && mineTender != theirTenderToBid))
        return u"工程类型不同，请重新选择。";
    return {};
}

// Where the file dialog starts before the user has chosen a file.
CString DesktopFolder()
{
    // Without HOME the folder stays empty, and the file dialog gets no starting place.
    const char* home = std::getenv("HOME");
    return home ? CString::Format(u"%s/", CString(home)) + u"Desktop/" : CString();
}

} // namespace

CCombinationPrjQuantityDlg::CCombinationPrjQuantityDlg(IBillProject& project, IBillEditorPart& editor,
                                                       IViewUpdateObserver* observer, MergeKind kind)
    : SWTTitleDialog(merge_project::kDialog), project_(project), editor_(editor), observer_(observer), kind_(kind)
{}

os::Rect CCombinationPrjQuantityDlg::GetTitleRect() const
{
    return {0, 0, 540, kind_ == MergeKind::Installation ? 62 : 72};
}

// The list of what is merged depends on the project: when BillProjectIsDEJJ holds it ends with
// 调差系数, otherwise it also names 措施项目 and, except with one plug-in, 规费项目. 计日工 appears only for the
// building merge outside DrawingBudget.
CString CCombinationPrjQuantityDlg::GetDescription() const
{
    CString text = u"本功能合并分部分项工程量、取费表";
    if (bill::toolkit::CPrjInfoToolkit::BillProjectIsDEJJ(&project_)) {
        text += u"、调差系数。\r\n";
    } else {
        text += project_.GetOption().GetPluginName() == u"行业清单插件" ? u"、措施项目、调差系数"
                                                                        : u"、措施项目、规费项目、调差系数";
        if (kind_ == MergeKind::Building && project_.GetOption().GetProjectType() != bpProjectType::DrawingBudget)
            text += u"、计日工";
        text += u"。\r\n";
    }
    if (project_.GetPhase() == bpPhaseTypeEnum::Settlement)
        text += u"合并结算工程，其【索赔签证】界面数据未做合并。\r\n";
    return text + u"合并操作不可撤销，使用前，建议提前备份工程。\r\n";
}

void CCombinationPrjQuantityDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    SetTitle(kCaption);
    SetSubTitleWordWrap(true);
    SetSubTitle(GetDescription());
    SetTitleImage(CString(u"toolicon16\\合并工程量.svg"));
    // The path box only shows what this button chooses.
    GetDlgItem(merge_project::kChoose)->onSelected([this] { OnChooseProject(); });
    GetDlgItem(merge_project::kChoose)->setFocus();
    GetDlgItem(merge_project::kOk)->onSelected([this] { OnOK(); });
    GetDlgItem(merge_project::kCancel)->onSelected([this] { closeWith(IDCANCEL); });
}

// Answers an empty path when there is no file service or nothing was chosen. The settings service
// may be missing as well; then no folder is remembered.
CString CCombinationPrjQuantityDlg::ChooseProjectFile() const
{
    const auto files = Services().GetFileDialogService();
    if (!files)
        return {};
    const auto settings = Services().GetUserConfigService();
    const bpBillPrjStyleEnum style = project_.GetOption().GetStyle();
    const CString typeName = style == bpBillPrjStyleEnum::Substation ? CString(u"变电工程")
                             : IsCableStyle(style)                   ? CString(u"送电工程")
                                                                     : CString(u"工程文件");
    // The filter uses the extension of the open project, so the dialog offers files of the same
    // kind.
    const CString extension = CFileToolkit::GetFileExtendName(project_.GetFilePath());
    CString folder = settings ? settings->GetValue(PATH_MERGE_QUANTITY) : CString();
    if (folder.IsEmpty())
        folder = DesktopFolder();
    CString path = files->ChooseProjectFile(
        {kCaption, CString::Format(u"%s(*%s)", typeName, extension), u"*" + extension, folder});
    // Stored only after a choice, so that a cancelled dialog keeps the folder remembered before.
    if (!path.IsEmpty() && settings)
        settings->SetValue(PATH_MERGE_QUANTITY, CFileToolkit::GetFileDirectory(path));
    return path;
}

void CCombinationPrjQuantityDlg::OnChooseProject()
{
    const CString path = ChooseProjectFile();
    if (path.IsEmpty())
        return;
    // Compared in upper case, so that the same path typed with other capitals is still recognised
    // as the open project.
    if (path.Upper() == project_.GetFilePath().Upper()) {
        Warn(u"同一个工程不能合并工程量。");
        return;
    }
    CString temporary, message;
    // When either step fails, chosen_ is left alone, and a file accepted earlier remains the
    // choice.
    if (!CopyToTempFile(path, temporary, message) || !OpenAndCheckProject(path, temporary, message)) {
        Warn(message);
        return;
    }
    // Set only after the check has passed, since OnOK takes any path in here as accepted. The
    // checked copy is already deleted, and the worker makes its own.
    chosen_ = path;
    SetDlgItemText(merge_project::kPath, path);
}

// The chosen file is only read: its lock is tried without writing, and only the copy becomes writable.
bool CCombinationPrjQuantityDlg::CopyToTempFile(const CString& path, CString& temporary, CString& message)
{
    // Stays in scope until the function returns, so it also covers the copying below.
    const CFileMonopolize lock(path);
    if (lock.IsHeldElsewhere()) {
        message = CString::Format(u"文件：%s 正被另一个人或程序使用。\n提示您先保存后再进行该操作，以确保数据最新。\n",
                                  CFileToolkit::GetFileBaseName(path));
        return false;
    }
    // Not held, though no one else holds it: the file itself could not be opened, so the message
    // gives that reason.
    if (!lock.IsHeld()) {
        message = CString::Format(u"无法读取文件“%s”：%s。", path, lock.GetOpenFailure());
        return false;
    }
    temporary = NewTemporaryPath();
    if (!CopyWritable(path, temporary)) {
        message = u"拷贝临时文件时发生错误。";
        return false;
    }
    return true;
}

bool CCombinationPrjQuantityDlg::OpenAndCheckProject(const CString& path, const CString& temporary,
                                                     CString& message) const
{
    bool accepted = false;
    try {
        IBillProject other;
        other.Open(temporary);
        // An empty refusal means that the project fits, so the message also serves as the verdict.
        message = Refusal(project_, other);
        accepted = message.IsEmpty();
        other.Close();
    } catch (const std::exception&) {
        message = CString::Format(u"打开工程：%s 失败。", CFileToolkit::GetFileBaseName(path));
    }
    // Reached after a failed open as well. By now `other` has been destroyed with the try block,
    // so the copy is no longer in use by it.
    CFileToolkit::DeleteFile(temporary);
    return accepted;
}

void CCombinationPrjQuantityDlg::OnOK()
{
    if (chosen_.IsEmpty()) {
        Warn(u"合并的工程文件不能为空。");
        return;
    }
    if (os::ShowMessageBox(u"此操作将不可撤销，是否确定执行？", kCaption, os::MessageButtons::YesNo,
                           os::MessageIcon::Warning) != os::Answer::Yes)
        return;
    // The worker opens the chosen file anew, so its checks also cover changes made to the file
    // since it was chosen.
    CCombQuantityProgressDlg progress(project_, chosen_, kind_);
    progress.DoModal();
    // Once the merge has written, the views point at nodes that may be gone, and no command may be undone.
    std::unique_ptr<os::FrozenViews> frozen = progress.TakeFrozenViews();
    // Asks whether something was written and not whether the merge succeeded, because a merge that
    // failed halfway may already have changed the project.
    if (progress.HasWritten())
        Refresh();
    // Thawed only after the refresh; in the other order the views could paint from nodes that no
    // longer exist.
    frozen.reset();
    closeWith(IDOK);
}

// Sorting comes first, so that the observer and the editor read the rows in their final order.
void CCombinationPrjQuantityDlg::Refresh()
{
    bill::toolkit::CPrjInfoToolkit::SortItemBillCode(&project_);
    if (observer_)
        observer_->OnViewUpdate();
    editor_.UpdateViews();
    editor_.UpdateProject();
}

CCombinationQuantityThread::CCombinationQuantityThread(IBillProject& project, std::function<void(int)> showStep,
                                                       const CString& path, MergeKind kind)
    : project_(project), showStep_(std::move(showStep)), path_(path), kind_(kind)
{}

// Must wait here and not in the base class: Run uses the members of this class, which are
// destroyed before the base destructor begins.
CCombinationQuantityThread::~CCombinationQuantityThread() { Join(); }

void CCombinationQuantityThread::Run() { result_ = Execute(); }

// The bar follows each step as it is reached; the worker waits for it, so no step is passed over.
void CCombinationQuantityThread::Position(int position) const
{
    os::Application::Invoke([this, position] { showStep_(position); });
}

// The open names the file that it read, which is the copy; the user knows the file that was chosen.
bool CCombinationQuantityThread::OpenNamingTheChosenFile(CUnionDisposeObject& merger, const CString& temporary) const
{
    try {
        return merger.OpenUnionProject(temporary);
    } catch (const trelvo::Exception& failure) {
        // Swaps only the file name within the text and keeps the rest of the message. Exceptions
        // of other types pass through unchanged to Execute.
        throw trelvo::Exception(
            failure.GetMessage().Replaced(CFileToolkit::GetFileName(temporary), CFileToolkit::GetFileName(path_)));
    }
}

// Answers whether the merge was completed. A refusal or a failure is shown to the user here, so
// the caller need not report it again.
bool CCombinationQuantityThread::Execute()
{
    const auto show = [](const CString& text, os::MessageIcon icon) {
        if (!text.IsEmpty())
            os::ShowMessageBox(text, kWorkerCaption, os::MessageButtons::Ok, icon);
    };
    const CString temporary = NewTemporaryPath();
    if (!CopyWritable(path_, temporary)) {
        show(u"拷贝临时文件时发生错误！", os::MessageIcon::Information);
        return false;
    }
    CUnionDisposeObject merger(project_);
    // From here on every return goes through this: the project is closed before its file is
    // deleted, and written_ is noted for failed runs too, because the dialog needs it to decide on
    // the refresh.
    const auto end = [&](bool result) {
        merger.CloseUnionProject();
        written_ = merger.HasWritten();
        CFileToolkit::DeleteFile(temporary);
        return result;
    };
    try {
        Position(10);
        if (!OpenNamingTheChosenFile(merger, temporary)) {
            show(merger.GetMessage(), os::MessageIcon::Question);
            return end(false);
        }
        Position(30);
        // Two grades of difference: false ends the merge with the message, while true with a
        // message leaves the decision to the user.
        if (!merger.CheckConsistency()) {
            show(merger.GetMessage(), os::MessageIcon::Question);
            return end(false);
        }
        if (!merger.GetMessage().IsEmpty() &&
            os::ShowMessageBox(CString::Format(u"%s不一致，是否继续合并?", merger.GetMessage()), kWorkerCaption,
                               os::MessageButtons::OkCancel, os::MessageIcon::Question) != os::Answer::Ok)
            return end(false);
        Position(50);
        const bool merged = merger.Merge(temporary, kind_);
        if (!merged)
            show(merger.GetMessage(), os::MessageIcon::Question);
        Position(70);
        // The copy is closed and removed before the bar reaches 100, so a full bar means that the
        // cleaning up is done as well.
        const bool result = end(merged);
        Position(100);
        return result;
    } catch (const std::exception&) {
        // Caught here so that no standard exception from these steps leaves the thread; the user
        // gets its text, and the run ends as a failed one.
        show(trelvo::CurrentExceptionMessage(), os::MessageIcon::Question);
        return end(false);
    }
}

CCombQuantityProgressDlg::CCombQuantityProgressDlg(IBillProject& project, const CString& path, MergeKind kind)
    : CPlainDialog(merge_progress::kDialog), project_(project), path_(path), kind_(kind)
{
    timer_.onTick = [this] { OnTimer(); };
}

// Defined here because the header only declares os::FrozenViews, and destroying the unique_ptr
// needs the complete type.
CCombQuantityProgressDlg::~CCombQuantityProgressDlg() = default;

// Hands over ownership, so the end of this dialog does not thaw the views; the caller decides when
// that happens.
std::unique_ptr<os::FrozenViews> CCombQuantityProgressDlg::TakeFrozenViews() { return std::move(frozen_); }

void CCombQuantityProgressDlg::OnInitDialog()
{
    const auto bar = GetDlgItem<ProgressBar>(merge_progress::kProgress);
    bar->setRange(0, 100);
    bar->setSelection(0);
    worker_ = std::make_unique<CCombinationQuantityThread>(
        project_, [bar](int position) { bar->setSelection(position); }, path_, kind_);
    // Nothing but this dialog reads the project until the worker has ended; its own timer starts afterwards.
    frozen_ = std::make_unique<os::FrozenViews>(getShell() ? getShell()->getHandle() : nullptr);
    timer_.Start(kTick);
    // Comes last, so that the views are frozen and the timer is running before the worker touches
    // the project.
    worker_->Resume();
}

void CCombQuantityProgressDlg::OnTimer()
{
    // A merge may end before the dialog is on the screen. The tick then does nothing, and a later
    // one closes the dialog once it is visible.
    if (!worker_ || !worker_->HasExit() || !getShell() || !getShell()->isVisible())
        return;
    timer_.Stop();
    // Joined only after HasExit. A worker still at work may be waiting in Position for this very
    // thread, and neither would go on.
    worker_->Join();
    // A run that was refused or cancelled leaves the bar at an earlier step, such as 30.
    GetDlgItem<ProgressBar>(merge_progress::kProgress)->setSelection(100);
    // Read after the join, when the worker can no longer change these plain members.
    result_ = worker_->GetResult();
    written_ = worker_->HasWritten();
    // Ends with IDOK whatever the outcome; the caller learns it from GetResult and HasWritten.
    EndDialog(IDOK);
}
