#include "consumption_view/wast_work_view.h"

#include "consumption_view/command_reactions.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/page_templates.h"
#include "consumption_view/revision_recorder.h"
#include "frame/active_view.h"
#include "platform/editing/control_styles.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/revisions.h"

using namespace VrQdProjectLib;
using trelvo::commkit::CommandBase;
using trelvo::commkit::Completion;

namespace {

// Day work goes by the general fee tables in a new build that has none of its own.
bpReckonSpeTypeEnum GetReckonSpeType(const IBillProject& project, bpBillItemTypeEnum page)
{
    if (page != bpBillItemTypeEnum::DayWork || project.GetOption().GetQuality() != bpProjectQuality::NewBuild)
        return ReckonTypeOf(page);
    for (const IReckonTable* table : project.GetReckonManager()) {
        if (table->GetType() == bpReckonSpeTypeEnum::DayWork)
            return bpReckonSpeTypeEnum::DayWork;
    }
    return bpReckonSpeTypeEnum::None;
}

} // namespace

CBillQuantityWastWorkView::CBillQuantityWastWorkView(CViewController* controller)
    : context_(std::make_unique<ConsumptionContext>(*this, controller))
{}

CBillQuantityWastWorkView::~CBillQuantityWastWorkView() = default;

void CBillQuantityWastWorkView::init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
                                     trelvo::share_ptr<rcp::Interface::IEditorInput> input)
{
    CBillPagePart::init(std::move(site), std::move(input));
    context_->CreateConcerns();
}

void CBillQuantityWastWorkView::BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent)
{
    context_->Editor().AddResetFocusObserver(this);
    context_->Build(parent);
}

void CBillQuantityWastWorkView::SetBillItemType(bpBillItemTypeEnum page) { context_->page_ = page; }

void CBillQuantityWastWorkView::InitListControlStyle(CPrjCmdCaclNoWait* manager,
                                                     const tabrin::CListCtrlEditConfig::CStyleDefine* style)
{
    if (!manager && !ownManager_) {
        ownManager_ = std::make_unique<CPrjCalAndSortCodeCmdManager>(GetBillProject());
        context_->Editor().SetCommandManager(ownManager_.get());
    }
    context_->manager_ = manager ? manager : ownManager_.get();
    context_->manager_->AddComplateNotify(this);
    UpdateXDShenHeManager();

    ConsumptionList& list = context_->List();
    list.InitializeColumn(style);
    list.SetControlStyle(std::make_unique<CManyStandardControlStyle>(
        GetBillProject(), KeyOf(WastageEditEnum::Name), GetReckonSpeType(*GetBillProject(), context_->Page()),
        &context_->GetXDShenHeManager()));
    context_->Tell(&ConsumptionConcern::OnListStyled);
}

void CBillQuantityWastWorkView::dispose()
{
    if (isDisposed())
        return;
    OnPartDeactivate();
    CBillPagePart::dispose();
    context_->Dispose();
    ownManager_.reset();
    if (IBillEditorPart* editor = GetBillEditorPart())
        editor->RemoveResetFocusObserver(this);
}

void CBillQuantityWastWorkView::OnPartActivate()
{
    if (!context_->IsReady())
        return;
    context_->active_ = true;
    context_->Tell(&ConsumptionConcern::OnActivated);
    // Another page, or a settlement's own editors, may have changed the rows meanwhile.
    IBillNode* focused = context_->FocusedNode();
    if (focused && !bill::toolkit::CPrjInfoToolkit::BillProjectIsTouBiaoPhase(GetBillProject()))
        context_->RefocusNode(focused);
    else
        context_->FollowFocusedRow();
    context_->FocusList();
}

void CBillQuantityWastWorkView::OnPartDeactivate()
{
    if (!std::exchange(context_->active_, false))
        return;
    context_->Tell(&ConsumptionConcern::OnDeactivated);
    context_->Editor().HideCellHint();
}

void CBillQuantityWastWorkView::RedrawPart()
{
    if (context_->IsReady())
        context_->Redraw();
}

void CBillQuantityWastWorkView::SetItemLayerNode(IBillNode* root, IBillNode* focus)
{
    if (!context_->IsReady())
        return;
    context_->root_ = root;
    context_->RefocusNode(focus);
}

void CBillQuantityWastWorkView::SetItemLayerNodeByData(IBillNode* root, const tabrin::listctrl::IStandardData* focusRow)
{
    SetItemLayerNode(root, NodeOfRow(focusRow));
}

void CBillQuantityWastWorkView::SelectNode(IBillNode* node)
{
    if (context_->IsReady())
        context_->SelectNode(node);
}

