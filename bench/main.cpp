// Measures the figures whose names contain one of the arguments, or all of them, and fails when one misses its bar.
#include "figure.h"
#include "support/user_folders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool IsPicked(std::string_view name, std::span<char*> wanted)
{
    return wanted.empty() || std::ranges::any_of(wanted, [&](char* part) { return name.find(part) != name.npos; });
}

bool MeetsItsBar(const Figure& figure)
{
    const UserFolders folders;
    const Measurement m = figure.measure();
    const double ratio = m.ours / m.reference;
    const bool met = ratio <= figure.bar;
    std::printf("%-40s %10.3f %-2s %10.3f %-2s %7.2f %6.1f  %s%s%s\n", figure.name, m.ours, m.unit, m.reference, m.unit,
                ratio, figure.bar, met ? "ok" : "MISS", m.note.empty() ? "" : "  ", m.note.c_str());
    std::fflush(stdout);
    return met;
}

// In a process of its own, as when it is measured alone. In one process the earlier figures would leave the heap strewn
// with free scraps among what they keep: a small side fits in those pages while the large one must fault in fresh ones,
// so the ratio would depend on which figures ran before.
bool MeetsItsBarOnItsOwn(const Figure& figure)
{
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0)
        std::exit(MeetsItsBar(figure) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        std::perror(figure.name);
        return false;
    }
    if (WIFSIGNALED(status))
        std::printf("%-40s ended by signal %d\n", figure.name, WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<const Figure*> figures = Figure::All();
    std::erase_if(figures, [&](const Figure* figure) { return !IsPicked(figure->name, {argv + 1, argv + argc}); });
    if (figures.empty()) {
        std::fputs("No figure has such a name.\n", stderr);
        return EXIT_FAILURE;
    }
    std::printf("%-40s %13s %13s %7s %6s\n", "figure", "ours", "reference", "ratio", "bar");
    int misses = 0;
    for (const Figure* figure : figures)
        misses += MeetsItsBarOnItsOwn(*figure) ? 0 : 1;
    return misses == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
