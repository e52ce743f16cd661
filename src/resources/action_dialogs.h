// The ids of the dialogs that adjust bill codes and manage colour marks, and of their controls.
#pragma once

namespace bill_code_adjustment {
enum Id { kDialog = 113, kRenumberAll = 1043, kKeepShared = 1044 };
}

namespace mark_management {
enum Id { kDialog = 1510, kOk = 128, kCancel = 1007, kSaveAsDefault = 1511, kToolBar = 1514, kList = 1515 };
}

namespace mark_editing {
enum Id { kDialog = 1516, kName = 1517, kColor = 1518, kOk = 1519, kCancel = 1520 };
}
