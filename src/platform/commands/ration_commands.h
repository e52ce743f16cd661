// The commands that go back to the libraries for a record that is in the project: to restore a quota, or to add what
// its input left out.
#pragma once

#include "platform/commands/input_commands.h"

// Whether the quota came from a library and may be edited: it is not locked or deleted, and in the check phase its bill
// is a new one.
bool CanRestoreRation(const VrQdProjectLib::IWastRatNode& ration);

// Makes each quota that of its library again, in place: code, name, unit and resource lines, no adjustment and no
// coefficient. Quantity and sub-records stay. It passes over those that cannot be restored or that no library has now.
class CCmd_BatchRebackRation : public ProjectCommand {
public:
    CCmd_BatchRebackRation(std::vector<VrQdProjectLib::IWastRatNode*> rations, InputEvents events);

    // The quotas that it restored. They are the same objects before and after, so revision entries need not move.
    const Nodes& GetOperArray() const { return restored_; }

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    std::vector<VrQdProjectLib::IWastRatNode*> rations_;
    InputEvents events_;
    Nodes restored_;
};

namespace bill::toolkit::CToolKit {

// Whether there is something to offer. If not, `message` tells the user why.
bool IsInputUnCalcMat(const VrQdProjectLib::IWastRatNode& ration, CString& message);
// The quotas for working the steel of a main material, or of a quota's unpriced materials, as rows of the dialog.
bool IsInputGjRatOfMat(const VrQdProjectLib::IWastNode& material, const IInputUnCalcTypeEvent& event,
                       RatUnCalcTypeProps& rows, CString& message);
bool IsInputGjRatOfRat(const VrQdProjectLib::IWastRatNode& ration, const IInputUnCalcTypeEvent& event,
                       RatUnCalcTypeProps& rows, CString& message);

} // namespace bill::toolkit::CToolKit

// Offers rows in the dialog, whatever the options say, and enters those that are confirmed with a quantity.
class CCmd_InputUnCalcWastResource : public InputCommand {
public:
    // The quota's unpriced materials, as its sub-records.
    CCmd_InputUnCalcWastResource(VrQdProjectLib::IWastRatNode& ration, IInputUnCalcTypeEvent& event);
    // Steel quotas, after the record or after the record that it stands under.
    CCmd_InputUnCalcWastResource(IWastNode& record, IInputUnCalcTypeEvent& event, RatUnCalcTypeProps steelRations);

    // The record that it was run on, which keeps the focus.
    IWastNode* GetCurSelNode() const { return &record_; }

protected:
    VrQdProjectLib::NodeArray NewRows() override;
    bool Apply(ProjectEdit& edit) override;

private:
    VrQdProjectLib::NodeArray NewSteelRations();

    IWastNode& record_;
    IInputUnCalcTypeEvent& event_;
    RatUnCalcTypeProps steelRations_;
};
