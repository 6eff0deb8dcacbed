// Printing benchmark on the solid-web report window (four pages with its
// pictures): a press of "Imprimer" returns to the event loop at once, whatever
// the print service does: there is no printer, no print service on the
// machine, or one that takes the connection and never answers. And the PDF
// written when there is no printer: laid out, written, flushed to the disk
// and given its name. Prints the medians; goals: a press under 50 ms, the PDF
// under 150 ms.

#include "core/program_state.h"
#include "report/model.h"
#include "report/printer.h"
#include "report/printjob.h"
#include "solidweb/form4.h"
#include "tests/support/testsupport.h"
#include "benchstart.h"

#include "benchtools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A print service that takes connections and never says a word: a listening
// socket nobody reads from.
int silentService(const QByteArray& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || size_t(path.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(fd, 64) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Median milliseconds from a press of the window's print button to the
// return to the event loop, over 11 presses.
double pressMs(QWidget* form)
{
    std::vector<double> times;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer clock;
        clock.start();
        clickButton(form, "Command1");
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        QTest::qWait(20);
    }
    return median(times);
}

// Lets the printouts end (those waiting for the silent service once it is gone).
bool printoutsEnded()
{
    return QTest::qWaitFor([] { return printoutsAtWork() == 0; }, 30000);
}

} // namespace

int main(int argc, char* argv[])
{
    BenchStart start(argc, argv);
    const TestFolder& folder = start.folder;
    // Nothing of the machine's own printing setup counts.
    qputenv("CUPS_SERVERROOT", folder.path().toUtf8());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");

    // A middle compartment with results: every page of the report is printed.
    Module1& m = module1();
    m.dblLanguageColumn = 61;
    m.intWallPerpendicular = 1;
    m.intFireMiddle = 1;
    m.dblRoofSlope = 5;
    Form4* form = openWindow<Form4>();
    if (!form) {
        std::fprintf(stderr, "bench_print: the report window did not open\n");
        return 1;
    }

    bool ok = true;
    setIgnoreDefaultPrinter(true);
    ok &= reportFigure("press of Imprimer, no printer", pressMs(form), 50, "ms");
    ok &= printoutsEnded();

    setIgnoreDefaultPrinter(false);
    qputenv("CUPS_SERVER", folder.filePath(QStringLiteral("none.sock")).toUtf8());
    ok &= reportFigure("press of Imprimer, no print service", pressMs(form), 50, "ms");
    ok &= printoutsEnded();

    const QByteArray socket = folder.filePath(QStringLiteral("silent.sock")).toUtf8();
    const int silent = silentService(socket);
    if (silent < 0) {
        std::fprintf(stderr, "bench_print: no socket for the silent print service\n");
        return 1;
    }
    qputenv("CUPS_SERVER", socket);
    ok &= reportFigure("press of Imprimer, print service silent", pressMs(form), 50, "ms");
    ::close(silent); // the waiting threads see the service gone
    ok &= printoutsEnded();

    // The PDF written when there is no printer.
    ReportDocument doc;
    const QString error = form->buildReport(&doc);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "bench_print: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<double> times;
    for (int run = 0; run < 11; ++run) {
        QElapsedTimer clock;
        clock.start();
        const PdfOutcome written = writeReportPdfFile(doc, QStringLiteral("QVR-report"), folder.path());
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!written.ok) {
            std::fprintf(stderr, "bench_print: the PDF was not written\n");
            return 1;
        }
    }
    ok &= reportFigure("PDF instead of printing (written and named)", median(times), 150, "ms");
    closeEverything();
    return ok ? 0 : 2;
}
