// The ids of the dialogs that add, describe and replace materials, and of their controls.
#pragma once

namespace custom_material {
enum Id {
    kDialog = 277,
    kQuantity = 1039,
    kPrice = 1040,
    kPriceWithTax = 1041,
    kLossRate = 1042,
    kUnitWeight = 1043,
    kCode = 1139,
    kName = 1140,
    kUnit = 1142,
    kSpec = 1144,
    kFeeType = 1170,
    kFeeTypeLabel = 1172,
    kNameMark = 1491,
    kQuantityMark = 1492,
    kUnitMark = 1493,
};
}

namespace line_material {
enum Id { kDialog = 422, kList = 1026 };
}

namespace piece_weight {
enum Id { kDialog = 106, kClass = 1003 };
}

namespace replace_concrete {
enum Id { kDialog = 236, kList = 1026 };
}

namespace concrete_picker {
enum Id { kDialog = 411, kLibrary = 1021, kLists = 1026, kInvert = 1062 };
}
