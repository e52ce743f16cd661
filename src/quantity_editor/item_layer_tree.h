// CItemLayerTreeCtrl: the project division of a page, under tabs that choose how many of its levels are unfolded.
#pragma once

#include "controls/tree/drag_list_ctrl.h"
#include "platform/editing/node_adapters.h"
#include "platform/interfaces/user_log.h"

namespace rcp::swt::widgets {
class CNonTabPaneContainer;
}

class CItemLayerTreeCtrl final : public rcp::swt::widgets::Composite, public IUserTasteLog {
public:
    using IItemLayerNode = VrQdProjectLib::IItemLayerNode;
    using Row = tabrin::listctrl::IStandardData;

    static constexpr int kAllLevels = -1;

    explicit CItemLayerTreeCtrl(rcp::swt::widgets::ParentRef parent);
    ~CItemLayerTreeCtrl() override;

    void createWidget() override;
    DragTreeList& List() const { return *list_; }
    rcp::swt::widgets::CNonTabPaneContainer& LevelTabs() const { return *levelTabs_; }

    void InitListStyle(const tabrin::CListCtrlEditConfig::CStyleDefine* style);
    // How wide the tree must be for the columns up to the 序号 to show whole beside its scroll bar.
    int GetWidthToSerial() const;
    // Shows other rows and selects, once, the layer's row or else the first. The chosen level stays unless it is gone
    // or would hide that layer.
    void SetRows(std::unique_ptr<CItemLayerNodeAdapters> rows, const IItemLayerNode* current);
    // Whether it shows just these layers, folded or not.
    bool HasSameRows(const CItemLayerNodeAdapters& rows) const;

    // Null while no row is selected.
    CItemLayerNodeAdapter* GetFocusRow() const;
    IItemLayerNode* GetFocusItemLayer() const;
    // The first row for a layer that is not in view.
    void SelectItemLayer(const IItemLayerNode* layer);
    // Chooses the tab that unfolds so many levels below the top one; the last tab when there is none such.
    void SelectLevel(int limit);
    // That of the chosen tab: kAllLevels for the last.
    int GetLevel() const { return levelLimit_; }

    void WriteUserTasteLog(int kind) override;

protected:
    void releaseWidget() override;

private:
    void BuildLevelTabs(int depth);
    void OnLevelChosen();
    void ApplyLevel(const CBillNodeAdapters& rows, int depth, int limit);

    trelvo::share_ptr<rcp::swt::widgets::CNonTabPaneContainer> levelTabs_;
    trelvo::share_ptr<DragTreeList> list_;
    std::unique_ptr<CItemLayerNodeAdapters> rows_;
    int levelLimit_ = kAllLevels;
    // While SetRows runs: the layer to select.
    std::optional<const IItemLayerNode*> wanted_;
};

// Null for no row, and for a row of anything else.
VrQdProjectLib::IItemLayerNode* ItemLayerOfRow(const tabrin::listctrl::IStandardData* row);
