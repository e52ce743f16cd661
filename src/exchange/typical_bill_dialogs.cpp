#include "exchange/typical_bill_dialogs.h"

#include "controls/list/atl_list_ctrl.h"
#include "controls/tree/xml_element_tree_list.h"
#include "exchange/bill_rule_catalogue.h"
#include "exchange/typical_bill_library.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/text.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/os/desktop.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "resources/exchange_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;

namespace {

constexpr int kTicked = 0, kCode = 1, kName = 2, kRemark = 3;

// The codes of the stored bill's nodes hold nothing of the project's marks.
void StripProjectMarks(CXmlElementProxy& element)
{
    for (const char16_t* name : {u"color", u"iscalcimport"}) {
        int index = 0;
        while (element.FindAttribute(name, index))
            element.GetAttributes(false)->RemoveAt(index);
    }
    for (const auto& child : element.Children())
        StripProjectMarks(*child);
}

void AddTreeColumns(CXmlElementTreeList& tree)
{
    tree.AddColumn(u"项目名称", 200, CellFormat::Plain, CellFlags::ReadOnly);
    tree.AddColumn(u"代码", 80, CellFormat::Plain, CellFlags::ReadOnly);
    tree.SetImageList(CSingleImageLoader::GetStandardImageList());
    tree.SetTreeColumn(0);
}

// Every layer of the library under its parent, expanded, with the picture of a layer that holds bills.
void FillTree(CXmlElementTreeList& tree, CXmlElementProxy& element, CXmlElementTreeList::Item* parent, bool anyCase)
{
    CXmlElementTreeList::Item* below = parent;
    if (typical_bills::IsLayer(element)) {
        const int row = tree.AddItem(parent);
        if (row >= 0) {
            tree.SetItemText(row, 0, element.GetAttributeValue(u"Name"));
            tree.SetItemText(row, 1, element.GetAttributeValue(u"code"));
            tree.SetItemData(row, &element);
            if (typical_bills::HasBills(element, anyCase))
                tree.SetItemImage(row, 0, StandardImage::ItemLayer);
            below = tree.GetItem(row);
            tree.SetTreeNodeExpand(below, true);
        }
    }
    for (const auto& child : element.Children())
        FillTree(tree, *child, below, anyCase);
}

CString Typed(const CString& text) { return bill::toolkit::CCommonToolkit::DBCtoSBCEx(text).Replaced(u"×", u"*"); }

} // namespace

CString BillElementText(const CXmlElementProxy& bill, const char16_t* attribute)
{
    return bill.GetAttributeValue(attribute);
}

// ---- saving

CSaveTypicalBillLibDlg::CSaveTypicalBillLibDlg(IBillProject& project, IBillNode& node, std::vector<IBillNode*> chosen)
    : CTitleDialogImpl(save_typical_bills::kDialog, {u"典型清单保存", {u"  将典型清单保存到选择的最小级项目划分中。"}}),
      project_(project), node_(node), chosen_(std::move(chosen))
{}

CSaveTypicalBillLibDlg::~CSaveTypicalBillLibDlg() = default;

void CSaveTypicalBillLibDlg::OnInitDialog()
{
    using namespace save_typical_bills;
    getShell()->setText(GetBand().title);
    libraries_ = GetDlgItem<Combo>(kLibrary);
    tree_ = createChild<Tree>(GetDlgItem<Composite>(kTree), SWT::BORDER);
    AddTreeColumns(*tree_);
    list_ = createChild<AtlListCtrl>(GetDlgItem<Composite>(kBills), SWT::BORDER);
    list_->AddColumn(u"选择", 60, CellFormat::CheckBox, CellFlags::AlignCentre);
    list_->AddColumn(u"编码", 100, CellFormat::Plain, CellFlags::ReadOnly);
    list_->AddColumn(u"项目名称", 160, CellFormat::Plain, CellFlags::ReadOnly);
    list_->AddColumn(u"备注", 100, CellFormat::Text);

    CBillRuleManagerToolkit::FillTemplateList(*libraries_, project_, node_);
    if (libraries_->getItemCount() > 0) {
        libraries_->select(0);
        LoadLibrary();
    }
    if (dynamic_cast<IItemBillNode*>(&node_))
        AddChosenBills(chosen_);
    else if (const auto* layer = dynamic_cast<const IItemLayerNode*>(&node_))
        AddBillsOfLayer(*layer);
}

