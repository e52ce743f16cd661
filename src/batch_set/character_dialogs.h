// Batch setting of bills' characteristics: the chooser of the mode, the two dialogs that collect new values and store
// them all as one undo step on OK, and the read-only view of a bill's consumption that both link to.
#pragma once

#include "batch_set/character_values.h"
#include "controls/title/plain_dialog.h"
#include "controls/title/title_dialog.h"
#include "platform/grid/list_edit_config.h"
#include "platform/grid/standard_data.h"

#include <optional>
#include <unordered_set>

class CStandardTreeListCtrlEx;

class CBatchSetCharacterChooseDlg final : public SWTTitleDialog {
public:
    CBatchSetCharacterChooseDlg();

    // True for 按清单汇总, the first.
    bool ChoosesByBill() const { return byBill_; }

private:
    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    os::Rect GetTitleRect() const override { return {0, 0, 800, 50}; }

    bool byBill_ = true;
};

// What both batch dialogs share: the project, the page's layers, the pending values and OK.
class CharacterBatchDialog : public SWTTitleDialog {
protected:
    CharacterBatchDialog(int dialogId, VrQdProjectLib::IBillProject& project, VrQdProjectLib::IItemLayerManager& layers,
                         CPrjCmdCaclNoWait& manager, trelvo::commkit::CommandCompleteNotify* notify);

    void ConnectButtons(int filterId, const std::function<void()>& filter);
    void ShowConsumption(const VrQdProjectLib::IItemBillNode& bill) const;
    // What both bill trees do with a link and with the start of an edit; nothing for other notifications.
    std::optional<bool> OnBillTreeCell(CharacterList& bills, tabrin::listctrl::CListNotify& cell) const;
    // The values that the library knows for the records' characteristic, each once.
    static std::vector<CString> ChoicesFor(const std::vector<VrQdProjectLib::IBillCharRecord*>& records);
    static CString Typed(const CString& text);
    os::Rect GetTitleRect() const override { return {0, 0, 1000, 40}; }

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IItemLayerManager& layers_;
    CPrjCmdCaclNoWait& manager_;
    trelvo::commkit::CommandCompleteNotify* notify_;
    PendingValues pending_;
    bool showAll_ = false;
};

class CBatchSetCharacterByCharacterDlg final : public CharacterBatchDialog {
public:
    CBatchSetCharacterByCharacterDlg(VrQdProjectLib::IBillProject& project, VrQdProjectLib::IItemLayerManager& layers,
                                     CPrjCmdCaclNoWait& manager, trelvo::commkit::CommandCompleteNotify* notify);

private:
    using IBillCharRecord = VrQdProjectLib::IBillCharRecord;

    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    void Collect(const VrQdProjectLib::IItemLayerManager& layers, CharacterRow* parent,
                 VrQdProjectLib::IItemLayerNode* owner, bool building);
    void Know(IBillCharRecord& record);
    void ForgetKnown();
    void FillNames();
    void FillBills();
    CString SelectedName() const;
    bool OnBillCell(tabrin::listctrl::CListNotify& cell);
    bool OnNameCell(tabrin::listctrl::CListNotify& cell);
    void ToggleFilter();

    CharacterList* bills_ = nullptr;
    CharacterList* names_ = nullptr;
    std::vector<CString> knownNames_;
    std::unordered_map<CString, std::vector<IBillCharRecord*>> recordsByName_;
    std::unordered_set<const IBillCharRecord*> known_;
    CString selectedName_;
};

class CBatchSetCharacterByItemBillDlg final : public CharacterBatchDialog {
public:
    CBatchSetCharacterByItemBillDlg(VrQdProjectLib::IBillProject& project, VrQdProjectLib::IItemLayerManager& layers,
                                    CPrjCmdCaclNoWait& manager, trelvo::commkit::CommandCompleteNotify* notify);

private:
    using IBillCharRecord = VrQdProjectLib::IBillCharRecord;

    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    void FillBills(const VrQdProjectLib::IItemLayerManager& layers, CharacterRow& parent,
                   VrQdProjectLib::IItemLayerNode* owner);
    void FillComparison();
    std::vector<IBillCharRecord*> KnownOfName(const CString& name) const;
    bool OnBillCell(tabrin::listctrl::CListNotify& cell);
    bool OnComparisonCell(tabrin::listctrl::CListNotify& cell);
    void Refill();

    CharacterList* bills_ = nullptr;
    CharacterList* comparison_ = nullptr;
    std::vector<IBillCharRecord*> known_;
    CString pickedName_;
};

// Shows a bill's consumption and changes nothing.
class CLookWastDlg final : public tabrin::CTitleDialogImpl {
public:
    CLookWastDlg(const tabrin::CListCtrlEditConfig::CStyleDefine* style, VrQdProjectLib::IItemBillNode& bill,
                 VrQdProjectLib::IBillProject& project);
    ~CLookWastDlg() override;

private:
    void OnInitDialog() override;

    VrQdProjectLib::IItemBillNode& bill_;
    const tabrin::CListCtrlEditConfig::CStyleDefine* style_;
    std::unique_ptr<tabrin::listctrl::IStandardDatas> rows_;
};

// Opens the chooser and then the dialog of the mode chosen, for the views' command.
void RunCharacterBatchSetting(VrQdProjectLib::IBillProject& project, VrQdProjectLib::IItemLayerManager& layers,
                              CPrjCmdCaclNoWait& manager, trelvo::commkit::CommandCompleteNotify* notify);
