/*
 * Shows the records of one bill in a list and turns edits, moves, pastes and removals into
 * commands for the host. The base class holds the common flow: it finds the record behind a row,
 * asks the controller and checks the selection, while the two derived classes supply the commands
 * and the rules that differ between characteristics and contents. A cell goes through
 * CanEditAttributeCell, ValidateAttributeCell and CommitAttributeCell. CanRun has to approve a
 * command before Run, which relies on a focused row and a suitable selection without testing them.
 * A removal can end in clearing a value while the record stays.
 */
#include "attribute_views/bill_detail_tab.h"

#include "frame/activator.h"
#include "frame/input_checks.h"
#include "frame/service_cache.h"
#include "platform/commands/bill_detail_commands.h"
#include "platform/editing/bill_attributes.h"
#include "platform/foundation/text.h"
#include "platform/model/item_bill.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"
#include "platform/services/main_module_service.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace tabrin::listctrl;
using rcp::swt::widgets::createChild;
using rcp::swt::widgets::ParentRef;

namespace {

CClipboardDataManager& Clipboard() { return Services().GetMainModuleService()->GetEditClipboard(); }

// Validation and commit both go through here, so the text that was checked is the text that is
// stored.
CString TypedText(const CListNotify& cell) { return bill::toolkit::CCommonToolkit::DBCtoSBCEx(cell.newText.Trimmed()); }

// A text that was left alone stays, whatever the width of its characters.
bool IsUnchanged(const CListNotify& cell) { return cell.newText == cell.oldText || TypedText(cell) == cell.oldText; }

// Counts how many of the selected records are protected. Two first-phase records among three
// selected give all 3 and firstPhase 2, from which callers tell a mixed selection from a uniform
// one.
struct Protection {
    explicit Protection(const BillDetailTab::Nodes& records) : all(std::ssize(records))
    {
        for (const IBillNode* record : records) {
            firstPhase += IsFirstPhaseRecord(*record);
            // The cast is unchecked, so each record in the selection has to be a TrackedNode.
            flagged += static_cast<const TrackedNode*>(record)->HasReleaseFlag();
        }
    }

    long all;
    long firstPhase = 0;
    long flagged = 0;
};

class CharacterTab final : public BillDetailTab {
public:
    CharacterTab(ParentRef parent, Host host) : BillDetailTab(parent, std::move(host), kWording) {}

    bool CanEditAttributeCell(const Cell& cell) override
    {
        // The base check also proves that the row has a record, which the cast below depends on.
        if (!BillDetailTab::CanEditAttributeCell(cell))
            return false;
        std::vector<CString> values;
        CollectCharacterValueOptions(static_cast<IBillCharRecord*>(rows_.At(cell.row)), &Bill(), values);
        // The choices depend on the record, but the format belongs to the whole column. It is set
        // anew before each edit so that a row does not offer the values of the one edited before.
        // Free text stays possible beside the list.
        SetColumnFormat(FieldNameToColumnID(KeyOf(BillCharEnum::Value)), CellFormat::DropDown, CellFlags::FreeText,
                        values);
        return true;
    }

private:
    static constexpr Wording kWording{
        kCharactersClipboardType,
        u"删除项目特征",
        u"确定删除当前选中的项目特征吗？对于该项删除功能仅能清空该项目特征的特征值！",
        u"确定删除当前选中的项目特征吗？对于该项删除功能仅能清空该项目特征的结算特征值！",
        u"剪切项目特征",
        u"确定剪切当前选中的项目特征吗？对于该项剪切功能仅能清空该项目特征的特征值！",
    };

    // What the user has touched no longer counts as given by the statistics.
    static ModifyDataValues ByHand(const CString& field, const CString& text)
    {
        // Both fields travel in one command, so the mark cannot be cleared without the text or the
        // other way round.
        return {{field, text}, {KeyOf(BillCharEnum::StatMark), {}}};
    }

    IBillManager& RecordsOf(IItemBillNode& bill) const override { return bill.GetCharacters(); }
    // A single characteristic is never blocked. One that carries the release flag but is not of
    // the first phase counts as mixed in some projects, and the size test lets it through.
    bool IsRemovalBlocked(const Nodes& records) const override { return records.size() > 1 && IsMixed(records); }

