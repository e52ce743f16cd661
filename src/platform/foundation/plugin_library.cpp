/*
 * Loads a shared library and looks up its `createObject`; construction ends with both at hand or
 * throws, so the destructor always has a handle to close.
 */
#include "platform/foundation/plugin_library.h"

#include "platform/foundation/files.h"

#include <dlfcn.h>

namespace orvane::framework {

PluginLibrary::PluginLibrary(const CString& path)
    : handle_(::dlopen(trelvo::commkit::CFileToolkit::NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL)),
      createObject_(handle_ ? reinterpret_cast<CreateObjectFunction>(::dlsym(handle_, "createObject")) : nullptr)
{
    if (createObject_)
        return;
    // Fetched before dlclose, which may replace the message. The destructor does not run after a
    // throw here, so the handle is closed by hand.
    const CString reason = ::dlerror();
    if (handle_)
        ::dlclose(handle_);
    throw trelvo::Exception(CString::Format(u"无法加载插件“%s”。\n%s", path, reason));
}

PluginLibrary::~PluginLibrary() { ::dlclose(handle_); }

} // namespace orvane::framework
