// One list of the consumption-item attribute view, and what all of them know of the record that is shown.
#pragma once

#include "platform/commands/command.h"
#include "platform/grid/list_types.h"
#include "platform/model/model_fwd.h"

class CPrjCmdCaclNoWait;
class IBillEditorPart;
class IEditController;

struct ShownRecord {
    // False only when there is a controller and it refuses.
    bool ControllerAllowsEditing() const;
    // The tests that stand in front of every edit in a list.
    bool MayBeEdited() const;
    // And those in front of every command.
    bool TakesCommands() const;

    VrQdProjectLib::IBillProject* Project() const;
    // Null unless the record is a quota.
    VrQdProjectLib::IWastRatNode* Ration() const;
    // One undo step, shown before it returns.
    void Execute(trelvo::commkit::CommandPtr command) const;

    VrQdProjectLib::IWastNode* node = nullptr;
    IBillEditorPart* editor = nullptr;
    const IEditController* controller = nullptr;
    CPrjCmdCaclNoWait* manager = nullptr;
    trelvo::commkit::CommandCompleteNotify* view = nullptr;
};

class RecordTab {
public:
    using Cell = tabrin::listctrl::CListNotify;

    explicit RecordTab(const ShownRecord& record) : record_(record) {}
    RecordTab(const RecordTab&) = delete;
    RecordTab& operator=(const RecordTab&) = delete;
    virtual ~RecordTab() = default;

    virtual tabrin::listctrl::CListImpl& List() const = 0;
    // Reads the record, which may be null. For the same one as before, the focused cell stays.
    virtual void Show(bool sameRecord) = 0;

    // The three steps of an edit. The first is asked only when the record may be edited, the others only for a text
    // that has changed.
    virtual bool MayEdit(const Cell&) { return true; }
    virtual bool Accepts(const Cell&) { return true; }
    virtual void Commit(const Cell& cell) = 0;
    // Also on the header, and whether or not the record may be edited.
    virtual void OnClick(const Cell&) {}

protected:
    // Runs `refill` and then, for the same record, selects the cell that had the focus.
    template <class Refill>
    void KeepingFocusedCell(bool sameRecord, Refill refill) const
    {
        const Cell focused = FocusedCell();
        refill();
        if (sameRecord)
            SelectCell(focused);
    }

    const ShownRecord& record_;

private:
    Cell FocusedCell() const;
    void SelectCell(const Cell& cell) const;
};
