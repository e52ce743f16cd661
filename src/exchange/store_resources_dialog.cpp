/*
 * Stores a project's own resources back into a folder of a writable library. The dialog works as a
 * cascade: the resource type decides the records and libraries offered, the library fills the
 * folder tree, and the folder enables saving. SaveCustomResources hands the ticked records to a
 * CustomResourceStore, which matches them by key with the folder's items, asks through
 * CCheckCoverOrAddDlg about equal ones, and replaces or adds items in memory. The library is saved
 * once the whole store has succeeded; after an aborted or failed one the user libraries are
 * reloaded instead.
 */
#include "exchange/store_resources_dialog.h"

#include "controls/list/atl_list_ctrl.h"
#include "controls/title/title_bands.h"
#include "controls/tree/tree_list_ctrl_data.h"
#include "frame/activator.h"
#include "platform/editing/resource_controller.h"
#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/libraries/resource_db.h"
#include "platform/libraries/resource_manager.h"
#include "platform/model/browsers.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/wastage.h"
#include "platform/os/application.h"
#include "platform/os/desktop.h"
#include "platform/os/icons.h"
#include "platform/services/user_config_service.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "platform/toolkit/workbench/project_log.h"
#include "resources/exchange_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace CommonResManager;
using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using trelvo::commkit::CStringToolkit::StrToDouble;
using W = WastageEditEnum;
using Type = bpResTypeEnum;

namespace {

constexpr char16_t kPrefixKey[] = u"自定义资源编号前缀";
constexpr char16_t kFailed[] = u"保存自定义资源失败。";
// These are column positions, so they must follow the order in which OnInitDialog adds the
// columns.
constexpr int kTicked = 0, kCode = 1, kName = 2, kUnit = 3;

// A type not named here, None included, falls to bills. StrategyOf makes the same choice, so the
// records listed and the libraries offered are of one kind; a new type has to be added to both.
KqResourceDbType LibraryKindOf(Type type)
{
    switch (type) {
    case Type::Ration: return KqResourceDbType::Ration;
    case Type::MainMaterial: return KqResourceDbType::Material;
    case Type::Equipment: return KqResourceDbType::Equipment;
    default: return KqResourceDbType::Bill;
    }
}

WastNodeBrowseStrategyEnum StrategyOf(Type type)
{
    switch (type) {
    case Type::Ration: return WastNodeBrowseStrategyEnum::UserRations;
    case Type::MainMaterial: return WastNodeBrowseStrategyEnum::UserMaterials;
    case Type::Equipment: return WastNodeBrowseStrategyEnum::UserEquipment;
    default: return WastNodeBrowseStrategyEnum::UserBills;
    }
}

double NumberOf(const EstimateRow& record, W field) { return StrToDouble(record.GetText(field)); }

// Nodes other than layers, bills and wastage rows count as None, which FillResTypeCombo treats as
// a page without quantities.
bpBillItemTypeEnum ItemTypeOf(const IBillNode& node)
{
    if (dynamic_cast<const IItemLayerNode*>(&node) || dynamic_cast<const IItemBillNode*>(&node) ||
        dynamic_cast<const IWastNode*>(&node))
        return node.GetBillItemType();
    return bpBillItemTypeEnum::None;
}

// The fields stand apart in the key: joined as they are, code "ABC 00" with name "1镀锌钢管" would be the same resource
// as code "ABC 001" with name "镀锌钢管", and storing the one would overwrite the other. No typed text holds the
// separator. Empty fields at the end leave no separator, so a resource known by its code alone keeps the code for its
// key.
CString KeyOfFields(std::initializer_list<CString> fields)
{
    constexpr char16_t kSeparator = u'\x1f';
    CString key;
    // Separators are counted and written only when a later field has text. Code "A", no name and
    // unit "m" give "A", two separators and "m", so the unit cannot be taken for a name; code "A"
    // alone gives just "A".
    std::size_t separators = 0;
    for (const CString& field : fields) {
        if (field.IsEmpty()) {
            ++separators;
            continue;
        }
        for (; separators > 0; --separators)
            key += kSeparator;
        key += field;
        separators = 1;
    }
    return key;
}

} // namespace

