// The standard tree list of the dialogs: a bare window that reports through onNotify.
#pragma once

#include "platform/grid/standard_tree_list_ctrl.h"

// Adds the standard expand buttons, grey text on demand, and a line through bills and records marked deleted.
class CStandardTreeListCtrlEx : public tabrin::listctrl::CStandardTreeListCtrl {
public:
    using IStandardData = tabrin::listctrl::IStandardData;

    CStandardTreeListCtrlEx();

    // The kind of a column alone decides its alignment.
    void InitializeColumn(const tabrin::CListCtrlEditConfig::CStyleDefine* style);
    // Greys every text, whatever the control style says.
    void SetGrayText(bool gray);
    bool IsGrayText() const { return grayText_; }

    os::Font GetItemFont(int row, int column) const override;
    bool GetItemColours(int row, int column, os::Color& back, os::Color& text) const override;

    // Here a root has no siblings.
    IStandardData* GetNextSiblingNode(IStandardData* node) const override;
    IStandardData* GetPrevSiblingNode(IStandardData* node) const override;

private:
    bool grayText_ = false;
};
