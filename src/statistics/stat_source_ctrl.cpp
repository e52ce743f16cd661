/*
 * Lists where the quantity of a selected row came from, one line per source record and one column
 * per entry of kColumns. ShowStatSource is the way in: it asks HasStatSource whether the node has
 * records, empties the list, and shows and fills it or hides it. It needs the list made by
 * createWidget, so it must not be called before that or after releaseWidget.
 */
#include "statistics/stat_source_ctrl.h"

#include "controls/list/atl_list_ctrl.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/item_bill.h"
#include "platform/toolkit/layout/layouts.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace rcp::swt;
using namespace tabrin::listctrl;

namespace {

constexpr os::Color kGround = os::Rgb(0xF5, 0xF5, 0xF5);
constexpr os::Color kEdge = os::Rgb(0xD5, 0xD2, 0xCA);
constexpr int kTextWidth = 80;

// Ties a caption to the field read for it. Columns are created and filled from the same table, so
// a new entry needs no other change to appear.
struct SourceColumn {
    const char16_t* caption;
    StatSourceEnum field;
    CellFlags alignment = CellFlags::AlignLeft;
};

constexpr SourceColumn kColumns[] = {
    {u"组件类型", StatSourceEnum::ComponentType}, {u"组件序号", StatSourceEnum::ComponentNumber},
    {u"组件名称", StatSourceEnum::ComponentName}, {u"主材序号", StatSourceEnum::MaterialNumber},
    {u"主材名称", StatSourceEnum::MaterialName},  {u"数量", StatSourceEnum::Quantity, CellFlags::AlignRight},
};

// Wires and crossings are counted by the section of the line, so their number is that of a section.
constexpr const char16_t* kTypesBySection[] = {u"导线", u"避雷线", u"OPGW", u"跨越"};

// The quantity is read as a number, all else as text. For a type in kTypesBySection the number
// gets a prefix: "3" shows as "特征段3" for 导线, but as plain "3" for a type not listed.
CString CellText(const IStatSourceRecord& source, StatSourceEnum field)
{
    if (field == StatSourceEnum::Quantity)
        return trelvo::commkit::CStringToolkit::DblToStr(source.GetDouble(field));
    const CString type = source.GetText(StatSourceEnum::ComponentType);
    const bool namesSection = field == StatSourceEnum::ComponentNumber &&
                              std::ranges::any_of(kTypesBySection, [&](const char16_t* each) { return type == each; });
    return namesSection ? CString(u"特征段") + source.GetText(field) : source.GetText(field);
}

} // namespace

CStatSourceCtrl::CStatSourceCtrl(widgets::ParentRef parent) : Composite(parent) {}

CStatSourceCtrl::~CStatSourceCtrl() = default;

void CStatSourceCtrl::createWidget()
{
    Composite::createWidget();
    list_ = widgets::createChild<widgets::AtlListCtrl>(this);
    useLayout<layout::TrimLayout>()->centerControl = list_;
    setBackground(kGround);
    setForeground(kEdge);
    for (const SourceColumn& column : kColumns)
        list_->AddColumn(column.caption, kTextWidth, CellFormat::Plain, column.alignment | CellFlags::ReadOnly);
}

void CStatSourceCtrl::releaseWidget()
{
    // The base releases its widgets first; the reference to the list is dropped afterwards.
    Composite::releaseWidget();
    list_ = nullptr;
}

bool CStatSourceCtrl::HasStatSource(const IBillNode* node)
{
    // A null node fails all three casts and gives false, so callers may pass null. The cast to
    // EstimateRow is reached only for these three kinds, which must therefore derive from it.
    const bool canHaveSources = dynamic_cast<const IItemBillNode*>(node) || dynamic_cast<const IWastMatNode*>(node) ||
                                dynamic_cast<const IWastRatNode*>(node);
    return canHaveSources && !static_cast<const EstimateRow*>(node)->GetStatSources().IsEmpty();
}

void CStatSourceCtrl::ShowStatSource(const IBillNode* node)
{
    const bool hasSources = HasStatSource(node);
    // Emptied in either case, so a node without sources leaves no rows of the previous one behind.
    list_->DeleteAllItems();
    if (list_->getVisible() != hasSources)
        list_->setVisible(hasSources);
    if (hasSources) {
        FillStatSources(static_cast<const EstimateRow&>(*node));
        list_->AutoSizeAllColumn();
    }
}

void CStatSourceCtrl::FillStatSources(const EstimateRow& row)
{
    for (const IStatSourceRecord* source : row.GetStatSources()) {
        // The row is added blank, and the loop then fills every cell, the first included.
        const int item = list_->AddItem(CString());
        for (int column = 0; column < std::ssize(kColumns); ++column)
            list_->SetItemText(item, column, CellText(*source, kColumns[column].field));
    }
}