// The kind of row decides which fields count: a quota is known by its code, a bill by code, name
// and unit, and other rows by the specification as well. The code always comes first, which lets
// StoreRecord put a prefix before the finished key.
CString GetCustomResourceKey(const EstimateRow& record)
{
    if (dynamic_cast<const IWastRatNode*>(&record))
        return record.GetCode();
    if (dynamic_cast<const IItemBillNode*>(&record))
        return KeyOfFields({record.GetCode(), record.GetName(), record.GetUnit()});
    return KeyOfFields({record.GetCode(), record.GetName(), record.GetUnit(), record.GetText(W::Spec)});
}

// Builds the key that the overload for records gives for an equal resource, so the fields and
// their order must be changed in both together. The library's type makes the choice here, not the
// item's own class.
CString GetCustomResourceKey(const KqResLib::IResourceItem& item, IResourceDbObject& library)
{
    switch (library.GetDbType()) {
    case KqResourceDbType::Ration:
    case KqResourceDbType::CommissioningRation: return item.code;
    case KqResourceDbType::Bill: return KeyOfFields({item.code, item.name, item.unit});
    default: return KeyOfFields({item.code, item.name, item.unit, item.spec});
    }
}

// ---- the question

CCheckCoverOrAddDlg::CCheckCoverOrAddDlg(const EstimateRow& record)
    : CTitleDialogImpl(cover_or_add::kDialog, title_bands::SameAttributes()), record_(record)
{}

void CCheckCoverOrAddDlg::OnInitDialog()
{
    getShell()->setText(u"资源属性相同");
    const auto list = createChild<AtlListCtrl>(GetDlgItem<Composite>(cover_or_add::kRecord), SWT::BORDER);
    for (const auto& [caption, width] : {std::pair{u"编码", 80}, {u"名称", 150}, {u"单位", 80}})
        list->AddColumn(caption, width, CellFormat::Plain, CellFlags::ReadOnly);
    const int row = list->AddItem(record_.GetCode());
    list->SetItemText(row, 1, record_.GetName());
    list->SetItemText(row, 2, record_.GetUnit());
    // Covering is the answer given when the user just confirms.
    CheckDlgButton(cover_or_add::kCover, true);
}

void CCheckCoverOrAddDlg::OnOK()
{
    // Both answers are read while the controls still exist. The caller uses them only when the
    // dialog ended with IDOK; any other ending aborts the store.
    cover_ = IsDlgButtonChecked(cover_or_add::kCover);
    applyAll_ = IsDlgButtonChecked(cover_or_add::kApplyAll);
    EndDialog(IDOK);
}

// ---- the store

CProjectStoreCustomResDlg::CProjectStoreCustomResDlg(IBillNode& node, IBillProject& project,
                                                     CResControllerBase* controller)
    : CTitleDialogImpl(store_resources::kDialog, title_bands::StoreCustomResources()), node_(node), project_(project),
      controller_(controller)
{}

CProjectStoreCustomResDlg::~CProjectStoreCustomResDlg() = default;

void CProjectStoreCustomResDlg::OnInitDialog()
{
    using namespace store_resources;
    getShell()->setText(u"回存自定义资源");
    typeBox_ = GetDlgItem<Combo>(kType);
    libraryBox_ = GetDlgItem<Combo>(kLibrary);
    list_ = createChild<AtlListCtrl>(GetDlgItem<Composite>(kList), SWT::BORDER);
    list_->AddColumn(u"选择", 40, CellFormat::CheckBox, CellFlags::AlignCentre);
    list_->AddColumn(u"编码", 70, CellFormat::Plain, CellFlags::ReadOnly);
    list_->AddColumn(u"名称", 130, CellFormat::Plain, CellFlags::ReadOnly);
    list_->AddColumn(u"单位", 50, CellFormat::Plain, CellFlags::ReadOnly | CellFlags::AlignCentre);
    // The ticks that count are those in `selections_`. Without this listener a changed check box
    // would show in the list but have no effect on saving.
    list_->addListener(SWT::AtlListCtrlEndEdit, [this](event::Event& event) {
        if (const CListNotify* cell = event.getListNotify(); cell && cell->column == kTicked)
            OnListCheckChanged(cell->row, cell->newText);
    });
    tree_ = createChild<FolderTree>(GetDlgItem<Composite>(kFolders), SWT::BORDER);
    tree_->AddColumn(u"资源目录", 200, CellFormat::Plain, CellFlags::ReadOnly);
    tree_->SetImageList(CSingleImageLoader::GetStandardImageList());
    tree_->SetTreeColumn(0);
    tree_->addListener(SWT::Selection, [this](event::Event&) { OnFolderChanged(); });
    const auto settings = Services().GetUserConfigService();
    // The prefix kept by KeepPrefix comes back here; without a settings service it starts as the
    // built-in word.
    SetDlgItemText(kPrefix, settings ? settings->GetValue(kPrefixKey) : CString(u"自定义"));
    // Must come last: it sets off the whole cascade, which uses the list, the tree and the library
    // box made above.
    FillResTypeCombo();
}

