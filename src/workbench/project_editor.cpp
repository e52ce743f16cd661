/*
 * Builds the tabs of an open project from the layout and keeps them, the project and the window
 * title in step. createPages matches the layout's pages against words that describe the project,
 * and OpenPage makes the parts. Those reach back through this editor to register command managers
 * and observers. A finished command records the recalculated rows at once; an undo keeps them in
 * undoneRows_ until afterUndo_ is called. Saving goes out to ProjectFiles and comes back through
 * SaveTo, which marks the histories that isDirty later consults.
 */
#include "workbench/project_editor.h"

#include "platform/commands/project_command_manager.h"
#include "platform/interfaces/work_view.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/toolkit/widgets/shell.h"
#include "workbench/main_window.h"

#include <algorithm>

using namespace bill::toolkit;
using namespace rcp::Interface;
using namespace VrQdProjectLib;
using trelvo::make_share;
using trelvo::share_ptr;

namespace workbench {

namespace {

// The editor and the window outlive the pages, which hold these two.
class Site final : public IEditorSite {
public:
    explicit Site(MainWindow& window) : window_(window) {}

    share_ptr<IWorkbenchWindow> getWorkbenchWindow() const override { return trelvo::share(&window_); }

private:
    MainWindow& window_;
};

class Input final : public IFileEditorInputProxy {
public:
    explicit Input(ProjectEditor& editor) : editor_(editor) {}

