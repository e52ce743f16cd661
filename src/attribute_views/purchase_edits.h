// The table of commands of the purchases page, and its drag and drop.
#pragma once

#include "attribute_views/record_rows.h"
#include "controls/tree/drag_list_ctrl.h"
#include "platform/commands/command.h"
#include "platform/interfaces/resource_input.h"
#include "platform/model/kinds.h"
#include "platform/toolkit/workbench/command_id.h"

#include <functional>
#include <unordered_map>

class CPrjCmdCaclNoWait;
class CViewController;

// While the edit controller refuses, every command is disabled and nothing changes.
class PurchaseEdits final : public IDragMoveEvent<DragTreeList>, public ResControler::IResourceInputObserver {
public:
    PurchaseEdits(VrQdProjectLib::IBillProject& project, const CViewController& controller, CPrjCmdCaclNoWait& manager,
                  DragTreeList& list, const RecordRows& rows);

    bool IsAllowEdit() const;
    // An id that has no line leaves the state as it is.
    void QueryCommandState(CommandId id, int& state) const;
    // Does nothing for a command that is disabled.
    void ExecuteCommand(CommandId id) const;

    bool OnInputResources(ResControler::ResourceInputKind kind, CommonResManager::IResourceDbObject* library,
                          const std::vector<int>& rows) override;

    void BeginDrag(DragTreeList& list, int format) override;
    bool CanDrop(DragTreeList& list, int format) override;
    void Drop(DragTreeList& list, int format) override;

private:
    struct Line {
        std::function<bool()> rule;
        std::function<void()> effect = {};
    };

    void AddStandardEdits();
    void AddRecordCommands();

    template <class Command, class... Arguments>
    void Run(Arguments&&... arguments) const;
    CString GetClipboardPrefix() const;
    bool IsLineProject() const;
    bool CanConvertToEquipment() const;
    void InsertUserDefinedRecord(VrQdProjectLib::bpResTypeEnum kind) const;
    bool CanMoveDraggedRecord() const;
    void MoveDraggedRecord() const;

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IMatAndEquipManager& purchases_;
    const CViewController& controller_;
    CPrjCmdCaclNoWait& manager_;
    DragTreeList& list_;
    const RecordRows& rows_;
    std::unordered_map<CommandId, Line> lines_;
};
