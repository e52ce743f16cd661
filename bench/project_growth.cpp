/*
 * Wraps a task in a figure whose measuring function builds both projects, so nothing is generated
 * until that figure is picked and run.
 */
#include "project_growth.h"

#include "platform/model/project_builder.h"

Figure ProjectGrowth(const char* name, ProjectTask task)
{
    constexpr int kLarge = 100'000;
    constexpr int kMedium = 10'000;
    return Figure(name, 15, [task] {
        const auto large = VrQdProjectLib::Build::GeneratedProject(kLarge),
                   medium = VrQdProjectLib::Build::GeneratedProject(kMedium);
        return SideBySide([&] { return task(*large); }, [&] { return task(*medium); });
    });
}
