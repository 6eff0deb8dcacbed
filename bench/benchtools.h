#pragma once
// What the benchmarks share: milliseconds since a clock started, the median
// of a set of timings, the time of one calculation on a copy of a record,
// and the line that prints a figure against its goal.

#include "core/program_state.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// Milliseconds since `clock` started.
inline double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Nanoseconds per run of `calculate` on a fresh copy of `input` (the copy
// included, as a results window works on a filled record), median of batches.
template <class Calculate> double calculationNs(const Module1& input, Calculate calculate)
{
    constexpr int kBatch = 10000;
    // Written every run so the calculation cannot be left out.
    static volatile double sink;
    std::vector<double> times;
    for (int run = 0; run < 51; ++run) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < kBatch; ++i) {
            Module1 m = input;
            calculate(m);
            sink = m.dblPullDisplacement1 + m.dblPullDisplacementLeft;
        }
        times.push_back(double(clock.nsecsElapsed()) / kBatch);
    }
    (void)sink;
    return median(times);
}

// One line: what, the figure, the goal and whether it is met.
inline bool reportFigure(const char* what, double value, double goal, const char* unit)
{
    const bool ok = value < goal;
    std::printf("%-44s %10.3f %s  (goal < %g %s) %s\n", what, value, unit, goal, unit, ok ? "ok" : "MISSED");
    return ok;
}
