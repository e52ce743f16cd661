// The expand and collapse buttons that all our trees have.
#pragma once

#include "platform/grid/tree_list_impl.h"
#include "platform/os/icons.h"

inline void UseStandardExpandIcons(tabrin::listctrl::CTreeListBase& tree)
{
    constexpr int kCollapsedButton = 17;
    constexpr int kExpandedButton = 18;
    const os::ImageList& images = CSingleImageLoader::GetStandardImageList();
    tree.SetExpandIcon(images.GetImage(kCollapsedButton), images.GetImage(kExpandedButton));
}
