// The ids of the dialogs that set characteristics in batches, show a bill's consumption and count characteristic
// values.
#pragma once

namespace character_chooser {
enum Id { kDialog = 114, kByBill = 1047, kByCharacter = 1048, kByBillPicture = 1050, kByCharacterPicture = 1051 };
}

namespace characters_by_bill {
enum Id { kDialog = 115, kFilter = 1027, kBills = 1052, kComparison = 1053 };
}

namespace characters_by_name {
enum Id { kDialog = 1500, kFilter = 1054, kBills = 1052, kNames = 1053 };
}

namespace character_statistics {
enum Id {
    kDialog = 116,
    kCurrentLayer = 1047,
    kAllLayers = 1048,
    kEmptyOrMarked = 1058,
    kAllCharacters = 1059,
};
}

namespace character_progress {
enum Id { kDialog = 117, kBar = 1081, kText = 1243 };
}

namespace look_consumption {
enum Id { kDialog = 303, kList = 1178 };
}