    CommandPtr NewInsert(int index) const override
    {
        return std::make_unique<CCmd_InsertCharaterRecord>(Bill(), index);
    }
    CommandPtr NewModify(IBillNode& record, const CString& field, const CString& text) const override
    {
        return std::make_unique<CCmd_ModifyCharaterRecord>(static_cast<IBillCharRecord&>(record), ByHand(field, text));
    }
    CommandPtr NewClear(const Nodes& records) const override
    {
        // Clearing empties the value alone and goes through ByHand, so it drops the statistics
        // mark as well.
        return std::make_unique<CCmd_BatchModifyCharaterRecord>(records, ByHand(KeyOf(BillCharEnum::Value), {}));
    }
    CommandPtr NewDelete(const Nodes& records) const override
    {
        return std::make_unique<CCmd_BatchDeleteCharaterRecord>(records);
    }
    CommandPtr NewCut(CClipboardDataManager& clipboard, const Nodes& records) const override
    {
        return std::make_unique<CCmd_BatchCutCharaterRecord>(clipboard, records);
    }
    CommandPtr NewPaste(int index, const CClipboardDataManager& clipboard) const override
    {
        return std::make_unique<CCmd_BatchPasteCharaterRecord>(Bill(), index, clipboard);
    }
    CommandPtr NewMove(IBillNode& record, MoveDirection direction) const override
    {
        return std::make_unique<CCmd_MoveUpOrDownCharaterRecord>(record, direction);
    }
};

class ContentTab final : public BillDetailTab {
public:
    ContentTab(ParentRef parent, Host host) : BillDetailTab(parent, std::move(host), kWording) {}

private:
    static constexpr Wording kWording{
        kContentsClipboardType,
        u"删除工程内容",
        u"确定删除当前选中的工程内容吗？对于该项删除功能仅能清空该工程内容的数量！",
        u"确定删除当前选中的工程内容吗？对于该项删除功能仅能清空该工程内容的结算数量！",
        u"剪切工程内容",
        u"确定剪切当前选中的工程内容吗？对于该项剪切功能仅能清空该工程内容结算数量！",
    };

    bool IsUsed(const IBillNode* record) const
    {
        return IsContentRecordUsed(Bill(), static_cast<const IBillContRecord&>(*record));
    }

    IBillManager& RecordsOf(IItemBillNode& bill) const override { return bill.GetContents(); }
    // Unlike for the characteristics, a single record can be blocked here too.
    bool IsRemovalBlocked(const Nodes& records) const override { return IsMixed(records); }

    bool AcceptsText(const Cell& cell, const CString& text) const override
    {
        // Only the name is restricted; other columns take any text.
        if (TextToBillContentEnum(GetColumnTag(cell.column)) != BillContentEnum::Name)
            return true;
        // Not null here, because ValidateAttributeCell asks for permission first and that fails
        // for a row without a record.
        const IBillNode* record = rows_.At(cell.row);
        CString refusal;
        // A record in use is refused before the new name is looked at, so the user sees one
        // message at most.
        if (IsUsed(record))
            refusal = u"工程内容已被使用，无法修改。请先确认此工程内容未被使用！";
        else if (IsContentNameUsed(Bill(), record, text))
            refusal = u"工程内容名称已被使用，请重新编辑！";
        if (!refusal.IsEmpty())
            os::ShowMessageBox(refusal, u"修改工程内容");
        return refusal.IsEmpty();
    }

    bool MayRemove(const Nodes& records) const override
    {
        // One used record refuses the whole selection; the unused ones are not removed on their
        // own.
        if (std::ranges::none_of(records, [this](const IBillNode* record) { return IsUsed(record); }))
            return true;
        os::ShowMessageBox(u"工程内容已被使用，无法删除或剪切。请先确认此工程内容未被使用！", u"删除或剪切工程内容");
        return false;
    }

