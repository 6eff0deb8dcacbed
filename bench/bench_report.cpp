// Report benchmark: building the solid-web document (translation table and
// introduction texts read as at a press of "Imprimer") and writing it as a
// four-page PDF with its pictures. Prints the median of ten runs and the PDF
// size; the goal is under 150 ms and under 2 MB.
//
//   bench_report [OUTPUT.pdf]   also keeps the last PDF written

#include "core/program_state.h"
#include "report/model.h"
#include "report/printer.h"
#include "solidweb/report.h"
#include "tests/support/testsupport.h"
#include "benchtools.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TestFolder folder;

    Module1 m;
    m.dblLanguageColumn = 1;
    m.intWallPerpendicular = 1;
    m.intFireEnd = 1;
    m.dblRoofSlope = 5.0625;
    setScopeNotes(m);
    ControlTexts texts;
    for (int n = 1; n <= 27; ++n)
        texts.insert(QStringLiteral("Text%1").arg(n), QString::number(n * 1234.5));
    for (int n = 1; n <= 46; ++n)
        texts.insert(QStringLiteral("Label%1").arg(n), QStringLiteral("Caption of label %1").arg(n));

    std::vector<double> times;
    QByteArray pdf;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer clock;
        clock.start();
        SolidWebReportTexts fromTable;
        const QString error = readSolidWebReportTexts(m, &fromTable);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "bench_report: %s\n", qPrintable(error));
            return 1;
        }
        const ReportDocument doc = buildSolidWebReport(texts, fromTable, m);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const QString written = writeReportPdf(doc, buffer);
        times.push_back(msSince(clock));
        if (!written.isEmpty()) {
            std::fprintf(stderr, "bench_report: %s\n", qPrintable(written));
            return 1;
        }
        pdf = buffer.data();
    }
    // The first run reads the table and loads the fonts; the median is the goal's.
    const double first = times.front();
    const double ms = median(times);
    std::printf("solid-web report: median %.1f ms (first %.1f ms, goal < 150 ms), PDF %.0f KiB "
                "(goal < 2048 KiB)\n",
        ms, first, double(pdf.size()) / 1024.0);
    if (argc > 1) {
        QFile out(QString::fromLocal8Bit(argv[1]));
        if (out.open(QIODevice::WriteOnly))
            out.write(pdf);
    }
    return ms < 150 && pdf.size() < 2 * 1024 * 1024 ? 0 : 2;
}
