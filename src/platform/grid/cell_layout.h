// What drawing, measuring, clicking and editing must agree on about a cell.
#pragma once

#include "platform/grid/list_types.h"

namespace tabrin::listctrl {

inline constexpr int kGridLineWidth = 1;
inline constexpr int kCellPadding = 5; // left and right of the text
inline constexpr int kRowPadding = 2;  // above and below wrapped text
inline constexpr int kImageGap = 3;
inline constexpr int kDropDownArrowWidth = 18;

constexpr bool IsCheckBox(CellFormat format)
{
    return format == CellFormat::CheckBox || format == CellFormat::TriStateCheckBox;
}

constexpr bool OffersDropDown(CellFormat format, CellFlags flags)
{
    return format == CellFormat::DropDown && !Has(flags, CellFlags::ReadOnly);
}

constexpr os::Rect DropDownArrowOf(const os::Rect& cell)
{
    return {cell.right - kDropDownArrowWidth, cell.top, cell.right, cell.bottom};
}

} // namespace tabrin::listctrl
