/*
 * Presents a tree of ReplaceRow objects as a list whose columns depend on the kind of page.
 * ShowRows keeps a pointer to the caller's root and tags each column with its Content; the cell
 * methods read that tag back, so none of them relies on a column's position. The rows hold all the
 * state: a typed factor is written straight into its row, and ReplaceRows::CollectResults reads it
 * there. The root itself is never shown as a row.
 */
#include "dialogs/replace_list.h"

#include "dialogs/dialog_controls.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/node.h"
#include "platform/os/icons.h"

using namespace VrQdProjectLib;
using namespace tabrin::listctrl;
using namespace trelvo::commkit;
using Columns = ReplaceTree::Columns;

namespace {

constexpr int kFactorDecimals = 3;

enum Content { Code, Component, Name, Spec, Unit, Quantity, Price, PriceWithTax, Choice, Factor };

struct Column {
    Content content;
    const char16_t* caption;
    int width;
};

// The order of the vector is the order of the columns from left to right.
std::vector<Column> ColumnsOf(Columns columns)
{
    const Column code{Code, u"编码", 80}, quantity{Quantity, u"数量", 80};
    const Column choice{Choice, u"替换成", 150}, factor{Factor, u"转换系数", 70};
    if (columns == Columns::Resources)
        return {code,  {Name, u"名称", 200}, {Unit, u"单位", 60}, quantity, {Price, u"预算价不含税", 100}, choice,
                factor};

    const bool isEquipment = columns == Columns::Equipment;
    const bool hasComponent = columns == Columns::MaterialsOfComponents;
    std::vector<Column> goods{code,
                              {Name, u"名称", hasComponent ? 100 : 190},
                              {Spec, u"规格型号", 70},
                              {Unit, u"单位", 53},
                              quantity,
                              {Price, isEquipment ? u"单价不含税" : u"预算价不含税", 90},
                              {PriceWithTax, isEquipment ? u"单价含税" : u"预算价含税", 80},
                              choice,
                              factor};
    // The component column goes in after the code. Its width of 90 is what the name column gives
    // up, 190 down to 100, so both material pages are equally wide.
    if (hasComponent)
        goods.insert(goods.begin() + 1, {Component, u"所属组件", 90});
    return goods;
}

CellFlags FlagsOf(Content content)
{
    switch (content) {
    case Unit: return CellFlags::AlignCentre;
    case Quantity:
    case Price:
    case PriceWithTax: return CellFlags::AlignRight;
    case Factor: return CellFlags::AlignRight | CellFlags::Numeric;
    default: return CellFlags::None;
    }
}

CellFormat FormatOf(Content content)
{
    return content == Choice ? CellFormat::Link : content == Factor ? CellFormat::Text : CellFormat::Plain;
}

} // namespace

// Adds columns without removing earlier ones, so call it once for each list.
void ReplaceTree::ShowRows(ReplaceRow& root, Columns columns, CString linkText)
{
    root_ = &root;
    columns_ = columns;
    linkText_ = std::move(linkText);
    const os::ImageList& images = CSingleImageLoader::GetStandardImageList();
    SetExpandIcon(images.GetImage(StandardImage::Collapsed), images.GetImage(StandardImage::Expanded));
    for (const auto& [content, caption, width] : ColumnsOf(columns)) {
        const int column = AddColumn(caption, width, FormatOf(content), FlagsOf(content));
        SetColumnData(column, content);
        if (content == Choice)
            SetColumnTextColour(column, kLinkColour);
        else if (content == Name)
            SetTreeColumn(column);
    }
}

// Walks the top rows until GetChild returns null. Before ShowRows has set a root there is nothing
// to walk.
void ReplaceTree::UpdateVisibleNodes()
{
    for (size_t index = 0; root_ && root_->GetChild(index); ++index)
        UpdateVisibleNode(root_->GetChild(index));
}

// A top row must report no parent, since its real parent is the hidden root. GetFirstChildNode
// does the reverse and takes null to mean the root.
ReplaceRow* ReplaceTree::GetTreeNodeParent(ReplaceRow* row) const
{
    return row && row->parent != root_ ? row->parent : nullptr;
}

// Texts come from the first use, which equals the others in what is shown, while the quantity is
// the sum over all uses. A heading has no record and shows its label in the name column. For an
// invalid column the row is null, so the tag read for it is not used.
CString ReplaceTree::GetItemText(int rowIndex, int column) const
{
    const ReplaceRow* row = HasColumn(column) ? GetItem(rowIndex) : nullptr;
    const auto content = static_cast<Content>(GetColumnData(column));
    const IBillNode* record = row ? row->GetRecord() : nullptr;
    if (!record)
        return row && content == Name ? row->label : CString();

    const bool isResource = columns_ == Columns::Resources;
    const int priceDecimals = isResource ? 3 : 2;
    switch (content) {
    case Code: return record->GetText(WastageEditEnum::Code);
    case Component: return row->label;
    case Name: return record->GetText(WastageEditEnum::Name);
    case Spec: return record->GetText(WastageEditEnum::Spec);
    case Unit: return record->GetText(WastageEditEnum::Unit);
    // No quantity has more than six decimals; a long sum may have gathered some noise beyond them.
    case Quantity: return DataConvert::Float2Text(row->quantity, isResource ? 4 : 6);
    case Price: return DataConvert::Float2Text(record->GetDouble(WastageEditEnum::BudgetPrice), priceDecimals);
    case PriceWithTax:
        return DataConvert::Float2Text(record->GetDouble(WastageEditEnum::BudgetPriceWithTax), priceDecimals);
    case Choice: return row->chosenText.IsEmpty() ? linkText_ : row->chosenText;
    case Factor: return row->replacement.factor;
    }
    return {};
}

// A heading falls back to plain cells, otherwise its empty choice cell would be formatted as a
// link.
CellFormat ReplaceTree::GetItemFormat(int row, int column) const
{
    return GetItem(row) && GetItem(row)->GetRecord() ? GetColumnFormat(column) : CellFormat::Plain;
}

// The factor is stored as text, but goes through a number first, so what is kept is the formatted
// number and not the typing. Returning false refuses the edit.
bool ReplaceTree::SetItemText(int row, int column, const CString& text)
{
    if (!HasItem(row) || GetColumnData(column) != Factor)
        return false;
    GetItem(row)->replacement.factor = DataConvert::Float2Text(CStringToolkit::StrToDouble(text), kFactorDecimals);
    Invalidate();
    return true;
}
