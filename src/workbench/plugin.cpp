/*
 * Loads the plug-in library from the program directory and wraps its object creation in a factory.
 */
#include "workbench/plugin.h"

#include "platform/foundation/paths.h"
#include "platform/foundation/service_ids.h"

namespace workbench {

InstalledPlugin::InstalledPlugin() : library_(trelvo::commkit::CLibToolkit::GetProgramDirectory() + kPluginFileName) {}

ObjectFactory InstalledPlugin::GetFactory() const
{
    // The factory keeps this object's address, so it must not be called once the object is gone.
    return [this](const CString& key) { return library_.create<orvane::framework::IObject>(key); };
}

} // namespace workbench
