// The tree list over IStandardData rows, whose columns are bound to field names.
#pragma once

#include "platform/grid/list_edit_config.h"
#include "platform/grid/standard_data.h"
#include "platform/grid/styled_columns.h"
#include "platform/grid/tree_list_impl.h"

#include <unordered_set>

namespace tabrin::listctrl {

// Cells are read from the rows at every paint and never written: an edit reaches the owner through the notifications.
class CStandardTreeListCtrl : public CTreeListImpl<IStandardData> {
public:
    CStandardTreeListCtrl();
    ~CStandardTreeListCtrl() override;

    // Replaces the columns and empties the rows until the next SetRootNodes or Populate. Null leaves no columns. The
    // list keeps a copy of the definition.
    void InitializeColumn(const CListCtrlEditConfig::CStyleDefine* style, StyleOptions options = {});
    // Null before InitializeColumn.
    const CListCtrlEditConfig::CStyleDefine* GetStyleDefine() const { return style_ ? &*style_ : nullptr; }
    int AppendColumnField(const CListCtrlEditConfig::EDITCOLUMN& field, CellFormat format, CellFlags flags,
                          const CListArray<CString>& comboList = {});
    // kNone and the empty text when there is no such column.
    int FieldNameToColumnID(const CString& field) const;
    const CString& ColumnIDToFieldName(int column) const { return GetColumnTag(column); }

    void SetControlStyle(std::unique_ptr<IControlStyle> style);
    IControlStyle* GetControlStyle() const { return controlStyle_.get(); }

    // Shows these roots, all expanded and with nothing selected; null shows none. The rows shown before may already
    // have been deleted.
    void SetRootNodes(const IStandardDatas* roots);
    void SetRootNodes(CListArray<IStandardData*> roots);
    const CListArray<IStandardData*>& GetRootNodes() const { return roots_; }
    int GetRootNodeCount() const { return static_cast<int>(roots_.size()); }
    IStandardData* GetRootNode(int index) const;
    // Drops the roots too.
    bool DeleteAllItems() override;

    // Shows the cell as changed by the user until the next SetRootNodes.
    void SetModifyStyle(IStandardData* row, const CString& field);

    // Roots are siblings of one another.
    IStandardData* GetTreeNodeParent(IStandardData* node) const override;
    IStandardData* GetFirstChildNode(IStandardData* node) const override;
    IStandardData* GetNextSiblingNode(IStandardData* node) const override;
    virtual IStandardData* GetPrevSiblingNode(IStandardData* node) const;
    bool IsLastSiblingNode(IStandardData* node) const override;
    bool GetTreeNodeExpand(IStandardData* node) const override;
    // Only stores the state; Populate shows it.
    void SetTreeNodeExpand(IStandardData* node, bool expanded) override;

    CString GetItemText(int row, int column) const override;
    // See IStandardData::GetPrefixedEditValue.
    CString GetItemEditText(int row, int column) const override;
    // These ask the control style first.
    int GetItemImage(int row, int column) const override;
    CellFormat GetItemFormat(int row, int column) const override;
    CellFlags GetItemFlags(int row, int column) const override;
    bool GetItemComboList(int row, int column, CListArray<CString>& list) const override;
    bool GetItemColours(int row, int column, os::Color& back, os::Color& text) const override;

protected:
    void UpdateVisibleNodes() override;
    void UpdateVisibleNode(IStandardData* node) override;

private:
    // Null unless both the row and the column exist.
    IStandardData* RowOfCell(int row, int column) const { return HasColumn(column) ? GetItem(row) : nullptr; }
    IStandardData* SiblingAt(IStandardData* node, int step) const;

    std::optional<CListCtrlEditConfig::CStyleDefine> style_;
    std::unique_ptr<IControlStyle> controlStyle_;
    CListArray<IStandardData*> roots_;
    std::unordered_set<const IStandardData*> collapsed_;
    std::unordered_map<const IStandardData*, CListArray<CString>> modifiedFields_;
    mutable SiblingPositions positions_;
};

} // namespace tabrin::listctrl
