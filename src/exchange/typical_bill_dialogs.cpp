/*
 * Runs two dialogs over libraries of typical bills kept as XML trees: one stores bills of the
 * project under a layer of a library, the other picks a library bill to apply. Both load the
 * chosen library into `root_` and fill a layer tree whose rows point straight at its elements, so
 * the tree must be emptied before `root_` is replaced. Saving changes `root_` in memory, writes
 * the file once all ticked bills are in, and takes the additions out again on failure. Applying
 * shows bills through adapters over `root_` or over the search copies in `found_`, and leaves a
 * copy of the selected one in `chosen_`.
 */
#include "exchange/typical_bill_dialogs.h"

#include "controls/list/atl_list_ctrl.h"
#include "controls/title/title_bands.h"
#include "controls/tree/standard_tree_list_ctrl_ex.h"
#include "controls/tree/xml_element_tree_list.h"
#include "exchange/bill_rule_catalogue.h"
#include "exchange/typical_bill_library.h"
#include "frame/activator.h"
#include "platform/editing/bill_rule_adapters.h"
#include "platform/editing/control_styles.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/text.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/os/desktop.h"
#include "platform/services/main_module_service.h"
#include "platform/toolkit/panes/tab_pane.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "resources/exchange_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;

namespace {

// Column indices of the bill list in the save dialog. They must follow the order of the AddColumn
// calls in CSaveTypicalBillLibDlg::OnInitDialog, since cells are read and written by these
// numbers.
constexpr int kTicked = 0, kCode = 1, kName = 2, kRemark = 3;

// The codes of the stored bill's nodes hold nothing of the project's marks.
void StripProjectMarks(CXmlElementProxy& element)
{
    // The search is repeated after each removal until the name is no longer found, so a repeated
    // attribute goes completely.
    for (const char16_t* name : {u"color", u"iscalcimport"}) {
        int index = 0;
        while (element.FindAttribute(name, index))
            element.GetAttributes(false)->RemoveAt(index);
    }
    // The marks can sit at any depth, so the children are cleaned in the same way.
    for (const auto& child : element.Children())
        StripProjectMarks(*child);
}

// FillTree writes the name to column 0 and the code to column 1, so the order here is fixed.
// Column 0 also carries the expand marks and pictures.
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
    // An element that is not a layer gets no row, and its children hang under the nearest layer
    // above. With layer A, a plain wrapper and layer B nested in that order, B is shown directly
    // below A.
    CXmlElementTreeList::Item* below = parent;
    if (typical_bills::IsLayer(element)) {
        const int row = tree.AddItem(parent);
        if (row >= 0) {
            tree.SetItemText(row, 0, element.GetAttributeValue(u"Name"));
            tree.SetItemText(row, 1, element.GetAttributeValue(u"code"));
            // The row keeps a bare pointer into the library tree. It is valid only while the
            // dialog's `root_` lives and the element stays in it.
            tree.SetItemData(row, &element);
            if (typical_bills::HasBills(element, anyCase))
                tree.SetItemImage(row, 0, StandardImage::ItemLayer);
            below = tree.GetItem(row);
            tree.SetTreeNodeExpand(below, true);
        }
    }
    // If the row could not be added, `below` is still the parent, so the layers further down are
    // shown all the same.
    for (const auto& child : element.Children())
        FillTree(tree, *child, below, anyCase);
}

// Null, and the engineer is told why, for a library that is missing or damaged.
std::unique_ptr<CXmlElementProxy> LoadOrTell(const CString& path)
{
    constexpr char16_t kLoadCaption[] = u"加载模板";
    // The missing file is told apart from the damaged one before loading, because LoadLibrary
    // returns null without saying why.
    if (!trelvo::commkit::CFileToolkit::FileExist(path)) {
        os::ShowMessageBox(u"加载模板文件失败，模板文件不存在！", kLoadCaption);
        return nullptr;
    }
    std::unique_ptr<CXmlElementProxy> root = typical_bills::LoadLibrary(path);
    if (!root)
        os::ShowMessageBox(u"加载模板文件失败，模板文件已损坏！", kLoadCaption, os::MessageButtons::Ok,
                           os::MessageIcon::Warning);
    return root;
}