    CommandPtr NewInsert(int index) const override { return std::make_unique<CCmd_InsertContentRecord>(Bill(), index); }
    CommandPtr NewModify(IBillNode& record, const CString& field, const CString& text) const override
    {
        return std::make_unique<CCmd_ModifyContentRecord>(static_cast<IBillContRecord&>(record), field, text);
    }
    CommandPtr NewClear(const Nodes& records) const override
    {
        // Clearing a content empties its quantity and leaves its name.
        return std::make_unique<CCmd_BatchModifyContentRecord>(records, KeyOf(BillContentEnum::Quantity), CString());
    }
    CommandPtr NewDelete(const Nodes& records) const override
    {
        return std::make_unique<CCmd_BatchDeleteContentRecord>(records);
    }
    CommandPtr NewCut(CClipboardDataManager& clipboard, const Nodes& records) const override
    {
        return std::make_unique<CCmd_BatchCutContentRecord>(clipboard, records);
    }
    CommandPtr NewPaste(int index, const CClipboardDataManager& clipboard) const override
    {
        return std::make_unique<CCmd_BatchPasteContentRecord>(Bill(), index, clipboard);
    }
    CommandPtr NewMove(IBillNode& record, MoveDirection direction) const override
    {
        return std::make_unique<CCmd_MoveUpOrDownContentRecord>(record, direction);
    }
};

} // namespace

trelvo::share_ptr<BillDetailTab> CreateCharacterTab(ParentRef parent, BillDetailTab::Host host)
{
    return createChild<CharacterTab>(parent, std::move(host));
}

trelvo::share_ptr<BillDetailTab> CreateContentTab(ParentRef parent, BillDetailTab::Host host)
{
    return createChild<ContentTab>(parent, std::move(host));
}

BillDetailTab::BillDetailTab(ParentRef parent, Host host, Wording wording)
    : CAtlKqTreeListCtrlEx(parent), host_(std::move(host)), wording_(wording)
{
    // The batch commands work on several selected rows.
    SetSingleSelect(false);
}

void BillDetailTab::ShowBill(IItemBillNode* bill)
{
    bill_ = bill;
    // Null detaches the list from the former bill's records.
    rows_.Show(bill ? &RecordsOf(*bill) : nullptr);
}

const CBillAttributeEditController* BillDetailTab::Controller() const
{
    // The controller answers for the bill it was last given, so the current one is set before each
    // question. Reach it through this method and not through host_, or it may judge by an earlier
    // bill.
    if (host_.controller)
        host_.controller->SetRootBillNode(bill_);
    return host_.controller;
}

bool BillDetailTab::IsAllowModifyFieldValue(const Cell& cell) const
{
    const CBillAttributeEditController* controller = Controller();
    // A row without a record is refused before the controller sees it. Without a controller, any
    // row that has a record may be edited.
    return rows_.At(cell.row) &&
           (!controller || controller->IsAllowModifyFieldValue(GetItem(cell.row), GetColumnTag(cell.column)));
}

bool BillDetailTab::CanEditAttributeCell(const Cell& cell) { return IsAllowModifyFieldValue(cell); }

bool BillDetailTab::ValidateAttributeCell(const Cell& cell) const
{
    // Unchanged text passes before permission is asked, so closing an untouched editor raises no
    // message. If the old text ends in a blank and is left alone, the raw comparison already
    // matches, although TypedText would trim the blank and see a change.
    return IsUnchanged(cell) || (IsAllowModifyFieldValue(cell) && AcceptsText(cell, TypedText(cell)));
}

void BillDetailTab::CommitAttributeCell(const Cell& cell)
{
    IBillNode* record = rows_.At(cell.row);
    // Leaving here keeps an edit without effect from producing a command.
    if (!record || IsUnchanged(cell))
        return;
    const CString field = GetColumnTag(cell.column);
    // Marks the cell as changed; the view takes the mark away on undo by filling the list again.
    SetModifyStyle(GetItem(cell.row), field);
    host_.execute(NewModify(*record, field, TypedText(cell)));
}

bool BillDetailTab::IsAllowUserCommand(CommandId id) const
{
    const CBillAttributeEditController* controller = Controller();
    return !controller || controller->IsAllowUserCommand(GetFocusNode(), id);
}

