// The tree of a typical-bill library's item layers, whose nodes carry the elements of the open library.
#pragma once

#include "controls/tree/tree_list_ctrl_data.h"
#include "platform/os/icons.h"

class CXmlElementProxy;

class CXmlElementTreeList : public tabrin::listctrl::CTreeListCtrlData<CXmlElementProxy*> {
public:
    // Appends a read-only node with the picture of a layer, for SetItemText and SetItemData to fill, and answers its
    // row: kNone under a collapsed parent. The owner gives the tree the standard image list.
    int AddItem(Item* parent)
    {
        using namespace tabrin::listctrl;
        return CTreeListCtrlData::AddItem({}, StandardImage::EmptyLayer, CellFormat::Text, CellFlags::ReadOnly, parent);
    }
};
