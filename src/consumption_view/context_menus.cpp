// The context menus of the consumption list. Each is built when it opens, so it has the colour tags of the moment.
#include "actions/color_sign_actions.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/menu_extensions.h"
#include "consumption_view/wast_work_view.h"
#include "frame/listener_agents.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/toolkit/workbench/menu_manager.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using rcp::application::MenuManager;
using rcp::swt::event::Event;
using tabrin::listctrl::kNone;

namespace {

// Answers a right click on the list with a menu put together on the spot. Where the click fell and
// what kind of row has the focus choose one of four builders, and these share the helpers further
// down. The page, the way the project is priced and its phase then decide which entries go in. The
// order of the add calls is the order of the entries.
class ContextMenus final : public ConsumptionConcern, public rcp::swt::event::AtlListCtrlListener {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void OnBuilt() override { context_.List().addAtlListCtrlListener(AgentOf<CAtlListCtrlListenerAgent>(this)); }

    void OnActivated() override
    {
        // The ids depend on project and page, so they are set again at each activation. Without a
        // window there is nowhere to put them.
        if (const auto window = context_.View().getWorkbenchWindow())
            window->getMenuExtensionIds() = GetContextMenuIds(*context_.Project(), context_.Page());
    }

private:
    CBillQuantityWastWorkView* View() const { return &context_.View(); }
    bool IsDayWork() const { return context_.Page() == bpBillItemTypeEnum::DayWork; }
    bool IsRationPriced() const { return BillProjectIsDEJJ(context_.Project()); }

    void mouseRightClick(Event& event) override
    {
        // Set before the test for empty ground, so a click that opens no menu is treated alike.
        event.doit = false;
        const auto& cell = *event.getListNotify();
        // A column without a row is a click outside the rows, and it gets the column menu. With
        // neither there is nothing to offer.
        if (cell.row == kNone && cell.column == kNone)
            return;

        const auto menu = trelvo::make_share<MenuManager>();
        // For a click on a row, the focused row picks the menu, not cell.row. The last branch also
        // takes the case that no bill or record has the focus, so the layer menu must cope without
        // one.
        if (cell.row == kNone)
            BuildColumnMenu(*menu, cell.column);
        else if (context_.Focused<IItemBillNode>())
            BuildBillMenu(*menu);
        else if (context_.Focused<IWastNode>())
            BuildWastageMenu(*menu);
        else
            BuildItemLayerMenu(*menu);

        // The list has the focus and the observers are told before the menu appears. The menu may
        // be disposed of just after popUp has returned.
        context_.FocusList();
        View()->NotifyObservers();
        menu->createContextMenu()->popUp(context_.List().GetContextMenuPoint());
        menu->dispose();
    }

    void BuildColumnMenu(MenuManager& menu, int column) const
    {
        // The two actions are given no column, so the clicked one is made the focus first. The
        // focused row stays as it is.
        context_.List().SetFocusItem(context_.List().GetFocusRow(), column);
        menu.add<CSetFixColumnAction>(View());
        menu.add<CCancelFixColumnAction>(View());
    }

    void BuildItemLayerMenu(MenuManager& menu) const
    {
        MenuManager& resources = AddResourceMenu(menu);
        // A layer takes a bill as its new child, unless the page is day work or the project is
        // priced by quotas, where resources go in directly.
        if (IsDayWork())
            AddDayWorkResources(resources);
        else if (IsRationPriced())
            FillAddResourceMenu(resources);
        else
            resources.add<CAddDefineBillAction>(View());
        AddStandardEdits(menu);
        menu.add<CConfirmDeleteBillAction>(View());
        menu.addSeparator();
        if (!IsDayWork()) {
            AddColorMarkMenu(menu);
            const CString pricing = context_.Project()->GetOption().GetProjectInfo(ProjectInfoEnum::PricingMode);
            // Unlike the menus of bills and records, this one offers to empty bill quantities just
            // when the pricing mode is kBillPricing. It also has the quantity menus in projects
            // where IsRationPriced holds, which the other two leave out.
            AddQuantityMenus(menu, pricing == kBillPricing);
        }
    }

    void BuildBillMenu(MenuManager& menu) const
    {
        AddHeadOfRowMenu(menu);
        if (CanHaveDeletedRows())
            menu.add<CBackBillAction>(View());
        menu.add<CBackRatAction>(View());
        menu.add<CConfirmDeleteBillAction>(View());
        AddTailOfRowMenu(menu);
    }

