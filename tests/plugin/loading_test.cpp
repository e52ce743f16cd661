/*
 * Loads the plug-in library from the program's directory, runs its activator through a start and a
 * stop, and checks that the library is really unloaded and that unsuitable files are refused.
 */
#include "platform/foundation/bundle.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/plugin_library.h"
#include "platform/foundation/service_ids.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace orvane::framework;
using trelvo::commkit::CLibToolkit::GetProgramDirectory;

TEST(PluginLibrary, LoadsStartsStopsAndUnloads)
{
    const CString path = GetProgramDirectory() + kPluginFileName;
    {
        const PluginLibrary library(path);
        const auto activator = library.create<IBundleActivator>(QD_PLUGIN_ID);
        ASSERT_TRUE(activator);
        EXPECT_FALSE(library.create<IObject>("unknown"));
        // Declared after the library, so it is destroyed before it, while the code of the services
        // is still mapped.
        BundleContext context;
        activator->start(&context);
        activator->stop(&context);
        // The plug-in's own services outlast its stop; the context drops them before the library goes.
        EXPECT_TRUE(context.getService(QD_SERVICE_USER_DEFINE_DLG));
    }
    // RTLD_NOLOAD loads nothing and gives a handle only for a library still in memory, so null
    // proves the unloading.
    EXPECT_EQ(::dlopen(path.ToUtf8().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(PluginLibrary, AMissingFileOrAnotherLibraryIsRefused)
{
    EXPECT_THROW(PluginLibrary(GetProgramDirectory() + u"missing.so"), trelvo::Exception);
    EXPECT_THROW(PluginLibrary(GetProgramDirectory() + u"libqdplatform.so"), trelvo::Exception);
}
