/*
 * Carries out the edits inside a quota. The base command finds the enclosing quota when it is
 * built, records a revision of it in Apply and then hands over to the derived Change, which works
 * through the same ProjectEdit. Commands that put in or take out records name two candidates for
 * the selection before they touch the list, and which of them is current is decided only on
 * asking. Inserting and replacing share one Change and differ in the list, index and replaced
 * record that their constructors pass.
 */
#include "platform/commands/resource_commands.h"

#include "platform/libraries/node_loading.h"
#include "platform/model/wastage.h"

using namespace VrQdProjectLib;
using CommonResManager::IRcjDbObject;

namespace {

// Makes a main material only to read its formula and drops it again, so that the text is the one a
// fresh material would get.
CString FormulaOfMaterialFor(const IWastRatRcjRecord& unpriced)
{
    return NewMaterialForUnpricedLine(unpriced, unpriced.GetProject())->GetFormula();
}

// Those whose quantity the user has not worked out in another way.
std::vector<IWastNode*> MaterialsFollowing(const IWastRatRcjRecord& unpriced)
{
    // Taken from the line as it stands now: a material with the same code but another formula is
    // left out.
    const CString formula = FormulaOfMaterialFor(unpriced);
    std::vector<IWastNode*> materials;
    for (IWastNode* record : unpriced.GetRation()->GetSubRecords()) {
        if (record->GetCode() == unpriced.GetCode() && record->GetFormula() == formula && !record->IsDeleted())
            materials.push_back(record);
    }
    return materials;
}

} // namespace

RationResourceCommand::RationResourceCommand(CString title, IBillNode& inRation) : ProjectCommand(std::move(title))
{
    WorkOn(inRation.FindEnclosing<IWastRatNode>());
}

bool RationResourceCommand::Apply(ProjectEdit& edit)
{
    IBillNode* ration = GetOperNode();
    if (!ration)
        return false;
    // The old text has to be read before Change, whose edits may alter the price.
    edit.Record({.node = ration,
                 .fieldName = KeyOf(WastageEditEnum::UnitPrice),
                 .oldValue = ration->GetText(WastageEditEnum::UnitPrice),
                 .kind = RevisionKind::Modification});
    return Change(edit);
}

void RationResourceCommand::Select(IBillNode* first, IBillNode* second)
{
    candidates_[0] = first;
    candidates_[1] = second;
}

ResourceRecord* RationResourceCommand::GetCurSelNode() const
{
    // After a replacement the new record is in a list and is the answer; once undone it is not,
    // and the replaced one follows.
    for (IBillNode* candidate : candidates_) {
        // The cast is unchecked, so Select may be given nothing but resource lines and split
        // records.
        if (candidate && candidate->GetList())
            return static_cast<ResourceRecord*>(candidate);
    }
    return nullptr;
}

CCmd_ModifyRcjWastNode::CCmd_ModifyRcjWastNode(ResourceRecord& record, ModifyDataValues values)
    : RationResourceCommand(u"修改定额人材机记录", record), record_(record), values_(std::move(values))
{
    Select(&record, nullptr);
}

bool CCmd_ModifyRcjWastNode::Change(ProjectEdit& edit)
{
    // Null for a split record, which no material follows. The materials must be gathered before
    // the edits, since they are recognised by the formula of the old consumption.
    const auto* line = dynamic_cast<const IWastRatRcjRecord*>(&record_);
    const auto materials = line && line->IsUnpriced() ? MaterialsFollowing(*line) : std::vector<IWastNode*>();
    bool taken = false;
    // The |= lets every value be tried even after one was taken; one is enough for success.
    for (const ModifyDataValue& value : values_)
        taken |= edit.Edit(record_, value.key, value.value);
    for (IWastNode* material : materials)
        edit.Edit(*material, WastageEditEnum::Formula, FormulaOfMaterialFor(*line));
    return taken;
}

InputResourcesCommand::InputResourcesCommand(IBillManager& list, int index, ResourceRecord* replaced,
                                             const IRcjDbObject& library, std::vector<int> ids)
    : RationResourceCommand(replaced ? u"替换人材机" : u"插入人材机", list), list_(list), index_(index),
      replaced_(replaced), library_(library), ids_(std::move(ids))
{}