// Brings a typed remark to one form before it is stored: the width of the characters is converted
// first, then the sign × becomes an asterisk, so that 2×3 is kept as 2*3.
CString Typed(const CString& text) { return bill::toolkit::CCommonToolkit::DBCtoSBCEx(text).Replaced(u"×", u"*"); }

} // namespace

CString BillElementText(const CXmlElementProxy& bill, const char16_t* attribute)
{
    return bill.GetAttributeValue(attribute);
}

// ---- saving

CSaveTypicalBillLibDlg::CSaveTypicalBillLibDlg(IBillProject& project, IBillNode& node, std::vector<IBillNode*> chosen)
    : CTitleDialogImpl(save_typical_bills::kDialog, title_bands::SaveTypicalBills()), project_(project), node_(node),
      chosen_(std::move(chosen))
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
    // The four columns are in the order of kTicked, kCode, kName and kRemark. Only the tick and
    // the remark can be changed; code and name come from the project's bill.
    list_->AddColumn(u"选择", 60, CellFormat::CheckBox, CellFlags::AlignCentre);
    list_->AddColumn(u"编码", 100, CellFormat::Plain, CellFlags::ReadOnly);
    list_->AddColumn(u"项目名称", 160, CellFormat::Plain, CellFlags::ReadOnly);
    list_->AddColumn(u"备注", 100, CellFormat::Text);

    CBillRuleManagerToolkit::FillTemplateList(*libraries_, project_, node_);
    // LoadLibrary clears and fills the tree, so this has to come after the tree was created.
    // Without libraries `root_` stays null, and OnSave refuses to go on.
    if (libraries_->getItemCount() > 0) {
        libraries_->select(0);
        LoadLibrary();
    }
    // For a bill the nodes handed to the constructor are listed; for a layer its own bills and
    // those below it. A node of another kind leaves the list empty.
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
    // The bills of the layer itself come before those of its child layers, at each depth, which
    // also sets the order in which OnSave stores them.
    for (IItemBillNode* bill : layer.GetBills())
        AddRow(*bill);
    for (const IItemLayerNode* child : layer.GetChildLayers())
        AddBillsOfLayer(*child);
}

void CSaveTypicalBillLibDlg::AddRow(IItemBillNode& bill)
{
    // Row n of the list belongs to `bills_[n]`, and OnSave relies on it. Whoever adds, removes or
    // sorts rows must change `bills_` in the same way. New rows start ticked.
    const int row = list_->AddItem(kChecked);
    list_->SetItemText(row, kCode, bill.GetCode());
    list_->SetItemText(row, kName, bill.GetName());
    list_->SetItemText(row, kRemark, bill.GetRemark());
    bills_.push_back(&bill);
}

void CSaveTypicalBillLibDlg::LoadLibrary()
{
    // The rows go before `root_` does, as their item data point into it.
    tree_->DeleteAllItems();
    root_.reset();
    const int index = libraries_->getSelectionIndex();
    if (index < 0)
        return;
    path_ = typical_bills::LibraryPath(libraries_->getItem(index));
    // After a failed load `root_` is null; FillLayerTree then leaves the tree empty, and OnSave
    // stops at its first check.
    root_ = LoadOrTell(path_);
    FillLayerTree();
}

void CSaveTypicalBillLibDlg::FillLayerTree()
{
    tree_->DeleteAllItems();
    // The false asks HasBills for the strict spelling of names, where the apply dialog passes
    // true. Only the picture of a layer depends on it, not whether the layer is shown.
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
    // A cell that holds anything but kChecked counts as not ticked and becomes ticked.
    for (int row = 0; row < list_->GetItemCount(); ++row)
        list_->SetItemText(row, kTicked, list_->GetItemText(row, kTicked) == kChecked ? kUnchecked : kChecked);
    list_->redraw();
}

