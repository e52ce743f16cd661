// The toolbar's drop-down lists, and the switches whose pressed state mirrors the page in front.
#include "actions/global_action_table.h"
#include "frame/active_view.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/toolkit/workbench/toolbar_wrapper.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/quantity_view.h"

#include <algorithm>
#include <optional>
#include <span>

using namespace bill::toolkit::CPrjInfoToolkit;
using namespace VrQdProjectLib;

namespace {

struct Level {
    const char16_t* entry;
    CommandId id;
};

constexpr Level kItemLayerLevels[] = {
    {u"第1级", CommandId::ShowLevel1}, {u"第2级", CommandId::ShowLevel2}, {u"第3级", CommandId::ShowLevel3},
    {u"第4级", CommandId::ShowLevel4}, {u"第5级", CommandId::ShowLevel5}, {u"最小级", CommandId::ShowLowestLevel},
};

constexpr Level kQuantityLevels[] = {
    {u"项", CommandId::ExpandToItemLayers},
    {u"清", CommandId::ExpandToBills},
    {u"消", CommandId::ExpandToConsumption},
};

// The entry that stands for what the page shows now; none when the page cannot tell.
using ShownLevel = std::optional<CommandId> (*)(const IEditorCommand&);

std::optional<CommandId> ItemLayerLevelOf(const IEditorCommand& page)
{
    const auto* view = dynamic_cast<const CBillQuantityWorkView*>(&page);
    if (!view)
        return std::nullopt;
    const int level = view->Tree().GetLevel();
    const bool isNumbered = level >= 0 && level < static_cast<int>(std::size(kItemLayerLevels)) - 1;
    return isNumbered ? kItemLayerLevels[level].id : CommandId::ShowLowestLevel;
}

// Sends the id of the chosen entry. The layout fills the list, which starts on the last, deepest level, and then shows
// the level of the page in front where the page keeps one, as its own tabs do.
class LevelListAction : public CSysActionBase {
public:
    explicit LevelListAction(std::span<const Level> levels, ShownLevel shownLevel = nullptr)
        : levels_(levels), shownLevel_(shownLevel)
    {}

    // Only a change of page or level is shown, so that the user's choice stands until it has run.
    void Update() override
    {
        CSysActionBase::Update();
        const Shown now{GetEditorCommand(), ShownNow()};
        if (now != std::exchange(shown_, now) && now.level)
            SelectEntry(*now.level);
    }

    void init(trelvo::share_ptr<rcp::Interface::IWorkbenchWindow> window) override
    {
        CSysActionBase::init(std::move(window));
        SelectEntry(levels_.back().id);
    }

    void run() override
    {
        const bcg::IBcgCombElemenWrapper* list = FindList();
        const CString chosen = list ? list->GetItemText(list->GetCurSel()) : CString();
        for (const Level& level : levels_) {
            if (chosen == level.entry) {
                Execute(level.id);
                // A page with fewer levels may have stopped at another one.
                shown_ = {};
                return Update();
            }
        }
    }

private:
    struct Shown {
        const IEditorCommand* page = nullptr;
        std::optional<CommandId> level;

        friend bool operator==(const Shown&, const Shown&) = default;
    };

    std::optional<CommandId> ShownNow() const
    {
        return shownLevel_ && GetEditorCommand() ? shownLevel_(*GetEditorCommand()) : std::nullopt;
    }

    // By the program, which runs nothing.
    void SelectEntry(CommandId id) const
    {
        const auto level = std::ranges::find(levels_, id, &Level::id);
        bcg::IBcgCombElemenWrapper* list = FindList();
        for (int index = 0; list && level != levels_.end() && index < list->GetCount(); ++index) {
            if (list->GetItemText(index) == level->entry)
                return list->SelectItem(index);
        }
    }

    bcg::IBcgCombElemenWrapper* FindList() const
    {
        bcg::IBcgElementContainer* elements = GetElementContainer();
        return elements ? dynamic_cast<bcg::IBcgCombElemenWrapper*>(elements->FindElement(getId())) : nullptr;
    }

    std::span<const Level> levels_;
    ShownLevel shownLevel_;
    Shown shown_;
};

// The page's state of its id says whether it is pressed.
class SwitchAction : public CSysActionBase {
public:
    using CSysActionBase::CSysActionBase;

    void Update() override
    {
        setEnabled(true);
        setChecked(IsCommandEnabled(GetCommandId()));
    }
};

class EmptyRowsSwitch : public CSysActionBase {
public:
    using CSysActionBase::CSysActionBase;

    void Update() override
    {
        setEnabled(true);
        if (const auto* view = dynamic_cast<const CBillQuantityWorkView*>(GetEditorCommand())) {
            setChecked(view->HidesEmptyRows());
            SetCommandId(isChecked() ? CommandId::ShowEmptyRows : CommandId::HideEmptyRows);
        }
    }
};

class FixedUnitPriceSwitch : public CSysActionBase {
public:
    using CSysActionBase::CSysActionBase;

    void Update() override
    {
        const IBillProject* project = GetProject();
        setEnabled(project && !BillProjectIsReadOnly(project) && CanFixUnitPrices(project->GetOption()));
        if (isEnabled())
            setChecked(BillProjectIsFixZHDJ(project));
    }

    void run() override
    {
        const bool wasFixed = BillProjectIsFixZHDJ(GetProject());
        CSysActionBase::run();
        // The update forgets every undo history, which a switch that was declined or failed must not do.
        if (BillProjectIsFixZHDJ(GetProject()) == wasFixed)
            return;
        GetBillEditorPart()->UpdateProject();
        NotifyActiveViewObservers(GetWorkWindow());
    }

private:
    static bool CanFixUnitPrices(const IBillOption& option)
    {
        return option.GetProjectType() == bpProjectType::TenderCeiling || option.GetProjectType() == bpProjectType::Bid;
    }
};

} // namespace

// clang-format off
QD_GLOBAL_ACTION(CPrjLevelAction,       u"IDC_CONSTRUCTION_PRJLEVEL",      LevelListAction,      kItemLayerLevels, &ItemLayerLevelOf);
QD_GLOBAL_ACTION(CQuantityLevelAction,  u"IDC_CONSTRUCTION_QUANTITYLEVEL", LevelListAction,      kQuantityLevels);
QD_GLOBAL_ACTION(CHideEmptyAction,      u"IDC_CONSTRUCTION_HIDEEMPTY",     EmptyRowsSwitch,      CommandId::HideEmptyRows);
QD_GLOBAL_ACTION(CQuantitySearchAction, u"IDC_CONSTRUCTION_QUANTITYFOUND", SwitchAction,         CommandId::ToggleQuantitySearch, u"工程量查找\tCtrl+F");
QD_GLOBAL_ACTION(CCostPreviewAction,    u"IDC_CONSTRUCTION_COSTPREVIEW",   SwitchAction,         CommandId::ToggleCostPreview, u"费用预览\tF5");
QD_GLOBAL_ACTION(CShowQkjCostAction,    u"IDC_SHOWQKJCOST",                SwitchAction,         CommandId::ToggleFullScopeCost);
QD_GLOBAL_ACTION(CFixZHDJAction,        u"IDC_CONSTRUCTION_FIXZHDJ",       FixedUnitPriceSwitch, CommandId::ToggleFixedUnitPrice);
// clang-format on
