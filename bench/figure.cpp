/*
 * Keeps the list of all figures and does the timing behind them. A Figure enters itself in the
 * list when it is constructed, and Figure::All hands the list out. Timed wraps work into a round
 * that calls Milliseconds, and SideBySide runs the rounds of two sides alternately and reduces
 * each side to its median.
 */
#include "figure.h"

#include "platform/commands/disposal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

std::vector<const Figure*>& Registered()
{
    // Local to the function so that it exists on first use: figures are globals of several files,
    // whose order of construction is not fixed.
    static std::vector<const Figure*> figures;
    return figures;
}

// Takes a copy because it sorts, and needs at least one value. Of an even count it returns the
// upper middle: of 4 values, the third smallest.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

Figure::Figure(const char* name, double bar, std::function<Measurement()> measure)
    : name(name), bar(bar), measure(std::move(measure))
{
    // Stores the address, so a figure has to stay where it was constructed.
    Registered().push_back(this);
}

const std::vector<const Figure*>& Figure::All() { return Registered(); }

double Milliseconds(const std::function<void()>& work)
{
    // What an earlier round handed over for freeing is not freed while this one is timed.
    trelvo::commkit::FinishFreeing();
    const auto start = std::chrono::steady_clock::now();
    work();
    // Makes the compiler treat memory as used, so that the writes of `work` are not optimised
    // away.
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorMilliseconds(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    trelvo::commkit::FinishFreeing();
    const double start = now();
    work();
    benchmark::ClobberMemory();
    return now() - start;
}

double MedianOf(const Round& round, int rounds)
{
    std::vector<double> times;
    for (int index = 0; index < rounds; ++index)
        times.push_back(round());
    return Median(std::move(times));
}

Round Timed(std::function<void()> work)
{
    return [work = std::move(work)] { return Milliseconds(work); };
}

Measurement SideBySide(const Round& ours, const Round& reference, int rounds)
{
    std::vector<double> ourTimes;
    std::vector<double> referenceTimes;
    for (int round = 0; round < rounds; ++round) {
        ourTimes.push_back(ours());
        referenceTimes.push_back(reference());
    }
    return {Median(ourTimes), Median(referenceTimes)};
}
