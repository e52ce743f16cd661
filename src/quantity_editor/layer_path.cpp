/*
 * Gathers the names on the way from a layer up to its root, then shortens that list for display by
 * dropping names after the first.
 */
#include "quantity_editor/layer_path.h"

#include "platform/model/item_layer.h"

namespace {

constexpr int kLongestPath = 24;
constexpr std::u16string_view kEllipsis = u"...";
constexpr char16_t kSeparator = u'\\';

} // namespace

std::vector<CString> BuildNodePath(const VrQdProjectLib::IItemLayerNode& layer)
{
    std::vector<CString> parts =
        layer.GetParentLayer() ? BuildNodePath(*layer.GetParentLayer()) : std::vector<CString>();
    parts.push_back(layer.GetName());
    return parts;
}

CString BuildAbbreviatedPath(const std::vector<CString>& parts)
{
    const CString& head = parts.front();
    CString tail; // with a separator in front
    for (size_t index = parts.size() - 1; index > 0; --index) {
        // Room for the ellipsis is kept while an earlier part could still be dropped. Of three
        // names with 8 characters each, the last gives 16 of 21; the middle one then gives 8 + 8 +
        // 9 = 25 of 24 and is dropped.
        const int room = kLongestPath - (index > 1 ? static_cast<int>(kEllipsis.size()) : 0);
        if (head.GetLength() + parts[index].GetLength() + tail.GetLength() > room)
            return tail.IsEmpty() ? parts.back() : head + kSeparator + kEllipsis + tail;
        tail = CString(kSeparator) + parts[index] + tail;
    }
    return head + tail;
}
