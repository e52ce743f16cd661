// The 标记 column of the consumption list: setting and clearing colour marks, and the tips that explain the marks.
#include "actions/color_sign_actions.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "controls/tree/list_ctrl_tool_tip.h"
#include "frame/edit_permissions.h"
#include "frame/listener_agents.h"
#include "platform/commands/quantity_commands.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace rcp::swt::event;
using tabrin::listctrl::kNone;

namespace {

// An empty text stands for the one that is configured for the key.
struct Tip {
    CString key;
    CString text = {};
};

class RowMarks final : public ConsumptionConcern, public AtlListCtrlListener, public MouseMoveListener {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        const auto addMark = [&](CommandId id, std::uint32_t color) {
            commands.Add(id, ConsumptionCommands::Always,
                         [this, color] { SetMark(context_.Selection().nodes, color); });
        };
        for (const ColorDefinition& definition : IColorSignManager::GetColorList())
            addMark(MarkCommandOf(definition.key), definition.color);
        addMark(CommandId::ClearMark, kNoColorSign);
        commands.Add(CommandId::ClearAllMarks, ConsumptionCommands::Always, [this] { ClearAllMarks(); });
    }

    void OnBuilt() override
    {
        ConsumptionList& list = context_.List();
        list.addAtlListCtrlListener(AgentOf<CAtlListCtrlListenerAgent>(this));
        list.addMouseMoveListener(AgentOf<CMouseMoveListenerAgent>(this));
        tips_.Create(&list);
    }

    void OnRowsReplaced() override { tips_.RemoveAllCellTips(); }
    void OnRedraw() override { tips_.RemoveAllCellTips(); }
    void OnDisposing() override { tips_.DestroyWindow(); }

private:
    bool IsMarkColumn(int column) const
    {
        return context_.List().ColumnIDToFieldName(column) == KeyOf(WastageEditEnum::ColorSign);
    }

    void SetMark(std::vector<IBillNode*> nodes, std::uint32_t color)
    {
        if (IsEditAllowed(context_.EditController(), kConsumptionController))
            context_.Run<CCmd_SetColorSign>(std::move(nodes), color);
    }

    void ClearAllMarks()
    {
        std::vector<IBillNode*> nodes;
        context_.PageLayers()->Enumerate(nodes);
        SetMark(std::move(nodes), kNoColorSign);
    }

    void mouseDoubleClick(Event& event) override
    {
        const auto& cell = *event.getListNotify();
        auto* row = dynamic_cast<EstimateRow*>(NodeOfRow(context_.List().GetItem(cell.row)));
        if (row && IsMarkColumn(cell.column) && row->GetColorSign() != kNoColorSign)
            SetMark({row}, kNoColorSign);
    }

    // Only the cell under the mouse has its tip, so no refresh has to visit the rows.
    void mouseMove(Event& event) override
    {
        ConsumptionList& list = context_.List();
        int row = kNone;
        int column = kNone;
        tips_.RemoveAllCellTips();
        if (!list.HitTest(event.position, row, column) && !list.HitTestHeader(event.position, column))
            return;
        if (const std::optional<Tip> tip = TipOf(row, column)) {
            tips_.AddCellTip(list, row, column, tip->key, tip->text);
            tips_.mouseMove(event);
        }
    }

    std::optional<Tip> TipOf(int row, int column) const
    {
        if (const auto* node = dynamic_cast<const EstimateRow*>(NodeOfRow(context_.List().GetItem(row))))
            return IsMarkColumn(column) ? MarkTipOf(*node) : std::nullopt;
        if (BillProjectIsQKJYsPhase(context_.Project()) &&
            TextToCostRecordEnum(context_.List().ColumnIDToFieldName(column)) == CostRecordEnum::AmountChange)
            return Tip{u"金额增减"};
        return std::nullopt;
    }

    std::optional<Tip> MarkTipOf(const EstimateRow& node) const
    {
        const IBillProject* project = context_.Project();
        const auto* bill = dynamic_cast<const IItemBillNode*>(&node);
        if (bill && BillProjectIsFixZHDJ(project) && !bill->HasLumpSumFee())
            return Tip{u"锁定标记_固定综合单价模式"};
        if (bill && bill->IsLocked() && !BillProjectIsQKJYsPhase(project)) {
            const bool isMeasures =
                IsMeasuresPage(context_.Page()) && context_.Page() != bpBillItemTypeEnum::RemovalMeasures;
            return Tip{isMeasures ? u"锁定标记_措施项目" : u"锁定标记_工程量编辑"};
        }
        const CString name = project->GetOption().GetColorSignManager().GetTagName(node.GetColorSign());
        return name.IsEmpty() ? std::nullopt : std::optional(Tip{u"颜色标记", name});
    }

    CListCtrlPPToolTip<IStandardDataEx> tips_;
};

const RegisterConcern<RowMarks> kRegistration;

} // namespace