void CProjectStoreCustomResDlg::OnCommand(int id)
{
    using namespace store_resources;
    switch (id) {
    case kSave: OnSave(); break;
    case kClose: OnClose(); break;
    case kType: OnResTypeChanged(); break;
    case kLibrary: OnLibraryChanged(); break;
    default: break;
    }
}

void CProjectStoreCustomResDlg::FillResTypeCombo()
{
    using enum bpBillItemTypeEnum;
    // A day-work page offers main materials alone. A page without quantities, or any other page of
    // a project that is not new building, offers materials and equipment. The remaining pages
    // depend on the kind of bill project.
    const bpBillItemTypeEnum page = ItemTypeOf(node_);
    const bool quantityPage = page != None && page != DayWork;
    // Outside new building a project stores back only its own main materials and equipment.
    const bool renovates = project_.GetOption().GetQuality() != bpProjectQuality::NewBuild;
    types_.clear();
    if (page == DayWork)
        types_ = {Type::MainMaterial};
    else if (!quantityPage || renovates)
        types_ = {Type::MainMaterial, Type::Equipment};
    else if (bill::toolkit::CPrjInfoToolkit::BillProjectIsEletitle(&project_))
        types_ = {Type::Bill};
    else if (bill::toolkit::CPrjInfoToolkit::BillProjectIsDEJJ(&project_))
        types_ = {Type::Ration, Type::MainMaterial, Type::Equipment};
    else
        types_ = {Type::Bill, Type::Ration, Type::MainMaterial, Type::Equipment};
    std::vector<CString> entries;
    // The entries follow the order of `types_`, because SelectedType uses the chosen position in
    // the box as an index into it.
    for (const Type type : types_)
        entries.push_back(u"自定义" + bpResTypeEnumToText(type));
    typeBox_->setItems(entries);
    typeBox_->select(0);
    OnResTypeChanged();
}

Type CProjectStoreCustomResDlg::SelectedType() const
{
    // No choice, or a position beyond the types, gives None, which SaveCustomResources refuses.
    const int index = typeBox_->getSelectionIndex();
    return index >= 0 && index < static_cast<int>(types_.size()) ? types_[index] : Type::None;
}

void CProjectStoreCustomResDlg::OnResTypeChanged()
{
    const Type type = SelectedType();
    // Bills are stored without a prefix, so the field has no effect for them.
    GetDlgItem<Control>(store_resources::kPrefix)->setEnabled(type != Type::Bill);
    ShowResources();
    // With no library of this kind the old library and folder must be forgotten, or a save could
    // still go to the ones chosen for the previous type. OnFolderChanged then brings the save
    // button into line.
    if (!ResControler::IResouceDbControler::Shared().GetLibraries(LibraryKindOf(type))->GetCount()) {
        libraryBox_->removeAll();
        tree_->DeleteAllItems();
        library_ = nullptr;
        folder_ = nullptr;
        OnFolderChanged();
        return;
    }
    FillLibraryCombo();
}

void CProjectStoreCustomResDlg::ShowResources()
{
    const Type type = SelectedType();
    // Records are collected when a type is first shown. Coming back to the type finds the same
    // selection, so ticks survive a change of type.
    auto [selection, made] = selections_.try_emplace(type);
    if (made)
        CollectCustomResources(type, selection->second);
    FillResourceList(selection->second);
}

