// The tabs "项目特征" and "工程内容" of a bill: their cells and the commands on their records.
#pragma once

#include "attribute_views/record_rows.h"
#include "controls/tree/kq_tree_list_ctrl.h"
#include "platform/commands/project_command.h"
#include "platform/toolkit/workbench/command_id.h"

class CBillAttributeEditController;
class CClipboardDataManager;

// The view listens to it as to any other list, makes the tests that hold for all its tabs, and passes the rest on.
class BillDetailTab : public CAtlKqTreeListCtrlEx {
public:
    using IItemBillNode = VrQdProjectLib::IItemBillNode;
    using Cell = tabrin::listctrl::CListNotify;
    using CommandPtr = trelvo::commkit::CommandPtr;
    using Nodes = ProjectCommand::Nodes;

    // What the tab needs of its view. The controller may be null.
    struct Host {
        CBillAttributeEditController* controller;
        std::function<void(CommandPtr)> execute;
    };

    // Null shows nothing.
    void ShowBill(IItemBillNode* bill);
    RecordRows& Rows() { return rows_; }

    virtual bool CanEditAttributeCell(const Cell& cell);
    // Tells the user why not.
    bool ValidateAttributeCell(const Cell& cell) const;
    void CommitAttributeCell(const Cell& cell);

    // What the tab's controller says, wherever the keyboard is.
    bool IsAllowUserCommand(CommandId id) const;
    bool CanRun(CommandId id) const;
    void Run(CommandId id);

protected:
    // The questions are those before values are emptied in place of a removal.
    struct Wording {
        const char16_t* clipboardType;
        const char16_t* deleteCaption;
        const char16_t* deleteQuestion;
        const char16_t* settlementDeleteQuestion;
        const char16_t* cutCaption;
        const char16_t* cutQuestion;
    };

    BillDetailTab(rcp::swt::widgets::ParentRef parent, Host host, Wording wording);

    IItemBillNode& Bill() const { return *bill_; }
    // The selection holds records of the tender and later ones, or released records and others.
    bool IsMixed(const Nodes& records) const;

    RecordRows rows_{*this};

private:
    virtual VrQdProjectLib::IBillManager& RecordsOf(IItemBillNode& bill) const = 0;
    virtual bool AcceptsText(const Cell&, const CString& /*text*/) const { return true; }
    virtual bool IsRemovalBlocked(const Nodes& records) const = 0;
    // Tells the user why not.
    virtual bool MayRemove(const Nodes&) const { return true; }

    virtual CommandPtr NewInsert(int index) const = 0;
    virtual CommandPtr NewModify(VrQdProjectLib::IBillNode& record, const CString& field,
                                 const CString& text) const = 0;
    virtual CommandPtr NewClear(const Nodes& records) const = 0;
    virtual CommandPtr NewDelete(const Nodes& records) const = 0;
    virtual CommandPtr NewCut(CClipboardDataManager& clipboard, const Nodes& records) const = 0;
    virtual CommandPtr NewPaste(int index, const CClipboardDataManager& clipboard) const = 0;
    virtual CommandPtr NewMove(VrQdProjectLib::IBillNode& record, MoveDirection direction) const = 0;

    // Set to the shown bill; null when there is none.
    const CBillAttributeEditController* Controller() const;
    bool IsAllowModifyFieldValue(const Cell& cell) const;
    bool IsClearedInsteadOfRemoved(const Nodes& records) const;
    bool ConfirmClearing(CommandId id) const;
    void Remove(CommandId id);

    Host host_;
    Wording wording_;
    IItemBillNode* bill_ = nullptr;
};

trelvo::share_ptr<BillDetailTab> CreateCharacterTab(rcp::swt::widgets::ParentRef parent, BillDetailTab::Host host);
trelvo::share_ptr<BillDetailTab> CreateContentTab(rcp::swt::widgets::ParentRef parent, BillDetailTab::Host host);
