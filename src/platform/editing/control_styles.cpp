/*
 * Decides icons, colours, choice lists and editor formats for grid cells by looking up the node
 * behind a row and testing its type. The colour methods form a chain in which a derived style
 * calls its base and then writes over the result, so the order of the writes settles which colour
 * wins. Their result tells the grid whether a colour was decided; the colour arguments keep what
 * they held where no rule applies. Choice lists are cleared before they are filled, and a result
 * of false leaves the list untouched.
 */
#include "platform/editing/control_styles.h"

#include "platform/editing/edit_controllers.h"
#include "platform/editing/node_adapters.h"
#include "platform/model/project.h"
#include "platform/model/revisions.h"
#include "platform/os/icons.h"

using namespace VrQdProjectLib;
using namespace tabrin::listctrl;

namespace {

constexpr os::Color kLayerBack = os::Rgb(228, 236, 246);
constexpr os::Color kBillBack = os::Rgb(246, 248, 240);
constexpr os::Color kMaterialText = os::Rgb(22, 92, 160);
constexpr os::Color kEquipmentText = os::Rgb(122, 62, 150);
constexpr os::Color kFadedText = os::Rgb(128, 132, 138);
constexpr os::Color kInsertedText = os::Rgb(20, 122, 60);
constexpr os::Color kRevisedText = os::Rgb(196, 48, 36);

int ImageOfKind(bpResTypeEnum kind)
{
    using enum bpResTypeEnum;
    // Rations and combined rations share an icon, as do labour and machines. A kind without a
    // case, such as an annotation, gets none.
    switch (kind) {
    case Ration:
    case CombinedRation: return StandardImage::Quota;
    case MainMaterial: return StandardImage::MainMaterial;
    case Equipment: return StandardImage::Equipment;
    case Material: return StandardImage::Material;
    case Labour:
    case Machine: return StandardImage::Resources;
    default: return kNone;
    }
}

int ImageOf(const IBillNode& node)
{
    // The first match wins. Parts are tested before PricedRow, so a part that is also a priced row
    // keeps the spare part icon.
    if (dynamic_cast<const IWastPartNode*>(&node) || dynamic_cast<const IJgPartRecord*>(&node))
        return StandardImage::SparePart;
    if (const auto* priced = dynamic_cast<const PricedRow*>(&node))
        return ImageOfKind(priced->GetResType());
    if (dynamic_cast<const IItemBillNode*>(&node))
        return StandardImage::Bill;
    if (const auto* layer = dynamic_cast<const IItemLayerNode*>(&node)) {
        // A layer looks empty when it could take bills and has none; one that does not accept
        // bills keeps the ordinary icon.
        const bool isEmpty = layer->AcceptsBills() && !layer->HoldsBills();
        return isEmpty ? StandardImage::EmptyLayer : StandardImage::ItemLayer;
    }
    if (dynamic_cast<const IBillCharRecord*>(&node))
        return StandardImage::Characteristic;
    // Nodes that matched no type above are judged by the text of their kind field.
    return ImageOfKind(TextTobpResTypeEnum(node.GetText(WastRcjEnum::Kind)));
}

os::Color TextColourOf(const PricedRow& row, os::Color otherwise)
{
    switch (row.GetResType()) {
    case bpResTypeEnum::MainMaterial: return kMaterialText;
    case bpResTypeEnum::Equipment: return kEquipmentText;
    case bpResTypeEnum::Annotation: return kFadedText;
    default: return otherwise;
    }
}

} // namespace

int CStandardControlStyle::GetItemImage(Row* row, const CString& field)
{
    const IBillNode* node = field == iconField_ ? NodeOfRow(row) : nullptr;
    return node ? ImageOf(*node) : kNone;
}

bool CStandardControlStyle::GetItemColours(Row* row, const CString& field, const CString&, os::Color& back, os::Color&)
{
    if (field != KeyOf(WastageEditEnum::ColorSign))
        return false;
    // A row without a node gives null here too, since dynamic_cast passes a null pointer through.
    const auto* marked = dynamic_cast<const IBillColorSign*>(NodeOfRow(row));
    if (!marked || marked->GetColorSign() == kNoColorSign)
        return false;
    back = marked->GetColorSign();
    return true;
}