    IEditorPart* GetEditorPart() const override { return &editor_; }
    // Asked of the editor at each call rather than stored, so it is the path that the project
    // reports at that moment.
    CString GetFilePath() const override { return editor_.GetFilePath(); }

private:
    ProjectEditor& editor_;
};

// A second registration changes nothing, so an observer gets one call per round and one removal is
// enough.
template <class Observer>
void AddOnce(std::vector<Observer*>& observers, Observer* observer)
{
    if (std::ranges::count(observers, observer) == 0)
        observers.push_back(observer);
}

// A part that shows one list alone stays empty until it has its style and is told to load.
void FillStepPage(IEditorPart& part, const CString& listStyle)
{
    auto* creator = dynamic_cast<IStepItemViewCreator*>(&part);
    if (!creator)
        return;
    creator->SetListStyleName(listStyle);
    creator->ApplyListStyle();
    if (auto* view = dynamic_cast<IStepItemViewEditorPart*>(WorkViewOf(&part)))
        view->RefreshAfterNodeCheck();
}

} // namespace

ProjectEditor::ProjectEditor(MainWindow& window, std::unique_ptr<IBillProject> project)
    : window_(window), project_(std::move(project)), listStyles_(tabrin::CListCtrlEditConfig::LoadShipped()),
      revisionTriggers_([this] { NotifyChanged(); })
{
    init(make_share<Site>(window), make_share<Input>(*this));
    cellHint_.Create(window.getShell()->getHandle());
}

ProjectEditor::~ProjectEditor() = default;

const CString& ProjectEditor::GetFilePath() const { return project_->GetFilePath(); }

bool ProjectEditor::IsReadOnly() const { return CPrjInfoToolkit::BillProjectIsReadOnly(project_.get()); }

CString ProjectEditor::GetProjectKey() const { return project_->GetKey(); }

// The words against which the layout's conditions are tested. A line project in the settlement
// phase that is a priced new build gives "settlement" and "line"; a priced new build that is
// neither gives an empty list.
std::vector<CString> ProjectEditor::DescribeProject() const
{
    std::vector<CString> words;
    if (CPrjInfoToolkit::BillProjectIsSettlementPhase(project_.get()))
        words.push_back(u"settlement");
    if (project_->GetOption().GetSpeciality() == bpBillSpeTypeEnum::Line)
        words.push_back(u"line");
    if (project_->GetOption().GetQuality() != bpProjectQuality::NewBuild)
        words.push_back(u"renovation");
    if (CPrjInfoToolkit::BillProjectIsEletitle(project_.get()))
        words.push_back(u"unpriced");
    return words;
}

Place ProjectEditor::GetPlace() const
{
    // Without a page in front there is no tab to look up, so the place is the project alone.
    if (getActivePage() == kNoPage)
        return {.project = DescribeProject()};
    const auto* creator = dynamic_cast<IViewCreatorEditorPart*>(getActiveWorkbenchPart().get());
    // A tab has the same index as its page, because OpenPage adds one of each together.
    return {.project = DescribeProject(),
            .page = tabs_[getActivePage()].layout->id,
            .view = creator ? creator->GetCurrentPageCaption() : CString()};
}

bool ProjectEditor::HasItemLayers(bpBillItemTypeEnum type) const
{
    const IItemLayerManager* layers = project_->GetItemLayerManager(type);
    return layers && layers->GetCount() > 0;
}

// A page of item layers is empty without any, and nothing can be added to it.
bool ProjectEditor::IsOffered(const PageLayout& page, const std::vector<CString>& project) const
{
    return page.itemType == bpBillItemTypeEnum::None || HasItemLayers(page.itemType) ||
           (page.whenEmpty && page.whenEmpty->HoldsFor(project));
}

void ProjectEditor::createPages()
{
    const std::vector<CString> project = DescribeProject();
    for (const PageLayout& page : window_.GetLayout().pages) {
        if (page.project.HoldsFor(project) && IsOffered(page, project))
            OpenPage(page);
    }
}

// Makes one page, or leaves it out without a message when the factory has no such part or the part
// does not want to be visible. The part can judge that after init, so it is asked then and
// disposed if the answer is no.
void ProjectEditor::OpenPage(const PageLayout& page)
{
    const auto part = trelvo::dynamic_pointer_cast<IEditorPart>(window_.GetObjectFactory()(page.partKey));
    if (!part)
        return;
    if (auto* creator = dynamic_cast<IStepItemViewCreator*>(part.get()))
        creator->SetBillItemTypeText(bpBillItemTypeEnumToText(page.itemType));

    // During init the part may register command managers, which AddOnce appends. If the page is
    // then given up, they must be forgotten with it: with two before and a third added, the list
    // is cut back to two.
    const size_t managersBefore = commandManagers_.size();
    part->init(getEditorSite(), getEditorInput());
    if (auto* fit = dynamic_cast<IEditPartVisiable*>(part.get()); fit && !fit->IsPartVisiable()) {
        commandManagers_.resize(managersBefore);
        part->dispose();
        return;
    }
    // The tab comes before the page is built, so that an item type reported during building or
    // filling lands in this page's tab and not in the one before.
    tabs_.push_back({&page});
    buildPage(part, page.text);
    FillStepPage(*part, page.listStyle);
}

// Concerns the tab added last, whichever page is in front, so it is meant for a part that is just
// being set up. At least one tab must exist.
void ProjectEditor::SetActiveBillItemType(bpBillItemTypeEnum type) { tabs_.back().itemType = type; }

void ProjectEditor::ShowFirstPage()
{
    // The first tab whose type has item layers, else the first of all. If the third of three tabs
    // is the first with layers, the index is 2.
    const auto filled = std::ranges::find_if(tabs_, [this](const Tab& tab) { return HasItemLayers(tab.itemType); });
    setActivePage(filled == tabs_.end() ? 0 : static_cast<int>(filled - tabs_.begin()));
}

void ProjectEditor::ShowCategory(const CString& category)
{
    const auto belongs = [&category](const Tab& tab) { return tab.layout->category == category; };
    // A page in front that already belongs to the category stays, even if it is not the first of
    // it. If no tab belongs, nothing changes.
    if (getActivePage() != kNoPage && belongs(tabs_[getActivePage()]))
        return;
    if (const auto tab = std::ranges::find_if(tabs_, belongs); tab != tabs_.end())
        setActivePage(static_cast<int>(tab - tabs_.begin()));
}

void ProjectEditor::dispose()
{
    // The base goes first, while the list of managers and the hint can still be used by what it
    // disposes of.
    IKqMultiPartEditor::dispose();
    commandManagers_.clear();
    cellHint_.Destroy();
}

// Undo takes a page's history back to the save; what changed beside the histories must have been taken back too.
bool ProjectEditor::isDirty() const
{
    if (!project_->IsModified())
        return false;
    // An edit that was undone leaves the project marked as modified, yet it counts as clean when
    // all histories stand at the save and the project agrees. Without any manager, the project's
    // answer alone decides.
    const bool historiesAtSave = std::ranges::all_of(commandManagers_, &CPrjCmdCaclNoWait::IsAtSavedPoint);
    return !historiesAtSave || !project_->IsBackAtSavedState();
}

void ProjectEditor::SaveTo(const CString& path)
{
    // If this throws, the histories keep their old marks and the project goes on counting as
    // changed.
    project_->Save(path);
    for (CPrjCmdCaclNoWait* manager : commandManagers_)
        manager->MarkSaved();
}

// Takes the way through ProjectFiles, which calls SaveTo here and adds the messages and the title.
bool ProjectEditor::doSave() { return window_.GetFiles().Save(); }

// The editor listens twice to a manager: directly, and through afterUndo_ as the final listener.
// The second place is what lets undone rows be recorded after the views have done their part.
void ProjectEditor::SetCommandManager(CPrjCmdCaclNoWait* manager)
{
    AddOnce(commandManagers_, manager);
    manager->AddComplateNotify(this);
    manager->SetFinalNotify(&afterUndo_);
}

void ProjectEditor::CommandExecuteComplate(trelvo::commkit::CommandBase*)
{
    NotifyChanged();
    RecordMovedFigures(project_->GetRecalculatedRows());
}

void ProjectEditor::CommandUndoComplate(trelvo::commkit::CommandBase*)
{
    NotifyChanged();
    // Only kept for now: afterUndo_ takes the rows and leaves the list empty, so that one undo is
    // not recorded twice.
    undoneRows_ = project_->GetRecalculatedRows();
}

void ProjectEditor::RecordMovedFigures(const std::vector<IBillNode*>& recalculated)
{
    // Without a disposer, or in a project of the kind tested here, the rows are passed over and
    // nothing is recorded.
    CShenHeXiuDingAutoDisposer* disposer = revisionTriggers_.GetRevisionDisposer();
    if (!disposer || CPrjInfoToolkit::BillProjectIsTouBiaoPhaseOrSGTType(project_.get()))
        return;
    for (IBillNode* row : recalculated) {
        if (dynamic_cast<IItemBillNode*>(row))
            disposer->DisposeBillRevisionTexts(row);
        else
            disposer->DisposeWastRevisionPrices(row);
    }
}

void ProjectEditor::NotifyChanged() { window_.UpdateTitle(); }

void ProjectEditor::UpdateProject()
{
    // The histories are emptied after the recalculation, so steps from before it can no longer be
    // undone. Of the pages, the one in front is redrawn.
    project_->Recalculate();
    for (CPrjCmdCaclNoWait* manager : commandManagers_)
        manager->Clear();
    NotifyChanged();
    if (auto* view = dynamic_cast<IEditorPartActive*>(WorkViewOf(getActiveWorkbenchPart().get())))
        view->RedrawPart();
}

void ProjectEditor::AddViewUpdateObserver(IViewUpdateObserver* observer) { AddOnce(updateObservers_, observer); }

void ProjectEditor::RemoveViewUpdateObserver(IViewUpdateObserver* observer) { std::erase(updateObservers_, observer); }

void ProjectEditor::UpdateViews()
{
    // The page in front goes first: any other may have the actions ask it for states, and its nodes may be gone.
    const auto* front = dynamic_cast<IViewUpdateObserver*>(getActiveWorkbenchPart().get());
    // With a, b, front, c the order becomes front, a, b, c; the others keep their sequence. If the
    // page in front is no observer, nothing moves.
    std::stable_partition(updateObservers_.begin(), updateObservers_.end(),
                          [front](auto* observer) { return observer == front; });
    // Counted by index, because an observer may register or remove one while it is called, which
    // would invalidate an iterator.
    for (size_t index = 0; index < updateObservers_.size(); ++index)
        updateObservers_[index]->OnViewUpdate();
}

void ProjectEditor::AddResetFocusObserver(IResetFocusObserver* observer) { AddOnce(focusObservers_, observer); }

void ProjectEditor::RemoveResetFocusObserver(IResetFocusObserver* observer) { std::erase(focusObservers_, observer); }

void ProjectEditor::ResetFocus(IBillNode* node)
{
    // By index for the same reason as in UpdateViews.
    for (size_t index = 0; index < focusObservers_.size(); ++index)
        focusObservers_[index]->ResetFocus(node);
}

void ProjectEditor::NotifyActiveInterface(const CString& name, const CString& detail)
{
    window_.SetStatus(detail.IsEmpty() ? name : name + u" - " + detail);
}

void ProjectEditor::ShowCellHint(os::Point place, const CString& text, const os::Window& window)
{
    // The place is just inside the top of a cell, which the hint must leave readable.
    constexpr os::Size kRestOfCell{1, 20};
    // The place is in the window's client coordinates, the hint needs screen ones. A place at 100,
    // 50 on the screen gives a rectangle from there to 101, 70.
    cellHint_.ShowTip(text, os::Rect::At(window.ClientToScreen(place), kRestOfCell));
}

} // namespace workbench
