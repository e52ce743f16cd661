// The commands that change the settings of a project.
#pragma once

#include "platform/commands/project_command.h"

#include <map>
#include <set>

namespace BillGroupwareLib {
class IGroupwareCatalog;
}

// The keys are those of the project information.
class CCmd_ModifyProjectInfo : public ProjectCommand {
public:
    CCmd_ModifyProjectInfo(IBillProject& project, ModifyDataValues values);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IBillProject& project_;
    ModifyDataValues values_;
};

// A settings dialog edits the project in place. Build its command before it opens, and afterwards either execute that,
// which keeps the edits as one undo step, or call Restore.
class InPlaceEditCommand : public ProjectCommand {
public:
    // Puts back the settings that the command found when it was built.
    virtual void Restore();

protected:
    InPlaceEditCommand(CString title, IBillNode& settings);

    bool Apply(ProjectEdit& edit) override;

private:
    IBillNode& settings_;
    std::unique_ptr<IBillNode> snapshot_;
    std::uint64_t changeCount_;
};

// The records and the method.
class CCmd_BatchModifyPrecisionRecord : public InPlaceEditCommand {
public:
    explicit CCmd_BatchModifyPrecisionRecord(VrQdProjectLib::IBillOption& option);

    void Restore() override;

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    VrQdProjectLib::IBillOption& option_;
    CString method_;
};

class CCmd_ModifyZhDxData : public InPlaceEditCommand {
public:
    explicit CCmd_ModifyZhDxData(VrQdProjectLib::IBillZhXsTable& table);
};

// The transport records and the terrain of the line.
class CCmd_BatchModifyTrafficRecord : public InPlaceEditCommand {
public:
    // From the name that a type had to the one that it has now, which is empty for a deleted type.
    using RenamedTypes = std::map<CString, CString>;

    // The components are the line's, whose materials are carried to the site too.
    CCmd_BatchModifyTrafficRecord(IBillProject& project, const BillGroupwareLib::IGroupwareCatalog& components);

    // Whatever names one of those types follows it.
    void SetRenamedTypes(RenamedTypes renamed) { renamed_ = std::move(renamed); }
    // Gives every main material the loss rate that the tables have for its type and the new terrain.
    void SetIsUpdateUlage(bool update) { updatesLossRates_ = update; }

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IBillProject& project_;
    const BillGroupwareLib::IGroupwareCatalog& components_;
    RenamedTypes renamed_;
    bool updatesLossRates_ = false;
};

// The names of the transport types that anything in the project goes by.
std::set<CString> CollectUsedTransportTypes(const VrQdProjectLib::IBillProject& project);

// Adds a record, under a name that no other has, behind the one at that position, or first for 0.
class InsertSettingCommand : public ProjectCommand {
protected:
    InsertSettingCommand(IBillManager& list, int position, std::unique_ptr<IBillNode> record, const CString& nameField,
                         const CString& name);

    bool Apply(ProjectEdit& edit) override;

private:
    IBillManager& list_;
    int position_;
    std::unique_ptr<IBillNode> record_;
};

class CCmd_InsertTrafficRecord : public InsertSettingCommand {
public:
    CCmd_InsertTrafficRecord(VrQdProjectLib::ITrafficSetManager& types, int position);
};

class CCmd_InsertPrecisionRecord : public InsertSettingCommand {
public:
    CCmd_InsertPrecisionRecord(VrQdProjectLib::IPrecisionManager& units, int position);
};

class DeleteSettingCommand : public ProjectCommand {
public:
    explicit DeleteSettingCommand(IBillNode& record) : ProjectCommand(u"删除记录"), record_(record) {}

protected:
    bool Apply(ProjectEdit& edit) override { return RemoveAndFocus(edit, {&record_}); }

private:
    IBillNode& record_;
};

using CCmd_DeleteTrafficRecord = DeleteSettingCommand;
using CCmd_DeletePrecisionRecord = DeleteSettingCommand;
