// Stores the user-defined quotas, main materials, equipment and bills of a part of the project into a folder of one of
// the user's resource libraries. Only the library changes; the project and its undo history stay as they are.
#pragma once

#include "controls/title/plain_dialog.h"
#include "exchange/resource_key_index.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

class CResControllerBase;
namespace CommonResManager {
class IResourceDbObject;
class IResourceFolder;
} // namespace CommonResManager
namespace KqResLib {
struct IResourceItem;
}
namespace rcp::swt::widgets {
class AtlListCtrl;
class Combo;
template <class T>
class AtlListCtrlImpl;
} // namespace rcp::swt::widgets
namespace tabrin::listctrl {
template <class T>
class CTreeListCtrlData;
}

// Asks whether an equal item of the library is overwritten or the record appended as a copy.
class CCheckCoverOrAddDlg final : public tabrin::CTitleDialogImpl {
public:
    explicit CCheckCoverOrAddDlg(const VrQdProjectLib::EstimateRow& record);

    bool IsCover() const { return cover_; }
    bool IsApplyAll() const { return applyAll_; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    const VrQdProjectLib::EstimateRow& record_;
    bool cover_ = true;
    bool applyAll_ = false;
};

// One store into a folder: an equal item is overwritten or a copy appended as `ask` answers, and a bill is brought up
// to date. It changes the library in memory; the caller saves it, or reads it again to drop what was stored.
class CustomResourceStore {
public:
    struct Answer {
        bool cover = true;
        bool applyAll = false;
    };
    // Nothing for a cancelled question.
    using Ask = std::function<std::optional<Answer>(const VrQdProjectLib::EstimateRow&)>;
    enum class Outcome { Stored, NothingChosen, Failed, Aborted };

    // The prefix is that of the codes, with its blank; bills take none.
    CustomResourceStore(CommonResManager::IResourceDbObject& library, CommonResManager::IResourceFolder& folder,
                        CString prefix, Ask ask);

    Outcome Store(VrQdProjectLib::bpResTypeEnum type, const std::vector<VrQdProjectLib::EstimateRow*>& records);
    int GetReplacedCount() const { return replaced_; }
    // After Failed: which record failed and why.
    const CString& GetFailure() const { return failure_; }

private:
    void StoreRecord(VrQdProjectLib::EstimateRow& record, VrQdProjectLib::bpResTypeEnum type);
    void StoreBill(const VrQdProjectLib::IItemBillNode& bill);
    const std::unordered_multimap<CString, KqResLib::IResourceItem*>& LibraryCodes();

    CommonResManager::IResourceDbObject& library_;
    CommonResManager::IResourceFolder& folder_;
    CString prefix_;
    Ask ask_;
    int replaced_ = 0;
    CString failure_;
    bool applyAll_ = false;
    bool cover_ = false;
    bool aborted_ = false;
    // The folder's items by key, the first of equal ones, and the library's codes.
    ResourceKeyIndex folderItems_;
    std::optional<std::unordered_multimap<CString, KqResLib::IResourceItem*>> libraryCodes_;
};

class CProjectStoreCustomResDlg final : public tabrin::CTitleDialogImpl {
public:
    static constexpr char16_t kCaption[] = u"保存自定义资源";
    using Type = VrQdProjectLib::bpResTypeEnum;

    // The node is an item layer, a bill or a consumption record.
    CProjectStoreCustomResDlg(VrQdProjectLib::IBillNode& node, VrQdProjectLib::IBillProject& project,
                              CResControllerBase* controller);
    ~CProjectStoreCustomResDlg() override;

    // The text that the last store showed; empty after a cancelled question.
    const CString& GetLastResult() const { return result_; }

private:
    using Folders = tabrin::listctrl::CTreeListCtrlData<CommonResManager::IResourceFolder*>;
    using FolderTree = rcp::swt::widgets::AtlListCtrlImpl<Folders>;
    // Records in the order they were found, with whether they are ticked.
    using Selection = std::vector<std::pair<VrQdProjectLib::EstimateRow*, bool>>;

    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override { OnSave(); }
    void OnCancel() override { OnClose(); }

    void FillResTypeCombo();
    Type SelectedType() const;
    void OnResTypeChanged();
    void ShowResources();
    void CollectCustomResources(Type type, Selection& selection) const;
    void FillResourceList(const Selection& selection);
    void FillLibraryCombo();
    void OnLibraryChanged();
    void FillFolderTree();
    void AddFolderItem(CommonResManager::IResourceFolder& folder, Folders* tree, void* parent);
    void OnFolderChanged();
    CommonResManager::IResourceFolder* GetSelectedFolder() const;
    void OnListCheckChanged(int row, const CString& text);
    void OnSave();
    void OnClose();
    CString GetCodePrefix() const;
    CString SaveCustomResources();
    // Names the libraries that could be read before and not now; empty when there are none.
    CString ReloadUserLibraries();
    void WriteUserTasteLog() const;
    void KeepPrefix() const;

    VrQdProjectLib::IBillNode& node_;
    VrQdProjectLib::IBillProject& project_;
    CResControllerBase* controller_;
    CommonResManager::IResourceDbObject* library_ = nullptr;
    CommonResManager::IResourceFolder* folder_ = nullptr;
    std::map<Type, Selection> selections_;
    std::vector<Type> types_;
    CString result_;
    trelvo::share_ptr<rcp::swt::widgets::Combo> typeBox_;
    trelvo::share_ptr<rcp::swt::widgets::Combo> libraryBox_;
    trelvo::share_ptr<rcp::swt::widgets::AtlListCtrl> list_;
    trelvo::share_ptr<FolderTree> tree_;
};

// The key by which an item of a library and a record of the project are equal: code, or code, name and unit, with the
// specification for materials and equipment.
CString GetCustomResourceKey(const VrQdProjectLib::EstimateRow& record);
CString GetCustomResourceKey(const KqResLib::IResourceItem& item, CommonResManager::IResourceDbObject& library);
