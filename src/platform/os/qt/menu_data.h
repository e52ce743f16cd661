// The Qt side of menus and their items.
#pragma once

#include "platform/os/menu.h"
#include "platform/os/qt/peer.h"

#include <QAction>
#include <QMenu>

#include <optional>

namespace os {

struct MenuItem::Data {
    QAction* action = new QAction;
    bool checked = false;
    CString toolTip;
};

struct Menu::Data {
    QMenu* menu = new QMenu;
    MenuItem title;
    std::vector<std::unique_ptr<MenuItem>> ownItems;
    bool announced = false;
    // While it is open.
    std::optional<AwaitingUserScope> awaiting;
    // Expires with the menu, which its callbacks may delete.
    std::shared_ptr<bool> alive = std::make_shared<bool>();
};

// The caption as it reads: without its mnemonic, "(&S)" included, and without the key after the tab.
QString PlainCaption(QString caption);

} // namespace os
