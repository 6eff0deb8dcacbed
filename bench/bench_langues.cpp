// Translation table: the cost of a window's texts when the table is large.
// Writes a table of the given size (default 100 MB: the 181 lines, each with
// as many 60-column languages as it takes), then measures
//   - the first read (file read and decoded),
//   - a read of the unchanged table (goal: no file read, under 1 ms),
//   - a read just after the file was rewritten with the same size (read and
//     compared, not decoded again),
//   - a tour of the windows that show translated texts (introduction,
//     structure type, solid-web input, single frame, lattice input), opened
//     and closed five times (goal: no file read),
// and the peak memory of the process.
//
//   bench_langues [megabytes]

#include "core/program_state.h"
#include "core/translations.h"
#include "lattice/form11.h"
#include "shell/forms.h"
#include "shell/window.h"
#include "singleframe/form17.h"
#include "solidweb/form2.h"
#include "tests/support/testsupport.h"
#include "benchstart.h"
#include "benchtools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

QByteArray bigTable(qint64 megabytes)
{
    const QByteArray built = builtLangues();
    const QList<QByteArray> lines = built.split('\n');
    const qint64 perLine = megabytes * 1024 * 1024 / 181;
    const int copies = int(std::max<qint64>(1, perLine / 120)); // each copy adds French and English
    QByteArray out;
    out.reserve(megabytes * 1024 * 1024 + 1024);
    for (int n = 0; n < 181 && n < lines.size(); ++n) {
        QByteArray line = lines.at(n);
        line.chop(1); // CR
        line = line.leftJustified(120, ' ');
        out += line.repeated(copies) + "\r\n";
    }
    return out;
}

template <class W> void openAndClose()
{
    if (W* w = openWindow<W>(false))
        w->close();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchStart start(argc, argv, false);
    const qint64 megabytes = argc > 1 ? std::atoll(argv[1]) : 100;
    const QByteArray bytes = bigTable(megabytes);
    start.folder.writeLangues(bytes);
    std::printf("table: %.1f MB\n", double(bytes.size()) / 1048576.0);
    // Older than the span in which file times may lag behind a change.
    QThread::sleep(3);

    QElapsedTimer t;
    t.start();
    const qint64 reads0 = languesFileReads();
    LanguesRead r = readLangues();
    std::printf("%-52s %10.1f ms  (%lld file read)\n", "first read", msSince(t), languesFileReads() - reads0);
    if (!r.ok()) {
        std::printf("%s\n", qPrintable(r.error));
        return 1;
    }

    t.restart();
    const qint64 reads1 = languesFileReads();
    for (int i = 0; i < 1000; ++i)
        r = readLangues();
    const double cached = msSince(t) / 1000;
    std::printf("%-52s %10.4f ms  (%lld file reads) %s\n", "read of the unchanged table", cached,
        languesFileReads() - reads1, cached < 1 && languesFileReads() == reads1 ? "ok" : "MISSED");

    module1().strLanguage = r.table.languageNames().value(0);
    module1().dblLanguageColumn = 1;
    t.restart();
    const qint64 reads2 = languesFileReads();
    for (int round = 0; round < 5; ++round) {
        openAndClose<Form9>();
        openAndClose<Form10>();
        openAndClose<Form2>();
        openAndClose<Form17>();
        openAndClose<Form11>();
    }
    std::printf("%-52s %10.1f ms  (%lld file reads) %s\n", "tour of 5 windows, 5 times", msSince(t),
        languesFileReads() - reads2, languesFileReads() == reads2 ? "ok" : "MISSED");

    QByteArray changed = bytes;
    changed[0] = 'f'; // same size, same second
    start.folder.writeLangues(changed);
    t.restart();
    r = readLangues();
    std::printf("%-52s %10.1f ms  (%s)\n", "read right after a same-size rewrite", msSince(t),
        r.table.line(1).startsWith(QLatin1Char('f')) ? "change seen" : "CHANGE MISSED");

    std::printf("%-52s %10ld MiB\n", "peak memory", peakMiB());
    closeEverything();
    return 0;
}
