/*
 * Builds the batch-setting dialog in one of four modes, fixed by the constructor that the caller
 * picks. The constructor walks the project into a browser, which owns the grouped rows, and sets
 * titles; the pages come later, in CreateDialogContents, once the dialog has a shell. AddPage
 * joins the two: it gives a page its option list from the configuration and its rows from the
 * browser. The rows reach the pages as plain pointers, so the browser has to live as long as the
 * pages use them. The free functions at the end build a dialog and open it.
 */
#include "batch_set/batch_set_dialog.h"

#include "frame/activator.h"
#include "platform/model/groupware.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/os/icons.h"
#include "platform/services/load_system_config_service.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/panes/tab_pane.h"

using namespace VrQdProjectLib;
using namespace rcp::swt;
using namespace rcp::swt::widgets;
using enum BatchSetKind;

namespace {

// Shared by the node and the purchase dialogs; the statistics and analysis constructors set
// wordings of their own, and the concrete page replaces this one in CreateDialogContents.
constexpr char16_t kSubtitle[] =
    u"    输入主材、设备的增值税率，软件根据含税价（不含税价）计算更新不含税价（含税价）。点击表头，还可通过表头排序"
    u"实现资源的快速筛选。";

bool IsOneOf(int flag, std::initializer_list<bpBillItemTypeEnum> pages)
{
    for (bpBillItemTypeEnum page : pages) {
        if (flag == static_cast<int>(page))
            return true;
    }
    return false;
}

} // namespace

// The same three page types make GetKindOptions pick the quota options with scaffolding, there
// with further conditions on quality and speciality.
bool OffersConcretePage(int pageFlag)
{
    using enum bpBillItemTypeEnum;
    return IsOneOf(pageFlag, {Building, BuildingMeasures, BuildingClearing});
}

// The browser takes the constructor's parameter and not project_, which is declared after browser_
// and so is not yet bound at that point. With the kind Concrete the browser gets `allKinds` false
// and gathers concrete lines in place of the three other kinds.
CBatchSetWastDlg::CBatchSetWastDlg(IBillProject& project, CPrjCmdCaclNoWait& executor, IBillNode* node, int pageFlag,
                                   BatchSetKind kind, ShellPtr parent)
    : CMyTitleDialogImpl(std::move(parent)),
      browser_(std::make_unique<CBatchSetNodeBrowser>(node, project, kind != Concrete)), project_(project),
      executor_(executor), pageFlag_(pageFlag), kind_(kind), mode_(Mode::ByNode)
{
    // A null node gives null casts, so the title is then left unset, as it is for a node that is
    // neither an item layer nor a bill.
    if (const auto* row = dynamic_cast<const EstimateRow*>(node);
        row && (dynamic_cast<const IItemLayerNode*>(node) || dynamic_cast<const IItemBillNode*>(node)))
        SetTitle(row->GetName());
    SetSubTitle(kSubtitle);
}

// There is no page type here, so pageFlag_ is 0. The kind only decides which tab is in front; the
// browser collects materials and equipment together.
CBatchSetWastDlg::CBatchSetWastDlg(IBillProject& project, CPrjCmdCaclNoWait& executor, BatchSetKind kind,
                                   ShellPtr parent, const IMatAndEquipManager& records)
    : CMyTitleDialogImpl(std::move(parent)), browser_(std::make_unique<CBatchSetPurNodeBrowser>(records, project)),
      project_(project), executor_(executor), pageFlag_(0), kind_(kind), mode_(Mode::Purchased)
{
    SetTitle(project.GetOption().KeepsParts() ? u"批量设置配件" : u"批量设置主材和设备");
    SetSubTitle(kSubtitle);
}

CBatchSetWastDlg::CBatchSetWastDlg(IBillProject& project, CPrjCmdCaclNoWait& executor, ShellPtr parent,
                                   const BillGroupwareLib::IGroupwareCatalog* group)
    : CMyTitleDialogImpl(std::move(parent)), browser_(std::make_unique<CBatchSetStatNodeBrowser>(group, project)),
      project_(project), executor_(executor), pageFlag_(0), kind_(StatisticsMaterials), mode_(Mode::Statistics)
{
    // Without a group the general title stands in for the group's name.
    SetTitle(group ? group->GetName() : CString(u"批量设置主材"));
    SetSubTitle(u"    "
                u"输入主材的增值税率，软件根据含税价（不含税价）计算更新不含税价（含税价）。点击表头，还可通过表头排序"
                u"实现资源的快速"
                u"筛选。");
}

