// All that the workbench knows of the plug-in: it makes objects by key.
#pragma once

#include "platform/foundation/plugin_library.h"

#include <functional>

namespace workbench {

// Answers a new object, or none for a key that the plug-in does not have.
using ObjectFactory = std::function<trelvo::share_ptr<orvane::framework::IObject>(const CString& key)>;

// The plug-in beside the program. It must outlive everything that its factory has made.
class InstalledPlugin {
public:
    // Throws trelvo::Exception when the plug-in is missing or cannot be loaded.
    InstalledPlugin();

    ObjectFactory GetFactory() const;

private:
    orvane::framework::PluginLibrary library_;
};

} // namespace workbench
