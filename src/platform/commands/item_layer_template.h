// The file of an item-layer template (docs/item-layer-template.md).
#pragma once

#include "platform/commands/copies.h"

inline constexpr std::u16string_view kItemLayerTemplateExtension = u".qdt";
// Attributes of the root: the texts of the page and of the project's style.
inline constexpr std::string_view kTemplatePageAttribute = "行业类型";
inline constexpr std::string_view kTemplateStyleAttribute = "项目类型";

struct ItemLayerTemplate {
    CString pageText;
    CString styleText;
    CopyOrigin origin;
    // The layers of each list that was saved.
    std::vector<VrQdProjectLib::NodeArray> lists;
};

// Saves the lists, which are of one page of a project: a whole page, or the child layers of its groups. The bills and
// records go with them only on the measures and day-work pages, where they are the template. Both throw
// trelvo::Exception.
void WriteItemLayerTemplate(const CString& path, const std::vector<const VrQdProjectLib::IItemLayerManager*>& lists);
ItemLayerTemplate ReadItemLayerTemplate(const CString& path);
