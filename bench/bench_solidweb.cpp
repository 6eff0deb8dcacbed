// Solid-web results: the calculation of each compartment case (goal: under
// 1 us each) and the opening of the results window with its texts read from
// the translation table, the calculation and the boxes filled (goal: under
// 10 ms). Prints the median of many runs and whether each goal is met.

#include "core/program_state.h"
#include "shell/window.h"
#include "solidweb/calc.h"
#include "solidweb/form3.h"
#include "tests/support/testsupport.h"
#include "benchstart.h"

#include "benchwindows.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// L 25 m, H 10 m, f 1.25 m, q 6000 N/m, HE 400 B column, IPE 500 beam.
Module1 frame(bool middle)
{
    Module1 m;
    m.dblLanguageColumn = 1;
    m.intWallPerpendicular = 1;
    setTypicalSolidWebFrame(m);
    if (middle) {
        m.intFireMiddle = 1;
        m.intSpansFire = 2;
        m.intSpansLeft = 2;
        m.intSpansRight = 3;
    } else {
        m.intFireEnd = 1;
        m.intSpansFire = 4;
        m.intSpansLeft = 0;
        m.intSpansRight = 3;
    }
    return m;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchStart start(argc, argv);

    // Each run includes copying the record, as a results window works on a filled one.
    bool ok = true;
    for (bool middle : {true, false})
        ok &= reportFigure(middle ? "calculation, middle compartment" : "calculation, end compartment",
            calculationNs(frame(middle), CalculateSolidWebResults) / 1000, 1, "us");

    const double opening = openingMs<Form3>([](int run) { return frame(run % 2 == 0); });
    if (opening < 0) {
        std::fprintf(stderr, "bench_solidweb: the results window did not open\n");
        return 1;
    }
    ok &= reportFigure("opening the results window", opening, 10, "ms");
    return ok ? 0 : 1;
}
