#include "batch_set/character_dialogs.h"

#include "controls/tree/standard_tree_list_ctrl_ex.h"
#include "frame/activator.h"
#include "frame/input_checks.h"
#include "platform/editing/control_styles.h"
#include "platform/editing/node_adapters.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/text.h"
#include "platform/model/field_names.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/os/icons.h"
#include "platform/services/main_module_service.h"
#include "resources/batch_set_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using Content = CharacterTree::Content;

namespace {

constexpr char16_t kBannerImage[] = u"toolicon16\\项目特征.svg";
constexpr char16_t kShowAllCharacters[] = u"显示全部特征";
constexpr char16_t kShowEmptyCharacters[] = u"显示值为空特征";
constexpr char16_t kShowAllBills[] = u"显示全部清单";
constexpr char16_t kShowBillsWithEmptyCharacters[] = u"显示项目特征值为空的清单";

const std::vector<CharacterTree::Column> kBillColumns = {{Content::Code, u"编码", 100},
                                                         {Content::Name, u"项目名称", 200},
                                                         {Content::Value, u"特征值", 100},
                                                         {Content::Link, u"操作", 100}};

// The two batch dialogs: by characteristic, with the names of the characteristics beside the bills, and by bill,
// with one characteristic compared across the bills.
namespace by_name = characters_by_name;
namespace by_bill = characters_by_bill;
// clang-format off
const CharacterBatchLayout kByCharacterLayout = {
    by_name::kDialog, by_name::kFilter, by_name::kBills, by_name::kNames,
    {{Content::Serial, u"序号", 50}, {Content::Name, u"特征名称", 150}, {Content::Value, u"特征值", 100}},
    kShowAllCharacters, kShowEmptyCharacters};
const CharacterBatchLayout kByBillLayout = {
    by_bill::kDialog, by_bill::kFilter, by_bill::kBills, by_bill::kComparison,
    {{Content::Code, u"编码", 100}, {Content::Name, u"特征名称", 100}, {Content::Value, u"特征值", 100}},
    kShowAllBills, kShowBillsWithEmptyCharacters};
// clang-format on

CharacterList& ListIn(const SWTDialog& dialog, int place, const std::vector<CharacterTree::Column>& columns,
                      const PendingValues& pending)
{
    const auto list = createChild<CharacterList>(dialog.GetDlgItem<Composite>(place));
    list->Setup(columns, pending);
    return *list;
}

CharacterRow LayerRow(IItemLayerNode& layer)
{
    return {.node = &layer, .code = layer.GetCode(), .name = layer.GetName(), .image = StandardImage::ItemLayer};
}

CharacterRow BillRow(IItemBillNode& bill)
{
    return {.node = &bill, .code = bill.GetCode(), .name = bill.GetName(), .image = StandardImage::Bill};
}

CharacterRow RecordRow(IBillCharRecord& record)
{
    return {.node = &record, .name = record.GetName(), .image = StandardImage::Characteristic};
}

os::Image PictureOf(const CString& file)
{
    const CString path = trelvo::commkit::CLibToolkit::GetAppModulePath() + u"resource\\toolicon16\\" + file;
    return trelvo::commkit::CFileToolkit::FileExist(path) ? os::Image::Load(path) : os::Image();
}

} // namespace

CBatchSetCharacterChooseDlg::CBatchSetCharacterChooseDlg() : SWTTitleDialog(character_chooser::kDialog)
{
    SetTitle(u"批量设置项目特征");
    SetSubTitle(u"请根据自身习惯，选择设置模式。");
    SetTitleImage(CString(kBannerImage));
}

void CBatchSetCharacterChooseDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    using namespace character_chooser;
    const auto byBill = GetDlgItem<Button>(kByBill);
    byBill->setSelection(true);
    byBill->onSelected([this, byBill] { byBill_ = byBill->getSelection(); });
    GetDlgItem<Button>(kByCharacter)->onSelected([this, byBill] { byBill_ = byBill->getSelection(); });
    GetDlgItem<Button>(IDOK)->onSelected([this] { closeWith(IDOK); });
    GetDlgItem<Button>(IDCANCEL)->onSelected([this] { closeWith(IDCANCEL); });
    // A missing picture leaves its place empty.
    if (const os::Image picture = PictureOf(u"CollectByBill.bmp"); !picture.IsNull())
        GetDlgItem<Label>(kByBillPicture)->setImage(picture);
    if (const os::Image picture = PictureOf(u"CollectByPrjProperty.bmp"); !picture.IsNull())
        GetDlgItem<Label>(kByCharacterPicture)->setImage(picture);
}

