// The bases of the commands that enter the results of a statistics run or of a replacement dialog. They say what the
// views read afterwards; Apply comes with the kind of result.
#pragma once

#include "platform/commands/project_command.h"
#include "platform/commands/replace_info.h"

// The line statistics: replaces the records of the earlier run.
class CCmd_InputGroupWareResult : public ProjectCommand {
public:
    Nodes GetRemovedWastageArray() const { return GetRemovedNodes(); }
};

// The same in a ration-priced project.
class CCmd_InputDeStatResult : public CCmd_InputGroupWareResult {};

class CCmd_InputSteelRatStatResult : public ProjectCommand {
public:
    explicit CCmd_InputSteelRatStatResult(bool wholeProject) : wholeProject_(wholeProject) {}

    bool IsStatAllPrj() const { return wholeProject_; }

private:
    bool wholeProject_;
};

// Replaces resource lines of quotas.
class CCmd_BatchReplaceRcjWastNode : public ProjectCommand {
public:
    explicit CCmd_BatchReplaceRcjWastNode(ReplaceRcjInfos lines);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    ReplaceRcjInfos lines_;
};

// Replaces resource lines, main materials and equipment.
class CCmd_BatchReplaceWastNode : public ProjectCommand {
public:
    explicit CCmd_BatchReplaceWastNode(ReplaceResults results);

    // The quotas whose lines it replaced, each once.
    Nodes GetRatOperArray() const;
    // The records that it put in, and those that they replaced.
    Nodes GetDoOperArray() const;
    Nodes GetUndoOperArray() const;

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    ReplaceResults results_;
};
