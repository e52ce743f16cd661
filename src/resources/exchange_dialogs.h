// The ids of the typical-bill dialogs, and of their controls.
#pragma once

namespace save_typical_bills {
// kSave and kClose equal the standard IDOK and IDCANCEL, 1 and 2.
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
// The library box is 1021 in both typical-bill dialogs, but kTree and kBills differ: 1178 and 1179
// here, 1098 and 1099 there. Use the enum of the dialog at hand.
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

namespace store_resources {
enum Id {
    kDialog = 144,
    kSave = 1,
    kClose = 2,
    kPrefix = 1006,
    kType = 1060,
    kLibrary = 1061,
    kList = 1065,
    kFolders = 1066
};
}

namespace cover_or_add {
enum Id { kDialog = 1553, kRecord = 1026, kAdd = 1550, kCover = 1551, kApplyAll = 1552 };
}