// The kind is not handed to the browser, which returns the same rows for whatever kind it is
// asked. The caller therefore has to pass lists that already fit the kind.
CBatchSetWastDlg::CBatchSetWastDlg(IBillProject& project, CPrjCmdCaclNoWait& executor, BatchSetKind kind,
                                   ShellPtr parent, int pageFlag, const CString& title, const IAnalysisRcjList* records,
                                   const IAnalysisRcjDisList* splits)
    : CMyTitleDialogImpl(std::move(parent)),
      browser_(std::make_unique<CBatchSetAnalysisRcjNodeBrowser>(records, splits, project)), project_(project),
      executor_(executor), pageFlag_(pageFlag), kind_(kind), mode_(Mode::Analysis)
{
    SetTitle(title);
    SetSubTitle(u"    "
                u"输入增值税率，软件根据含税价（不含税价）计算更新不含税价（含税价）。点击表头，还可通过表头排序实现资"
                u"源的快速筛选。");
}

CBatchSetWastDlg::~CBatchSetWastDlg() = default;

// Turns the kind, and for some kinds the project's type, phase and speciality, into the key under
// which the configuration holds the option list. The keys have to match the configured names
// character for character.
std::vector<BatchSetOptionItem> CBatchSetWastDlg::GetKindOptions(BatchSetKind kind) const
{
    using enum bpBillItemTypeEnum;
    const IBillOption& option = project_.GetOption();
    const bool budget = option.GetProjectInfo(ProjectInfoEnum::EstimateKind) == u"概预算";
    const bpPhaseTypeEnum phase = project_.GetPhase();
    const bool tenderLike = phase == bpPhaseTypeEnum::Tender || phase == bpPhaseTypeEnum::WorksBudget ||
                            phase == bpPhaseTypeEnum::FullScopeBudget;
    const bpBillSpeTypeEnum speciality = option.GetSpeciality();
    // The estimate kind is tested before the phase: a project of kind 概预算 in the Tender phase gets
    // “主材(概预算)”, not “主材”. A phase outside the three tender-like ones falls through to the
    // settlement key.
    const auto byPhase = [&](const char16_t* ofBudget, const char16_t* ofTender, const char16_t* ofSettlement) {
        return CString(budget ? ofBudget : tenderLike ? ofTender : ofSettlement);
    };
    CString key;
    switch (kind) {
    case Rations: {
        const bool building =
            option.GetQuality() == bpProjectQuality::NewBuild &&
            (speciality == bpBillSpeTypeEnum::Substation || speciality == bpBillSpeTypeEnum::PowerPlant) &&
            IsOneOf(pageFlag_, {Building, BuildingMeasures, BuildingClearing});
        const bool nuclear =
            speciality == bpBillSpeTypeEnum::Nuclear && IsOneOf(pageFlag_, {Installation, InstallationMeasures});
        key = building || nuclear ? u"定额(含脚手架)" : u"定额";
        break;
    }
    case MainMaterials: key = byPhase(u"主材(概预算)", u"主材", u"主材(结算)"); break;
    case Equipment: key = byPhase(u"设备(概预算)", u"设备", u"设备(结算)"); break;
    case Concrete: key = u"混凝土"; break;
    case PurchasedMaterials: key = u"采购材料"; break;
    case PurchasedEquipment: key = u"采购设备"; break;
    case StatisticsMaterials: key = byPhase(u"概预算统计主材", u"统计主材", u"统计主材(结算)"); break;
    case AnalysisMaterials:
    case AnalysisMainMaterials: key = u"材机分析"; break;
    case AnalysisEquipment: key = u"材机分析(设备)"; break;
    }
    // Without the service the list is empty. The page still opens with its rows, but with no
    // option to choose its update button stays disabled.
    const auto service = Services().GetLoadSystemConfigService();
    return service ? service->GetConfig().GetBatchSetOptions(key) : std::vector<BatchSetOptionItem>();
}

