// What a view shows after a command: the answers differ between an executed and an undone command.
#pragma once

namespace VrQdProjectLib {
class IBillNode;
class IItemLayerNode;
} // namespace VrQdProjectLib

class IFocuseNode {
public:
    virtual ~IFocuseNode() = default;

    // A node that is in the project now, or null when there is none to show.
    virtual VrQdProjectLib::IBillNode* GetFocusNode() const = 0;
};

// Offered by the commands that change the shape of the item-layer tree, which must then be built again.
class IItemLayerFocuseNode {
public:
    virtual ~IItemLayerFocuseNode() = default;

    // A layer that is in the project now; null only when the page has no layer left.
    virtual VrQdProjectLib::IItemLayerNode* GetFocusItemLayer() const = 0;
};
