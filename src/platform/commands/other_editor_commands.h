// Commands that other editors of the same project build. They stay, though nothing here makes them, because the views'
// reactions to finished commands and the audit revision name them: they tell them apart by their class and read what
// every ProjectCommand tells, and those editors derive from them and supply Apply.
#pragma once

#include "platform/commands/project_command.h"

// Single rows and the state of a bill's records.
class CCmd_DeleteItemBillNode : public ProjectCommand {};
class CCmd_CutItemBillNode : public ProjectCommand {};
class CCmd_DeleteWastageNode : public ProjectCommand {};
class CCmd_CutWastageNode : public ProjectCommand {};
class CCmd_DeleteDisMaterialWastNode : public ProjectCommand {};
class CCmd_ModifyDisMaterialWastNode : public ProjectCommand {};
class CCmd_ModifyDataStream : public ProjectCommand {};
class CCmd_BatchSetWastagePropety : public ProjectCommand {};
class CCmd_BatchSetMillMode : public ProjectCommand {};
class CCmd_UpdateItemBillNodeWastState : public ProjectCommand {};

// Cost tables.
class CCmd_InsertCostTableRecord : public ProjectCommand {};
class CCmd_PasteCostTableRecord : public CCmd_InsertCostTableRecord {};
class CCmd_ModifyCostTableRecord : public ProjectCommand {};
class CCmd_DeleteCostTableRecord : public ProjectCommand {};
class CCmd_CutCostTableRecord : public ProjectCommand {};
class CCmd_ClearCostTableRecord : public ProjectCommand {};
class CCmd_BatchModifyCostTableRecord : public ProjectCommand {};
class CCmd_BatchModifyCostRecord : public ProjectCommand {};

class CCmd_UserCostTableRecordTemplate : public ProjectCommand {
public:
    Nodes GetOldLayerList() const { return GetRemovedNodes(); }
    Nodes GetNewLayerList() const { return GetInsertedNodes(); }
};

// Cost tables that are worked out by formulas.
class CCmd_InsertFormulaCostTableRecord : public ProjectCommand {};
class CCmd_PasteFormulaCostTableRecord : public CCmd_InsertFormulaCostTableRecord {};
class CCmd_ModifyFormulaCostTableRecord : public ProjectCommand {};
class CCmd_DeleteFormulaCostTableRecord : public ProjectCommand {};
class CCmd_CutFormulaCostTableRecord : public CCmd_DeleteFormulaCostTableRecord {};
class CCmd_ClearFormulaCostTableRecord : public ProjectCommand {};
class CCmd_MoveLeftOrRightFormulaCostTableRecord : public ProjectCommand {};

// Fee tables and their records.
class CCmd_InsertReckonTable : public ProjectCommand {};
class CCmd_PasteReckonTable : public CCmd_InsertReckonTable {};
class CCmd_ModifyReckonTable : public ProjectCommand {};
class CCmd_DeleteReckonTable : public ProjectCommand {};
class CCmd_InsertReckonRecord : public ProjectCommand {};
class CCmd_PasteReckonRecord : public CCmd_InsertReckonRecord {};
class CCmd_ModifyReckonRecord : public ProjectCommand {};
class CCmd_DeleteReckonRecord : public ProjectCommand {};
class CCmd_CutReckonRecord : public CCmd_DeleteReckonRecord {};
class CCmd_ClearReckonRecord : public ProjectCommand {};

// The resource analysis.
class CCmd_ModifyAnalysisRcjNode : public ProjectCommand {};
class CCmd_ModifyAnalysisRcjDisNode : public ProjectCommand {};
class CCmd_BatchModifyAnalysisRcjNode : public ProjectCommand {};
