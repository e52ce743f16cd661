// Gives a list the columns of a style definition.
#pragma once

#include "platform/grid/list_edit_config.h"
#include "platform/grid/list_types.h"

namespace tabrin::listctrl {

// Adds one column that has the field's captions, width and decimals and is tagged with its name; answers its index.
int AddColumnFromField(CListImpl& list, const CListCtrlEditConfig::EDITCOLUMN& field, CellFormat format,
                       CellFlags flags, const CListArray<CString>& comboList = {});

// The parts of a definition that not every list takes.
struct StyleOptions {
    bool alignment = true;
    bool frozenColumns = true;
};

// Resets the selection and replaces the columns by the shown fields of the style; null leaves none. Answers the column
// of the tree, 0 when the style names none.
int ApplyStyleColumns(CListImpl& list, const CListCtrlEditConfig::CStyleDefine* style, StyleOptions options = {});

} // namespace tabrin::listctrl
