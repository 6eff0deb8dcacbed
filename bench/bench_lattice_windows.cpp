// Lattice windows: the opening of the results window with its texts read
// from the translation table, the calculation and the boxes and sketches of
// the case (goal: under 10 ms), and one change of the input window's span
// count, which clears the spans beyond it and shows its rows (goal: under
// 2 ms). Prints the median of many runs and whether each goal is met.

#include "benchwindows.h"

#include "core/program_state.h"
#include "lattice/form11.h"
#include "lattice/form12.h"
#include "shell/window.h"
#include "tests/support/testsupport.h"
#include "benchstart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The worked examples: a middle compartment of two spans, an end one of three.
Module1 lattice(bool middle)
{
    Module1 m;
    m.dblLanguageColumn = 1;
    setTypicalLatticeCompartment(m);
    m.intFireMiddle = middle;
    m.intFireEnd = !middle;
    m.intSpansInFire = middle ? 2 : 3;
    m.dblSpanL3 = middle ? 0 : 30000;
    return m;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchStart start(argc, argv);

    bool ok = true;
    const double opening = openingMs<Form12>([](int run) { return lattice(run % 2 == 0); });
    if (opening < 0) {
        std::fprintf(stderr, "bench_lattice_windows: the results window did not open\n");
        return 1;
    }
    ok &= reportFigure("opening the results window", opening, 10, "ms");

    // The count goes from 6 filled spans to 1 and back: each change to 1
    // empties five boxes (each running its own handler), each change to 6
    // shows the rows again.
    module1() = lattice(true);
    Form11* input = openWindow<Form11>();
    if (!input) {
        std::fprintf(stderr, "bench_lattice_windows: the input window did not open\n");
        return 1;
    }
    auto* count = input->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QList<QLineEdit*> spans;
    for (int i = 6; i <= 11; ++i)
        spans << input->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i));
    std::vector<double> lowering, raising;
    for (int run = 0; run < 201; ++run) {
        QElapsedTimer clock;
        clock.start();
        count->setText(QStringLiteral("6"));
        raising.push_back(msSince(clock));
        for (QLineEdit* span : spans)
            span->setText(QStringLiteral("20000"));
        clock.start();
        count->setText(QStringLiteral("1"));
        lowering.push_back(msSince(clock));
    }
    ok &= reportFigure("span count change, 6 filled spans to 1", median(lowering), 2, "ms");
    ok &= reportFigure("span count change, 1 to 6", median(raising), 2, "ms");
    closeEverything();
    return ok ? 0 : 1;
}
