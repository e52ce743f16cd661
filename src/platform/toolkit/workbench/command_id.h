// The numbers by which toolbars, menus and keys name a command to the views. They are never stored in a project.
#pragma once

// Each command once: its enumerator, which is also the name by which the workbench's layout file calls it, and its
// number.
#define QD_COMMANDS(X)                                                                                                 \
    /* Standard edits. */                                                                                              \
    X(Undo, 57643)                                                                                                     \
    X(Cut, 57635)                                                                                                      \
    X(Copy, 57634)                                                                                                     \
    X(Paste, 57637)                                                                                                    \
    X(Replace, 57641) /* the focused resource of a quota */                                                            \
    X(Add, 32852)                                                                                                      \
    X(AddChild, 33715)                                                                                                 \
    X(Delete, 32859)                                                                                                   \
    X(EditFormula, 32853)                                                                                              \
    X(MoveUp, 32855)                                                                                                   \
    X(MoveDown, 32856)                                                                                                 \
    X(LevelUp, 32857)                                                                                                  \
    X(LevelDown, 32858)                                                                                                \
    X(AutoCode, 32875)                                                                                                 \
                                                                                                                       \
    /* What a page shows. The state of a toggle is its check mark. */                                                  \
    X(RepaintList, 1824)                                                                                               \
    X(ReloadList, 33594)                                                                                               \
    X(ToggleResourcePanel, 32806)                                                                                      \
    X(ToggleQuantitySearch, 32807)                                                                                     \
    X(ToggleCostPreview, 32847)                                                                                        \
    X(ToggleFullScopeCost, 32860)                                                                                      \
    X(HideEmptyRows, 32808)                                                                                            \
    X(ShowEmptyRows, 32809)                                                                                            \
    X(ExpandToItemLayers, 32811)                                                                                       \
    X(ExpandToBills, 32812)                                                                                            \
    X(ExpandToConsumption, 32813)                                                                                      \
    X(ExpandBill, 33224)                                                                                               \
    X(CollapseBill, 33225)                                                                                             \
    X(ShowLevel1, 32841)                                                                                               \
    X(ShowLevel2, 32842)                                                                                               \
    X(ShowLevel3, 32843)                                                                                               \
    X(ShowLevel4, 32844)                                                                                               \
    X(ShowLevel5, 32845)                                                                                               \
    X(ShowLowestLevel, 32846)                                                                                          \
    X(FreezeColumns, 33711)                                                                                            \
    X(UnfreezeColumns, 33712)                                                                                          \
    X(ViewLockedConsumption, 33718)                                                                                    \
    X(ViewConsumableMaterials, 33677)                                                                                  \
                                                                                                                       \
    /* Colour marks. */                                                                                                \
    X(ClearMark, 32804)                                                                                                \
    X(ClearAllMarks, 32805)                                                                                            \
    X(ManageMarks, 32840)                                                                                              \
    X(MarkRed, 32828)                                                                                                  \
    X(MarkYellow, 32829)                                                                                               \
    X(MarkLime, 32830)                                                                                                 \
    X(MarkAqua, 32831)                                                                                                 \
    X(MarkBlue, 32832)                                                                                                 \
    X(MarkFuchsia, 32833)                                                                                              \
    X(MarkGreen, 32834)                                                                                                \
    X(MarkBlack, 32835)                                                                                                \
    X(MarkBrownAmber, 32836)                                                                                           \
    X(MarkCamel, 32861)                                                                                                \
    X(MarkMossGreen, 32862)                                                                                            \
    X(MarkEmeraldGreen, 32863)                                                                                         \
    X(MarkNavyBlue, 32864)                                                                                             \
    X(MarkCobaltBlue, 32865)                                                                                           \
    X(MarkLavender, 32866)                                                                                             \
    X(MarkMauve, 32867)                                                                                                \
                                                                                                                       \
    /* 清空数量 keeps the records and empties their quantities; 删除工程量 removes the records. */            \
    X(EmptyAllQuantities, 32814)                                                                                       \
    X(EmptyBillQuantities, 32815)                                                                                      \
    X(EmptyRationQuantities, 32816)                                                                                    \
    X(EmptyEquipmentQuantities, 32817)                                                                                 \
    X(EmptyMainMaterialQuantities, 32818)                                                                              \
    X(EmptyFocusedQuantities, 33324) /* of the consumption under the focused node */                                   \
    X(DeleteAllQuantities, 32820)                                                                                      \
    X(DeleteRationQuantities, 32822)                                                                                   \
    X(DeleteEquipmentQuantities, 32823)                                                                                \
    X(DeleteMainMaterialQuantities, 32824)                                                                             \
    X(ClearBillConsumption, 33406)                                                                                     \
    X(ClearAllFormulas, 32850)                                                                                         \
    X(DeleteManualRations, 33678) /* those that no statistics run made */                                              \
    X(ConfirmDelete, 40276)                                                                                            \
    X(RecoverDeletedBills, 33699)                                                                                      \
    X(RecoverDeletedConsumption, 33669)                                                                                \
    X(RestoreReplacedRations, 33698)                                                                                   \
                                                                                                                       \
    /* Records that the user defines. */                                                                               \
    X(AddUserBill, 33517)                                                                                              \
    X(AddUserRation, 33518)                                                                                            \
    X(AddUserMainMaterial, 33519)                                                                                      \
    X(AddUserEquipment, 33520)                                                                                         \
    X(AddUserPart, 33826) /* a part among purchased records, equipment everywhere else */                              \
    X(AddUserLumpSumFee, 33521)                                                                                        \
    X(AddUserAnnotation, 33522)                                                                                        \
    X(AddUserCombinedRation, 33524)                                                                                    \
    X(AddUserLabour, 33525)                                                                                            \
    X(AddUserMaterial, 33526)                                                                                          \
    X(AddUserMachine, 33527)                                                                                           \
    X(StoreUserResources, 32798)                                                                                       \
                                                                                                                       \
    /* The focused bill or record. */                                                                                  \
    X(UseBillQuantity, 33650)                                                                                          \
    X(SetAsBillQuantity, 33651)                                                                                        \
    X(InputUnpricedMaterials, 33622)                                                                                   \
    X(InputSteelRations, 33625)                                                                                        \
    X(ConvertMaterialToEquipment, 33690)                                                                               \
    X(SetLineMaterialData, 32787)                                                                                      \
    X(CalculateHardware, 33614)                                                                                        \
    X(EditWorkContentText, 33717)                                                                                      \
                                                                                                                       \
    /* Many records at once. */                                                                                        \
    X(BatchSetRations, 33325)                                                                                          \
    X(BatchSetPrices, 33404)                                                                                           \
    X(BatchSetEquipment, 33331)                                                                                        \
    X(BatchSetConcrete, 33329)                                                                                         \
    X(BatchSetCharacteristics, 32825)                                                                                  \
    X(BatchReplace, 33334)                                                                                             \
    X(FetchCharacteristicValues, 32788)                                                                                \
                                                                                                                       \
    /* Statistics. */                                                                                                  \
    X(LineStatistics, 32786)                                                                                           \
    X(SteelStatistics, 33827)                                                                                          \
    X(CharacteristicStatistics, 32826)                                                                                 \
                                                                                                                       \
    /* Settings of the project. */                                                                                     \
    X(SetQuantityPrecision, 33617)                                                                                     \
    X(SetPumpedConcreteRatio, 33550)                                                                                   \
    X(SetScaffolding, 33716)                                                                                           \
    X(ToggleFixedUnitPrice, 40277)                                                                                     \
                                                                                                                       \
    /* Files and libraries. */                                                                                         \
    X(SaveTemplate, 33474)                                                                                             \
    X(UseTemplate, 33475)                                                                                              \
    X(SaveTypicalBills, 33387)                                                                                         \
    X(ApplyTypicalBill, 33388)                                                                                         \
    X(PasteFromExcel, 40275)                                                                                           \
    X(ExportToExcel, 33679)                                                                                            \
                                                                                                                       \
    /* Only ever asked for their state. */                                                                             \
    X(AdjustBillCodes, 32810)                                                                                          \
    X(SetTransport, 33466)                                                                                             \
    X(SetTerrainRatios, 33467)                                                                                         \
    X(ResourceTypeInUse, 33273)                                                                                        \
    X(PurchasedRecordsState, 33297)                                                                                    \
    X(QuantityPageState, 33619)                                                                                        \
    X(FullScopeCostBox, 33720)

enum class CommandId : int {
    None = -1,
#define QD_COMMAND_ID(name, number) name = (number),
    QD_COMMANDS(QD_COMMAND_ID)
#undef QD_COMMAND_ID
};
