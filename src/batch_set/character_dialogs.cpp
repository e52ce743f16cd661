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

CharacterBatchDialog::CharacterBatchDialog(int dialogId, IBillProject& project, IItemLayerManager& layers,
                                           CPrjCmdCaclNoWait& manager, trelvo::commkit::CommandCompleteNotify* notify)
    : SWTTitleDialog(dialogId), project_(project), layers_(layers), manager_(manager), notify_(notify)
{
    SetTitle(u"设置清单项目特征");
    SetSubTitle({});
    SetTitleImage(CString(kBannerImage));
}

void CharacterBatchDialog::ConnectButtons(int filterId, const std::function<void()>& filter)
{
    GetDlgItem<Button>(IDOK)->onSelected([this] {
        pending_.Store(manager_, notify_);
        closeWith(IDOK);
    });
    GetDlgItem<Button>(IDCANCEL)->onSelected([this] { closeWith(IDCANCEL); });
    GetDlgItem<Button>(filterId)->onSelected(filter);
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

std::optional<bool> CharacterBatchDialog::OnBillTreeCell(CharacterList& bills, CListNotify& cell) const
{
    CharacterRow* row = bills.GetItem(cell.row);
    if (cell.code == ListNotification::LinkClick) {
        if (row && row->Bill())
            ShowConsumption(*row->Bill());
        return false;
    }
    if (cell.code != ListNotification::BeginEdit)
        return std::nullopt;
    if (!row || !row->Record() || cell.column != bills.ColumnOf(Content::Value))
        return true;
    bills.SetChoices(ChoicesFor({row->Record()}));
    return false;
}

CString CharacterBatchDialog::Typed(const CString& text)
{
    return CString(bill::toolkit::CCommonToolkit::DBCtoSBCEx(text)).Trimmed();
}

// ---- By characteristic

CBatchSetCharacterByCharacterDlg::CBatchSetCharacterByCharacterDlg(IBillProject& project, IItemLayerManager& layers,
                                                                   CPrjCmdCaclNoWait& manager,
                                                                   trelvo::commkit::CommandCompleteNotify* notify)
    : CharacterBatchDialog(characters_by_name::kDialog, project, layers, manager, notify)
{}

void CBatchSetCharacterByCharacterDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    using namespace characters_by_name;
    ConnectButtons(kFilter, [this] { ToggleFilter(); });
    GetDlgItem<Button>(kFilter)->setText(kShowAllCharacters);
    bills_ = &ListIn(*this, kBills, kBillColumns, pending_);
    names_ =
        &ListIn(*this, kNames,
                {{Content::Serial, u"序号", 50}, {Content::Name, u"特征名称", 150}, {Content::Value, u"特征值", 100}},
                pending_);
    bills_->onCell = [this](CListNotify& cell) { return OnBillCell(cell); };
    names_->onCell = [this](CListNotify& cell) { return OnNameCell(cell); };
    Collect(layers_, nullptr, nullptr, false);
    FillNames();
}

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
    CharacterRow& root = names_->Clear();
    int serial = 0;
    for (const CString& name : knownNames_) {
        const std::vector<IBillCharRecord*>& records = recordsByName_[name];
        if (!showAll_ && std::ranges::none_of(records, [&](const IBillCharRecord* record) {
                return pending_.ValueOf(*record).IsEmpty();
            }))
            continue;
        root.Add({.code = CString::Format(u"%d", ++serial), .name = name, .image = StandardImage::Characteristic});
    }
    names_->Show();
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

bool CBatchSetCharacterByCharacterDlg::OnBillCell(CListNotify& cell)
{
    CharacterRow* row = bills_->GetItem(cell.row);
    const bool isValue = cell.column == bills_->ColumnOf(Content::Value);
    if (const std::optional<bool> refused = OnBillTreeCell(*bills_, cell))
        return *refused;
    switch (cell.code) {
    case ListNotification::EndEdit:
        if (row && row->Record() && isValue && Typed(cell.newText) != Typed(cell.oldText)) {
            pending_.Set(*row->Record(), Typed(cell.newText));
            names_->redraw();
        }
        return false;
    default: return false;
    }
}

