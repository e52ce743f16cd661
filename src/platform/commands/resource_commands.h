// The commands that edit the inside of a quota: its resource lines, their split records and its adjustment items.
#pragma once

#include "platform/commands/project_command.h"

namespace CommonResManager {
class IRcjDbObject;
}

// GetFocusNode and GetOperNode are the quota, which also gets a revision entry.
class RationResourceCommand : public ProjectCommand {
public:
    using ResourceRecord = VrQdProjectLib::ResourceRecord;
    using IWastRatNode = VrQdProjectLib::IWastRatNode;
    using IWastRatRcjRecord = VrQdProjectLib::IWastRatRcjRecord;
    using IWastDisRecord = VrQdProjectLib::IWastDisRecord;

    // The line or split record to select now, after an undo too; null when none is left.
    ResourceRecord* GetCurSelNode() const;

protected:
    RationResourceCommand(CString title, IBillNode& inRation);

    virtual bool Change(ProjectEdit& edit) = 0;
    // Each is what GetCurSelNode answers for as long as it is in its list, the first before the second.
    void Select(IBillNode* first, IBillNode* second);

private:
    bool Apply(ProjectEdit& edit) final;

    IBillNode* candidates_[2] = {};
};

// For a line or a split record. The main material that prices an unpriced line follows its consumption.
class CCmd_ModifyRcjWastNode : public RationResourceCommand {
public:
    CCmd_ModifyRcjWastNode(ResourceRecord& record, ModifyDataValues values);

private:
    bool Change(ProjectEdit& edit) override;

    ResourceRecord& record_;
    ModifyDataValues values_;
};

// Puts entries of a library into a quota's lines or a line's split records. Fails when an id is unknown.
class InputResourcesCommand : public RationResourceCommand {
protected:
    // The first entry takes the consumption of `replaced`, which may be null; the others start with none.
    InputResourcesCommand(IBillManager& list, int index, ResourceRecord* replaced,
                          const CommonResManager::IRcjDbObject& library, std::vector<int> ids);

private:
    bool Change(ProjectEdit& edit) override;

    IBillManager& list_;
    int index_;
    ResourceRecord* replaced_;
    const CommonResManager::IRcjDbObject& library_;
    std::vector<int> ids_;
};

// The new records go behind the one at the position, which counts from 1.
class CCmd_InputRcjResource : public InputResourcesCommand {
public:
    CCmd_InputRcjResource(IWastRatNode& ration, int position, const CommonResManager::IRcjDbObject& library,
                          std::vector<int> ids);
};

class CCmd_InputRcjDisResource : public InputResourcesCommand {
public:
    CCmd_InputRcjDisResource(IWastRatRcjRecord& line, int position, const CommonResManager::IRcjDbObject& library,
                             std::vector<int> ids);
};

class CCmd_ReplaceRcjWastNode : public InputResourcesCommand {
public:
    CCmd_ReplaceRcjWastNode(IWastRatRcjRecord& line, const CommonResManager::IRcjDbObject& library,
                            std::vector<int> ids);
};

class CCmd_ReplaceRcjDisResource : public InputResourcesCommand {
public:
    CCmd_ReplaceRcjDisResource(IWastDisRecord& split, const CommonResManager::IRcjDbObject& library,
                               std::vector<int> ids);
};

class DeleteResourceCommand : public RationResourceCommand {
public:
    explicit DeleteResourceCommand(ResourceRecord& record);

private:
    bool Change(ProjectEdit& edit) override;

    ResourceRecord& record_;
};

class CCmd_DeleteRcjWastNode : public DeleteResourceCommand {
public:
    using DeleteResourceCommand::DeleteResourceCommand;
};

class CCmd_DeleteRcjDisNode : public DeleteResourceCommand {
public:
    using DeleteResourceCommand::DeleteResourceCommand;
};

// The key is a caption of the coefficient panel.
class CCmd_ModifyRatAdjustXs : public ModifyCommand {
public:
    CCmd_ModifyRatAdjustXs(VrQdProjectLib::IRatAdjustXsItem& item, ModifyDataValue value);
};

// Runs the inner command, if there is one, and has the quota worked out afresh from its unadjusted values.
class CCmd_UpdeteWastRation : public trelvo::commkit::CommandBase, public IFocuseNode {
public:
    explicit CCmd_UpdeteWastRation(VrQdProjectLib::IWastRatNode& ration, trelvo::commkit::CommandPtr inner = nullptr);

    bool ExecuteCommand() override;
    void ExecuteUndo() override;
    // Working the quota out afresh is what it is for, so without an inner command it stays a step.
    bool IsObsolete() const override { return inner_ && inner_->IsObsolete(); }
    // The quota.
    VrQdProjectLib::IBillNode* GetFocusNode() const override;

private:
    VrQdProjectLib::IWastRatNode& ration_;
    trelvo::commkit::CommandPtr inner_;
};
