// The numbers by which toolbars, menus and keys name a command to the views. They are never stored in a project.
#pragma once

enum class CommandId : int {
    None = -1,

    // Standard edits.
    Undo = 57643,
    Cut = 57635,
    Copy = 57634,
    Paste = 57637,
    Replace = 57641, // the focused resource of a quota
    Add = 32852,
    AddChild = 33715,
    Delete = 32859,
    EditFormula = 32853,
    MoveUp = 32855,
    MoveDown = 32856,
    LevelUp = 32857,
    LevelDown = 32858,
    AutoCode = 32875,

    // What a page shows. The state of a toggle is its check mark.
    RepaintList = 1824,
    ReloadList = 33594,
    ToggleResourcePanel = 32806,
    ToggleQuantitySearch = 32807,
    ToggleCostPreview = 32847,
    ToggleFullScopeCost = 32860,
    HideEmptyRows = 32808,
    ShowEmptyRows = 32809,
    ExpandToItemLayers = 32811,
    ExpandToBills = 32812,
    ExpandToConsumption = 32813,
    ExpandBill = 33224,
    CollapseBill = 33225,
    ShowLevel1 = 32841,
    ShowLevel2 = 32842,
    ShowLevel3 = 32843,
    ShowLevel4 = 32844,
    ShowLevel5 = 32845,
    ShowLowestLevel = 32846,
    FreezeColumns = 33711,
    UnfreezeColumns = 33712,
    ViewLockedConsumption = 33718,
    ViewConsumableMaterials = 33677,

    // Colour marks.
    ClearMark = 32804,
    ClearAllMarks = 32805,
    ManageMarks = 32840,
    MarkRed = 32828,
    MarkYellow = 32829,
    MarkLime = 32830,
    MarkAqua = 32831,
    MarkBlue = 32832,
    MarkFuchsia = 32833,
    MarkGreen = 32834,
    MarkBlack = 32835,
    MarkBrownAmber = 32836,
    MarkCamel = 32861,
    MarkMossGreen = 32862,
    MarkEmeraldGreen = 32863,
    MarkNavyBlue = 32864,
    MarkCobaltBlue = 32865,
    MarkLavender = 32866,
    MarkMauve = 32867,

    // 清空数量 keeps the records and empties their quantities; 删除工程量 removes the records.
    EmptyAllQuantities = 32814,
    EmptyBillQuantities = 32815,
    EmptyRationQuantities = 32816,
    EmptyEquipmentQuantities = 32817,
    EmptyMainMaterialQuantities = 32818,
    EmptyFocusedQuantities = 33324, // of the consumption under the focused node
    DeleteAllQuantities = 32820,
    DeleteRationQuantities = 32822,
    DeleteEquipmentQuantities = 32823,
    DeleteMainMaterialQuantities = 32824,
    ClearBillConsumption = 33406,
    ClearAllFormulas = 32850,
    DeleteManualRations = 33678, // those that no statistics run made
    ConfirmDelete = 40276,
    RecoverDeletedBills = 33699,
    RecoverDeletedConsumption = 33669,
    RestoreReplacedRations = 33698,

    // Records that the user defines.
    AddUserBill = 33517,
    AddUserRation = 33518,
    AddUserMainMaterial = 33519,
    AddUserEquipment = 33520,
    AddUserPart = 33826, // a part among purchased records, equipment everywhere else
    AddUserLumpSumFee = 33521,
    AddUserAnnotation = 33522,
    AddUserCombinedRation = 33524,
    AddUserLabour = 33525,
    AddUserMaterial = 33526,
    AddUserMachine = 33527,
    StoreUserResources = 32798,

    // The focused bill or record.
    UseBillQuantity = 33650,
    SetAsBillQuantity = 33651,
    InputUnpricedMaterials = 33622,
    InputSteelRations = 33625,
    ConvertMaterialToEquipment = 33690,
    SetLineMaterialData = 32787,
    CalculateHardware = 33614,
    EditWorkContentText = 33717,

    // Many records at once.
    BatchSetRations = 33325,
    BatchSetPrices = 33404,
    BatchSetEquipment = 33331,
    BatchSetConcrete = 33329,
    BatchSetCharacteristics = 32825,
    BatchReplace = 33334,
    FetchCharacteristicValues = 32788,

    // Statistics.
    LineStatistics = 32786,
    SteelStatistics = 33827,
    CharacteristicStatistics = 32826,

    // Settings of the project.
    SetQuantityPrecision = 33617,
    SetPumpedConcreteRatio = 33550,
    SetScaffolding = 33716,
    ToggleFixedUnitPrice = 40277,

    // Files and libraries.
    SaveTemplate = 33474,
    UseTemplate = 33475,
    SaveTypicalBills = 33387,
    ApplyTypicalBill = 33388,
    PasteFromExcel = 40275,
    ExportToExcel = 33679,

    // Only ever asked for their state.
    AdjustBillCodes = 32810,
    SetTransport = 33466,
    SetTerrainRatios = 33467,
    ResourceTypeInUse = 33273,
    PurchasedRecordsState = 33297,
    QuantityPageState = 33619,
    FullScopeCostBox = 33720,
};
