// Section tables: filling a section list from a 1000-record table and
// picking its last entry, beside the floor of reading the same file with a
// plain line reader. Goal: each under 5 ms, and within 3 times the floor.
//
// Prints the median of many runs for: the plain line reader, listing the
// names, looking up the last name, and the same two through the input
// window (type list click that fills the section list; pick of the last
// entry that shows its values).

#include "tests/support/testsupport.h"
#include "benchstart.h"
#include "benchtools.h"

#include "core/program_state.h"
#include "core/paths.h"
#include "shell/window.h"
#include "solidweb/sections.h"
#include "solidweb/form2.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 200;

QByteArray bigTable()
{
    QByteArray out = "Benchmark,1000 sections,mm cm4\r\n";
    for (int i = 0; i < 1000; ++i) {
        QByteArray line = ("BENCH " + QByteArray::number(i)).leftJustified(29, ' ');
        for (double v : {100.0 + i, 100.0, 6.5, 10.25, 12.0})
            line += QByteArray::number(v, 'f', 2).rightJustified(10, ' ');
        line += QByteArray(164 - line.size(), ' ');
        line += QByteArray::number(1000.5 + i, 'f', 1).rightJustified(10, ' ');
        out += line + "\r\n";
    }
    out += "END\r\n";
    return out;
}

double medianMs(const std::function<void()>& work)
{
    std::vector<double> times;
    times.reserve(kRuns);
    work(); // warm the file cache
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(msSince(t));
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

void report(const char* what, double ms, double floor)
{
    std::printf("%-48s %8.3f ms  %5.1f x floor  %s\n", what, ms, ms / floor,
        ms < 5.0 ? "(under 5 ms)" : "(OVER 5 ms)");
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchStart start(argc, argv); // current folder with Langues
    QTemporaryDir tables;
    const QString path = tables.filePath(QStringLiteral("hegeom.dat"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bigTable()) < 0)
            return 1;
    }
    setProgramFolder(tables.path());
    const QString last = QStringLiteral("BENCH 999").leftJustified(15, QLatin1Char(' '));

    int sink = 0;
    const double floor = medianMs([&] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        while (!f.atEnd())
            sink += int(f.readLine().size());
    });
    std::printf("%-48s %8.3f ms\n", "floor: plain line reader, whole file", floor);

    report("listing the 1000 names", medianMs([&] { sink += int(listSections(path).names.size()); }), floor);
    report("looking up the last name", medianMs([&] { sink += findSection(path, last).found; }), floor);

    module1().strLanguage = QStringLiteral("FRANCAIS  ");
    auto* form = openWindow<Form2>();
    if (!form)
        return 1;
    auto* types = form->findChild<QComboBox*>(QStringLiteral("cboType"));
    auto* list = form->findChild<QComboBox*>(QStringLiteral("cboProfile"));
    // Alternating the type makes every run a real choice that refills the list.
    int flip = 0;
    report("window: choose HE, list filled", medianMs([&] {
        types->setCurrentIndex(3); // USER empties the list
        types->setCurrentIndex(0);
        sink += list->count() + flip++;
    }),
        floor);
    report("window: pick the last entry, values shown", medianMs([&] {
        list->setCurrentIndex(-1);
        list->setCurrentIndex(list->count() - 1);
        sink += int(module1().dblInertiaColumnTable);
    }),
        floor);
    std::printf("(checksum %d)\n", sink & 1);
    closeEverything();
    return 0;
}