CharacterBatchDialog::CharacterBatchDialog(const CharacterBatchLayout& layout, const CharacterBatchScope& scope)
    : SWTTitleDialog(layout.dialog), project_(scope.project), layers_(scope.layers), manager_(scope.manager),
      notify_(scope.notify), layout_(layout)
{
    SetTitle(u"设置清单项目特征");
    SetSubTitle({});
    SetTitleImage(CString(kBannerImage));
}

void CharacterBatchDialog::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    const CharacterBatchLayout& layout = layout_;
    GetDlgItem<Button>(IDOK)->onSelected([this] {
        pending_.Store(manager_, notify_);
        closeWith(IDOK);
    });
    GetDlgItem<Button>(IDCANCEL)->onSelected([this] { closeWith(IDCANCEL); });
    GetDlgItem<Button>(layout.filter)->onSelected([this] {
        const auto filter = GetDlgItem<Button>(layout_.filter);
        showAll_ = filter->getText() == layout_.showAll;
        filter->setText(showAll_ ? layout_.showEmpty : layout_.showAll);
        Refill();
    });
    GetDlgItem<Button>(layout.filter)->setText(layout.showAll);
    bills_ = &ListIn(*this, layout.bills, kBillColumns, pending_);
    beside_ = &ListIn(*this, layout.beside, layout.besideColumns, pending_);
    bills_->onCell = [this](CListNotify& cell) { return OnBillCell(cell); };
    beside_->onCell = [this](CListNotify& cell) { return OnBesideCell(cell); };
    Refill();
}

void CharacterBatchDialog::ShowConsumption(const IItemBillNode& bill) const
{
    const auto host = Services().GetMainModuleService();
    const auto* style = host ? host->GetListEditConfig().GetStyleDefine(u"查看消耗量") : nullptr;
    CLookWastDlg(style, const_cast<IItemBillNode&>(bill), project_).DoModal();
}

std::vector<CString> CharacterBatchDialog::ChoicesFor(const std::vector<IBillCharRecord*>& records)
{
    std::vector<CString> choices;
    std::unordered_set<const IItemBillNode*> asked;
    for (const IBillCharRecord* record : records) {
        if (!asked.insert(record->GetBill()).second)
            continue;
        std::vector<CString> values;
        CollectCharacterValueOptions(record, record->GetBill(), values);
        for (const CString& value : values) {
            if (std::ranges::find(choices, value) == choices.end())
                choices.push_back(value);
        }
    }
    return choices;
}

bool CharacterBatchDialog::OnBillCell(CListNotify& cell)
{
    CharacterRow* row = bills_->GetItem(cell.row);
    const bool isValue = cell.column == bills_->ColumnOf(Content::Value);
    switch (cell.code) {
    case ListNotification::LinkClick:
        if (row && row->Bill())
            ShowConsumption(*row->Bill());
        return false;
    case ListNotification::BeginEdit:
        if (!row || !row->Record() || !isValue)
            return true;
        bills_->SetChoices(ChoicesFor({row->Record()}));
        return false;
    case ListNotification::Selected: OnBillSelected(row); return false;
    case ListNotification::EndEdit:
        if (row && row->Record() && isValue)
            OnValueTyped(*row->Record(), cell);
        return false;
    default: return false;
    }
}

CString CharacterBatchDialog::Typed(const CString& text)
{
    return CString(bill::toolkit::CCommonToolkit::DBCtoSBCEx(text)).Trimmed();
}

// ---- By characteristic

CBatchSetCharacterByCharacterDlg::CBatchSetCharacterByCharacterDlg(const CharacterBatchScope& scope)
    : CharacterBatchDialog(kByCharacterLayout, scope)
{}

void CBatchSetCharacterByCharacterDlg::Know(IBillCharRecord& record)
{
    if (!known_.insert(&record).second)
        return;
    auto& records = recordsByName_[record.GetName()];
    if (records.empty())
        knownNames_.push_back(record.GetName());
    records.push_back(&record);
}

void CBatchSetCharacterByCharacterDlg::ForgetKnown()
{
    knownNames_.clear();
    recordsByName_.clear();
    known_.clear();
}

