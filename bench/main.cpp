// Measures the figures whose names contain one of the arguments, or all of them, and fails when one misses its bar.
#include "figure.h"
#include "support/user_folders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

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
        misses += MeetsItsBar(*figure) ? 0 : 1;
    return misses == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
