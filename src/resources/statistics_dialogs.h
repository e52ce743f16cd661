// The ids of the statistics dialogs, and of their controls.
#pragma once

namespace stat_progress {
// kStop equals the standard IDOK, so an OK command means stop here.
enum Id { kDialog = 159, kStop = 1, kProgress = 1081, kStatus = 1243 };
}

namespace stat_review {
enum Id { kDialog = 416, kAcknowledge = 1, kPages = 1093, kCopy = 1097, kSave = 1098 };
}

namespace stat_remark {
// Cancel is 1007 here but the standard 2 in merge_project; only the OK ids agree.
enum Id { kDialog = 1499, kOk = 1, kCancel = 1007, kViewer = 1501 };
}

namespace merge_project {
enum Id { kDialog = 119, kOk = 1, kCancel = 2, kChoose = 1027, kPath = 1064 };
}

namespace merge_progress {
enum Id { kDialog = 120, kStatus = 1066, kProgress = 1081 };
}
