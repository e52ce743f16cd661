// Turns the consumption view's completed commands into entries of the audit revision.
#pragma once

#include "consumption_view/consumption_concern.h"
#include "platform/commands/project_edit.h"

#include <map>

class RevisionRecorder final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    // For every command, each member of a union too. The command itself marks the project modified.
    void RecordCommandRevisions(const trelvo::commkit::CommandBase& command, trelvo::commkit::Completion completion);

private:
    using FieldValues = std::map<std::pair<const VrQdProjectLib::IBillNode*, CString>, CString>;

    bool IsRecording() const;
    bool Counts(const XDObjectInfo& entry, VrQdProjectLib::RevisionKind kind) const;
    void RetireEntriesOfLostRecords(const trelvo::commkit::CommandBase& command, bool undone);

    // What each command made of the fields that it changed: to its undo, those are the old values.
    std::map<const trelvo::commkit::CommandBase*, FieldValues> results_;
};
