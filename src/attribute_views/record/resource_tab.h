// The tab "材机列表": editing, inserting, replacing and deleting the resource lines of a quota.
#pragma once

#include "attribute_views/record/record_tab.h"
#include "controls/list/rcj_item_list_ctrl.h"
#include "platform/interfaces/resource_input.h"

class ResourceTab final : public RecordTab, private ResControler::IResourceInputObserver {
public:
    ResourceTab(const ShownRecord& record, rcp::swt::widgets::ParentRef parent);
    ~ResourceTab() override;

    const trelvo::share_ptr<CRcjItemListCtrl>& Page() const { return panel_; }
    CAtlKqTreeListCtrlEx& List() const override { return panel_->GetListCtrl(); }
    void Show(bool sameRecord) override;

    bool MayEdit(const Cell& cell) override;
    bool Accepts(const Cell& cell) override;
    void Commit(const Cell& cell) override;

    // Both open the resource picker, which is the tab's until it is closed.
    void InsertResources() { ShowResourcePicker(Picking::ToInsert); }
    void ReplaceResources();
    void DeleteResource();

    // Closes the picker if it is the tab's, which hands it back to its previous observer.
    void HideResourcePicker();
    // The same when the page goes: nothing of the page stays attached.
    void AbandonResourcePicker();

private:
    enum class Picking { ToInsert, ToReplace };

    struct Columns {
        CString styleName;
        bool concrete = false;
        bool provisional = false;

        bool operator==(const Columns&) const = default;
    };

    void ApplyColumns();
    VrQdProjectLib::WastRcjEnum FieldOf(const Cell& cell) const;

    void ShowResourcePicker(Picking picking);
    bool OnInputResources(ResControler::ResourceInputKind kind, CommonResManager::IResourceDbObject* library,
                          const std::vector<int>& ids) override;

    trelvo::share_ptr<CRcjItemListCtrl> panel_;
    Columns columns_;
    Picking picking_ = Picking::ToInsert;
    ResControler::IResourceInputObserver* previousObserver_ = nullptr;
};

// The tab "未计价材料列表", in which only the consumption can be changed.
class UnpricedTab final : public RecordTab {
public:
    UnpricedTab(const ShownRecord& record, rcp::swt::widgets::ParentRef parent);

    const trelvo::share_ptr<rcp::swt::widgets::Composite>& Page() const { return page_; }
    CAtlKqTreeListCtrlEx& List() const override { return lines_->GetListCtrl(); }
    void Show(bool sameRecord) override;
    void Commit(const Cell& cell) override;

private:
    trelvo::share_ptr<rcp::swt::widgets::Composite> page_;
    CRcjItemListCtrl* lines_;
};