void CSaveTypicalBillLibDlg::OnCommand(int id)
{
    using namespace save_typical_bills;
    switch (id) {
    case kSave: OnSave(); break;
    case kClose: EndDialog(IDCANCEL); break;
    case kSelectAll: OnSelectAll(); break;
    case kInvert: OnInvertSelection(); break;
    case kLibrary: LoadLibrary(); break;
    default: break;
    }
}

// Nodes of other kinds are dropped.
void CSaveTypicalBillLibDlg::AddChosenBills(const std::vector<IBillNode*>& chosen)
{
    for (IBillNode* node : chosen) {
        if (auto* bill = dynamic_cast<IItemBillNode*>(node))
            AddRow(*bill);
    }
}

void CSaveTypicalBillLibDlg::AddBillsOfLayer(const IItemLayerNode& layer)
{
    for (IItemBillNode* bill : layer.GetBills())
        AddRow(*bill);
    for (const IItemLayerNode* child : layer.GetChildLayers())
        AddBillsOfLayer(*child);
}

void CSaveTypicalBillLibDlg::AddRow(IItemBillNode& bill)
{
    const int row = list_->AddItem(kChecked);
    list_->SetItemText(row, kCode, bill.GetCode());
    list_->SetItemText(row, kName, bill.GetName());
    list_->SetItemText(row, kRemark, bill.GetRemark());
    bills_.push_back(&bill);
}

void CSaveTypicalBillLibDlg::LoadLibrary()
{
    tree_->DeleteAllItems();
    root_.reset();
    const int index = libraries_->getSelectionIndex();
    if (index < 0)
        return;
    path_ = typical_bills::LibraryPath(libraries_->getItem(index));
    if (!trelvo::commkit::CFileToolkit::FileExist(path_)) {
        os::ShowMessageBox(u"加载模板文件失败，模板文件不存在！", u"加载模板");
        return;
    }
    root_ = typical_bills::LoadLibrary(path_);
    FillLayerTree();
}

void CSaveTypicalBillLibDlg::FillLayerTree()
{
    tree_->DeleteAllItems();
    if (root_)
        FillTree(*tree_, *root_, nullptr, false);
    if (tree_->GetItemCount() > 0)
        tree_->SelectItem(0);
    tree_->redraw();
}

void CSaveTypicalBillLibDlg::OnSelectAll()
{
    for (int row = 0; row < list_->GetItemCount(); ++row)
        list_->SetItemText(row, kTicked, kChecked);
    list_->redraw();
}

void CSaveTypicalBillLibDlg::OnInvertSelection()
{
    for (int row = 0; row < list_->GetItemCount(); ++row)
        list_->SetItemText(row, kTicked, list_->GetItemText(row, kTicked) == kChecked ? kUnchecked : kChecked);
    list_->redraw();
}

bool CSaveTypicalBillLibDlg::AddBillToLibrary(const CString& guid, IItemBillNode& bill, const CString& remark,
                                              std::vector<std::pair<CXmlElementProxy*, int>>& added)
{
    bool stored = false;
    typical_bills::ForEachLayer(*root_, [&](CXmlElementProxy& layer) {
        if (layer.GetAttributeValue(u"LayGuid") != guid)
            return;
        // A manager that holds bills already is left alone, and the bill gets one of its own.
        CXmlElementsProxy& children = *layer.GetChildren(true);
        CXmlElementProxy* target = nullptr;
        for (const auto& child : children) {
            if (typical_bills::IsNamed(*child, u"bpItemBillManager") && child->GetChildCount() == 0 &&
                child->GetAttributeCount() == 0) {
                target = child.get();
                break;
            }
        }
        if (!target)
            target = children.Append();
        int position = 0;
        while (children.GetAt(position) != target)
            ++position;
        added.emplace_back(&layer, position);
        if (!typical_bills::ReadBillIntoElement(*target, bill))
            return;
        StripProjectMarks(*target);
        target->SetAttributeValue(u"bz", Typed(remark));
        target->SetAttributeValue(u"RefGuid", trelvo::commkit::CLibToolkit::CreateGuid());
        stored = true;
    });
    return stored;
}