// Runs when the dialog is opened. The order of the tests matters: the mode decides first, then the
// concrete kind, then the removal pages, and only then whether the project keeps parts.
void CBatchSetWastDlg::CreateDialogContents(const CompositePtr& content)
{
    const bool concrete = kind_ == Concrete;
    getShell()->setText(concrete ? u"批量设置混凝土" : mode_ == Mode::Analysis ? u"市场价换算" : kBatchSetCaption);
    if (concrete)
        SetSubTitle(u"    可勾选混凝土，并设置为商品混凝土。");
    SetTitleImage(CString(concrete ? u"toolicon16\\批量设置混凝土.svg" : u"toolicon16\\批量设置.svg"));
    content->useLayout<layout::FillLayout>(SWT::VERTICAL);
    tabs_ = createChild<CTabPaneContainer>(content);
    tabs_->getTabTheme()->SetUseStaticEdge(true);

    const bool maintenance = project_.GetOption().KeepsParts();
    // The index of the tab to show first. Branches that add a single page leave it at 0.
    int initial = 0;
    using enum bpBillItemTypeEnum;
    if (mode_ == Mode::Analysis) {
        const auto [title, icon] = kind_ == AnalysisMaterials       ? std::pair(u"材料", StandardImage::Material)
                                   : kind_ == AnalysisMainMaterials ? std::pair(u"主材", StandardImage::MainMaterial)
                                                                    : std::pair(u"设备", StandardImage::Equipment);
        AddPage(kind_, title, icon);
    } else if (mode_ == Mode::Statistics) {
        AddPage(StatisticsMaterials, u"批量设置主材", StandardImage::MainMaterial);
    } else if (mode_ == Mode::Purchased) {
        if (maintenance) {
            AddPage(PurchasedEquipment, u"批量设置配件", StandardImage::SparePart);
        } else {
            AddPage(PurchasedMaterials, u"批量设置主材", StandardImage::MainMaterial);
            AddPage(PurchasedEquipment, u"批量设置设备", StandardImage::Equipment);
            // Tabs are counted from 0 in the order of the AddPage calls, so equipment is tab 1
            // here. Swapping the two calls means changing this line too.
            initial = kind_ == PurchasedEquipment ? 1 : 0;
        }
    } else if (concrete) {
        AddPage(Concrete, u"批量设置混凝土", -1);
    } else if (IsOneOf(pageFlag_, {Removal, RemovalMeasures})) {
        AddPage(Rations, u"批量设置定额", StandardImage::Quota);
    } else if (maintenance) {
        AddPage(Rations, u"批量设置定额", StandardImage::Quota);
        AddPage(Equipment, u"批量设置配件", StandardImage::SparePart);
        initial = kind_ == Equipment ? 1 : 0;
    } else {
        AddPage(Rations, u"批量设置定额", StandardImage::Quota);
        AddPage(MainMaterials, u"批量设置主材", StandardImage::MainMaterial);
        AddPage(Equipment, u"批量设置设备", StandardImage::Equipment);
        // Works because the three pages are added in the order of the enum values: Rations 0,
        // MainMaterials 1, Equipment 2. A new page between them, or another kind reaching this
        // branch, would break the match.
        initial = static_cast<int>(kind_);
    }
    tabs_->SetSelIndex(initial, true);
}

void CBatchSetWastDlg::AddPage(BatchSetKind kind, const CString& title, int icon)
{
    const bool analysis = mode_ == Mode::Analysis;
    // Only quotas, main materials, equipment and the analysis kinds get the opener's page type.
    // The concrete, purchase and statistics pages are given 0.
    const int pageFlag = kind <= Equipment || analysis ? pageFlag_ : 0;
    trelvo::share_ptr<CBatchSetCompositeCtrlBase> page;
    if (analysis)
        page =
            createChild<CBatchSetCompositeFilterCtrl>(tabs_, kind, project_, GetKindOptions(kind), executor_, pageFlag);
    else
        page = createChild<CBatchSetCompositeCtrl>(tabs_, kind, project_, GetKindOptions(kind), executor_, pageFlag);
    // SetRows rebuilds the tree at once, so the page's controls have to exist by now.
    page->SetRows(browser_->GetRows(kind));
    // A negative icon number, as the concrete page passes, means a tab without a picture.
    const os::Image image = icon < 0 ? os::Image() : CSingleImageLoader::GetStandardImageList().GetImage(icon);
    tabs_->InsertItem(tabs_->GetItemCount(), title, page, image);
    pages_.push_back(page.get());
}

// The dialog and the rows it collected live on the stack until open() returns. Each call walks the
// project anew, so nothing is carried over from an earlier dialog.
void RunBatchSetting(IBillProject& project, CPrjCmdCaclNoWait& executor, IBillNode& node, int pageFlag,
                     BatchSetKind kind)
{
    CBatchSetWastDlg dialog(project, executor, &node, pageFlag, kind, nullptr);
    dialog.open();
}

void RunPurchaseBatchSetting(IBillProject& project, CPrjCmdCaclNoWait& executor, const IMatAndEquipManager& records,
                             BatchSetKind kind)
{
    CBatchSetWastDlg dialog(project, executor, kind, nullptr, records);
    dialog.open();
}

void RunAnalysisBatchSetting(IBillProject& project, CPrjCmdCaclNoWait& executor, BatchSetKind kind, int pageFlag,
                             const CString& title, const IAnalysisRcjList* records, const IAnalysisRcjDisList* splits)
{
    CBatchSetWastDlg dialog(project, executor, kind, nullptr, pageFlag, title, records, splits);
    dialog.open();
}