// Without building, only what the characteristic list needs is collected.
void CBatchSetCharacterByCharacterDlg::Collect(const IItemLayerManager& layers, CharacterRow* parent,
                                               IItemLayerNode* owner, bool building)
{
    const CString& name = selectedName_;
    const bool onlyEmpty = !building && !showAll_;
    for (IItemLayerNode* child : layers) {
        if (!child->ContainsBills() || !HasBillWithCharacter(child->GetChildLayers(), child, name) ||
            (onlyEmpty && !HasBillWithEmptyCharacterValue(child->GetChildLayers(), child, pending_, {})))
            continue;
        CharacterRow* row = building ? &parent->Add(LayerRow(*child)) : nullptr;
        Collect(child->GetChildLayers(), row, child, building);
    }
    if (layers.GetCount() != 0 || !owner)
        return;
    std::vector<IBillCharRecord*> local;
    for (IItemBillNode* bill : owner->GetBills()) {
        for (IBillCharRecord* record : bill->GetCharacters()) {
            if (onlyEmpty && !BillHasEmptyCharacterValue(*bill, pending_, {}))
                continue;
            Know(*record);
            local.push_back(record);
        }
    }
    if (!building)
        return;
    std::unordered_map<const IItemBillNode*, CharacterRow*> billRows;
    for (IBillCharRecord* record : local) {
        if (record->GetName() != name)
            continue;
        CharacterRow*& billRow = billRows[record->GetBill()];
        if (!billRow)
            billRow = &parent->Add(BillRow(*record->GetBill()));
        billRow->Add(RecordRow(*record));
    }
}

void CBatchSetCharacterByCharacterDlg::FillNames()
{
    CharacterRow& root = beside_->Clear();
    int serial = 0;
    for (const CString& name : knownNames_) {
        const std::vector<IBillCharRecord*>& records = recordsByName_[name];
        if (!showAll_ && std::ranges::none_of(records, [&](const IBillCharRecord* record) {
                return pending_.ValueOf(*record).IsEmpty();
            }))
            continue;
        root.Add({.code = CString::Format(u"%d", ++serial), .name = name, .image = StandardImage::Characteristic});
    }
    beside_->Show();
}

// Each name's common value is read afresh, so that an edit on either side shows at once.
void CBatchSetCharacterByCharacterDlg::FillBills()
{
    CharacterRow& root = bills_->Clear();
    ForgetKnown();
    Collect(layers_, &root, nullptr, true);
    bills_->Show();
}

CString CBatchSetCharacterByCharacterDlg::SelectedName() const { return selectedName_; }

void CBatchSetCharacterByCharacterDlg::OnValueTyped(IBillCharRecord& record, const CListNotify& cell)
{
    if (Typed(cell.newText) == Typed(cell.oldText))
        return;
    pending_.Set(record, Typed(cell.newText));
    beside_->redraw();
}

bool CBatchSetCharacterByCharacterDlg::OnBesideCell(CListNotify& cell)
{
    CharacterRow* row = beside_->GetItem(cell.row);
    switch (cell.code) {
    case ListNotification::Selected:
        if (row && row->name != selectedName_) {
            selectedName_ = row->name;
            FillBills();
        }
        return false;
    case ListNotification::BeginEdit: {
        if (!row || cell.column != beside_->ColumnOf(Content::Value))
            return true;
        beside_->SetChoices(ChoicesFor(recordsByName_[row->name]));
        return false;
    }
    case ListNotification::EndEdit:
        if (row && cell.column == beside_->ColumnOf(Content::Value) && Typed(cell.newText) != Typed(cell.oldText)) {
            for (IBillCharRecord* record : recordsByName_[row->name])
                pending_.Set(*record, Typed(cell.newText));
            bills_->redraw();
            beside_->redraw();
        }
        return false;
    default: return false;
    }
}

void CBatchSetCharacterByCharacterDlg::Refill()
{
    selectedName_.Empty();
    ForgetKnown();
    Collect(layers_, nullptr, nullptr, false);
    FillNames();
    bills_->Clear();
}

// ---- By bill

CBatchSetCharacterByItemBillDlg::CBatchSetCharacterByItemBillDlg(const CharacterBatchScope& scope)
    : CharacterBatchDialog(kByBillLayout, scope)
{}

void CBatchSetCharacterByItemBillDlg::Refill()
{
    known_.clear();
    FillBills(layers_, bills_->Clear(), nullptr);
    bills_->Show();
    FillComparison();
}

void CBatchSetCharacterByItemBillDlg::FillBills(const IItemLayerManager& layers, CharacterRow& parent,
                                                IItemLayerNode* owner)
{
    for (IItemLayerNode* child : layers) {
        if (!child->ContainsBills() || !HasBillWithCharacter(child->GetChildLayers(), child, {}) ||
            (!showAll_ && !HasBillWithEmptyCharacterValue(child->GetChildLayers(), child, pending_, {})))
            continue;
        FillBills(child->GetChildLayers(), parent.Add(LayerRow(*child)), child);
    }
    if (layers.GetCount() != 0 || !owner)
        return;
    for (IItemBillNode* bill : owner->GetBills()) {
        if (bill->GetCharacters().IsEmpty() || (!showAll_ && !BillHasEmptyCharacterValue(*bill, pending_, {})))
            continue;
        CharacterRow& billRow = parent.Add(BillRow(*bill));
        for (IBillCharRecord* record : bill->GetCharacters()) {
            billRow.Add(RecordRow(*record));
            known_.push_back(record);
        }
    }
}

