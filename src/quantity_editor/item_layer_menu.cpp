/*
 * Offers the layer commands on a right click in the item-layer tree. The constructor only starts
 * listening; the first right click fills entries_ and hangs the menu on the list, and later ones
 * reuse it. The view's observers are notified on a click and again when the menu is shown, so they
 * hear of it before an entry is chosen.
 */
#include "quantity_editor/item_layer_menu.h"

#include "actions/view_actions.h"
#include "frame/listener_agents.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/quantity_view.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using rcp::application::MenuManager;
using rcp::swt::event::Event;

ItemLayerMenu::ItemLayerMenu(CBillQuantityWorkView& view) : view_(view)
{
    view.Tree().List().addAtlListCtrlListener(AgentOf<CAtlListCtrlListenerAgent>(this));
}

void ItemLayerMenu::mouseClick(Event&) { view_.NotifyObservers(); }

void ItemLayerMenu::mouseRightClick(Event&)
{
    // Filled entries mark the menu as built, so the choices by project type and speciality below
    // are made only once.
    if (entries_.getItems().empty())
        BuildContextMenu();
}

void ItemLayerMenu::menuShown(Event&) { view_.NotifyObservers(); }

void ItemLayerMenu::BuildContextMenu()
{
    AddEdits();
    entries_.addSeparator();
    AddBatchCommands();
    entries_.addSeparator();
    AddQuantityMenus();

    const auto menu = entries_.createContextMenu();
    menu->addMenuListener(AgentOf<CMenuListenerAgent>(this));
    view_.Tree().List().setMenu(menu);
}

void ItemLayerMenu::AddEdits()
{
    entries_.add<CAddItemAction>(&view_);
    entries_.add<CAddChildAction>(&view_);
    entries_.addSeparator();
    entries_.add<CCutItemAction>(&view_);
    entries_.add<CCopyItemAction>(&view_);
    entries_.add<CPasteItemAction>(&view_);
    if (BillProjectIsTouBiaoPhaseOrSGTType(&view_.Project()) && !BillProjectIsZBTOTBBJ(&view_.Project()))
        entries_.add<CReplacePasteItemAction>(&view_);
    entries_.add<CDeleteItemAction>(&view_);
}

void ItemLayerMenu::AddBatchCommands()
{
    entries_.add<CBatchReplaceAction>(&view_);
    const bpBillSpeTypeEnum speciality = view_.Project().GetOption().GetSpeciality();
    if (speciality != bpBillSpeTypeEnum::Line && speciality != bpBillSpeTypeEnum::Nuclear)
        entries_.add<CBatchSetMillModeAction>(&view_);
    entries_.add<CBackRatAction>(&view_);
}

void ItemLayerMenu::AddQuantityMenus()
{
    const auto empty = entries_.add<MenuManager>(u"清空数量(&E)");
    const auto remove = entries_.add<MenuManager>(u"删除工程量(&G)");
    // Adds the same scope to both submenus. Bills are offered for emptying only, and not in a
    // ration-priced project, so the first submenu has five entries, or four there, and the second
    // has four.
    const auto addToBoth = [&](const CString& text) {
        empty->add<CEmptyQuantityAction>(text, &view_);
        remove->add<CDeleteQuantityAction>(text, &view_);
    };
    addToBoth(u"全部(&A)");
    if (!BillProjectIsDEJJ(&view_.Project()))
        empty->add<CEmptyQuantityAction>(u"清单(&B)", &view_);
    for (const char16_t* text : {u"定额(&R)", u"主材(&M)", u"设备(&S)"})
        addToBoth(text);
}
