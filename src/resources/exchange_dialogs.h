// The ids of the typical-bill dialogs, and of their controls.
#pragma once

namespace save_typical_bills {
enum Id {
    kDialog = 262,
    kSave = 1,
    kClose = 2,
    kSelectAll = 3,
    kLibrary = 1021,
    kInvert = 1091,
    kTree = 1098,
    kBills = 1099
};
}

namespace apply_typical_bills {
enum Id {
    kDialog = 263,
    kApply = 1,
    kClose = 2,
    kLibrary = 1021,
    kSearch = 1093,
    kSearchText = 1095,
    kTree = 1178,
    kBills = 1179,
    kDetails = 1180,
};
}
