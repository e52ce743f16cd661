#include "resources/module_resources.h"

using rcp::swt::autouicreate::ResourceModule;

namespace {

// Made on first use, because the templates register themselves in no fixed order.
ResourceModule& Registry()
{
    static ResourceModule module;
    return module;
}

} // namespace

const ResourceModule& ModuleResources() { return Registry(); }

DialogResource::DialogResource(int id, const CString& caption, rcp::swt::autouicreate::ui::Items rows,
                               Template::Frame frame)
{
    Registry().add({id, caption, std::move(rows), frame});
}
