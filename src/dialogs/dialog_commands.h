// What both views do for the commands that open a replacement or settings dialog. Whatever the user confirms is one
// undo step of the manager.
#pragma once

#include "platform/model/model_fwd.h"

class CPrjCmdCaclNoWait;
class CResControllerBase;
class IBillEditorPart;

// The scope is an item layer or a bill.
void RunBatchReplacement(VrQdProjectLib::EstimateRow& scope, CResControllerBase* controller,
                         CPrjCmdCaclNoWait& manager);

void RunPrecisionSettings(IBillEditorPart& editor, CPrjCmdCaclNoWait& manager);
void RunTransportSettings(IBillEditorPart& editor, CPrjCmdCaclNoWait& manager);
void RunTerrainSettings(IBillEditorPart& editor, CPrjCmdCaclNoWait& manager);
void RunPumpedConcreteSettings(VrQdProjectLib::IBillProject& project, CPrjCmdCaclNoWait& manager);
void RunScaffoldingSettings(VrQdProjectLib::IBillProject& project, CPrjCmdCaclNoWait& manager);

// Opens the dialog that suits the transport type of the main material or equipment.
void RunLineMaterialSettings(VrQdProjectLib::IWastNode& record, CPrjCmdCaclNoWait& manager);