// Of equal records the first is offered.
void CProjectStoreCustomResDlg::CollectCustomResources(Type type, Selection& selection) const
{
    // The strategy picks the kind of record and the node sets the range. A node that is neither a
    // layer nor a bill is not browsed.
    CWastNodeBrowserEx browser(StrategyOf(type));
    if (auto* layer = dynamic_cast<IItemLayerNode*>(&node_))
        browser.BrowserItemsByItemLayer(layer);
    else if (auto* bill = dynamic_cast<IItemBillNode*>(&node_))
        browser.BrowserItemsByItemBill(bill);
    std::unordered_set<CString> keys;
    for (int i = 0; i < browser.GetItemCount(); ++i) {
        EstimateRow* record = browser.GetItemAt(i);
        // The set drops records whose key was met before, and the order of the browser is kept.
        // Each record offered starts ticked.
        if (record && keys.insert(GetCustomResourceKey(*record)).second)
            selection.emplace_back(record, true);
    }
}

void CProjectStoreCustomResDlg::FillResourceList(const Selection& selection)
{
    list_->DeleteAllItems();
    // One row is added per record, in the order of the selection, since OnListCheckChanged takes
    // the row number as an index into it.
    for (const auto& [record, ticked] : selection) {
        const int row = list_->AddItem(ticked ? kChecked : kUnchecked);
        list_->SetItemText(row, kCode, record->GetCode());
        list_->SetItemText(row, kName, record->GetName());
        list_->SetItemText(row, kUnit, record->GetUnit());
    }
    list_->redraw();
}

void CProjectStoreCustomResDlg::OnListCheckChanged(int row, const CString& text)
{
    Selection& selection = selections_[SelectedType()];
    // Any text other than the unchecked one counts as a tick. A row outside the selection is
    // ignored.
    if (row >= 0 && row < static_cast<int>(selection.size()))
        selection[row].second = text != kUnchecked;
}

void CProjectStoreCustomResDlg::FillLibraryCombo()
{
    const Type type = SelectedType();
    const CResourceLibAgentList& libraries =
        *ResControler::IResouceDbControler::Shared().GetLibraries(LibraryKindOf(type));
    // Libraries that cannot be written are skipped, so positions in the box differ from those in
    // the library list. That is why OnLibraryChanged looks the library up by name.
    std::vector<CString> names;
    for (int i = 0; i < libraries.GetCount(); ++i) {
        // Only libraries that can be saved take the engineer's resources.
        if (const IResourceDbObject* library = libraries.GetAt(i)->GetDbObject(); library && library->IsWritable())
            names.push_back(library->GetName());
    }
    libraryBox_->setItems(names);
    CString preferred = type == Type::Ration                                  ? u"自定义定额库"
                        : type == Type::MainMaterial                          ? u"自定义材料库"
                        : type == Type::Equipment                             ? u"自定义设备库"
                        : project_.GetOption().GetBillStandard() == u"2017版" ? u"自定义清单库(2017)"
                                                                              : u"自定义清单库(2014)";
    // Without the user's own library of the kind the user chooses one.
    const auto found = std::ranges::find_if(names, [&](const CString& name) { return name.StartsWith(preferred); });
    // A name that goes on after the preferred words still matches, and the first match is taken.
    // With -1 OnLibraryChanged sets a null library, which leaves the tree empty.
    libraryBox_->select(found == names.end() ? -1 : static_cast<int>(found - names.begin()));
    OnLibraryChanged();
}

void CProjectStoreCustomResDlg::OnLibraryChanged()
{
    const int index = libraryBox_->getSelectionIndex();
    // `library_` must be renewed before the tree is filled, as the tree is built from it.
    library_ =
        index < 0 ? nullptr : ResControler::IResouceDbControler::Shared().FindDbObject(libraryBox_->getItem(index));
    FillFolderTree();
}

void CProjectStoreCustomResDlg::FillFolderTree()
{
    tree_->DeleteAllItems();
    if (library_)
        AddFolderItem(*library_->GetTopFolder(), tree_.get(), nullptr);
    // The first leaf is chosen.
    int row = tree_->GetItemCount() > 0 ? 0 : -1;
    // Rows stand with each parent directly before its first child, so going down one row from a
    // folder with subfolders enters it. With the top folder in row 0, A in row 1 and A's child B
    // in row 2, the walk stops at B.
    while (row >= 0 && row + 1 < tree_->GetItemCount() && tree_->GetItemData(row)->GetFolderCount() > 0)
        ++row;
    if (row >= 0)
        tree_->SelectItem(row);
    tree_->redraw();
    // Called with or without a selected row, so `folder_` never stays on a folder of the library
    // shown before.
    OnFolderChanged();
}