void CSaveTypicalBillLibDlg::OnSave()
{
    list_->CommitEdit();
    if (libraries_->getSelectionIndex() < 0 || !root_) {
        os::ShowMessageBox(u"您没有选择典型清单库，请选择需要保存的典型清单库！", kCaption);
        return;
    }
    std::vector<int> ticked;
    for (int row = 0; row < list_->GetItemCount(); ++row) {
        if (list_->GetItemText(row, kTicked) == kChecked)
            ticked.push_back(row);
    }
    if (ticked.empty()) {
        os::ShowMessageBox(u"您没有选择清单，请选择需要保存的清单！", kCaption);
        return;
    }
    const int layerRow = tree_->GetSelectedItem();
    CXmlElementProxy* layer = layerRow >= 0 ? tree_->GetItemData(layerRow) : nullptr;
    if (!layer || !typical_bills::IsLowestLevelLayer(*layer)) {
        os::ShowMessageBox(u"保存失败，请选择最小级项目划分进行清单的保存！", kCaption);
        return;
    }
    const CString guid = layer->GetAttributeValue(u"LayGuid");
    std::vector<std::pair<CXmlElementProxy*, int>> added;
    bool written = true;
    for (const int row : ticked)
        written = AddBillToLibrary(guid, *bills_[row], list_->GetItemText(row, kRemark), added) && written;
    written = written && typical_bills::WriteLibrary(*root_, path_);
    if (!written) {
        // What was added goes again, so that the next save does not store it twice.
        std::ranges::sort(added, std::greater{}, &std::pair<CXmlElementProxy*, int>::second);
        for (const auto& [owner, position] : added)
            owner->GetChildren(true)->RemoveAt(position);
        os::ShowMessageBox(u"文件为只读或已被占用，请关闭或去除只读状态后再保存。", kCaption);
        return;
    }
    for (auto row = ticked.rbegin(); row != ticked.rend(); ++row) {
        list_->DeleteItem(*row);
        bills_.erase(bills_.begin() + *row);
    }
    FillLayerTree();
    tree_->SelectItem(layerRow);
    list_->redraw();
    os::ShowMessageBox(u"保存成功！", kCaption);
}

// ---- applying

CUsedTypicalBillLibDlg::CUsedTypicalBillLibDlg(IBillProject& project, IBillNode& node)
    : CTitleDialogImpl(apply_typical_bills::kDialog, {u"典型清单套用", {u"  选择典型清单,选择相应清单进行套用。"}}),
      project_(project), node_(node)
{
    chosen_.SetName(u"chenkedBillList");
}

CUsedTypicalBillLibDlg::~CUsedTypicalBillLibDlg() = default;

