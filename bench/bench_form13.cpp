// Lattice report window: opening it (captions from the table, the case, the
// fill) and a press of "Imprimer" as the window does it: its texts collected,
// the three-page document built and written as PDF with its pictures. Prints
// the medians and the PDF size; goals: opening under 50 ms, printing under
// 150 ms, the PDF under 2 MB.
//
//   bench_form13 [OUTPUT.pdf]   also keeps the last PDF written

#include "core/program_state.h"
#include "lattice/calc.h"
#include "lattice/form13.h"
#include "report/model.h"
#include "report/printer.h"
#include "tests/support/testsupport.h"
#include "benchstart.h"

#include "benchtools.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    BenchStart start(argc, argv);

    // A middle compartment of six spans: every span line, both forces.
    Module1& m = module1();
    m.dblLanguageColumn = 1;
    setTypicalLatticeCompartment(m);
    m.intSpansInFire = 6;
    for (double* span : {&m.dblSpanL1, &m.dblSpanL2, &m.dblSpanL3, &m.dblSpanL4, &m.dblSpanL5, &m.dblSpanL6})
        *span = 25000;
    m.intInputPictureMiddle = 1;
    CalculateLatticeResults(m);
    const Module1 filled = m;

    std::vector<double> opening, printing;
    QByteArray pdf;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer clock;
        clock.start();
        Form13* form = openWindow<Form13>(false);
        opening.push_back(msSince(clock));
        if (!form) {
            std::fprintf(stderr, "bench_form13: the report window did not open\n");
            return 1;
        }
        clock.restart();
        ReportDocument doc;
        const QString error = form->buildReport(&doc);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const QString written = error.isEmpty() ? writeReportPdf(doc, buffer) : error;
        printing.push_back(msSince(clock));
        if (!written.isEmpty()) {
            std::fprintf(stderr, "bench_form13: %s\n", qPrintable(written));
            return 1;
        }
        pdf = buffer.data();
        closeEverything(); // resets the record
        module1() = filled;
    }
    bool ok = reportFigure("opening the lattice report window", median(opening), 50, "ms");
    ok &= reportFigure("printing it (document and PDF)", median(printing), 150, "ms");
    ok &= reportFigure("size of the three-page PDF", double(pdf.size()) / 1024.0, 2048, "KiB");
    if (argc > 1) {
        QFile out(QString::fromLocal8Bit(argv[1]));
        if (out.open(QIODevice::WriteOnly))
            out.write(pdf);
    }
    return ok ? 0 : 2;
}