// Adds the folder and then, by recursion, its subfolders beneath it. A null parent makes a root
// row.
void CProjectStoreCustomResDlg::AddFolderItem(IResourceFolder& folder, Folders* tree, void* parent)
{
    const int row = tree->AddItem(folder.GetName(), StandardImage::EmptyLayer, CellFormat::Plain, CellFlags::ReadOnly,
                                  static_cast<Folders::Item*>(parent));
    // When the row cannot be added, the subfolders are left out too, having no item to hang from.
    if (row < 0)
        return;
    // The row keeps just the folder's address, so the tree has to be rebuilt whenever the
    // library's folders are replaced.
    tree->SetItemData(row, &folder);
    Folders::Item* item = tree->GetItem(row);
    tree->SetTreeNodeExpand(item, true);
    for (int i = 0; i < folder.GetFolderCount(); ++i)
        AddFolderItem(*folder.GetFolderAt(i), tree, item);
}

IResourceFolder* CProjectStoreCustomResDlg::GetSelectedFolder() const
{
    const int row = tree_->GetSelectedItem();
    IResourceFolder* folder = row >= 0 ? tree_->GetItemData(row) : nullptr;
    // The top folder is not itself a target: its first subfolder stands in for it, or null when it
    // has none.
    if (folder && folder->IsTopFolder())
        folder = folder->GetFolderCount() > 0 ? folder->GetFolderAt(0) : nullptr;
    return folder;
}

void CProjectStoreCustomResDlg::OnFolderChanged()
{
    folder_ = GetSelectedFolder();
    // Only a folder without subfolders can take resources. If the top folder is selected and its
    // first subfolder has subfolders of its own, saving stays disabled.
    GetDlgItem<Control>(store_resources::kSave)->setEnabled(folder_ && folder_->GetFolderCount() == 0);
}

// A blank separates prefix and code, so "自定义" and "001" become "自定义 001". A prefix of nothing but
// blanks counts as none and adds no blank either.
CString CProjectStoreCustomResDlg::GetCodePrefix() const
{
    const CString prefix = GetDlgItemText(store_resources::kPrefix).Trimmed();
    return prefix.IsEmpty() ? prefix : prefix + u" ";
}

void CProjectStoreCustomResDlg::KeepPrefix() const
{
    // The text is kept as typed, blanks included; GetCodePrefix trims it when it is used.
    if (const auto settings = Services().GetUserConfigService())
        settings->SetValue(kPrefixKey, GetDlgItemText(store_resources::kPrefix));
}

void CProjectStoreCustomResDlg::OnClose()
{
    KeepPrefix();
    EndDialog(IDCANCEL);
}

void CProjectStoreCustomResDlg::OnSave()
{
    // Ends an edit still open in the list before the ticks are read.
    list_->CommitEdit();
    {
        // The inner block ends the wait cursor before the message box appears.
        const os::WaitCursor wait;
        KeepPrefix();
        result_ = SaveCustomResources();
    }
    // An empty result means that the user broke off the store and there is nothing to tell.
    if (!result_.IsEmpty())
        os::ShowMessageBox(result_, kCaption);
    WriteUserTasteLog();
}

// A library whose file was damaged since it was read is left out of the list from now on, which the user is told.
CString CProjectStoreCustomResDlg::ReloadUserLibraries()
{
    ResControler::IResouceDbControler& libraries = ResControler::IResouceDbControler::Shared();
    // A copy is needed, as the reload may change the list of errors that it is compared with.
    const std::vector<CString> known = libraries.GetErrors();
    libraries.ReloadUserLibraries();
    std::vector<CString> fresh;
    for (const CString& error : libraries.GetErrors()) {
        // Errors known before the reload are not repeated to the user.
        if (std::ranges::find(known, error) == known.end())
            fresh.push_back(error);
    }
    return fresh.empty()
               ? CString()
               : u"以下资源库已无法读取，不再列出，它们的文件也不会被改写：\n\n" + CString::Join(fresh, u"\n");
}

