// The tree of a typical-bill library's item layers, whose nodes carry the elements of the open library.
#pragma once

#include "controls/tree/tree_list_ctrl_data.h"

class CXmlElementProxy;

class CXmlElementTreeList : public tabrin::listctrl::CTreeListCtrlData<CXmlElementProxy*> {
public:
    // In the standard image list, which the owner gives the tree.
    static constexpr int kLayerImage = 20;

    // Appends a read-only node with the picture of a layer, for SetItemText and SetItemData to fill, and answers its
    // row: kNone under a collapsed parent.
    int AddItem(Item* parent)
    {
        using namespace tabrin::listctrl;
        return CTreeListCtrlData::AddItem({}, kLayerImage, CellFormat::Text, CellFlags::ReadOnly, parent);
    }
};
