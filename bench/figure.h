// A figure: our cost against a reference's, measured side by side in one run, and the bar that their ratio must meet.
//
//     const Figure kScroll("grid.scroll_page", 1.0, [] {
//         Fixture fixture;
//         return SideBySide(Timed([&] { fixture.ScrollOurs(); }), Timed([&] { fixture.ScrollReference(); }));
//     });
#pragma once

#include <functional>
#include <vector>

#include <string>

struct Measurement {
    double ours = 0;
    double reference = 0;
    const char* unit = "ms";
    // Printed beside the figure: what else a reader should know of the two sides.
    std::string note;
};

class Figure {
public:
    Figure(const char* name, double bar, std::function<Measurement()> measure);

    static const std::vector<const Figure*>& All();

    const char* name;
    double bar;
    std::function<Measurement()> measure;
};

// One round of one side. It answers the milliseconds of the part that counts, so it may prepare and tidy up untimed.
using Round = std::function<double()>;

double Milliseconds(const std::function<void()>& work);
// The processor time of the whole process, all its threads together, so that work spread over several cores counts
// in full against work done on one.
double ProcessorMilliseconds(const std::function<void()>& work);
// A round that counts as a whole.
Round Timed(std::function<void()> work);
// The median of that many rounds.
double MedianOf(const Round& round, int rounds);

// The sides take turns, so that a busy moment of the machine hits both; each gets the median of its rounds.
Measurement SideBySide(const Round& ours, const Round& reference, int rounds = 7);
