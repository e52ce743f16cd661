// Batch setting of bills' characteristics: the chooser of the mode, the two dialogs that collect new values and store
// them all as one undo step on OK, and the read-only view of a bill's consumption that both link to.
#pragma once

#include "batch_set/character_values.h"
#include "controls/title/plain_dialog.h"
#include "controls/title/title_dialog.h"
#include "platform/grid/list_edit_config.h"
#include "platform/grid/standard_data.h"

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

// What the batch dialogs work on: the project, the page's layers, and the manager that stores their values.
struct CharacterBatchScope {
    VrQdProjectLib::IBillProject& project;
    VrQdProjectLib::IItemLayerManager& layers;
    CPrjCmdCaclNoWait& manager;
    trelvo::commkit::CommandCompleteNotify* notify;
};

// A batch dialog's template, where it puts the filter button and the two lists, the columns of the list beside the
// bill tree, and what the filter button reads while a press would show all rows or those with an empty value.
struct CharacterBatchLayout {
    int dialog, filter, bills, beside;
    std::vector<CharacterTree::Column> besideColumns;
    const char16_t* showAll;
    const char16_t* showEmpty;
};

// What both batch dialogs share: the project, the page's layers, the pending values, the bill tree, the filter and OK.
class CharacterBatchDialog : public SWTTitleDialog {
protected:
    using IBillCharRecord = VrQdProjectLib::IBillCharRecord;

    CharacterBatchDialog(const CharacterBatchLayout& layout, const CharacterBatchScope& scope);

    // A row of the bill tree chosen, or none.
    virtual void OnBillSelected(CharacterRow* /*row*/) {}
    // A value typed into a characteristic's row of the bill tree, in `cell.newText`.
    virtual void OnValueTyped(IBillCharRecord& record, const tabrin::listctrl::CListNotify& cell) = 0;
    // True refuses the cell's edit.
    virtual bool OnBesideCell(tabrin::listctrl::CListNotify& cell) = 0;
    // Fills the lists from the project, as the filter has them.
    virtual void Refill() = 0;
    void ShowConsumption(const VrQdProjectLib::IItemBillNode& bill) const;
    // The values that the library knows for the records' characteristic, each once.
    static std::vector<CString> ChoicesFor(const std::vector<VrQdProjectLib::IBillCharRecord*>& records);
    static CString Typed(const CString& text);
    os::Rect GetTitleRect() const override { return {0, 0, 1000, 40}; }

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IItemLayerManager& layers_;
    CPrjCmdCaclNoWait& manager_;
    trelvo::commkit::CommandCompleteNotify* notify_;
    PendingValues pending_;
    CharacterList* bills_ = nullptr;
    CharacterList* beside_ = nullptr;
    bool showAll_ = false;

private:
    // Connects the buttons and sets up the two lists, each handing its cells to the dialog; the filter button flips
    // between all rows and those with an empty value, names what a press will show, and has the rows filled again.
    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) final;
    // A link shows the bill's consumption, and only a characteristic's value may be edited, with the library's values
    // to choose from. True refuses the cell's edit.
    bool OnBillCell(tabrin::listctrl::CListNotify& cell);

    const CharacterBatchLayout& layout_;
};

class CBatchSetCharacterByCharacterDlg final : public CharacterBatchDialog {
public:
    explicit CBatchSetCharacterByCharacterDlg(const CharacterBatchScope& scope);

private:
    void Collect(const VrQdProjectLib::IItemLayerManager& layers, CharacterRow* parent,
                 VrQdProjectLib::IItemLayerNode* owner, bool building);
    void Know(IBillCharRecord& record);
    void ForgetKnown();
    void FillNames();
    void FillBills();
    CString SelectedName() const;
    void OnValueTyped(IBillCharRecord& record, const tabrin::listctrl::CListNotify& cell) override;
    // The list of characteristics' names, beside the bills.
    bool OnBesideCell(tabrin::listctrl::CListNotify& cell) override;
    void Refill() override;

    std::vector<CString> knownNames_;
    std::unordered_map<CString, std::vector<IBillCharRecord*>> recordsByName_;
    std::unordered_set<const IBillCharRecord*> known_;
    CString selectedName_;
};

class CBatchSetCharacterByItemBillDlg final : public CharacterBatchDialog {
public:
    explicit CBatchSetCharacterByItemBillDlg(const CharacterBatchScope& scope);

private:
    void FillBills(const VrQdProjectLib::IItemLayerManager& layers, CharacterRow& parent,
                   VrQdProjectLib::IItemLayerNode* owner);
    void FillComparison();
    std::vector<IBillCharRecord*> KnownOfName(const CString& name) const;
    void OnBillSelected(CharacterRow* row) override;
    void OnValueTyped(IBillCharRecord& record, const tabrin::listctrl::CListNotify& cell) override;
    // The comparison of one characteristic across the bills, beside them.
    bool OnBesideCell(tabrin::listctrl::CListNotify& cell) override;
    void Refill() override;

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
