/*
 * Shows the fields of a record through an attribute adapter that this page owns and the list gets
 * as a bare pointer. SetWastNode clears the rows first, then replaces the adapter and hands the
 * new one over, so the rows are cleared while their adapter still exists. createWidget comes
 * before everything else, since it creates the list.
 */
#include "controls/list/wast_node_info_list_ctrl.h"

#include "platform/editing/record_adapters.h"
#include "platform/toolkit/layout/layouts.h"

using namespace rcp::swt;
using namespace VrQdProjectLib;

namespace {
// Seven fields, for example, fill two rows and put one pair into a third.
constexpr int kPairsPerRow = 3;
}

CWastNodeInfoListCtrl::CWastNodeInfoListCtrl(widgets::ParentRef parent) : Composite(parent) {}

// Defined here because deleting through unique_ptr needs the complete adapter type, which the
// header only forward declares.
CWastNodeInfoListCtrl::~CWastNodeInfoListCtrl() = default;

void CWastNodeInfoListCtrl::createWidget()
{
    Composite::createWidget();
    useLayout<layout::FillLayout>();
    list_ = widgets::createChild<AtlStandardAttributeListCtrl>(this);
}

void CWastNodeInfoListCtrl::SetControlStyle(std::unique_ptr<tabrin::listctrl::IControlStyle> style)
{
    list_->SetPairsPerRow(kPairsPerRow);
    list_->ShowHeader(false);
    list_->InitializeColumns();
    list_->SetControlStyle(std::move(style));
}

void CWastNodeInfoListCtrl::SetWastNode(const IWastNode* record, bpBillSpeTypeEnum speciality)
{
    list_->DeleteAllItems();
    attributes_ = record ? std::make_unique<CWastageAttributeAdapter>(*record, speciality) : nullptr;
    list_->SetAttributeData(attributes_.get());
    list_->ResetSelected();
}

CString CWastNodeInfoListCtrl::GetItemFieldName(int row, int column) const
{
    const int index = list_->GetAttributeIndex(row, column);
    // The adapter is read only for a cell that has a field, as it is null while no record is set.
    return index == tabrin::listctrl::kNone ? CString() : WastageEditEnumToText(attributes_->GetField(index));
}