bool CSaveTypicalBillLibDlg::AddBillToLibrary(const CString& guid, IItemBillNode& bill, const CString& remark,
                                              std::vector<std::pair<CXmlElementProxy*, int>>& added, CString& failure)
{
    // True as soon as one layer has taken the bill. The text of `unreadable` stands for the case
    // that no layer has the GUID; ReadBillIntoElement gets the same string for its own reason.
    bool stored = false;
    CString unreadable = u"典型清单库中没有所选的项目划分。";
    // The layer is found by its GUID and not by a pointer, and the walk does not stop at the first
    // hit: layers that share the GUID each receive the bill.
    typical_bills::ForEachLayer(*root_, [&](CXmlElementProxy& layer) {
        if (layer.GetAttributeValue(u"LayGuid") != guid)
            return;
        // A manager that holds bills already is left alone, and the bill gets one of its own.
        CXmlElementsProxy& children = *layer.GetChildren(true);
        CXmlElementProxy* target = nullptr;
        for (const auto& child : children) {
            // Only a manager with neither children nor attributes is taken over. One filled
            // earlier in the same save has its `bz` and `RefGuid` by then, so the next bill does
            // not overwrite it.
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
        // Noted before the bill is read, so that OnSave also removes an element whose filling
        // failed halfway. The position stays right while further managers are appended, as those
        // go to the end.
        added.emplace_back(&layer, position);
        if (!typical_bills::ReadBillIntoElement(*target, bill, &unreadable))
            return;
        // The marks are stripped before the remark and the GUID are set, and only below this
        // element; the rest of the library is not touched.
        StripProjectMarks(*target);
        target->SetAttributeValue(u"bz", Typed(remark));
        // A fresh GUID is made for each stored copy, so the same bill stored twice gives two
        // different references.
        target->SetAttributeValue(u"RefGuid", trelvo::commkit::CLibToolkit::CreateGuid());
        stored = true;
    });
    // Only the first failure is kept, since later bills are tried as well and would otherwise
    // replace its text.
    if (!stored && failure.IsEmpty())
        failure = CString::Format(u"清单“%s”无法存入：%s", bill.GetName(), unreadable);
    return stored;
}

void CSaveTypicalBillLibDlg::OnSave()
{
    // Ends an edit still open in a cell; without it the remark being typed would be missing from
    // the text read below.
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
    // No selected row gives a null layer, which ends in the same message as a layer that has
    // others below it: bills are stored in lowest-level layers only.
    CXmlElementProxy* layer = layerRow >= 0 ? tree_->GetItemData(layerRow) : nullptr;
    if (!layer || !typical_bills::IsLowestLevelLayer(*layer)) {
        os::ShowMessageBox(u"保存失败，请选择最小级项目划分进行清单的保存！", kCaption);
        return;
    }
    const CString guid = layer->GetAttributeValue(u"LayGuid");
    std::vector<std::pair<CXmlElementProxy*, int>> added;
    bool written = true;
    CString failure;
    // The call stands left of `&&` on purpose: after a failure the remaining bills are still
    // tried. With the operands swapped the first failure would skip them.
    for (const int row : ticked)
        written = AddBillToLibrary(guid, *bills_[row], list_->GetItemText(row, kRemark), added, failure) && written;
    // The file is written only if all ticked bills were taken, so a partly failed save leaves it
    // as it was.
    written = written && typical_bills::WriteLibrary(*root_, path_, &failure);
    if (!written) {
        // What was added goes again, so that the next save does not store it twice.
        std::ranges::sort(added, std::greater{}, &std::pair<CXmlElementProxy*, int>::second);
        // Higher positions go first, because removing a child moves the later ones down. With
        // managers added at 3 and 4 of one layer, taking out 3 first would shift the other to 3,
        // and position 4 would miss it.
        for (const auto& [owner, position] : added)
            owner->GetChildren(true)->RemoveAt(position);
        os::ShowMessageBox(u"保存失败！\n" + failure, kCaption);
        return;
    }
    // Stored bills leave the list and `bills_` together, from the bottom up. With rows 1 and 3
    // ticked, deleting 1 first would turn row 3 into row 2 and the wrong bill would go next.
    for (auto row = ticked.rbegin(); row != ticked.rend(); ++row) {
        list_->DeleteItem(*row);
        bills_.erase(bills_.begin() + *row);
    }
    FillLayerTree();
    // FillLayerTree ends with row 0 selected, so the row used for this save is chosen again and
    // the next one can go to the same place.
    tree_->SelectItem(layerRow);
    list_->redraw();
    os::ShowMessageBox(u"保存成功！", kCaption);
}

// ---- applying

CUsedTypicalBillLibDlg::CUsedTypicalBillLibDlg(IBillProject& project, IBillNode& node)
    : CTitleDialogImpl(apply_typical_bills::kDialog, {u"典型清单套用", {u"  选择典型清单,选择相应清单进行套用。"}}),
      project_(project), node_(node)
{
    // OnApply clears this element and sets the same name again, so the two texts must agree.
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
    // Enter in the search box searches, and does not apply.
    GetDlgItem<Control>(kSearchText)->addListener(SWT::KeyDown, [this](event::Event& event) {
        if (event.key == os::Key::Enter) {
            event.doit = false;
            OnSearch();
        }
    });
    list_ = createChild<List>(GetDlgItem<Composite>(kBills), SWT::BORDER);
    list_->SetControlStyle(std::make_unique<CWorkViewControlStyle>(u"mc"));
    list_->addListener(SWT::Selection, [this](event::Event&) { OnBillSelected(); });
    // Has to come before LoadLibrary, which empties the detail lists and texts through ShowBills
    // and would find them null.
    CreateDetailPages();

    CBillRuleManagerToolkit::FillTemplateList(*libraries_, project_, node_);
    if (libraries_->getItemCount() > 0) {
        libraries_->select(0);
        LoadLibrary();
    } else {
        // LoadLibrary sets the columns itself, so this is needed only when there is no library to
        // load.
        ApplyColumnStyles();
    }
}

// 工程内容 has a page of its own only outside the bill standards of 2013, 2014 and 2017.
void CUsedTypicalBillLibDlg::CreateDetailPages()
{
    const auto tabs = createChild<CTabPaneContainer>(GetDlgItem<Composite>(apply_typical_bills::kDetails));
    tabs->getTabTheme()->SetUseStaticEdge(true);
    characterList_ = createChild<List>(tabs);
    tabs->InsertItem(tabs->GetItemCount(), u"项目特征", characterList_);
    const CString standard = project_.GetOption().GetBillStandard();
    // For these three standards `contentList_` stays null, and each use of it elsewhere must check
    // for that.
    if (standard != u"2014版" && standard != u"2017版" && standard != u"2013版") {
        contentList_ = createChild<List>(tabs);
        tabs->InsertItem(tabs->GetItemCount(), u"工程内容", contentList_);
    }
    for (auto* text : {&workText_, &ruleText_}) {
        *text = createChild<Text>(tabs, SWT::MULTI | SWT::READ_ONLY | SWT::V_SCROLL | SWT::WRAP);
        (*text)->setEditable(false);
    }
    tabs->InsertItem(tabs->GetItemCount(), u"工作内容", workText_);
    tabs->InsertItem(tabs->GetItemCount(), u"计算规则", ruleText_);
    tabs->SetSelIndex(0);
}

void CUsedTypicalBillLibDlg::ApplyColumnStyles()
{
    const CString standard = project_.GetOption().GetBillStandard();
    // The standard of the project picks the column layout of the bill list; one that is none of
    // the three gets the general layout.
    const CString name = standard == u"2014版"   ? u"典型清单库模板2014"
                         : standard == u"2017版" ? u"典型清单库模板2017"
                         : standard == u"2013版" ? u"典型清单库模板2013"
                                                 : u"典型清单库模板";
    // Without the main module service the lists keep the columns they have. A layout that is not
    // defined is likewise passed over for its own list alone.
    const auto host = Services().GetMainModuleService();
    if (!host)
        return;
    const tabrin::CListCtrlEditConfig& styles = host->GetListEditConfig();
    if (const auto* style = styles.GetStyleDefine(name))
        list_->InitializeColumn(style);
    if (const auto* style = styles.GetStyleDefine(u"清单规则库工程特征"))
        characterList_->InitializeColumn(style);
    if (const auto* style = styles.GetStyleDefine(u"清单规则库工程内容"); style && contentList_)
        contentList_->InitializeColumn(style);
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
    ApplyColumnStyles();
    // The lists point into the old tree, which goes now.
    ShowBills(nullptr);
    // The order matters: the bill list has let go of its adapters by now, so the tree rows, the
    // search copies and at last the old `root_` can go without a control still pointing into them.
    tree_->DeleteAllItems();
    found_.Clear();
    const int index = libraries_->getSelectionIndex();
    root_ = index < 0 ? nullptr : LoadOrTell(typical_bills::LibraryPath(libraries_->getItem(index)));
    FillLayerTree();
}

void CUsedTypicalBillLibDlg::FillLayerTree()
{
    tree_->DeleteAllItems();
    // The true lets HasBills accept names in any case, in line with SearchBills, which passes true
    // to IsBill.
    if (root_)
        FillTree(*tree_, *root_, nullptr, true);
    tree_->redraw();
    if (tree_->GetItemCount() > 0) {
        tree_->SelectItem(0);
        // Shows the bills of the first layer at once. An empty tree skips this, and the bill list
        // stays as empty as LoadLibrary left it.
        OnLayerSelected();
    }
}

// Those of the layers below it too, as a search in it finds them.
void CUsedTypicalBillLibDlg::OnLayerSelected()
{
    const int row = tree_->GetSelectedItem();
    const CXmlElementProxy* layer = row >= 0 ? tree_->GetItemData(row) : nullptr;
    if (!layer) {
        ShowBills(nullptr);
        return;
    }
    auto bills = std::make_unique<CBillRuleDataAdapters>();
    bills->InitializeObject(*layer);
    ShowBills(std::move(bills));
    // Also fills the detail pages, by way of OnBillSelected, which ShowBills has just emptied.
    SelectMatchingBill();
}

void CUsedTypicalBillLibDlg::ShowBills(std::unique_ptr<CBillRuleDataAdapters> bills)
{
    ClearDetails();
    // The list gets the new adapters before the assignment below frees the old ones; the other way
    // round it would briefly point at freed rows. Null empties the list. `bills_` owns the
    // adapters, the list only borrows them.
    list_->SetRootNodes(bills.get());
    bills_ = std::move(bills);
    list_->redraw();
}

void CUsedTypicalBillLibDlg::ClearDetails()
{
    // Each list lets go of its rows before the adapters that own them are destroyed.
    characterList_->SetRootNodes(nullptr);
    if (contentList_)
        contentList_->SetRootNodes(nullptr);
    characters_.reset();
    contents_.reset();
    workText_->setText({});
    ruleText_->setText({});
}

void CUsedTypicalBillLibDlg::SelectMatchingBill()
{
    if (!bills_ || bills_->GetCount() == 0)
        return;
    // Row 0 is the fallback when the node is not a bill or no code matches.
    int chosen = 0;
    if (const auto* bill = dynamic_cast<const IItemBillNode*>(&node_)) {
        const CString code = bill->GetCode().Trimmed().Lower();
        for (int row = 0; row < bills_->GetCount(); ++row) {
            // A library code that contains the node's code anywhere is a match, without regard to
            // case or outer blanks, and the first one wins. A node code of 0101 picks 010101001 if
            // no earlier row contains it.
            if (bills_->GetRecord(row)->GetNode()->GetAttributeValue(u"code").Trimmed().Lower().Contains(code)) {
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
    // Null when nothing is selected or the selected node is of another kind. The element belongs
    // to `root_` after a choice of layer and to `found_` after a search, so it must not be kept
    // beyond the next of either.
    const auto* row = dynamic_cast<const CBillRuleDataAdapter*>(list_->GetSelectNode());
    return row ? row->GetNode() : nullptr;
}

// Both kinds of detail are emptied first, so that nothing of the bill before stays.
void CUsedTypicalBillLibDlg::OnBillSelected()
{
    ClearDetails();
    const CXmlElementProxy* bill = CurrentBill();
    if (!bill)
        return;
    // Child elements are matched without regard to case. Where there is no page for `gcnr`, that
    // part is passed over.
    for (const auto& child : bill->Children()) {
        const CString name = child->GetName().Lower();
        if (name == u"xmtz") {
            characters_ = std::make_unique<CTemplateFieldNodeAdapters>();
            characters_->InitializeObject(*child);
            characterList_->SetRootNodes(characters_.get());
        } else if (name == u"gcnr" && contentList_) {
            contents_ = std::make_unique<CTemplateFieldNodeAdapters>();
            contents_->InitializeObject(*child);
            contentList_->SetRootNodes(contents_.get());
        }
    }
    // Takes the last value if an attribute is repeated: of two `gznr` with A and B, B is shown. A
    // missing one gives an empty text. Here the case of the name counts, unlike for the child
    // elements above.
    const auto last = [bill](const char16_t* name) {
        CString value;
        for (const auto& attribute : bill->Attributes()) {
            if (attribute->GetName() == name)
                value = attribute->GetValue();
        }
        return value;
    };
    workText_->setText(last(u"gznr"));
    ruleText_->setText(last(u"qdgz"));
    characterList_->redraw();
}

void CUsedTypicalBillLibDlg::OnSearch()
{
    const CString text = GetDlgItemText(apply_typical_bills::kSearchText).Trimmed().Lower();
    // An empty search text brings back the full list of the selected layer, so clearing the box
    // undoes a search.
    if (text.IsEmpty()) {
        OnLayerSelected();
        return;
    }
    const int row = tree_->GetSelectedItem();
    // The search covers the selected layer and what lies below it, or the whole library when no
    // row is selected.
    const CXmlElementProxy* scope = row >= 0 ? tree_->GetItemData(row) : root_.get();
    found_.Clear();
    if (scope)
        SearchBills(*scope, text);
    auto bills = std::make_unique<CBillRuleDataAdapters>();
    // The adapters lead to the copies in `found_`, so `found_` must keep its content for as long
    // as this list is shown.
    bills->InitializeObject(found_);
    const bool any = bills->GetCount() > 0;
    ShowBills(std::move(bills));
    if (any) {
        // The first hit is selected, not the one nearest to the project's bill as in
        // OnLayerSelected. Without a hit the list and the details stay empty.
        list_->SelectItem(0);
        OnBillSelected();
    }
}

// Each bill is listed once, whether its text, a characteristic or a work content matches.
void CUsedTypicalBillLibDlg::SearchBills(const CXmlElementProxy& element, const CString& text)
{
    // `text` has to be in lower case already, as OnSearch makes it; only the attribute values are
    // lowered here.
    const auto holds = [&text](const CXmlElementProxy& node, std::initializer_list<const char16_t*> names) {
        return std::ranges::any_of(
            names, [&](const char16_t* name) { return node.GetAttributeValue(name).Lower().Contains(text); });
    };
    for (const auto& child : element.Children()) {
        // Anything that is not a bill is searched further down. A bill ends the descent, and just
        // its parts and their items are looked at.
        if (!typical_bills::IsBill(*child, true)) {
            SearchBills(*child, text);
            continue;
        }
        bool matches = holds(*child, {u"gznr", u"mc", u"dm", u"Remark"});
        for (const auto& part : child->Children()) {
            const CString name = part->GetName().Lower();
            for (const auto& item : part->Children()) {
                // Work contents count even where the dialog has no page for them, so a hit may
                // show no visible reason. Once `matches` is true the remaining items are no longer
                // compared.
                matches = matches || (name == u"xmtz" && holds(*item, {u"tzmc", u"tzvalue"})) ||
                          (name == u"gcnr" && holds(*item, {u"JobMatt"}));
            }
        }
        // The hits are copied side by side under `found_`, without their layers, and `root_` is
        // left unchanged.
        if (matches)
            found_.GetChildren(true)->Append()->CopyFrom(*child);
    }
}

void CUsedTypicalBillLibDlg::OnApply()
{
    chosen_.Clear();
    chosen_.SetName(u"chenkedBillList");
    if (auto* row = dynamic_cast<CBillRuleDataAdapter*>(list_->GetSelectNode()))
        row->SetSelectState(true);
    // At most one bill is taken, the selected one. It is copied because the original belongs to
    // `root_` or `found_`, which do not outlive the dialog.
    if (const CXmlElementProxy* bill = CurrentBill()) {
        CXmlElementProxy* copy = chosen_.GetChildren(true)->Append();
        copy->CopyFrom(*bill);
        // Sets the amount explicitly, so the copy has this attribute whatever CopyFrom carried
        // over.
        copy->SetAttributeValue(u"amount", bill->GetAttributeValue(u"amount"));
    }
    // Nothing was selected: the dialog stays open and `chosen_` is empty. IDOK is therefore
    // returned only with a bill in it.
    if (chosen_.GetChildCount() == 0) {
        os::ShowMessageBox(u"请选择套用的清单。", kCaption);
        return;
    }
    EndDialog(IDOK);
}
