// The ids of the dialogs that open while resources are input, and of their controls.
#pragma once

namespace unpriced_materials {
enum Id { kDialog = 226, kListPlace = 1024 };
}

namespace concrete_type {
enum Id { kDialog = 240, kCastInPlace = 1064, kReadyMixed = 1065 };
}

namespace user_defined_part {
enum Id {
    kDialog = 487,
    kCode = 1146,
    kName = 1147,
    kUnit = 1052,
    kUnitWeight = 1154,
    kQuantity = 1148,
    kPrice = 1149,
    kSpec = 1151,
    kFreightRate = 1150,
    kNameMark = 1181,
    kUnitMark = 1182,
    kQuantityMark = 1183,
    kPriceMark = 1184,
};
}