void CUsedTypicalBillLibDlg::OnInitDialog()
{
    using namespace apply_typical_bills;
    getShell()->setText(GetBand().title);
    libraries_ = GetDlgItem<Combo>(kLibrary);
    tree_ = createChild<Tree>(GetDlgItem<Composite>(kTree), SWT::BORDER);
    AddTreeColumns(*tree_);
    tree_->addListener(SWT::Selection, [this](event::Event&) { OnLayerSelected(); });
    list_ = createChild<AtlListCtrl>(GetDlgItem<Composite>(kBills), SWT::BORDER);
    for (const auto& [caption, width] :
         {std::pair{u"项目编码", 100}, {u"项目名称", 180}, {u"计量单位", 70}, {u"备注", 100}})
        list_->AddColumn(caption, width, CellFormat::Plain, CellFlags::ReadOnly);
    list_->addListener(SWT::Selection, [this](event::Event&) { OnBillSelected(); });
    details_ = createChild<AtlListCtrl>(GetDlgItem<Composite>(kDetails), SWT::BORDER);
    details_->AddColumn(u"项目特征", 160, CellFormat::Plain, CellFlags::ReadOnly);
    details_->AddColumn(u"特征值 / 工程内容", 290, CellFormat::Plain, CellFlags::ReadOnly);

    CBillRuleManagerToolkit::FillTemplateList(*libraries_, project_, node_);
    if (libraries_->getItemCount() > 0) {
        libraries_->select(0);
        LoadLibrary();
    }
}

void CUsedTypicalBillLibDlg::OnCommand(int id)
{
    using namespace apply_typical_bills;
    switch (id) {
    case kApply: OnApply(); break;
    case kClose: EndDialog(IDCANCEL); break;
    case kSearch: OnSearch(); break;
    case kLibrary: LoadLibrary(); break;
    default: break;
    }
}

void CUsedTypicalBillLibDlg::LoadLibrary()
{
    // The lists point into the old tree, which goes now.
    ShowBills({});
    tree_->DeleteAllItems();
    found_.Clear();
    const int index = libraries_->getSelectionIndex();
    root_ = index < 0 ? nullptr : typical_bills::LoadLibrary(typical_bills::LibraryPath(libraries_->getItem(index)));
    FillLayerTree();
}

void CUsedTypicalBillLibDlg::FillLayerTree()
{
    tree_->DeleteAllItems();
    if (root_)
        FillTree(*tree_, *root_, nullptr, true);
    tree_->redraw();
    if (tree_->GetItemCount() > 0) {
        tree_->SelectItem(0);
        OnLayerSelected();
    }
}

void CUsedTypicalBillLibDlg::OnLayerSelected()
{
    // Those of the layers below it too, as a search in it finds them.
    std::vector<const CXmlElementProxy*> bills;
    const int row = tree_->GetSelectedItem();
    if (const CXmlElementProxy* layer = row >= 0 ? tree_->GetItemData(row) : nullptr) {
        const std::function<void(const CXmlElementProxy&)> collect = [&](const CXmlElementProxy& element) {
            for (const auto& child : element.Children()) {
                if (typical_bills::IsBill(*child, true))
                    bills.push_back(child.get());
                else
                    collect(*child);
            }
        };
        collect(*layer);
    }
    ShowBills(bills);
    SelectMatchingBill();
}

void CUsedTypicalBillLibDlg::ShowBills(const std::vector<const CXmlElementProxy*>& bills)
{
    list_->DeleteAllItems();
    details_->DeleteAllItems();
    shown_ = bills;
    for (const CXmlElementProxy* bill : shown_) {
        const int row = list_->AddItem(bill->GetAttributeValue(u"code"));
        list_->SetItemText(row, 1, bill->GetAttributeValue(u"mc"));
        list_->SetItemText(row, 2, bill->GetAttributeValue(u"unit"));
        list_->SetItemText(row, 3, bill->GetAttributeValue(u"bz"));
    }
    list_->redraw();
    details_->redraw();
}

void CUsedTypicalBillLibDlg::SelectMatchingBill()
{
    if (shown_.empty())
        return;
    int chosen = 0;
    if (const auto* bill = dynamic_cast<const IItemBillNode*>(&node_)) {
        const CString code = bill->GetCode().Trimmed().Lower();
        for (int row = 0; row < static_cast<int>(shown_.size()); ++row) {
            if (shown_[row]->GetAttributeValue(u"code").Trimmed().Lower().Contains(code)) {
                chosen = row;
                break;
            }
        }
    }
    list_->SelectItem(chosen);
    OnBillSelected();
}

