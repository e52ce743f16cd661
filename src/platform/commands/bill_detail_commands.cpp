/*
 * Edits the characters and contents listed under a bill, and answers whether a content name or
 * record is in use. Consumption records refer to a content by the text of its name, so the name
 * has to be unique within its bill, and the pasting of contents sees to that. The insert commands
 * share one Apply, which marks the new record with the project's phase, while modifying and
 * pasting otherwise rest on the general commands.
 */
#include "platform/commands/bill_detail_commands.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"

using namespace VrQdProjectLib;

namespace {

constexpr char16_t kModifyCharacterTitle[] = u"修改项目特征";
constexpr char16_t kModifyContentTitle[] = u"修改工程内容";

bool IsAssignedTo(const IWastNode& record, const CString& content)
{
    return record.GetProperty(Property::kWorkContent) == content;
}

// Looks one level down, and only for material and equipment records; the components of other
// records are not considered.
bool HasComponentAssignedTo(const IWastNode& record, const CString& content)
{
    if (!dynamic_cast<const IWastMatNode*>(&record) && !dynamic_cast<const IWastEquipNode*>(&record))
        return false;
    for (const IWastNode* component : record.ReadSubRecords()) {
        if (IsAssignedTo(*component, content))
            return true;
    }
    return false;
}

// The record must be in its bill already, as the other names are found through GetBill. Beside
// "Pipe" and "Pipe(1)", a new "Pipe" becomes "Pipe(2)".
void MakeContentNameUnique(ProjectEdit& edit, IBillContRecord& record)
{
    CString candidate = record.GetName();
    // Each try starts from the record's own name, so the numbers do not pile up as in
    // "Pipe(1)(2)". The record itself is left out, or its own name would count as taken.
    for (int number = 1; IsContentNameUsed(*record.GetBill(), &record, candidate); ++number)
        candidate = CString::Format(u"%s(%d)", record.GetName(), number);
    edit.Store(record, BillContentEnum::Name, candidate);
}

} // namespace

// The given record is not compared with itself. With null, each content of the bill counts.
bool IsContentNameUsed(const IItemBillNode& bill, const IBillNode* record, const CString& name)
{
    for (const IBillContRecord* other : bill.GetContents()) {
        if (other != record && other->GetName() == name)
            return true;
    }
    return false;
}

bool IsContentRecordUsed(const IItemBillNode& bill, const IBillContRecord& record)
{
    // An empty name counts as unused; it would otherwise match records whose assigned content is
    // empty.
    const CString name = record.GetName().Trimmed();
    if (name.IsEmpty())
        return false;
    for (const IWastNode* consumption : bill.GetWastages()) {
        if (IsAssignedTo(*consumption, name) || HasComponentAssignedTo(*consumption, name))
            return true;
    }
    return false;
}

InsertDetailCommand::InsertDetailCommand(CString title, IBillManager& list, int index,
                                         std::unique_ptr<IBillNode> record)
    : ProjectCommand(std::move(title)), list_(list), index_(index), record_(std::move(record))
{}

bool InsertDetailCommand::Apply(ProjectEdit& edit)
{
    // Checked first, so that a list that takes no new rows leaves the record as it was.
    if (!TakesNewRows(list_))
        return false;
    // Stored as the number of the phase, and before the insertion, so that the record enters the
    // list complete.
    record_->SetProperty(Property::kPhase,
                         trelvo::commkit::DataConvert::Long2Text(int(list_.GetProject()->GetPhase())));
    InsertAndFocus(edit, list_, index_, std::move(record_));
    return true;
}

CCmd_InsertCharaterRecord::CCmd_InsertCharaterRecord(IItemBillNode& bill, int index)
    : InsertDetailCommand(u"添加项目特征", bill.GetCharacters(), index, std::make_unique<IBillCharRecord>())
{}

CCmd_InsertContentRecord::CCmd_InsertContentRecord(IItemBillNode& bill, int index)
    : InsertDetailCommand(u"添加工程内容", bill.GetContents(), index, std::make_unique<IBillContRecord>())
{}

CCmd_ModifyCharaterRecord::CCmd_ModifyCharaterRecord(IBillCharRecord& record, ModifyDataValues values)
    : ModifyCommand(kModifyCharacterTitle, {&record}, std::move(values))
{}

CCmd_ModifyContentRecord::CCmd_ModifyContentRecord(IBillContRecord& record, CString key, CString value)
    : ModifyCommand(kModifyContentTitle, {&record}, {{std::move(key), std::move(value)}})
{}

CCmd_BatchModifyCharaterRecord::CCmd_BatchModifyCharaterRecord(Nodes records, ModifyDataValues values)
    : ModifyCommand(kModifyCharacterTitle, std::move(records), std::move(values))
{}

CCmd_BatchModifyContentRecord::CCmd_BatchModifyContentRecord(Nodes records, CString key, CString value)
    : ModifyCommand(kModifyContentTitle, std::move(records), {{std::move(key), std::move(value)}})
{}

CCmd_BatchPasteCharaterRecord::CCmd_BatchPasteCharaterRecord(IItemBillNode& bill, int index,
                                                             const CClipboardDataManager& clipboard)
    : PasteCommand(u"粘贴项目特征", bill.GetCharacters(), clipboard, index)
{}

CCmd_BatchPasteContentRecord::CCmd_BatchPasteContentRecord(IItemBillNode& bill, int index,
                                                           const CClipboardDataManager& clipboard)
    : PasteCommand(u"粘贴工程内容", bill.GetContents(), clipboard, index)
{}

bool CCmd_BatchPasteContentRecord::Apply(ProjectEdit& edit)
{
    // The rows must be in the bill before their names can be compared with the others there.
    if (!PasteCommand::Apply(edit))
        return false;
    // Names are settled one after another, each against those stored so far. When two "Pipe" are
    // pasted into a bill without contents, the first becomes "Pipe(1)" because of the second,
    // which then keeps its name.
    for (IBillNode* record : GetInsertedNodes())
        MakeContentNameUnique(edit, static_cast<IBillContRecord&>(*record));
    return true;
}
