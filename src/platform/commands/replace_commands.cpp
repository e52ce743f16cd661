/*
 * Carries out replacements that were chosen beforehand, for resource records and for whole goods
 * rows. With a library entry, a new object is inserted behind the old one, which is then taken
 * out; without one, the old object stays and its consumption or formula is multiplied by the
 * factor. The helpers stop at the first replacement that fails and the commands return that
 * failure. Steps taken until then stay in the ProjectEdit, whose Undo can take them back.
 */
#include "platform/commands/copies.h"
#include "platform/commands/deletion.h"
#include "platform/commands/result_commands.h"
#include "platform/foundation/data_convert.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"

#include <utility>

using namespace VrQdProjectLib;
using namespace trelvo::commkit;

namespace {

// More than a consumption of the books and a factor have together, and few enough to shed binary noise.
constexpr int kConsumptionDecimals = 10;

double FactorOf(const Replacement& replacement) { return CStringToolkit::StrToDouble(replacement.factor); }

std::unique_ptr<IBillNode> NewResource(const ResourceRecord& old, const Replacement& replacement, double consumption)
{
    // Null, which fails the replacement, when the first chosen entry is not a resource.
    const auto* item = dynamic_cast<const KqResLib::IRcjItem*>(replacement.library->GetItem(replacement.entries[0]));
    if (!item)
        return nullptr;
    // The new object follows the class of the old one, since it goes into the same list.
    if (dynamic_cast<const IWastDisRecord*>(&old))
        return NewSplitRecord(*item, consumption);
    return NewResourceLine(*item, consumption);
}

bool ReplaceResource(ProjectEdit& edit, ResourceRecord& old, const Replacement& replacement)
{
    // Fails the batch when the record has left the project in the meantime, for its list and index
    // are needed below.
    if (!old.IsInProject())
        return false;
    // Starts from the base consumption. 1.02 with a factor of 1.1 comes to 1.122, without the
    // stray digits of a binary product.
    const double consumption =
        DataConvert::FloatRound(old.GetBaseConsumption() * FactorOf(replacement), kConsumptionDecimals);
    if (!replacement.HasEntry())
        return edit.Edit(old, WastRcjEnum::Consumption, DataConvert::Float2Text(consumption));

    std::unique_ptr<IBillNode> record = NewResource(old, replacement, consumption);
    if (!record)
        return false;
    // With the old record at index 3 the new one enters at 4 and moves up to 3 when the old one
    // goes. The index must be read before the removal.
    edit.Insert(*old.GetList(), old.GetIndex() + 1, std::move(record));
    edit.Remove({&old});
    return true;
}

bool ReplaceResources(ProjectEdit& edit, const ReplaceRcjInfos& uses)
{
    for (const ReplaceRcjInfo& use : uses) {
        if (!ReplaceResource(edit, *use.record, use.replacement))
            return false;
    }
    return true;
}

// A sub-record's formula keeps the form "(consumption)*数量", by which it is known to follow its parent.
CString ConvertedFormula(const IWastNode& record, const Replacement& replacement)
{
    const CString& formula = record.GetFormula();
    const double factor = FactorOf(replacement);
    if (factor == 1 || formula.IsEmpty())
        return formula;
    // The factor goes inside the share: "(2)*数量" with 1.5 becomes "((2)*1.5)*数量". The first
    // closing bracket must be the last character of the head, or else "(1)+(2)*数量" would pass for
    // a share. Other formulas are wrapped whole, so "3+4" with 2 becomes "(3+4)*2" and keeps its
    // meaning.
    const CString perParent = CString(u"*") + kQuantityVariable;
    const CString head = formula.Left(formula.GetLength() - perParent.GetLength());
    const bool isPlainShare =
        formula.EndsWith(perParent) && head.StartsWith(u"(") && head.Find(u')') == head.GetLength() - 1;
    return isPlainShare ? CString::Format(u"(%s*%s)%s", head, DataConvert::Float2Text(factor), perParent)
                        : CString::Format(u"(%s)*%s", formula, DataConvert::Float2Text(factor));
}

// The type of a concrete is the answer for this one replacement, so the entry must not keep it.
std::unique_ptr<IWastNode> NewFromLibrary(const Replacement& replacement, const IBillProject* project)
{
    // The type has to be on the entry while the node is made from it, and is emptied straight
    // afterwards. Entries that are not materials skip both steps.
    auto* material = dynamic_cast<KqResLib::IMaterialItem*>(replacement.library->GetItem(replacement.entries[0]));
    if (material)
        material->concreteType = replacement.concreteType;
    std::unique_ptr<IWastNode> goods = NewWastNodeFromLibrary(*replacement.library, replacement.entries[0], project);
    if (material)
        material->concreteType.Empty();
    return goods;
}

// A maintenance project takes its parts from the libraries of main materials too.
std::unique_ptr<IWastNode> AsPart(const IWastNode& material, const IBillProject* project)
{
    std::unique_ptr<IWastNode> part = NewWastNode(bpResTypeEnum::Equipment, project);
    CopySharedFields(material, *part);
    // The recursion makes equipment of the components at every depth, so no main material is left
    // under the part.
    for (const IWastNode* component : material.GetSubRecords())
        part->GetSubRecords().Append(AsPart(*component, project));
    return part;
}

// The goods are the library's; the quantity, and what the engineer has noted on the row, stay.
std::unique_ptr<IWastNode> NewGoods(const IWastNode& old, const Replacement& replacement)
{
    using enum WastageEditEnum;
    std::unique_ptr<IWastNode> goods = NewFromLibrary(replacement, old.GetProject());
    if (!goods)
        return nullptr;
    // Done before the fields are set, because AsPart returns a new object in place of the goods.
    if (old.GetResType() == bpResTypeEnum::Equipment && goods->GetResType() == bpResTypeEnum::MainMaterial)
        goods = AsPart(*goods, old.GetProject());
    goods->Set(Formula, ConvertedFormula(old, replacement));
    // The detailed calculation does not contain the factor, so it is taken over just when the
    // factor leaves the formula as it was.
    if (FactorOf(replacement) == 1)
        goods->Set(MultiFormula, old.GetMultiFormula());
    goods->Set(Remark, old.GetRemark());
    goods->Set(Annotation, old.GetAnnotation());
    goods->Set(ColorSign, old.GetColorSign());
    goods->Set(AutoStat, old.IsAutoStat());
    goods->Set(ItemLayerNodeEnum::FeeTable, old.GetOwnFeeTableKey());
    goods->GetStatSources().CopyFrom(old.GetStatSources());
    return goods;
}

bool ReplaceGoods(ProjectEdit& edit, IWastNode& old, const Replacement& replacement)
{
    if (!old.IsInProject())
        return false;
    if (!replacement.HasEntry()) {
        // A factor of 1 without an entry counts as done although no step is taken. The typed
        // formula is dropped with the change because it belongs to the text before the factor.
        if (FactorOf(replacement) != 1) {
            edit.Edit(old, WastageEditEnum::Formula, ConvertedFormula(old, replacement));
            edit.SetProperty(old, Property::kTypedFormula, {});
        }
        return true;
    }
    // The new goods copy from the old row, so they are complete before the project is touched. If
    // they cannot be made, this row stays as it was.
    std::unique_ptr<IWastNode> goods = NewGoods(old, replacement);
    if (!goods)
        return false;
    edit.Insert(*old.GetList(), old.GetIndex() + 1, std::move(goods));
    // Goods go through DeleteRecords, as in the quantity commands, whereas a replaced resource
    // record is removed directly.
    DeleteRecords(edit, {&old});
    return true;
}

bool ReplaceGoods(ProjectEdit& edit, const ReplaceWastInfos& uses)
{
    for (const ReplaceWastInfo& use : uses) {
        if (!ReplaceGoods(edit, *use.node, use.replacement))
            return false;
    }
    return true;
}

} // namespace