const CXmlElementProxy* CUsedTypicalBillLibDlg::CurrentBill() const
{
    const int row = list_->GetSelectedItem();
    return row >= 0 && row < static_cast<int>(shown_.size()) ? shown_[row] : nullptr;
}

// Both kinds of detail are emptied first, so that nothing of the bill before stays.
void CUsedTypicalBillLibDlg::OnBillSelected()
{
    details_->DeleteAllItems();
    if (const CXmlElementProxy* bill = CurrentBill()) {
        for (const auto& child : bill->Children()) {
            const CString name = child->GetName().Lower();
            for (const auto& item : child->Children()) {
                if (name == u"xmtz") {
                    const int row = details_->AddItem(item->GetAttributeValue(u"tzmc"));
                    details_->SetItemText(row, 1, item->GetAttributeValue(u"tzvalue"));
                } else if (name == u"gcnr") {
                    const int row = details_->AddItem(u"工程内容");
                    details_->SetItemText(row, 1, item->GetAttributeValue(u"JobMatt"));
                }
            }
        }
        if (const CString work = bill->GetAttributeValue(u"gznr"); !work.IsEmpty()) {
            const int row = details_->AddItem(u"工作内容");
            details_->SetItemText(row, 1, work);
        }
        if (const CString rule = bill->GetAttributeValue(u"qdgz"); !rule.IsEmpty()) {
            const int row = details_->AddItem(u"计算规则");
            details_->SetItemText(row, 1, rule);
        }
    }
    details_->redraw();
}

void CUsedTypicalBillLibDlg::OnSearch()
{
    const CString text = GetDlgItemText(apply_typical_bills::kSearchText).Trimmed().Lower();
    if (text.IsEmpty()) {
        OnLayerSelected();
        return;
    }
    const int row = tree_->GetSelectedItem();
    const CXmlElementProxy* scope = row >= 0 ? tree_->GetItemData(row) : root_.get();
    found_.Clear();
    if (scope)
        SearchBills(*scope, text);
    std::vector<const CXmlElementProxy*> bills;
    for (const auto& bill : found_.Children())
        bills.push_back(bill.get());
    ShowBills(bills);
    if (!bills.empty()) {
        list_->SelectItem(0);
        OnBillSelected();
    }
}

// Each bill is listed once, whether its text, a characteristic or a work content matches.
void CUsedTypicalBillLibDlg::SearchBills(const CXmlElementProxy& element, const CString& text)
{
    const auto holds = [&text](const CXmlElementProxy& node, std::initializer_list<const char16_t*> names) {
        return std::ranges::any_of(
            names, [&](const char16_t* name) { return node.GetAttributeValue(name).Lower().Contains(text); });
    };
    for (const auto& child : element.Children()) {
        if (!typical_bills::IsBill(*child, true)) {
            SearchBills(*child, text);
            continue;
        }
        bool matches = holds(*child, {u"gznr", u"mc", u"dm", u"Remark", u"code", u"bz"});
        for (const auto& part : child->Children()) {
            const CString name = part->GetName().Lower();
            for (const auto& item : part->Children()) {
                matches = matches || (name == u"xmtz" && holds(*item, {u"tzmc", u"tzvalue"})) ||
                          (name == u"gcnr" && holds(*item, {u"JobMatt"}));
            }
        }
        if (matches)
            found_.GetChildren(true)->Append()->CopyFrom(*child);
    }
}

void CUsedTypicalBillLibDlg::OnApply()
{
    chosen_.Clear();
    chosen_.SetName(u"chenkedBillList");
    if (const CXmlElementProxy* bill = CurrentBill()) {
        CXmlElementProxy* copy = chosen_.GetChildren(true)->Append();
        copy->CopyFrom(*bill);
        copy->SetAttributeValue(u"amount", bill->GetAttributeValue(u"amount"));
    }
    if (chosen_.GetChildCount() == 0) {
        os::ShowMessageBox(u"请选择套用的清单。", kCaption);
        return;
    }
    EndDialog(IDOK);
}