CString CProjectStoreCustomResDlg::SaveCustomResources()
{
    if (!folder_ || !library_)
        return u"没有找到可保存的资源目录，请重新选择要保存到的资源目录。";
    const Type type = SelectedType();
    if (type != Type::Ration && type != Type::MainMaterial && type != Type::Equipment && type != Type::Bill)
        return kFailed;
    std::vector<EstimateRow*> chosen;
    // Only the type now shown is stored; ticks under other types wait until their type is chosen
    // and saved.
    for (const auto& [record, ticked] : selections_[type]) {
        if (ticked)
            chosen.push_back(record);
    }
    // The store is made anew for each save, so an answer applied to all records does not carry
    // over to the next save. Its callback turns a cancelled question into an empty answer, which
    // StoreRecord takes as a wish to abort.
    CustomResourceStore store(*library_, *folder_, type == Type::Bill ? CString() : GetCodePrefix(),
                              [](const EstimateRow& record) -> std::optional<CustomResourceStore::Answer> {
                                  CCheckCoverOrAddDlg question(record);
                                  if (question.DoModal() != IDOK)
                                      return std::nullopt;
                                  return CustomResourceStore::Answer{question.IsCover(), question.IsApplyAll()};
                              });
    const CustomResourceStore::Outcome outcome = store.Store(type, chosen);
    using enum CustomResourceStore::Outcome;
    if (outcome == Aborted || outcome == Failed) {
        // Nothing of this store may reach the disk with a later one.
        const CString name = library_->GetName();
        const CString unreadable = ReloadUserLibraries();
        FillLibraryCombo();
        libraryBox_->select(libraryBox_->indexOf(name));
        OnLibraryChanged();
        // An abort has no message of its own, but libraries that became unreadable in the reload
        // are reported even then.
        const CString result = outcome == Aborted ? CString() : kFailed + (u"\n" + store.GetFailure());
        return unreadable.IsEmpty() ? result : result + (result.IsEmpty() ? u"" : u"\n\n") + unreadable;
    }
    if (outcome == NothingChosen)
        return u"没有选择保存的自定义资源，请重新选择。";
    if (!library_->Save())
        return kFailed + (u"\n" + library_->GetSaveFailure());
    // Counts covered items and updated bills; a resource kept beside an equal one is an addition
    // and is not counted.
    const int replaced = store.GetReplacedCount();
    return replaced ? CString::Format(u"保存自定义资源成功，并替换了%i条自定义工程量。", replaced)
                    : CString(u"保存自定义资源成功。");
}

CustomResourceStore::CustomResourceStore(IResourceDbObject& library, IResourceFolder& folder, CString prefix, Ask ask)
    : library_(library), folder_(folder), prefix_(std::move(prefix)), ask_(std::move(ask))
{
    // Only the chosen folder is indexed, so an equal resource in another folder raises no
    // question. Of equal items in the folder the first is the one that may be replaced.
    for (KqResLib::IResourceItem* item : folder_.GetItems()) {
        if (KqResLib::IResourceItem*& known = folderItems_[GetCustomResourceKey(*item, library_)]; !known)
            known = item;
    }
}

// Only a store that keeps both of two equal resources asks which codes are taken, so the codes are gathered then.
const std::unordered_multimap<CString, KqResLib::IResourceItem*>& CustomResourceStore::LibraryCodes()
{
    // The whole library is gathered, not just the folder, and several items may share a code.
    // StoreRecord adds its own items once this table exists.
    if (!libraryCodes_) {
        libraryCodes_.emplace();
        for (int id = 0; id < library_.GetItemCount(); ++id)
            libraryCodes_->emplace(library_.GetItem(id)->code, library_.GetItem(id));
    }
    return *libraryCodes_;
}

