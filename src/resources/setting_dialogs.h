// The ids of the transport, terrain and precision dialogs, and of their controls.
#pragma once

namespace site_transport {
// The tool bar's ids share one range with the dialog's own controls, so a new button must avoid
// those too: kInsert, 1027, directly follows kList.
enum Id {
    kDialog = 397,
    kToolBar = 1000,
    kUpdateLossRates = 1009,
    kList = 1026,
    // The buttons of the tool bar.
    kDelete = 1012,
    kInsert = 1027,
    kBatchSet = 1068,
};
}

namespace batch_transport {
// The eight terrains have other numbers here than in batch_terrain, for example kPlain 1185
// against 1043, and another order, so the two enums cannot stand in for each other.
enum Id {
    kDialog = 412,
    kPlain = 1185,
    kHighMountains = 1186,
    kMountains = 1187,
    kRivers = 1188,
    kRidges = 1189,
    kSwamp = 1190,
    kHills = 1191,
    kDesert = 1192,
    kManualDistance = 1193,
    kTruckDistance = 1194,
    kCableShipDistance = 1195,
    kShipDistance = 1196,
    kManualShare = 1199,
    kTruckShare = 1200,
    kTruckLoadingShare = 1201,
    kTractorDistance = 1202,
};
}

namespace terrain_ratios {
enum Id { kDialog = 398, kList = 1026, kBatchSet = 1068 };
}

namespace batch_terrain {
enum Id {
    kDialog = 234,
    kMountains = 1010,
    kHills = 1022,
    kHighMountains = 1023,
    kDesert = 1024,
    kSwamp = 1025,
    kRivers = 1026,
    kRidges = 1027,
    kPlain = 1043,
};
}

namespace precision {
// kAdd and kDelete continue after the standard IDOK and IDCANCEL, 1 and 2.
enum Id { kDialog = 107, kAdd = 3, kDelete = 4, kPages = 1010 };
}

namespace quantity_precision {
enum Id {
    kPage = 257,
    kRationDigits = 1022,
    kMaterialDigits = 1023,
    kEquipmentDigits = 1024,
    kByProject = 1047,
    kByUnit = 1048,
    kBillDigits = 1049,
    kBillLabel = 1071,
    kList = 1085,
};
}

namespace total_precision {
// The list has the same id, 1085, as the one in quantity_precision, so a lookup must start from
// the right page.
enum Id { kPage = 108, kList = 1085 };
}
