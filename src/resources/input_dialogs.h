// The ids of the small input dialogs that the views open, and of their controls.
#pragma once

namespace input_box {
enum Id { kDialog = 309, kEditPlace = 1222 };
}

namespace pumped_concrete {
enum Id { kDialog = 237, kPumpShare = 1057, kPumpCost = 1058, kMixerShare = 1059, kMixerCost = 1060 };
}

namespace user_defined_bill {
enum Id {
    kDialog = 489,
    kCodePlace = 1503,
    kName = 1504,
    kUnit = 1505,
    kCodeMark = 1506,
    kNameMark = 1199,
    kUnitMark = 1200,
};
}