    void BuildWastageMenu(MenuManager& menu) const
    {
        // A day work record gets its four resources and the standard edits and nothing more. So
        // the day work test in AddTailOfRowMenu matters for bills alone.
        if (IsDayWork()) {
            AddDayWorkResources(AddResourceMenu(menu));
            AddStandardEdits(menu);
            return;
        }
        AddHeadOfRowMenu(menu);
        if (CanHaveDeletedRows())
            menu.add<CBackDelWastAction>(View());
        menu.add<CBackRatAction>(View());
        AddTailOfRowMenu(menu);
    }

    // Governs the entries CBackBillAction and CBackDelWastAction. CBackRatAction does not depend
    // on it and is added beside them in either case.
    bool CanHaveDeletedRows() const { return !IsRationPriced() && !BillProjectIsQKJYsPhase(context_.Project()); }

    void AddHeadOfRowMenu(MenuManager& menu) const
    {
        FillAddResourceMenu(AddResourceMenu(menu));
        AddStandardEdits(menu);
        if (!IsRationPriced())
            menu.add<CBatchReplaceAction>(View());
    }

    void AddTailOfRowMenu(MenuManager& menu) const
    {
        // The order of the tests matters: a bill on the day work page still gets the two count
        // entries, unless IsRationPriced holds, and stops before the marks and quantity menus.
        if (!IsRationPriced()) {
            menu.add<CRefBillCountAction>(View());
            menu.add<CSetBillCountAction>(View());
        }
        if (IsDayWork())
            return;
        AddColorMarkMenu(menu);
        if (!IsRationPriced())
            AddQuantityMenus(menu, true);
    }

    static MenuManager& AddResourceMenu(MenuManager& menu) { return *menu.add<MenuManager>(u"添加资源(&I)"); }

    void FillAddResourceMenu(MenuManager& resources) const
    {
        // The list has four entries when IsRationPriced is false, starting with the bill, and five
        // when it is true: no bill, but two more kinds at the end.
        if (!IsRationPriced())
            resources.add<CAddDefineBillAction>(View());
        resources.add<CAddDefineRatAction>(View());
        resources.add<CAddDefineMatAction>(View());
        resources.add<CAddDefineEquipAction>(View());
        if (IsRationPriced()) {
            resources.add<CAddDefineYiBiXingAction>(View());
            resources.add<CAddDefineAnnotateAction>(View());
        }
    }

    void AddDayWorkResources(MenuManager& resources) const
    {
        resources.add<CAddDefineMatAction>(View());
        resources.add<CAddDefineRGAction>(View());
        resources.add<CAddDefineMaterialAction>(View());
        resources.add<CAddDefineMachineAction>(View());
    }

    void AddStandardEdits(MenuManager& menu) const
    {
        // Brings its own separators on both sides, so callers put entries right before and after
        // it.
        menu.addSeparator();
        menu.add<CCutItemAction>(View());
        menu.add<CCopyItemAction>(View());
        menu.add<CPasteItemAction>(View());
        menu.add<CDeleteItemAction>(View());
        menu.addSeparator();
    }

    void AddColorMarkMenu(MenuManager& menu) const
    {
        MenuManager& marks = *menu.add<MenuManager>(u"设置颜色标记(&O)");
        marks.add<CPrjColorSignManagerAction>(View());
        marks.addSeparator();
        for (const ApplyColorTag& tag : context_.Project()->GetOption().GetColorSignManager().GetTags())
            marks.add<CSetColorSignAction>(tag, View());
        marks.addSeparator();
        // Clearing a mark goes through the same action as setting one, with a tag that has a name
        // and an otherwise empty content.
        marks.add<CSetColorSignAction>(ApplyColorTag{kClearMarkName, {}}, View());
        marks.add<CClearAllColorSignAction>(View());
    }

    void AddQuantityMenus(MenuManager& menu, bool withBills) const
    {
        menu.addSeparator();
        MenuManager& empty = *menu.add<MenuManager>(u"清空数量(&E)");
        MenuManager& remove = *menu.add<MenuManager>(u"删除工程量(&G)");
        empty.add<CEmptyQuantityAction>(u"全部(&A)", View());
        remove.add<CDeleteQuantityAction>(u"全部(&A)", View());
        // Bills can be emptied here but not deleted, so with bills the first submenu has five
        // entries and the second four.
        if (withBills)
            empty.add<CEmptyQuantityAction>(u"清单(&B)", View());
        // The caption is all that tells one of these actions from the next, so changing its text,
        // mnemonic included, changes what the action is given.
        for (const char16_t* kind : {u"定额(&R)", u"主材(&M)", u"设备(&S)"}) {
            empty.add<CEmptyQuantityAction>(kind, View());
            remove.add<CDeleteQuantityAction>(kind, View());
        }
    }
};

const RegisterConcern<ContextMenus> kRegistration;

} // namespace
