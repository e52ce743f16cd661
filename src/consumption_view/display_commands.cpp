// The commands that change how the consumption list is shown: open rows, empty layers and frozen columns.
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/wast_work_view.h"
#include "platform/editing/resource_controller.h"
#include "platform/model/item_layer.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using tabrin::listctrl::kNone;

namespace {

// The deepest kind of row that is shown.
enum class Level { ItemLayers, Bills, Consumption };

// Any node that is neither a layer nor a bill counts as consumption. ExpandToLevel compares the
// levels with <=, so the enumerators must stay in order from the top of the tree down.
Level LevelOf(const IBillNode& node)
{
    if (typeid(node) == typeid(IItemLayerNode))
        return Level::ItemLayers;
    return typeid(node) == typeid(IItemBillNode) ? Level::Bills : Level::Consumption;
}

// Registers the display commands with their tests and actions. Opening and closing rows takes two
// steps: SetTreeNodeExpand just records the state, and Populate then rebuilds what is in view.
class DisplayCommands final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        using enum CommandId;
        // The project is asked when the test runs, not when the commands are added.
        const auto againstContract = [this] { return !BillProjectIsTouBiaoPhaseOrSGTType(context_.Project()); };
        commands.Add(RepaintList, {}, [this] { List().Invalidate(); });
        commands.Add(ReloadList, againstContract, [this] { Reload(); });
        commands.Add(FullScopeCostBox, againstContract, {});
        commands.Add(QuantityPageState, againstContract, {});
        commands.Add(AdjustBillCodes, ConsumptionCommands::Always, {});
        commands.Add(ResourceTypeInUse, [this] { return CheckResTypeIsUse(context_.ResController()); }, {});
        commands.Add(HideEmptyRows, {}, [this] { HideEmptyLayers(true); });
        commands.Add(ShowEmptyRows, {}, [this] { HideEmptyLayers(false); });
        commands.Add(ExpandToItemLayers, {}, [this] { ExpandToLevel(Level::ItemLayers); });
        commands.Add(ExpandToBills, {}, [this] { ExpandToLevel(Level::Bills); });
        commands.Add(ExpandToConsumption, {}, [this] { ExpandToLevel(Level::Consumption); });
        commands.Add(
            ExpandBill, [this] { return CanExpandBill(true); }, [this] { ExpandFocusedRow(true); });
        commands.Add(
            CollapseBill, [this] { return CanExpandBill(false); }, [this] { ExpandFocusedRow(false); });
        commands.Add(
            FreezeColumns, [this] { return List().GetFixedColumn() != List().GetFocusColumn(); }, [this] { Freeze(); });
        commands.Add(
            UnfreezeColumns, [this] { return List().GetFixedColumn() != kNone; },
            [this] { List().SetFixedColumn(kNone); });
    }

private:
    ConsumptionList& List() const { return context_.List(); }

    void Reload()
    {
        context_.RefocusNode(context_.FocusedNode());
        context_.View().OnPartActivate();
    }

    void HideEmptyLayers(bool hide)
    {
        // The setting comes first, so that the refocus works with the new one.
        context_.HideEmptyLayers(hide);
        context_.RefocusNode(context_.FocusedNode());
    }

    void ExpandToLevel(Level level)
    {
        const IBillNode* focused = context_.FocusedNode();
        List().GetRows().ForEachRow([&](CBillNodeAdapter& row) {
            const auto& children = row.GetChilds()->Rows();
            // A row opens when its children belong to a level that is shown, and the first child
            // stands for its siblings. With Bills chosen, a layer over bills opens, while a bill
            // over quotas closes. With Consumption chosen, every row that has children opens, so
            // the resources of a quota show too.
            if (!children.empty())
                List().SetTreeNodeExpand(&row, LevelOf(*children.front().GetBillNode()) <= level);
        });
        List().Populate();
        // A focused node deeper than the chosen level now lies in a closed row, so nothing is
        // selected in its place: a quota is dropped when Bills is chosen.
        context_.SelectNode(focused && LevelOf(*focused) <= level ? focused : nullptr);
        context_.FocusList();
    }

    bool CanExpandBill(bool expand) const
    {
        const auto* bill = context_.Focused<IItemBillNode>();
        // Offered just when it would change something: a bill that is already open can be closed
        // but not opened.
        return bill && bill->HasWastages() && List().GetTreeNodeExpand(context_.FocusedRow()) != expand;
    }

    void ExpandFocusedRow(bool expand)
    {
        auto* row = context_.FocusedRow();
        if (!row)
            return;
        List().SetTreeNodeExpand(row, expand);
        List().Populate();
        // Populate shows the same row objects again, so the pointer taken before it still holds.
        List().SetSelectNode(row);
    }

    // A group of columns stays together.
    void Freeze()
    {
        ConsumptionList& list = List();
        int last = list.GetFocusColumn();
        // The freeze reaches to the end of the focused group. With the focus on column 3 and a
        // group of 3 to 5, last becomes 5, and the freeze goes there if column 6 exists.
        const CString& group = list.GetColumn(last).group;
        while (!group.IsEmpty() && list.GetColumn(last + 1).group == group)
            ++last;
        // A group that runs to the last column is not frozen, as no column would be left to
        // scroll. A column without a group is frozen wherever it stands.
        if (group.IsEmpty() || list.HasColumn(last + 1))
            list.SetFixedColumn(last);
    }
};

const RegisterConcern<DisplayCommands> kRegistration;

} // namespace
