// The ids of the statistics dialogs, and of their controls.
#pragma once

namespace stat_progress {
enum Id { kDialog = 159, kStop = 1, kProgress = 1081, kStatus = 1243 };
}

namespace stat_review {
enum Id { kDialog = 416, kAcknowledge = 1, kPages = 1093, kCopy = 1097, kSave = 1098 };
}

namespace stat_remark {
enum Id { kDialog = 1499, kOk = 1, kCancel = 1007, kViewer = 1501 };
}