bool InputResourcesCommand::Change(ProjectEdit& edit)
{
    const bool splitRecords = dynamic_cast<const IWastDisList*>(&list_) != nullptr;
    NodeArray records;
    for (const int id : ids_) {
        const KqResLib::IRcjItem* item = library_.GetItem(id);
        // So far records are only collected, so an unknown id leaves the list as it was.
        if (!item)
            return false;
        // Replacing a line of consumption 2 by three entries gives them 2, 0 and 0.
        const double consumption = replaced_ && records.empty() ? replaced_->GetBaseConsumption() : 0;
        if (splitRecords)
            records.push_back(NewSplitRecord(*item, consumption));
        else
            records.push_back(NewResourceLine(*item, consumption));
    }
    if (records.empty())
        return false;
    // Must come before the move below empties records, and before the removal.
    Select(records.front().get(), replaced_ ? replaced_ : list_.GetAt(index_ - 1));
    // Removing first frees the index: two entries for the record at index 4 end up at 4 and 5.
    if (replaced_)
        edit.Remove({replaced_});
    edit.Insert(list_, index_, std::move(records));
    return true;
}

CCmd_InputRcjResource::CCmd_InputRcjResource(IWastRatNode& ration, int position, const IRcjDbObject& library,
                                             std::vector<int> ids)
    : InputResourcesCommand(ration.GetResources(), position, nullptr, library, std::move(ids))
{}

CCmd_InputRcjDisResource::CCmd_InputRcjDisResource(IWastRatRcjRecord& line, int position, const IRcjDbObject& library,
                                                   std::vector<int> ids)
    : InputResourcesCommand(line.GetSplitRecords(), position, nullptr, library, std::move(ids))
{}

CCmd_ReplaceRcjWastNode::CCmd_ReplaceRcjWastNode(IWastRatRcjRecord& line, const IRcjDbObject& library,
                                                 std::vector<int> ids)
    : InputResourcesCommand(*line.GetList(), line.GetIndex(), &line, library, std::move(ids))
{}

CCmd_ReplaceRcjDisResource::CCmd_ReplaceRcjDisResource(IWastDisRecord& split, const IRcjDbObject& library,
                                                       std::vector<int> ids)
    : InputResourcesCommand(*split.GetList(), split.GetIndex(), &split, library, std::move(ids))
{}

DeleteResourceCommand::DeleteResourceCommand(ResourceRecord& record)
    : RationResourceCommand(u"删除人材机", record), record_(record)
{}

bool DeleteResourceCommand::Change(ProjectEdit& edit)
{
    const IBillManager* list = record_.GetList();
    if (!list)
        return false;
    // Neighbours are looked up while the record still has its index: for index 2 that is 3, else
    // 1.
    IBillNode* next = list->GetAt(record_.GetIndex() + 1);
    Select(&record_, next ? next : list->GetAt(record_.GetIndex() - 1));
    edit.Remove({&record_});
    return true;
}

CCmd_ModifyRatAdjustXs::CCmd_ModifyRatAdjustXs(IRatAdjustXsItem& item, ModifyDataValue value)
    : ModifyCommand(u"修改定额系数", {&item}, {std::move(value)})
{}

CCmd_UpdeteWastRation::CCmd_UpdeteWastRation(IWastRatNode& ration, trelvo::commkit::CommandPtr inner)
    : CommandBase(u"定额系数调整"), ration_(ration), inner_(std::move(inner))
{}

bool CCmd_UpdeteWastRation::ExecuteCommand()
{
    // A failed inner command leaves the quota unmarked.
    if (inner_ && !inner_->ExecuteCommand())
        return false;
    ration_.MarkForRecalculation();
    return true;
}

void CCmd_UpdeteWastRation::ExecuteUndo()
{
    if (inner_)
        inner_->ExecuteUndo();
}

IBillNode* CCmd_UpdeteWastRation::GetFocusNode() const { return ration_.IsInProject() ? &ration_ : nullptr; }