void CBillQuantityWastWorkView::ResetFocus(IBillNode* node)
{
    if (!context_->IsReady() || !node || node->GetBillItemType() != context_->Page())
        return;
    auto* row = node->FindEnclosing<EstimateRow>();
    if (row && !dynamic_cast<IItemLayerNode*>(row)) {
        context_->SelectNode(row);
        context_->FocusList();
    }
}

IBillNode* CBillQuantityWastWorkView::GetSelectedBillNode() const { return context_->GetSelectedBillNode(); }

IBillNode* CBillQuantityWastWorkView::GetFirstSelectedNode() const
{
    return context_->IsReady() ? NodeOfRow(context_->List().GetSelectNode()) : nullptr;
}

std::vector<IItemLayerNode*> CBillQuantityWastWorkView::GetSelectedItemLayers() const
{
    std::vector<IItemLayerNode*> layers;
    for (const IBillNode* node : context_->Selection().nodes)
        layers.push_back(bill::toolkit::CPrjInfoToolkit::GetItemLayer(node));
    return layers;
}

void CBillQuantityWastWorkView::RefreshAttributeView()
{
    if (context_->IsReady())
        context_->FollowFocusedRow();
}

void CBillQuantityWastWorkView::ExecuteCommand(CommandId id)
{
    if (context_->IsReady())
        context_->commands_->ExecuteCommand(id);
}

void CBillQuantityWastWorkView::QueryCommandState(CommandId id, int& state)
{
    if (context_->IsReady())
        context_->commands_->QueryCommandState(id, state);
    else
        state = 0;
}

CPrjCmdCaclNoWait* CBillQuantityWastWorkView::GetCommandManager() { return context_->manager_; }

void CBillQuantityWastWorkView::CommandExecuteComplate(CommandBase* command)
{
    ShowCompletion(*command, Completion::Executed);
}

void CBillQuantityWastWorkView::CommandUndoComplate(CommandBase* command)
{
    ShowCompletion(*command, Completion::Undone);
    if (context_->IsReady() && !command->RefreshCanWait())
        context_->Editor().NotifyChanged();
}

void CBillQuantityWastWorkView::ShowCompletion(CommandBase& command, Completion completion)
{
    if (!context_->IsReady())
        return;
    context_->Get<RevisionRecorder>().RecordCommandRevisions(command, completion);
    if (command.RefreshCanWait())
        return;
    context_->reactions_->React(command);
    context_->Redraw();
    context_->Tell(&ConsumptionConcern::OnCommandShown, command, completion);
    context_->Editor().NotifyChanged();
    NotifyObservers();
}

void CBillQuantityWastWorkView::NotifyObservers()
{
    NotifyActiveViewObservers(getWorkbenchWindow(), this);
    CActionObserverManager::NotifyObservers();
}

void CBillQuantityWastWorkView::RefreshAfterNodeCheck()
{
    SetItemLayerNode(context_->PageLayers(), context_->FocusedNode());
    RedrawPart();
}

void CBillQuantityWastWorkView::ApplyListStyle()
{
    InitListControlStyle(nullptr, context_->Editor().GetListEditConfig()->GetStyleDefine(listStyleName_));
}

CString CBillQuantityWastWorkView::GetBillItemTypeText() { return bpBillItemTypeEnumToText(context_->Page()); }

void CBillQuantityWastWorkView::UpdateXDShenHeManager()
{
    context_->GetXDShenHeManager().Initialize(GetBillProject(),
                                              bill::toolkit::CPrjXDToolkit::GetViewType(context_->Page()));
}

bool CBillQuantityWastWorkView::UseTemplate(const CString& file)
{
    return context_->Get<PageTemplates>().ApplyItemLayerTemplate(file);
}

bool CBillQuantityWastWorkView::UploadTemplate() { return context_->Get<PageTemplates>().UploadTemplate(); }

CString CBillQuantityWastWorkView::GetTemplateKind() { return context_->Get<PageTemplates>().GetTemplateKind(); }

void CBillQuantityWastWorkView::WriteUserTasteLog(int kind)
{
    const LogProperties page{{u"专业类型", GetBillItemTypeText()}};
    switch (kind) {
    case kAddedUserRation: WriteProjectLog(u"添加自定义定额"); break;
    case kUsedIntelligentInput: WriteProjectLog(u"执行智能录入"); break;
    case kUsedBillGuide: WriteProjectLogWithProperties(u"清单指引", page); break;
    case kUsedResourceGuide: WriteProjectLogWithProperties(u"资源指引", page); break;
    default: break;
    }
}

CResControllerBase* CBillQuantityWastWorkView::GetResourceController() const { return context_->ResController(); }