CCmd_BatchReplaceRcjWastNode::CCmd_BatchReplaceRcjWastNode(ReplaceRcjInfos lines)
    : ProjectCommand(u"替换混凝土材料"), lines_(std::move(lines))
{
    // The enclosing quota is looked up now, while the line still stands in it; Apply may take the
    // line out.
    WorkOn(lines_.empty() ? nullptr : lines_.front().record->FindEnclosing<IWastRatNode>());
}

bool CCmd_BatchReplaceRcjWastNode::Apply(ProjectEdit& edit)
{
    // The list is moved out first, so the command keeps no pointers to records that have been
    // replaced.
    return !lines_.empty() && ReplaceResources(edit, std::exchange(lines_, {}));
}

CCmd_BatchReplaceWastNode::CCmd_BatchReplaceWastNode(ReplaceResults results)
    : ProjectCommand(u"批量替换"), results_(std::move(results))
{}

bool CCmd_BatchReplaceWastNode::Apply(ProjectEdit& edit)
{
    const ReplaceResults results = std::exchange(results_, {});
    // The chain stops at the first group that fails. The last test catches a batch that ran
    // through without a change, such as one of goods with factor 1 and no entries, and reports it
    // as not done.
    if (!ReplaceResources(edit, results.splitRecords) || !ReplaceResources(edit, results.lines) ||
        !ReplaceGoods(edit, results.materials) || !ReplaceGoods(edit, results.equipment) || GetXDInfoArray().empty())
        return false;

    // The first entry belongs to the earliest step. Insertions come before removals, so its node
    // is a new or an edited one and not one that was taken out.
    WorkOn(GetXDInfoArray().front().node->FindEnclosing<IWastNode>());
    return true;
}
