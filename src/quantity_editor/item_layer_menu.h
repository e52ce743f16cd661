// ItemLayerMenu: the context menu of the item-layer tree, which is built at the first right click.
#pragma once

#include "platform/toolkit/events/listeners.h"
#include "platform/toolkit/workbench/menu_manager.h"

class CBillQuantityWorkView;

class ItemLayerMenu final : public rcp::swt::event::AtlListCtrlListener, public rcp::swt::event::MenuListener {
public:
    // Listens to the view's tree, which must be disposed before this goes.
    explicit ItemLayerMenu(CBillQuantityWorkView& view);

private:
    void mouseClick(rcp::swt::event::Event& event) override;
    void mouseRightClick(rcp::swt::event::Event& event) override;
    void menuShown(rcp::swt::event::Event& event) override;

    void BuildContextMenu();
    void AddEdits();
    void AddBatchCommands();
    void AddQuantityMenus();

    CBillQuantityWorkView& view_;
    rcp::application::MenuManager entries_;
};