// The library's index is brought up to date once.
CustomResourceStore::Outcome CustomResourceStore::Store(Type type, const std::vector<EstimateRow*>& records)
{
    int written = 0;
    Outcome outcome = Outcome::Stored;
    // Room for all records is made beforehand, so that neither the index nor the library has to
    // grow step by step.
    folderItems_.Reserve(records.size());
    library_.Reserve(folder_, records.size());
    for (EstimateRow* record : records) {
        // The first record that throws ends the store, and the message names it. Records written
        // before it remain in the library in memory, which the caller deals with by reloading.
        try {
            StoreRecord(*record, type);
        } catch (...) {
            const CString named = (record->GetCode() + u" " + record->GetName()).Trimmed();
            failure_ = CString::Format(u"“%s”：%s", named, trelvo::CurrentExceptionMessage());
            outcome = Outcome::Failed;
            break;
        }
        if (aborted_) {
            outcome = Outcome::Aborted;
            break;
        }
        ++written;
    }
    // Runs after an abort or a failure too, since earlier records may already have changed the
    // library.
    library_.NotifyChanged();
    // Without an abort or failure every record is counted, so a count of 0 here means that none
    // were passed in.
    return outcome == Outcome::Stored && written == 0 ? Outcome::NothingChosen : outcome;
}

namespace {

// The record's attributes, as the library's item keeps them.
void FillItem(KqResLib::IResourceItem& target, const EstimateRow& record, const CString& code)
{
    // The item's class decides which attributes are filled beyond the four common ones. A record
    // that does not fit the class makes the reference cast throw std::bad_cast, which Store
    // reports as a failure.
    KqResLib::IResourceItem* item = &target;
    item->code = code;
    item->name = record.GetName();
    item->unit = record.GetUnit();
    item->spec = record.GetText(W::Spec);
    if (auto* ration = dynamic_cast<KqResLib::IRationItem*>(item)) {
        const auto& quota = dynamic_cast<const IWastRatNode&>(record);
        ration->feeText = quota.TakesFees() ? u"计取" : u"不计取";
        ration->basePrice = quota.GetBasePrice();
        ration->labourCost = quota.GetLabourCost();
        ration->materialCost = quota.GetMaterialCost();
        ration->machineCost = quota.GetMachineCost();
    } else if (auto* goods = dynamic_cast<KqResLib::ISuppliedItem*>(item)) {
        const auto& priced = dynamic_cast<const PricedRow&>(record);
        goods->price = priced.GetBudgetPrice();
        goods->priceWithTax = priced.GetBudgetPriceWithTax();
        goods->supplier = OfferTypeEnumToText(priced.GetSupplier());
        goods->unitWeight = NumberOf(record, W::UnitWeight);
        goods->trafficType = record.GetText(W::TransportType);
        if (auto* material = dynamic_cast<KqResLib::IMaterialItem*>(item)) {
            const CString fee = priced.GetFeeType();
            // The library uses a shorter word than the project for materials that take no fees;
            // other fee types pass unchanged.
            material->feeClass = fee == u"不取费材料" ? CString(u"不取费") : fee;
            material->lossRate = NumberOf(record, W::LossRate);
            material->lineWeight = NumberOf(record, W::LineWeight);
            material->makeLength = NumberOf(record, W::MakeLength);
            material->sectionArea = NumberOf(record, W::SectionArea);
        } else if (auto* equipment = dynamic_cast<KqResLib::IEquipmentItem*>(item)) {
            equipment->equipType = record.GetText(W::EquipType);
            equipment->freightRate = NumberOf(record, W::FreightRate);
        }
    }
}

template <class Item>
void Replace(KqResLib::IResourceItem& old, const EstimateRow& record, const CString& code)
{
    // If filling throws, the old item is still whole. `Item` must be the old item's real class,
    // because the cast below does not check it.
    Item replacement;
    FillItem(replacement, record, code);
    // The id has to be carried over before the move, which would otherwise overwrite it with the
    // replacement's own.
    replacement.id = old.id;
    static_cast<Item&>(old) = std::move(replacement);
}

} // namespace

