/*
 * Walks the project tree depth first and fills flat lists of pointers to the nodes it meets. Two
 * browsers do their whole walk while being constructed; the third starts empty and grows with
 * every call, keeping only what its strategy wants. The lists do not follow later changes to the
 * tree.
 */
#include "platform/model/browsers.h"

#include "platform/model/item_layer.h"

namespace VrQdProjectLib {

CVrProjectItemBrowser::CVrProjectItemBrowser(const IItemLayerManager* layers)
{
    if (layers)
        Collect(*layers);
}

void CVrProjectItemBrowser::Collect(const IItemLayerManager& layers)
{
    for (IItemLayerNode* layer : layers) {
        // A parent goes in before its children: layer A with child A1, then layer B, gives A, A1,
        // B.
        items_.push_back(layer);
        Collect(layer->GetChildLayers());
    }
}

CItemBillBrowser::CItemBillBrowser(const IItemLayerNode* layer, bool recursive)
{
    if (layer)
        Collect(*layer, recursive);
}

CItemBillBrowser::CItemBillBrowser(const IItemLayerManager* layers)
{
    // The layer walk already reaches every depth. Recursing here as well would list the bills of a
    // child layer twice.
    for (const IItemLayerNode* layer : CVrProjectItemBrowser(layers))
        Collect(*layer, false);
}

void CItemBillBrowser::Collect(const IItemLayerNode& layer, bool recursive)
{
    for (IItemBillNode* bill : layer.GetBills())
        items_.push_back(bill);
    if (recursive) {
        for (const IItemLayerNode* child : layer.GetChildLayers())
            Collect(*child, true);
    }
}

void CWastNodeBrowserEx::BrowserItemsByItemLayer(const IItemLayerNode* layer)
{
    if (!layer)
        return;
    for (IItemBillNode* bill : layer->GetBills())
        BrowserItemsByItemBill(bill);
    Collect(layer->GetWastages());
    for (const IItemLayerNode* child : layer->GetChildLayers())
        BrowserItemsByItemLayer(child);
}

void CWastNodeBrowserEx::BrowserItemsByItemBill(IItemBillNode* bill)
{
    if (!bill || bill->IsDeleted())
        return;
    // Under UserBills the bills themselves are the result, so their records are not searched.
    if (strategy_ != WastNodeBrowseStrategyEnum::UserBills)
        Collect(bill->GetWastages());
    else if (bill->IsUserDefined())
        items_.push_back(bill);
}

void CWastNodeBrowserEx::Collect(const IWastageManager& records)
{
    for (IWastNode* record : records) {
        // Skipping a deleted record also skips everything below it.
        if (record->IsDeleted())
            continue;
        if (Wants(*record))
            items_.push_back(record);
        // Searched even when the record itself was not wanted, since a wanted one may lie deeper.
        Collect(record->ReadSubRecords());
    }
}

bool CWastNodeBrowserEx::Wants(const IWastNode& record) const
{
    using enum WastNodeBrowseStrategyEnum;
    switch (strategy_) {
    case AllRecords: return true;
    case UserMaterials: return record.IsUserDefined() && record.GetResType() == bpResTypeEnum::MainMaterial;
    case UserEquipment: return record.IsUserDefined() && record.GetResType() == bpResTypeEnum::Equipment;
    case UserRations: return record.IsUserDefined() && IsRationKind(record.GetResType());
    case UserBills: break;
    }
    return false;
}

} // namespace VrQdProjectLib
