// The consumption view's part in the audit revision beside its commands: figures that a recalculation has moved away
// from the settlement's, and the hint at the focused row.
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "platform/foundation/data_convert.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/revision_hooks.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/revisions.h"
#include "platform/os/application.h"
#include "platform/os/time_trigger.h"

#include <cmath>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace trelvo::commkit;

namespace {

constexpr int kHintMilliseconds = 500;
constexpr int kHintInset = 5;
constexpr int kQuantityDecimals = 4;
constexpr std::u16string_view kSettledBudgetPrice = u"jsbgtprice";

// A figure, the properties that hold what it was in the settlement and before this round of the audit, and the field
// under which its entry stands.
struct WatchedFigure {
    WastageEditEnum field;
    std::u16string_view settled;
    std::u16string_view previous;
    bool isPrice = false;
    WastageEditEnum entry = field;
};

constexpr WatchedFigure kBillQuantity{WastageEditEnum::QuantityValue, u"origindsc", u"prendsc"};

// The first that has moved is recorded. A market price that has left the settlement's is the settled market price
// that changed.
constexpr WatchedFigure kRecordFigures[] = {
    {WastageEditEnum::MarketPrice, u"jsmktprice", u"premktprice", true, WastageEditEnum::SettlementPrice},
    {WastageEditEnum::BudgetPrice, kSettledBudgetPrice, u"prebgtprice", true},
    {WastageEditEnum::Total, u"jstotalcost", u"pretotalcost"},
};

bool HasValueOf(const IBillNode& node, const WatchedFigure& figure, std::u16string_view property,
                int decimals = DataConvert::kAllDecimals)
{
    return DataConvert::FloatEqual(node.GetDouble(figure.field),
                                   CStringToolkit::StrToDouble(node.GetProperty(property)), decimals);
}

// The quantity of the other kinds is settled by the contract.
bool IsRevisionBillTracked(const IItemBillNode& bill)
{
    using enum BillKind;
    const BillKind kind = bill.GetKind();
    return !BillProjectIsSettlementPhase(bill.GetProject()) ||
           (kind != Unchanged && kind != Cancelled && kind != WithinTolerance && kind != FixedTotal &&
            kind != AgreedPrice);
}

// The contractor bears a change of so many per cent of the base price, which is the budget price that was settled.
bool IsWithinPriceRule(const IWastNode& record, double price)
{
    const double base = CStringToolkit::StrToDouble(record.GetProperty(kSettledBudgetPrice));
    return base != 0 &&
           std::abs((price - base) * 100 / base) <= std::abs(GetRcjPriceRule(record.GetProject(), &record));
}

class RevisionWatch final : public ConsumptionConcern,
                            public CShenHeXiuDingTrigger,
                            public CShenHeXiuDingAutoDisposer,
                            public ITimeListenner {
public:
    explicit RevisionWatch(ConsumptionContext& context) : ConsumptionConcern(context), hintTimer_(kHintMilliseconds)
    {
        hintTimer_.AddTimeListenner(this);
    }

    void OnActivated() override
    {
        CRevisionTriggers& triggers = context_.Editor().GetRevisionTriggers();
        triggers.AddTrigger(this);
        triggers.SetDisposer(this);
        if (!CheckIsGsToBillProject(context_.Project()))
            hintTimer_.Start();
    }

    void OnDeactivated() override
    {
        CRevisionTriggers& triggers = context_.Editor().GetRevisionTriggers();
        triggers.RemoveTrigger(this);
        triggers.RemoveDisposer(this);
        hintTimer_.Stop();
    }

private:
    void OnRevisionLocate(IBillNode* node, const CString&) override
    {
        context_.FocusList();
        context_.SelectNode(node);
    }

    // A row that no settlement has measured has nothing to differ from. A deleted row costs nothing: its deletion is
    // what the auditor sees, and its figures follow from that.
    bool IsWatched(const EstimateRow* row, const WatchedFigure& figure) const
    {
        const IBillProject* project = context_.Project();
        return row && !row->IsDeleted() && !row->GetProperty(figure.settled).IsEmpty() &&
               row->GetPhase() != project->GetPhase() && !BillProjectIsTouBiaoPhaseOrSGTType(project) &&
               !CheckIsGsToBillProject(project) && !CheckIsHnGsToBillProject(project);
    }

    // An entry whose figure is back at the settlement's is forgotten by this.
    void Record(IBillNode& node, const WatchedFigure& figure)
    {
        const CString settled = DataConvert::Float2Text(CStringToolkit::StrToDouble(node.GetProperty(figure.settled)));
        RevisionChange change{KeyOf(figure.entry), settled};
        if (figure.entry != figure.field)
            change.now = node.GetText(figure.field);
        context_.GetXDShenHeManager().AddRevisionEntry(RevisionKind::Modification, &node, change);
        NotifyRevision(&node, true);
    }

    bool HasEntry(const IBillNode& node) const { return context_.GetXDShenHeManager().FindRevisionEntry(&node); }

    void DisposeBillRevisionTexts(IBillNode* node) override
    {
        auto* bill = dynamic_cast<IItemBillNode*>(node);
        if (!IsWatched(bill, kBillQuantity))
            return;
        const bool hasMoved = !HasValueOf(*bill, kBillQuantity, kBillQuantity.settled, kQuantityDecimals) &&
                              !HasValueOf(*bill, kBillQuantity, kBillQuantity.previous, kQuantityDecimals);
        if ((hasMoved && IsRevisionBillTracked(*bill)) || HasEntry(*bill))
            Record(*bill, kBillQuantity);
    }

    void DisposeWastRevisionPrices(IBillNode* node) override
    {
        auto* record = dynamic_cast<IWastNode*>(node);
        bool foundMove = false;
        for (const WatchedFigure& figure : kRecordFigures) {
            if (!IsWatched(record, figure) || !record->FindField(figure.field))
                continue;
            if (HasValueOf(*record, figure, figure.settled)) {
                if (HasEntry(*record))
                    Record(*record, figure);
            } else if (!std::exchange(foundMove, true) && !HasValueOf(*record, figure, figure.previous) &&
                       !(figure.isPrice && IsWithinPriceRule(*record, record->GetDouble(figure.field)))) {
                Record(*record, figure);
            }
        }
    }

    void OnTimer() override
    {
        if (!ShowRevisionHint() && context_.Editor().IsCellHintShown())
            context_.Editor().HideCellHint();
    }

    bool ShowRevisionHint() const
    {
        const ConsumptionList& list = context_.List();
        // A menu or a dialog takes the user away from the list while it keeps the focus.
        const bool isUserOnList = list.HasFocus() && !os::IsAwaitingUser();
        const IRevisionRecord* entry =
            isUserOnList ? context_.GetXDShenHeManager().FindRevisionEntry(context_.FocusedNode()) : nullptr;
        if (!entry)
            return false;
        const int column = ColumnOf(entry->GetHintField());
        os::Rect cell;
        if (!list.HasColumn(column) || !list.GetItemRect(list.GetFocusRow(), column, cell))
            return false;
        const os::Point place{(cell.left + cell.right) / 2, cell.top + kHintInset};
        if (!list.GetClientRect().Contains(place))
            return false;
        context_.Editor().ShowCellHint(place, entry->GetHintText(*context_.FocusedNode()), list);
        return true;
    }

    // A column may name its field by another of that field's texts. The deletion mark has no column of its own: the
    // mark column shows it; nor, on most pages, has the settled market price, which the market price column shows.
    int ColumnOf(const CString& key) const
    {
        const IBillNode& node = *context_.FocusedNode();
        const Field* field = node.FindField(key);
        if (field && field == node.FindField(WastageEditEnum::Deleted))
            field = node.FindField(WastageEditEnum::ColorSign);
        const int column = ColumnShowing(node, field);
        if (column == tabrin::listctrl::kNone && field && field == node.FindField(WastageEditEnum::SettlementPrice))
            return ColumnShowing(node, node.FindField(WastageEditEnum::MarketPrice));
        return column;
    }

    int ColumnShowing(const IBillNode& node, const Field* field) const
    {
        const ConsumptionList& list = context_.List();
        for (int column = 0; field && column < list.GetColumnCount(); ++column) {
            if (list.GetColumnWidth(column) > 0 && node.FindField(list.ColumnIDToFieldName(column)) == field)
                return column;
        }
        return tabrin::listctrl::kNone;
    }

    CTimeTrigger hintTimer_;
};

const RegisterConcern<RevisionWatch> kRegistration;

} // namespace
