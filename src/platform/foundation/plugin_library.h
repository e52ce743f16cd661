// PluginLibrary: a plug-in's shared library, loaded, and known only through its createObject.
#pragma once

#include "platform/foundation/share_ptr.h"
#include "platform/foundation/string.h"

namespace orvane::framework {

using CreateObjectFunction = IObject* (*)(const char16_t* key);

// Whatever it has created must be gone before it is destroyed.
class PluginLibrary {
public:
    // Throws trelvo::Exception when the file is missing or no plug-in.
    explicit PluginLibrary(const CString& path);
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;
    ~PluginLibrary();

    // Empty when the plug-in has no such key or the object is no T.
    template <class T>
    trelvo::share_ptr<T> create(const CString& key) const
    {
        return trelvo::dynamic_pointer_cast<T>(trelvo::share_ptr<IObject>(createObject_(key.GetString())));
    }

private:
    void* handle_;
    CreateObjectFunction createObject_;
};

} // namespace orvane::framework