bool CStandardControlStyle::GetItemComboList(Row* row, const CString& field, CListArray<CString>& list)
{
    const IBillNode* node = NodeOfRow(row);
    const Field* found = node ? node->FindField(field) : nullptr;
    if (!found || found->choices.empty())
        return false;
    list.clear();
    for (const EnumText& choice : found->choices) {
        // Several texts may stand for one value. A text is offered when it is the one that its
        // value converts back to: if A and B both mean 1 and TextOfValue(1) gives A, then B is
        // left out.
        if (choice.text == TextOfValue(found->choices, choice.value))
            list.emplace_back(choice.text);
    }
    return true;
}

bool CStandardControlStyle::GetItemFormat(Row* row, const CString& field, CellFormat& format)
{
    const IBillNode* node = NodeOfRow(row);
    // A check box that is only worked out still shows its state.
    if (!node || TakesTypedValue(*node, field) || (format == CellFormat::CheckBox && node->FindField(field)))
        return false;
    format = CellFormat::Plain;
    return true;
}

bool CWorkViewControlStyle::GetItemColours(Row* row, const CString& field, const CString& text, os::Color& back,
                                           os::Color& textColour)
{
    const auto* node = dynamic_cast<const EstimateRow*>(NodeOfRow(row));
    if (!node)
        return false;
    // Priced rows change their text colour and the remaining rows their background, so a tint does
    // not hide the kind of a material.
    if (const auto* priced = dynamic_cast<const PricedRow*>(node))
        textColour = TextColourOf(*priced, textColour);
    else
        back = dynamic_cast<const IItemBillNode*>(node) ? kBillBack : kLayerBack;
    // Comes after the colour by kind, so that a deleted material is faded, not blue.
    if (node->IsDeleted())
        textColour = kFadedText;
    // Runs last so that the user's colour mark replaces the tint in its own column. Its result is
    // ignored because the answer is true either way.
    CStandardControlStyle::GetItemColours(row, field, text, back, textColour);
    return true;
}

CManyStandardControlStyle::CManyStandardControlStyle(IBillProject* project, CString iconField,
                                                     bpReckonSpeTypeEnum feeTables, const IXDShenHeManager* revisions)
    : CWorkViewControlStyle(std::move(iconField)), project_(project), feeTables_(feeTables), revisions_(revisions)
{}

bool CManyStandardControlStyle::GetItemColours(Row* row, const CString& field, const CString& text, os::Color& back,
                                               os::Color& textColour)
{
    // The base goes first, so revision colours also cover the faded text of a deleted row.
    const bool decided = CWorkViewControlStyle::GetItemColours(row, field, text, back, textColour);
    const IRevisionRecord* revision = revisions_ ? revisions_->FindRevisionEntry(NodeOfRow(row)) : nullptr;
    if (!revision)
        return decided;
    // An insertion colours the whole row. Another revision colours just the fields that have an
    // original value: if the quantity alone was changed, the name keeps its colour.
    if (revision->GetKind() == RevisionKind::Insertion)
        textColour = kInsertedText;
    else if (revision->GetOriginalValue(field))
        textColour = kRevisedText;
    return true;
}

bool CManyStandardControlStyle::GetItemComboList(Row* row, const CString& field, CListArray<CString>& list)
{
    if (!project_ || field != KeyOf(WastageEditEnum::FeeTableName))
        return CWorkViewControlStyle::GetItemComboList(row, field, list);
    list.clear();
    for (const IReckonTable* table : project_->GetReckonManager()) {
        // A table of type None suits any page, so it is listed beside those of the page's own
        // type.
        if (table->GetType() == feeTables_ || table->GetType() == bpReckonSpeTypeEnum::None)
            list.push_back(table->GetName());
    }
    return true;
}
