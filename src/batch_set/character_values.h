// What both characteristic batch dialogs share: the values typed but not yet stored, the tests of which layers hold
// bills with a characteristic, the tree list of layers, bills and characteristics, and the step that stores the values.
#pragma once

#include "controls/list/atl_list_ctrl_impl.h"
#include "platform/commands/command.h"
#include "platform/grid/tree_list_impl.h"
#include "platform/model/model_fwd.h"

#include <functional>
#include <memory>
#include <unordered_map>

class CPrjCmdCaclNoWait;

// The new value of each edited characteristic, until OK stores them all as one undo step.
class PendingValues {
public:
    using IBillCharRecord = VrQdProjectLib::IBillCharRecord;

    // The pending value, or else the stored one.
    const CString& ValueOf(const IBillCharRecord& record) const;
    void Set(IBillCharRecord& record, const CString& value);
    bool IsEmpty() const { return order_.empty(); }

    // One command for each record, all in one union; false when there was nothing to store.
    bool Store(CPrjCmdCaclNoWait& manager, trelvo::commkit::CommandCompleteNotify* notify) const;

private:
    std::unordered_map<const IBillCharRecord*, CString> values_;
    std::vector<IBillCharRecord*> order_;
};

// An empty name stands for any characteristic. A layer is entered only when bills lie in or below it, and only the
// bills of a layer without child layers count.
bool HasBillWithCharacter(const VrQdProjectLib::IItemLayerManager& layers, const VrQdProjectLib::IItemLayerNode* owner,
                          const CString& name);
bool HasBillWithEmptyCharacterValue(const VrQdProjectLib::IItemLayerManager& layers,
                                    const VrQdProjectLib::IItemLayerNode* owner, const PendingValues& pending,
                                    const CString& name);
bool BillHasEmptyCharacterValue(const VrQdProjectLib::IItemBillNode& bill, const PendingValues& pending,
                                const CString& name);

// The value that all the records share; empty when they differ.
CString CommonValue(const std::vector<VrQdProjectLib::IBillCharRecord*>& records, const PendingValues& pending);

struct CharacterRow {
    VrQdProjectLib::IBillNode* node = nullptr; // a layer, a bill or a characteristic; null for a heading
    CString code;
    CString name;
    CString value; // shown for a row without a characteristic, such as a heading
    int image = -1;
    bool expanded = true;
    CharacterRow* parent = nullptr;
    size_t index = 0;
    std::vector<std::unique_ptr<CharacterRow>> children;

    VrQdProjectLib::IBillCharRecord* Record() const;
    VrQdProjectLib::IItemBillNode* Bill() const;
    CharacterRow& Add(CharacterRow row);
};

class CharacterTree : public tabrin::listctrl::CTreeListImpl<CharacterRow> {
public:
    enum class Content { Serial, Code, Name, Value, Link };
    struct Column {
        Content content;
        const char16_t* caption;
        int width;
    };

    void Setup(std::vector<Column> columns, const PendingValues& pending);
    // Empties the tree; the rows added afterwards show once Show is called.
    CharacterRow& Clear();
    void Show();
    CharacterRow& Root() { return root_; }
    int ColumnOf(Content content) const;
    Content ContentOf(int column) const { return columns_.at(column).content; }
    // The choices of the value cell that is being edited.
    void SetChoices(std::vector<CString> choices) { choices_ = std::move(choices); }

    CString GetItemText(int row, int column) const override;
    int GetItemImage(int row, int column) const override;
    tabrin::listctrl::CellFormat GetItemFormat(int row, int column) const override;
    bool GetItemComboList(int row, int column, tabrin::listctrl::CListArray<CString>& list) const override;
    bool GetItemColours(int row, int column, os::Color& back, os::Color& text) const override;

    CharacterRow* GetTreeNodeParent(CharacterRow* row) const override;
    CharacterRow* GetFirstChildNode(CharacterRow* row) const override;
    CharacterRow* GetNextSiblingNode(CharacterRow* row) const override;
    bool GetTreeNodeExpand(CharacterRow* row) const override { return row->expanded; }
    void SetTreeNodeExpand(CharacterRow* row, bool expanded) override { row->expanded = expanded; }

protected:
    void UpdateVisibleNodes() override;

private:
    std::vector<Column> columns_;
    const PendingValues* pending_ = nullptr;
    CharacterRow root_;
    std::vector<CString> choices_;
};

// The list widget; `onCell` answers true to refuse what may be refused.
class CharacterList final : public rcp::swt::widgets::AtlListCtrlImpl<CharacterTree> {
public:
    explicit CharacterList(rcp::swt::widgets::ParentRef parent) : AtlListCtrlImpl(parent, rcp::swt::SWT::BORDER) {}

    std::function<bool(tabrin::listctrl::CListNotify&)> onCell;

protected:
    bool wmNotifyChild(tabrin::listctrl::CListNotify& notification) override;
};

inline constexpr char16_t kLookAtConsumption[] = u"查看消耗量...";
