/*
 * Prepares edits of layers, bills and records for the views: it sorts pages into groups, composes
 * clipboard types, asks the user and builds commands. Nothing here executes a command; the
 * functions return it and leave running it to the caller. Where a command can be null, there was
 * nothing to do or the user declined, so test it before use.
 */
#include "frame/row_edits.h"

#include "frame/activator.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/foundation/exception.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"
#include "platform/services/main_module_service.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using trelvo::commkit::CommandPtr;

namespace {

constexpr char16_t kDeleteLayerCaption[] = u"删除项目";

template <class Row>
void AppendUndeleted(const NodeList<Row>& list, std::vector<Row*>& rows)
{
    // Deleted rows can still stand in the list, only marked, and must not be deleted a second
    // time.
    for (Row* row : list) {
        if (!row->IsDeleted())
            rows.push_back(row);
    }
}

bool ConfirmEmptying(const CString& question) { return ConfirmEdit(question, u"清空工程量"); }

} // namespace

bool IsTradeMeasuresPage(bpBillItemTypeEnum page)
{
    return IsMeasuresPage(page) && page != bpBillItemTypeEnum::RemovalMeasures;
}

bool ShapesOwnLayers(bpBillItemTypeEnum page)
{
    return IsTradeMeasuresPage(page) || page == bpBillItemTypeEnum::DayWork;
}

CClipboardDataManager& GetRowClipboard(ClipboardUse use)
{
    const auto service = Services().GetMainModuleService();
    // The function returns a reference and has no way to report a missing service but to throw.
    // The clipboard stays with the service.
    if (!service)
        throw trelvo::Exception(u"主程序模块服务不可用！");
    return use == ClipboardUse::Edit ? service->GetEditClipboard() : service->GetDragClipboard();
}

CString GetClipboardTypePrefix(const IBillProject& project, bpBillItemTypeEnum page)
{
    // MainPageOf comes first, so a measures page and its main page give the same prefix.
    return GetClipboardPrefixName(&project) + bpBillItemTypeEnumToText(MainPageOf(page));
}

CString GetBillClipboardType(const IBillProject& project, bpBillItemTypeEnum page)
{
    // The bill standard is part of the type, so bills of two standards get different types; the
    // type for records leaves it out.
    return GetClipboardTypePrefix(project, page) + project.GetOption().GetBillStandard() + kBillClipboardSuffix;
}

CString GetWastageClipboardType(const IBillProject& project, bpBillItemTypeEnum page)
{
    return GetClipboardTypePrefix(project, page) + kRecordClipboardSuffix;
}

bool UsesSettlementForm(const IBillProject* project)
{
    // The first test wins over the phase. Otherwise the form applies only if neither phase test
    // holds.
    return BillProjectIsZBTOTBBJ(project) || !(BillProjectIsTouBiaoPhase(project) || BillProjectIsJAYsPhase(project));
}

CommandPtr NewPasteBillsCommand(IItemLayerNode& layer, IItemBillNode* reference, const CClipboardDataManager& clipboard)
{
    if (UsesSettlementForm(layer.GetProject()))
        return std::make_unique<CCmd_JSBatchPasteItemBillNode>(layer, reference, clipboard);
    return std::make_unique<CCmd_BatchPasteItemBillNode>(layer, reference, clipboard);
}

bool ConfirmEdit(const CString& question, const CString& caption)
{
    // Any answer other than Ok counts as a refusal.
    return os::ShowMessageBox(question, caption, os::MessageButtons::OkCancel, os::MessageIcon::Question) ==
           os::Answer::Ok;
}

bool CheckLayerMayGo(const IItemLayerNode& layer)
{
    // A nested layer may always go. A top layer may go only if its manager holds another: with a
    // count of 1 the user is warned here and the answer is false.
    if (layer.GetParentLayer() || layer.GetContainingManager()->GetCount() > 1)
        return true;
    os::ShowMessageBox(u"请勿删除本界面所有项目划分，否则将无法编辑！", kDeleteLayerCaption, os::MessageButtons::Ok,
                       os::MessageIcon::Warning);
    return false;
}

bool ConfirmDeleteContents(LayerContents contents)
{
    return ConfirmEdit(contents == LayerContents::Bills
                           ? u"确定删除当前选中项目划分吗？此删除操作只会删除该项目划分下的清单。"
                           : u"确定删除当前选中项目划分吗？此删除操作只会删除该项目划分下的消耗量。",
                       kDeleteLayerCaption);
}

CommandPtr NewDeleteContentsCommand(IItemLayerNode& layer)
{
    BillArray bills;
    WastageArray records;
    for (const IItemLayerNode* holder : WithLayersBelow(layer)) {
        AppendUndeleted(holder->GetBills(), bills);
        AppendUndeleted(holder->GetWastages(), records);
    }
    // One command carries one kind of row, and bills come first. With 3 bills and 2 loose records
    // found, the command gets the 3 bills; records are used only when there is no bill.
    if (!bills.empty())
        return std::make_unique<CCmd_BatchDeleteItemBillNode>(kDeleteBillsTitle, std::move(bills));
    if (!records.empty())
        return std::make_unique<CCmd_BatchDeleteWastageNode>(kDeleteRecordsTitle, std::move(records));
    return nullptr;
}

CommandPtr AskToEmptyQuantities(IBillNode& node)
{
    // The cast stands before the question, so the user is asked only about the type that fits.
    // After a refusal the later casts decide, and normally the result is null.
    if (auto* layer = dynamic_cast<IItemLayerNode*>(&node);
        layer && ConfirmEmptying(u"您确认清空当前项目划分下所有工程量的数量吗?"))
        return std::make_unique<CCmd_BatchDeleteWastageCount>(*layer);
    if (auto* bill = dynamic_cast<IItemBillNode*>(&node);
        bill && ConfirmEmptying(u"您确认清空当前清单下所有工程量的数量吗?"))
        return std::make_unique<CCmd_DeleteWastageCount>(*bill);
    if (auto* record = dynamic_cast<IWastNode*>(&node); record && ConfirmEmptying(u"您确认清空当前工程量的数量吗?")) {
        // The typed formula is cleared along with the quantity, so that none is left beside an
        // empty value.
        return std::make_unique<CCmd_ModifyWastageNode>(*record, KeyOf(WastageEditEnum::Quantity), CString(),
                                                        ModifyCommand::Properties{{Property::kTypedFormula, {}}});
    }
    return nullptr;
}
