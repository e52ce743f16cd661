// The ids of the scaffolding, consumable-material and steel-quota dialogs, and of their controls.
#pragma once

namespace scaffolding {
enum Id { kDialog = 486, kList = 1127 };
}

namespace consumable_materials {
enum Id { kDialog = 269, kList = 1127 };
}

namespace steel_quota_scope {
enum Id { kDialog = 118, kOk = 128, kCancel = 1007, kCurrentLayer = 1062, kAllLayers = 1063 };
}
