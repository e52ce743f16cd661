// The three lists of the resource panel: a library's folders, its entries, and the quotas that go with a bill.
#pragma once

#include "platform/editing/library_entry_list.h"
#include "platform/grid/tree_list_impl.h"
#include "platform/libraries/resource_manager.h"

namespace workbench {

// A copy of a library's folder, which stays valid when the library is read anew.
struct FolderRow {
    CString name;
    std::vector<int> entries; // in and below it
    FolderRow* parent = nullptr;
    FolderRow* next = nullptr;
    std::vector<std::unique_ptr<FolderRow>> children;
    bool expanded = true;
};

class FolderTree final : public tabrin::listctrl::CTreeListImpl<FolderRow> {
public:
    FolderTree();

    // Leaves nothing selected.
    void ShowFolders(const CommonResManager::IResourceDbObject* library);
    // The innermost folder in view that holds the entry, or the top one.
    const FolderRow* FolderHolding(int id) const;

    CString GetItemText(int row, int column) const override;
    int GetItemImage(int row, int column) const override;

private:
    FolderRow* GetTreeNodeParent(FolderRow* node) const override { return node->parent; }
    FolderRow* GetFirstChildNode(FolderRow* node) const override;
    FolderRow* GetNextSiblingNode(FolderRow* node) const override { return node->next; }
    bool GetTreeNodeExpand(FolderRow* node) const override { return node->expanded; }
    void SetTreeNodeExpand(FolderRow* node, bool expanded) override { node->expanded = expanded; }
    void UpdateVisibleNodes() override;
    void OnSize(os::Size size) override;

    std::unique_ptr<FolderRow> top_;
};

class DraggableEntryList final : public LibraryEntryList {
public:
    std::function<void()> onDragStart;

private:
    bool DragItem() override;
};

// The quotas that a library bill is usually priced with, all ticked at first.
class GuideList final : public tabrin::listctrl::CListImpl {
public:
    struct Row {
        CommonResManager::AssRationData ration;
        CString name;
        bool ticked = true;
    };

    GuideList();

    // Null empties it.
    void ShowRationsOf(const KqResLib::IBillItem* bill);
    std::vector<CommonResManager::AssRationData> GetTicked() const;
    const Row* GetFocused() const { return GetFocusRow() < 0 ? nullptr : &rows_[GetFocusRow()]; }

    int GetItemCount() const override { return static_cast<int>(rows_.size()); }
    CString GetItemText(int row, int column) const override;
    bool SetItemText(int row, int column, const CString& text) override;

private:
    void OnSize(os::Size size) override;

    std::vector<Row> rows_;
};

} // namespace workbench
