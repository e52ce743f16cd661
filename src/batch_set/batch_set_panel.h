// One page of the batch-setting dialog: the grouped rows of one kind in a tree with a check column, and beside it the
// options of the kind with the button that applies them to the ticked rows.
#pragma once

#include "batch_set/batch_set_appliers.h"
#include "controls/edit/count_edit.h"
#include "controls/tree/kq_tree_list_ctrl.h"
#include "platform/libraries/system_config.h"
#include "platform/toolkit/widgets/basic_controls.h"

#include <list>
#include <optional>
#include <unordered_map>

class CPrjCmdCaclNoWait;

// The controls of one option; those it does not have are empty.
struct BatchSetOptionEntry {
    trelvo::share_ptr<rcp::swt::widgets::Button> radio;
    trelvo::share_ptr<rcp::swt::widgets::Text> edit;
    trelvo::share_ptr<rcp::swt::widgets::Combo> list;
};

class CBatchSetCompositeCtrlBase : public rcp::swt::widgets::Composite, public ISortView {
public:
    CBatchSetCompositeCtrlBase(rcp::swt::widgets::ParentRef parent, BatchSetKind kind,
                               VrQdProjectLib::IBillProject& project, std::vector<BatchSetOptionItem> options,
                               CPrjCmdCaclNoWait& executor, int pageFlag);
    ~CBatchSetCompositeCtrlBase() override;

    void createWidget() override;
    void SetRows(BatchSetRows rows);
    void RefreshTree();

    // The shown rows that are ticked, in list order; with parents also every shown row that has child rows.
    BatchSetRows GetCheckedRows(bool withParents) const;
    int GetSelectedOptionCount() const;
    void EnableUpdateButton();
    // What the page's records are called in a message.
    CString GetKindText() const;
    // The name under which the page's columns are kept.
    CString GetTitle() const;

    BatchSetChanges BuildChangeList() const;
    // Why the change list cannot be applied; nothing when it can.
    std::optional<CString> CheckChanges(const BatchSetChanges& changes) const;

    void SortByColumn(CSortTreeCtrl& list, int column) override;

    CSortTreeCtrl* GetTree() const { return tree_.get(); }
    const std::vector<BatchSetOptionEntry>& GetOptionEntries() const { return entries_; }

protected:
    virtual void CreateControls();
    // Makes the group boxes of the options, and answers the one that takes the update button.
    virtual rcp::swt::widgets::Composite& CreateOptionGroups(rcp::swt::widgets::Composite& side);
    virtual std::unique_ptr<IBatchSetInfo> CreateBatchSetInfo(BatchSetKind kind);
    // Which rows are shown; all without one.
    virtual const IBatchSetRowFilter* RowFilter() const { return nullptr; }

    rcp::swt::widgets::Group& MakeGroup(rcp::swt::widgets::Composite& side, const CString& text);
    BatchSetOptionEntry CreateOption(rcp::swt::widgets::Composite& group, const BatchSetOptionItem& item,
                                     bool isFilter);
    void ConnectOptionButtons();

    VrQdProjectLib::IBillProject& Project() const { return project_; }
    CPrjCmdCaclNoWait& Executor() const { return executor_; }
    int PageFlag() const { return pageFlag_; }
    std::vector<BatchSetOptionItem>& Options() { return options_; }
    std::vector<BatchSetOptionEntry>& Entries() { return entries_; }

    // The option whose value edit takes a VAT rate.
    CString rateOption_ = batch_option::kPriceConversion;
    // A drop-down shows its first choice, not its default.
    bool listsStartAtFirst_ = false;

private:
    void SetTitleAndColumns();
    void OnOptionSelected(const BatchSetOptionEntry& entry);
    void OnCellModified(const tabrin::listctrl::CListNotify& cell);
    void OnListClick(const tabrin::listctrl::CListNotify& click);
    void UpdateHeaderCheck();
    void ResetOptions();
    void Update();
    void SortRows(int column, int direction);
    void ForEachRow(const std::function<void(IBatchSetWastNode&)>& visit) const;
    IBatchSetWastNode* RowAt(int position) const;

    BatchSetKind kind_;
    trelvo::share_ptr<CSortTreeCtrl> tree_;
    BatchSetRows rows_;
    std::unique_ptr<CBatchSetWastAdapters> adapters_;
    VrQdProjectLib::IBillProject& project_;
    int pageFlag_;
    std::vector<BatchSetOptionItem> options_;
    std::vector<BatchSetOptionEntry> entries_;
    // What may be typed or pasted into the value edits.
    std::list<CCountEdit> numberFilters_;
    trelvo::share_ptr<rcp::swt::widgets::Button> update_;
    CPrjCmdCaclNoWait& executor_;
    std::unordered_map<int, int> sortDirections_;
    int sortedColumn_ = tabrin::listctrl::kNone;
};

// The page of quotas, main materials, equipment, concrete and purchased records.
class CBatchSetCompositeCtrl final : public CBatchSetCompositeCtrlBase {
public:
    using CBatchSetCompositeCtrlBase::CBatchSetCompositeCtrlBase;
};

// The page of the resource analysis: filters narrow its rows, and its option converts market prices.
class CBatchSetCompositeFilterCtrl final : public CBatchSetCompositeCtrlBase {
public:
    CBatchSetCompositeFilterCtrl(rcp::swt::widgets::ParentRef parent, BatchSetKind kind,
                                 VrQdProjectLib::IBillProject& project, std::vector<BatchSetOptionItem> options,
                                 CPrjCmdCaclNoWait& executor, int pageFlag);

    const std::vector<BatchSetOptionEntry>& GetFilterEntries() const { return filters_; }

private:
    rcp::swt::widgets::Composite& CreateOptionGroups(rcp::swt::widgets::Composite& side) override;
    const IBatchSetRowFilter* RowFilter() const override { return filter_.get(); }
    void ConnectFilterLists();
    void Refilter();

    static constexpr char16_t kFilterGroup[] = u"数据筛选";

    std::vector<BatchSetOptionEntry> filters_;
    CString filterText_;
    std::unique_ptr<IBatchSetRowFilter> filter_;
};

// Whether the text can be typed into a value edit: a sign, digits and one point with up to three decimals.
bool IsTypedBatchValue(const CString& text);

inline constexpr char16_t kBatchSetCaption[] = u"批量设置";
inline constexpr char16_t kMissingRate[] =
    u"您勾选了【价格换算】，但是没有设置【增值税率】的值，请确认价格是否需要换算。";
