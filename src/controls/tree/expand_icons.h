// The expand and collapse buttons that all our trees have.
#pragma once

#include "platform/grid/tree_list_impl.h"
#include "platform/os/icons.h"

inline void UseStandardExpandIcons(tabrin::listctrl::CTreeListBase& tree)
{
    const os::ImageList& images = CSingleImageLoader::GetStandardImageList();
    tree.SetExpandIcon(images.GetImage(StandardImage::Collapsed), images.GetImage(StandardImage::Expanded));
}