std::vector<IBillCharRecord*> CBatchSetCharacterByItemBillDlg::KnownOfName(const CString& name) const
{
    std::vector<IBillCharRecord*> records;
    std::ranges::copy_if(known_, std::back_inserter(records),
                         [&](const IBillCharRecord* record) { return record->GetName() == name; });
    return records;
}

// The group row shows the value that all bills share, and nothing while they differ.
void CBatchSetCharacterByItemBillDlg::FillComparison()
{
    CharacterRow& root = beside_->Clear();
    CharacterRow& group = root.Add({.name = pickedName_, .image = StandardImage::Characteristic});
    const std::vector<IBillCharRecord*> records = KnownOfName(pickedName_);
    for (IBillCharRecord* record : records) {
        group.Add({.node = record,
                   .code = record->GetBill()->GetCode(),
                   .name = record->GetBill()->GetName(),
                   .image = StandardImage::Bill});
    }
    group.value = CommonValue(records, pending_);
    beside_->Show();
}

void CBatchSetCharacterByItemBillDlg::OnBillSelected(CharacterRow* row)
{
    const CString name = row && row->Record() ? row->name : CString();
    if (name != pickedName_ || !row) {
        pickedName_ = name;
        FillComparison();
    }
}

void CBatchSetCharacterByItemBillDlg::OnValueTyped(IBillCharRecord& record, const CListNotify& cell)
{
    pending_.Set(record, Typed(cell.newText));
    FillComparison();
}

bool CBatchSetCharacterByItemBillDlg::OnBesideCell(CListNotify& cell)
{
    CharacterRow* row = beside_->GetItem(cell.row);
    if (!row || cell.column != beside_->ColumnOf(Content::Value))
        return cell.code == ListNotification::BeginEdit;
    const bool isGroup = !row->Record();
    if (cell.code == ListNotification::BeginEdit) {
        beside_->SetChoices(ChoicesFor(isGroup ? KnownOfName(row->name) : std::vector{row->Record()}));
    } else if (cell.code == ListNotification::EndEdit) {
        const CString text = Typed(cell.newText);
        // Leaving the group cell of bills that disagree must not wipe their values.
        if (isGroup && text == Typed(cell.oldText))
            return false;
        for (IBillCharRecord* record : isGroup ? KnownOfName(row->name) : std::vector{row->Record()})
            pending_.Set(*record, text);
        bills_->redraw();
        FillComparison();
    }
    return false;
}

// ---- The consumption of a bill

CLookWastDlg::CLookWastDlg(const tabrin::CListCtrlEditConfig::CStyleDefine* style, IItemBillNode& bill, IBillProject&)
    : CTitleDialogImpl(look_consumption::kDialog, {.title = u"查看消耗量",
                                                   .subTitles = {u"只可查看清单下的消耗量数据，不提供编辑功能。"},
                                                   .icon = BandIcon(u"项目特征")}),
      bill_(bill), style_(style)
{}

CLookWastDlg::~CLookWastDlg() = default;

void CLookWastDlg::OnInitDialog()
{
    using Tree = rcp::swt::widgets::AtlListCtrlImpl<CStandardTreeListCtrlEx>;
    const auto list = createChild<Tree>(GetDlgItem<Composite>(look_consumption::kList), SWT::BORDER);
    list->InitializeColumn(style_);
    list->SetImageList(CSingleImageLoader::GetStandardImageList());
    list->SetControlStyle(std::make_unique<CStandardControlStyle>(CString(KeyOf(WastageEditEnum::Name))));
    auto rows = std::make_unique<CItemBillWastAdapters>(&bill_.GetWastages());
    list->SetRootNodes(rows.get());
    rows_ = std::move(rows);
    list->Populate();
}

void RunCharacterBatchSetting(IBillProject& project, IItemLayerManager& layers, CPrjCmdCaclNoWait& manager,
                              trelvo::commkit::CommandCompleteNotify* notify)
{
    CBatchSetCharacterChooseDlg chooser;
    if (chooser.open() != IDOK)
        return;
    const CharacterBatchScope scope{project, layers, manager, notify};
    if (chooser.ChoosesByBill())
        CBatchSetCharacterByItemBillDlg(scope).open();
    else
        CBatchSetCharacterByCharacterDlg(scope).open();
}