bool CBatchSetCharacterByCharacterDlg::OnNameCell(CListNotify& cell)
{
    CharacterRow* row = names_->GetItem(cell.row);
    switch (cell.code) {
    case ListNotification::Selected:
        if (row && row->name != selectedName_) {
            selectedName_ = row->name;
            FillBills();
        }
        return false;
    case ListNotification::BeginEdit: {
        if (!row || cell.column != names_->ColumnOf(Content::Value))
            return true;
        names_->SetChoices(ChoicesFor(recordsByName_[row->name]));
        return false;
    }
    case ListNotification::EndEdit:
        if (row && cell.column == names_->ColumnOf(Content::Value) && Typed(cell.newText) != Typed(cell.oldText)) {
            for (IBillCharRecord* record : recordsByName_[row->name])
                pending_.Set(*record, Typed(cell.newText));
            bills_->redraw();
            names_->redraw();
        }
        return false;
    default: return false;
    }
}

void CBatchSetCharacterByCharacterDlg::ToggleFilter()
{
    const auto button = GetDlgItem<Button>(characters_by_name::kFilter);
    showAll_ = button->getText() == kShowAllCharacters;
    button->setText(showAll_ ? kShowEmptyCharacters : kShowAllCharacters);
    selectedName_.Empty();
    ForgetKnown();
    Collect(layers_, nullptr, nullptr, false);
    FillNames();
    bills_->Clear();
}

// ---- By bill

CBatchSetCharacterByItemBillDlg::CBatchSetCharacterByItemBillDlg(IBillProject& project, IItemLayerManager& layers,
                                                                 CPrjCmdCaclNoWait& manager,
                                                                 trelvo::commkit::CommandCompleteNotify* notify)
    : CharacterBatchDialog(characters_by_bill::kDialog, project, layers, manager, notify)
{}

void CBatchSetCharacterByItemBillDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    using namespace characters_by_bill;
    ConnectButtons(kFilter, [this] {
        const auto button = GetDlgItem<Button>(kFilter);
        showAll_ = button->getText() == kShowAllBills;
        button->setText(showAll_ ? kShowBillsWithEmptyCharacters : kShowAllBills);
        Refill();
    });
    GetDlgItem<Button>(kFilter)->setText(kShowAllBills);
    bills_ = &ListIn(*this, kBills, kBillColumns, pending_);
    comparison_ = &ListIn(
        *this, kComparison,
        {{Content::Code, u"编码", 100}, {Content::Name, u"特征名称", 100}, {Content::Value, u"特征值", 100}}, pending_);
    bills_->onCell = [this](CListNotify& cell) { return OnBillCell(cell); };
    comparison_->onCell = [this](CListNotify& cell) { return OnComparisonCell(cell); };
    Refill();
}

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
    CharacterRow& root = comparison_->Clear();
    CharacterRow& group = root.Add({.name = pickedName_, .image = StandardImage::Characteristic});
    const std::vector<IBillCharRecord*> records = KnownOfName(pickedName_);
    for (IBillCharRecord* record : records) {
        group.Add({.node = record,
                   .code = record->GetBill()->GetCode(),
                   .name = record->GetBill()->GetName(),
                   .image = StandardImage::Bill});
    }
    group.value = CommonValue(records, pending_);
    comparison_->Show();
}

bool CBatchSetCharacterByItemBillDlg::OnBillCell(CListNotify& cell)
{
    CharacterRow* row = bills_->GetItem(cell.row);
    const bool isValue = cell.column == bills_->ColumnOf(Content::Value);
    if (const std::optional<bool> refused = OnBillTreeCell(*bills_, cell))
        return *refused;
    switch (cell.code) {
    case ListNotification::Selected: {
        const CString name = row && row->Record() ? row->name : CString();
        if (name != pickedName_ || !row) {
            pickedName_ = name;
            FillComparison();
        }
        return false;
    }
    case ListNotification::EndEdit:
        if (row && row->Record() && isValue) {
            pending_.Set(*row->Record(), Typed(cell.newText));
            FillComparison();
        }
        return false;
    default: return false;
    }
}

bool CBatchSetCharacterByItemBillDlg::OnComparisonCell(CListNotify& cell)
{
    CharacterRow* row = comparison_->GetItem(cell.row);
    if (!row || cell.column != comparison_->ColumnOf(Content::Value))
        return cell.code == ListNotification::BeginEdit;
    const bool isGroup = !row->Record();
    if (cell.code == ListNotification::BeginEdit) {
        comparison_->SetChoices(ChoicesFor(isGroup ? KnownOfName(row->name) : std::vector{row->Record()}));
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
    if (chooser.ChoosesByBill())
        CBatchSetCharacterByItemBillDlg(project, layers, manager, notify).open();
    else
        CBatchSetCharacterByCharacterDlg(project, layers, manager, notify).open();
}