bool BillDetailTab::IsMixed(const Nodes& records) const
{
    const Protection count(records);
    // With three records, one of the first phase gives 0 < 1 < 3 and is mixed, while none or all
    // three pass this test. The second test then applies in certain projects only: with all three
    // of the first phase and one flagged, 1 differs from 3 and the selection is mixed after all.
    // Three flagged records with none of the first phase are mixed too.
    return (count.firstPhase > 0 && count.firstPhase < count.all) ||
           (count.flagged > 0 && count.flagged != count.firstPhase &&
            BillProjectIsTouBiaoPhaseOrSGTType(bill_->GetProject()));
}

bool BillDetailTab::CanRun(CommandId id) const
{
    switch (id) {
    case CommandId::Add: return true;
    // CanMoveBy is what lets Run dereference the focused row.
    case CommandId::MoveUp: return rows_.CanMoveBy(-1);
    case CommandId::MoveDown: return rows_.CanMoveBy(1);
    case CommandId::Copy: return GetSelectedCount() > 0;
    // The type keeps records of the other detail tab from being pasted here.
    case CommandId::Paste: return Clipboard().GetLastDataItemType() == wording_.clipboardType;
    case CommandId::Cut:
    // The count is tested first, so an empty selection never reaches the mixing rules.
    case CommandId::Delete: return GetSelectedCount() > 0 && !IsRemovalBlocked(rows_.Selected());
    default: return false;
    }
}

void BillDetailTab::Run(CommandId id)
{
    switch (id) {
    case CommandId::Add: return host_.execute(NewInsert(rows_.InsertionIndex()));
    case CommandId::MoveUp: return host_.execute(NewMove(*rows_.Focused(), MoveDirection::Up));
    case CommandId::MoveDown: return host_.execute(NewMove(*rows_.Focused(), MoveDirection::Down));
    // Copying changes no record, so it goes straight to the clipboard and not through a command.
    case CommandId::Copy: return Clipboard().Copy(wording_.clipboardType, rows_.Selected());
    case CommandId::Paste: return host_.execute(NewPaste(rows_.InsertionIndex(), Clipboard()));
    case CommandId::Cut:
    case CommandId::Delete: return Remove(id);
    default: return;
    }
}

// What a contract or a released bill of quantities lists stays in the list.
bool BillDetailTab::IsClearedInsteadOfRemoved(const Nodes& records) const
{
    const IBillProject* project = bill_->GetProject();
    const Protection count(records);
    // Outside this phase only a selection made up entirely of first-phase records is cleared: 3 of
    // 3 gives true, 0 of 3 gives false and leads to real removal.
    if (!BillProjectIsTouBiaoPhase(project))
        return count.firstPhase == count.all;
    return count.firstPhase == count.flagged && !BillProjectIsEletitle(project);
}

bool BillDetailTab::ConfirmClearing(CommandId id) const
{
    const auto confirm = [](const CString& question, const CString& caption) {
        return os::ShowMessageBox(question, caption, os::MessageButtons::OkCancel, os::MessageIcon::Question) ==
               os::Answer::Ok;
    };
    // Cutting has one question for all projects; deleting has two, chosen by the kind of project.
    if (id == CommandId::Cut)
        return confirm(wording_.cutQuestion, wording_.cutCaption);
    const bool settles = !BillProjectIsTouBiaoPhaseOrSGTType(bill_->GetProject());
    return confirm(settles ? wording_.settlementDeleteQuestion : wording_.deleteQuestion, wording_.deleteCaption);
}

void BillDetailTab::Remove(CommandId id)
{
    // Taken once, so that the checks, the clipboard and the command all work on the same records.
    const Nodes records = rows_.Selected();
    if (!MayRemove(records))
        return;
    // Real removal asks nothing further. Only clearing needs consent, since it does less than the
    // user asked for.
    if (!IsClearedInsteadOfRemoved(records))
        return host_.execute(id == CommandId::Cut ? NewCut(Clipboard(), records) : NewDelete(records));
    if (!ConfirmClearing(id))
        return;
    // NewClear does not touch the clipboard, so a cut has to copy first, while the records still
    // hold their values.
    if (id == CommandId::Cut)
        Clipboard().Copy(wording_.clipboardType, records);
    host_.execute(NewClear(records));
}