void CustomResourceStore::StoreRecord(EstimateRow& record, Type type)
{
    if (type == Type::Bill) {
        StoreBill(dynamic_cast<const IItemBillNode&>(record));
        return;
    }
    const CString& prefix = prefix_;
    // Since the code leads the key, prefix "自定义 " and code "001" find the item stored as "自定义
    // 001". A key not met before gives a null entry, which is filled at the end.
    KqResLib::IResourceItem*& stored = folderItems_[prefix + GetCustomResourceKey(record)];
    KqResLib::IResourceItem* old = stored;
    CString code = prefix + record.GetCode();
    const int position = static_cast<int>(folder_.GetItems().size());
    if (old) {
        // Once an answer applies to all, later equal records follow `cover_` without a question.
        if (!applyAll_) {
            const std::optional<Answer> answer = ask_(record);
            if (!answer) {
                aborted_ = true;
                return;
            }
            applyAll_ = answer->applyAll;
            cover_ = answer->cover;
        }
        if (!cover_) {
            // For a quota the code alone must be free. For materials and equipment a code counts
            // as taken only by an item with the same name, specification and unit.
            const auto taken = [&](const CString& candidate) {
                const auto [first, last] = LibraryCodes().equal_range(candidate);
                return std::any_of(first, last, [&](const auto& entry) {
                    return type == Type::Ration ||
                           (entry.second->name == record.GetName() && entry.second->spec == record.GetText(W::Spec) &&
                            entry.second->unit == record.GetUnit());
                });
            };
            // The number is added to the first code each time: if "001" and "001(1)" are taken,
            // the next try is "001(2)", not "001(1)(1)".
            const CString base = code;
            for (int n = 1; taken(code); ++n)
                code = CString::Format(u"%s(%d)", base, n);
            // With no old item the code below takes the path of a new resource.
            old = nullptr;
        }
    }

    KqResLib::IResourceItem* item = nullptr;
    if (old) {
        // The replacement is made whole first, then takes the old item's place and id.
        item = old;
        switch (type) {
        case Type::Ration: Replace<KqResLib::IRationItem>(*old, record, code); break;
        case Type::MainMaterial: Replace<KqResLib::IMaterialItem>(*old, record, code); break;
        default: Replace<KqResLib::IEquipmentItem>(*old, record, code); break;
        }
        ++replaced_;
    } else {
        // The new item goes to the end of the folder, behind the items counted above.
        item = library_.NewItem(&folder_, position);
        FillItem(*item, record, code);
    }
    // An equal record later in the same store then finds this item. The reference is still valid,
    // as the index keeps its entries in place.
    stored = item;
    if (libraryCodes_)
        libraryCodes_->emplace(item->code, item);
}

// A bill takes no prefix and no question: an equal one is brought up to date.
void CustomResourceStore::StoreBill(const IItemBillNode& bill)
{
    // The key has no prefix, matching the code, which is stored as it stands in the project.
    KqResLib::IResourceItem*& stored = folderItems_[GetCustomResourceKey(bill)];
    auto* item = dynamic_cast<KqResLib::IBillItem*>(
        stored ? stored : library_.NewItem(&folder_, static_cast<int>(folder_.GetItems().size())));
    // An item of another class gives null from the cast; the exception makes Store end as failed.
    if (!item)
        throw std::logic_error("no bill item");
    // Must be counted before `stored` is set below, while null still marks a bill that was not
    // there.
    if (stored)
        ++replaced_;
    item->code = bill.GetCode();
    item->name = bill.GetName();
    item->unit = bill.GetUnit();
    item->rule = bill.GetRuleText();
    item->remark = bill.GetRemark();
    // Each characteristic keeps its own value.
    item->characters.clear();
    // Inside this loop `stored` names the characteristic being filled and hides the index entry of
    // the same name. A characteristic without a value is kept by name with an empty list of
    // values.
    for (const IBillCharRecord* character : bill.GetCharacters()) {
        KqResLib::ICharacterItem& stored = item->characters.emplace_back();
        stored.name = character->GetName();
        if (!character->GetValueText().IsEmpty())
            stored.values.push_back(character->GetValueText());
    }
    // An existing item is updated in place, so its old contents must go first or they would pile
    // up with each save.
    item->workContents.clear();
    for (const IBillContRecord* content : bill.GetContents())
        item->workContents.push_back(content->GetName());
    stored = item;
}

// OnSave calls this after every attempt, whether it succeeded, failed or was broken off.
void CProjectStoreCustomResDlg::WriteUserTasteLog() const
{
    rcp::application::ProjectLogRecord record(kCaption);
    record.EnablePerformanceInfo(false);
}
