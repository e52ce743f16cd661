// Flat lists of the layers, bills or records under a node, in the order of the tree.
#pragma once

#include "platform/model/model_fwd.h"

#include <vector>

namespace VrQdProjectLib {

template <class T>
class NodeBrowser {
public:
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    // Null outside the list.
    T* GetItemAt(int index) const { return index >= 0 && index < GetItemCount() ? items_[index] : nullptr; }
    const std::vector<T*>& GetItems() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    std::vector<T*> items_;
};

// The layers at every depth.
class CVrProjectItemBrowser : public NodeBrowser<IItemLayerNode> {
public:
    explicit CVrProjectItemBrowser(const IItemLayerManager* layers);

private:
    void Collect(const IItemLayerManager& layers);
};

// The bills, those marked deleted too, of a layer and, when recursive, of all the layers below it.
class CItemBillBrowser : public NodeBrowser<IItemBillNode> {
public:
    explicit CItemBillBrowser(const IItemLayerNode* layer, bool recursive = true);
    explicit CItemBillBrowser(const IItemLayerManager* layers);

private:
    void Collect(const IItemLayerNode& layer, bool recursive);
};

enum class WastNodeBrowseStrategyEnum {
    AllRecords = 0,
    UserMaterials = 1,
    UserEquipment = 2,
    UserBills = 3,
    UserRations = 4,
};

// Consumption records at every depth, or the user-defined rows of one kind; none that is marked deleted.
class CWastNodeBrowserEx : public NodeBrowser<EstimateRow> {
public:
    explicit CWastNodeBrowserEx(WastNodeBrowseStrategyEnum strategy) : strategy_(strategy) {}

    // Each adds to what was found before.
    void BrowserItemsByItemLayer(const IItemLayerNode* layer);
    void BrowserItemsByItemBill(IItemBillNode* bill);

private:
    void Collect(const IWastageManager& records);
    bool Wants(const IWastNode& record) const;

    WastNodeBrowseStrategyEnum strategy_;
};

} // namespace VrQdProjectLib
