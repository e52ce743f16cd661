// How the cells of rows that stand for nodes look: icons, colours, and which cells have an editor at all.
#pragma once

#include "platform/grid/standard_data.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

namespace VrQdProjectLib {
class IXDShenHeManager;
}

// Puts the icon of the row's kind into one column and the colour mark into the mark column, offers a choice field's
// choices, and takes the editor or check box from a cell whose node has no such field to type into.
class CStandardControlStyle : public tabrin::listctrl::IControlStyle {
public:
    using Row = tabrin::listctrl::IStandardData;

    explicit CStandardControlStyle(CString iconField = {}) : iconField_(std::move(iconField)) {}

    int GetItemImage(Row* row, const CString& field) override;
    bool GetItemColours(Row* row, const CString& field, const CString& text, os::Color& back,
                        os::Color& textColour) override;
    bool GetItemComboList(Row* row, const CString& field, tabrin::listctrl::CListArray<CString>& list) override;
    bool GetItemFormat(Row* row, const CString& field, tabrin::listctrl::CellFormat& format) override;

private:
    CString iconField_;
};

// For lists that mix kinds of rows: also tints layers and bills, and colours materials and equipment.
class CWorkViewControlStyle : public CStandardControlStyle {
public:
    using CStandardControlStyle::CStandardControlStyle;

    bool GetItemColours(Row* row, const CString& field, const CString& text, os::Color& back,
                        os::Color& textColour) override;
};

// For the consumption list: also offers the fee tables that suit the page, and shows what the audit revision has
// recorded. The revision manager may be null.
class CManyStandardControlStyle final : public CWorkViewControlStyle {
public:
    CManyStandardControlStyle(VrQdProjectLib::IBillProject* project, CString iconField,
                              VrQdProjectLib::bpReckonSpeTypeEnum feeTables,
                              const VrQdProjectLib::IXDShenHeManager* revisions);

    bool GetItemColours(Row* row, const CString& field, const CString& text, os::Color& back,
                        os::Color& textColour) override;
    bool GetItemComboList(Row* row, const CString& field, tabrin::listctrl::CListArray<CString>& list) override;

private:
    VrQdProjectLib::IBillProject* project_;
    VrQdProjectLib::bpReckonSpeTypeEnum feeTables_;
    const VrQdProjectLib::IXDShenHeManager* revisions_;
};
