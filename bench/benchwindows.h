#pragma once
// What the window benchmarks share: the median time to open a window on a
// record, the window built, captioned and filled as a user would see it.

#include "benchtools.h"
#include "shell/window.h"
#include "tests/support/testsupport.h"

// Median milliseconds of 41 openings of window W, each on the record
// `record(run)` makes; a negative figure when the window did not open.
template <class W, class Record> double openingMs(Record record)
{
    std::vector<double> times;
    for (int run = 0; run < 41; ++run) {
        module1() = record(run);
        QElapsedTimer clock;
        clock.start();
        W* form = openWindow<W>();
        times.push_back(msSince(clock));
        if (!form)
            return -1;
        closeEverything();
    }
    return median(times);
}
