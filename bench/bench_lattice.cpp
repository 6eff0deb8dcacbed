// Lattice-girder path: the calculation of every case (goal: under 1 us each,
// copying the record included) and the printout as at a press of "Imprimer":
// the document built from the window's texts, the translation table and the
// introduction texts, then written as a three-page PDF (goal: under 150 ms).
// Prints the median of many runs and whether each goal is met.

#include "core/numbers.h"
#include "core/program_state.h"
#include "core/results.h"
#include "lattice/calc.h"
#include "lattice/captions.h"
#include "lattice/cases.h"
#include "lattice/report.h"
#include "report/model.h"
#include "report/printer.h"
#include "tests/support/testsupport.h"
#include "benchstart.h"

#include "benchtools.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// p 10000 N/m, K1 1000000 N/m, K2 2000000 N/m, spans of 20, 25 and 30 m.
Module1 record(bool middle, Integer n)
{
    Module1 m;
    m.dblLanguageColumn = 1;
    setTypicalLatticeCompartment(m);
    m.intFireMiddle = middle;
    m.intFireEnd = !middle;
    m.intInputPictureMiddle = middle;
    m.intInputPictureEnd = !middle;
    m.intSpansInFire = n;
    m.dblSpanL2 = n >= 2 ? 25000 : 0;
    m.dblSpanL3 = n >= 3 ? 30000 : 0;
    setScopeNotes(m);
    return m;
}

// The report window's texts as it fills them for `m`.
ControlTexts windowTexts(const Module1& m)
{
    ControlTexts t;
    latticeReportWindowTexts(m.dblLanguageColumn, m, &t);
    t.insert(QStringLiteral("Label3(2)"), QStringLiteral("Kt  (= K1 * K2 / (K1 + K2))"));
    t.insert(QStringLiteral("Label5(7)"), QStringLiteral("d1"));
    t.insert(QStringLiteral("Label6(5)"), QStringLiteral("d2"));
    const double spans[6] = {m.dblSpanL1, m.dblSpanL2, m.dblSpanL3, m.dblSpanL4, m.dblSpanL5, m.dblSpanL6};
    for (int i = 1; i <= 6; ++i) {
        t.insert(QStringLiteral("Label5(%1)").arg(i), QStringLiteral("L%1").arg(i));
        t.insert(QStringLiteral("Text6(%1)").arg(i), formatGeneral(spans[i - 1]));
    }
    t.insert(QStringLiteral("Text1(0)"), QString::number(m.intSpansInFire));
    t.insert(QStringLiteral("Text4(0)"), formatGeneral(m.dblRoofLoad));
    t.insert(QStringLiteral("Text4(1)"), formatGeneral(m.dblStiffnessK1));
    t.insert(QStringLiteral("Text5(0)"), formatGeneral(m.dblStiffnessK2));
    for (const LatticeResultBox& box : latticeReportLayout(m).boxes)
        t.insert(QString::fromLatin1(box.control), resultText(m.*box.value, 0));
    return t;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchStart start(argc, argv);

    struct Case {
        const char* name;
        bool middle;
        Integer n;
    };
    const Case cases[] = {
        {"calculation, middle, n 1", true, 1},
        {"calculation, middle, n 3", true, 3},
        {"calculation, middle, n 0", true, 0},
        {"calculation, end, n 1", false, 1},
        {"calculation, end, n 3", false, 3},
        {"calculation, end, n 0", false, 0},
    };
    bool ok = true;
    for (const Case& c : cases)
        ok &= reportFigure(
            c.name, calculationNs(record(c.middle, c.n), CalculateLatticeResults) / 1000, 1, "us");

    Module1 m = record(true, 3);
    CalculateLatticeResults(m);
    const ControlTexts texts = windowTexts(m);
    std::vector<double> build, withPdf;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer clock;
        clock.start();
        LatticeReportTexts fromTable;
        const QString error = readLatticeReportTexts(m, &fromTable);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "bench_lattice: %s\n", qPrintable(error));
            return 1;
        }
        // Without the sketches' heights the text is not kept clear of them:
        // a few empty lines less, no difference that the timing shows.
        const ReportDocument doc = buildLatticeReport(texts, fromTable, PictureHeights(), m);
        build.push_back(msSince(clock));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const QString written = writeReportPdf(doc, buffer);
        withPdf.push_back(msSince(clock));
        if (!written.isEmpty()) {
            std::fprintf(stderr, "bench_lattice: %s\n", qPrintable(written));
            return 1;
        }
    }
    ok &= reportFigure("building the lattice document", median(build), 150, "ms");
    ok &= reportFigure("building it and writing the PDF", median(withPdf), 150, "ms");
    return ok ? 0 : 1;
}
