// How toolbars, menus and keys reach a view: by command id, or as one of the standard edits.
#pragma once

#include "platform/toolkit/workbench/command_id.h"

class CPrjCmdCaclNoWait;
namespace VrQdProjectLib {
class IBillNode;
}

class IEditorCommand {
public:
    virtual ~IEditorCommand();

    // An id that the view does not know has no effect.
    virtual void ExecuteCommand(CommandId id) = 0;
    // Writes 0 for a disabled command (or a released toggle), anything else for an enabled one. A view that has no
    // answer may leave the state as the caller set it. Asked dozens of times after every edit, so it must be cheap.
    virtual void QueryCommandState(CommandId id, int& state) = 0;
    // The manager through which the view changes the project; null in a view that only passes commands on.
    virtual CPrjCmdCaclNoWait* GetCommandManager() = 0;
    virtual VrQdProjectLib::IBillNode* GetFocusNode() = 0;

    // Whether the state, starting from 0, comes back as anything else.
    bool IsCommandEnabled(CommandId id);
};

// The standard edits in pairs. A Do that answers false did nothing; a pair that keeps its defaults is never enabled.
class ISysEditActions {
public:
    virtual ~ISysEditActions();

    virtual bool DoUndo() { return false; }
    virtual bool CanUndo() { return false; }
    virtual bool DoCut() { return false; }
    virtual bool CanCut() { return false; }
    virtual bool DoCopy() { return false; }
    virtual bool CanCopy() { return false; }
    virtual bool DoPaste() { return false; }
    virtual bool CanPaste() { return false; }
    virtual bool DoReplacePaste() { return false; }
    virtual bool CanReplacePaste() { return false; }
    virtual bool DoDelete() { return false; }
    virtual bool CanDelete() { return false; }
    virtual bool DoAdd() { return false; }
    virtual bool CanAdd() { return false; }
    virtual bool DoAddChild() { return false; }
    virtual bool CanAddChild() { return false; }
    virtual bool DoEditFormula() { return false; }
    virtual bool CanEditFormula() { return false; }
    virtual bool DoAutoCode() { return false; }
    virtual bool CanAutoCode() { return false; }
    virtual bool DoMoveUp() { return false; }
    virtual bool CanMoveUp() { return false; }
    virtual bool DoMoveDown() { return false; }
    virtual bool CanMoveDown() { return false; }
    virtual bool DoUpgrade() { return false; }
    virtual bool CanUpgrade() { return false; }
    virtual bool DoDowngrade() { return false; }
    virtual bool CanDowngrade() { return false; }
};

// One Do operation with its Can, for tables of edits.
struct StandardEdit {
    bool (ISysEditActions::*perform)();
    bool (ISysEditActions::*isAllowed)();
};

// Both interfaces for a work view: every standard edit becomes its command id, so the view writes only the dispatcher.
// The replacing paste has no id and CanEditFormula stays false.
class CEditCommandTarget : public ISysEditActions, public IEditorCommand {
public:
    bool DoUndo() override { return Perform(CommandId::Undo); }
    bool CanUndo() override { return IsCommandEnabled(CommandId::Undo); }
    bool DoCut() override { return Perform(CommandId::Cut); }
    bool CanCut() override { return IsCommandEnabled(CommandId::Cut); }
    bool DoCopy() override { return Perform(CommandId::Copy); }
    bool CanCopy() override { return IsCommandEnabled(CommandId::Copy); }
    bool DoPaste() override { return Perform(CommandId::Paste); }
    bool CanPaste() override { return IsCommandEnabled(CommandId::Paste); }
    bool DoDelete() override { return Perform(CommandId::Delete); }
    bool CanDelete() override { return IsCommandEnabled(CommandId::Delete); }
    bool DoAdd() override { return Perform(CommandId::Add); }
    bool CanAdd() override { return IsCommandEnabled(CommandId::Add); }
    bool DoAddChild() override { return Perform(CommandId::AddChild); }
    bool CanAddChild() override { return IsCommandEnabled(CommandId::AddChild); }
    bool DoEditFormula() override { return Perform(CommandId::EditFormula); }
    bool DoAutoCode() override { return Perform(CommandId::AutoCode); }
    bool CanAutoCode() override { return IsCommandEnabled(CommandId::AutoCode); }
    bool DoMoveUp() override { return Perform(CommandId::MoveUp); }
    bool CanMoveUp() override { return IsCommandEnabled(CommandId::MoveUp); }
    bool DoMoveDown() override { return Perform(CommandId::MoveDown); }
    bool CanMoveDown() override { return IsCommandEnabled(CommandId::MoveDown); }
    bool DoUpgrade() override { return Perform(CommandId::LevelUp); }
    bool CanUpgrade() override { return IsCommandEnabled(CommandId::LevelUp); }
    bool DoDowngrade() override { return Perform(CommandId::LevelDown); }
    bool CanDowngrade() override { return IsCommandEnabled(CommandId::LevelDown); }

private:
    bool Perform(CommandId id);
};
