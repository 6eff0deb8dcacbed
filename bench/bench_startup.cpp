// Start-up benchmark: the program up to its start window shown with the
// language list filled, then ten slide-show ticks, beside a minimal Qt Widgets
// program (one label shown). Each run is a child process of its own, so peak
// memory is that run's alone.
//
//   bench_startup            runs both, five times each, and prints medians
//   bench_startup program    one run of the program (prints its figures)
//   bench_startup minimal    one run of the minimal program

#include "shell/forms.h"
#include "shell/program.h"
#include "tests/support/testsupport.h"
#include "benchtools.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Peak resident size of this process as getrusage reports it, in ru_maxrss units (KiB on Linux,
// hence the name); each run is a child process of its own, so the figure is that run's alone.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The reference run: a QApplication on a fixed argv of its own, so the mode word never reaches Qt,
// then one label shown; it prints "start_ms … peak_kib …" on one line for runChild to read as
// word-value pairs.
int runMinimal(QElapsedTimer& clock)
{
    int argc = 1;
    char name[] = "minimal";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // Kept apart only for the detail line on stderr, which runChild never reads.
    const double appMs = msSince(clock);
    QLabel label(QStringLiteral("Hello"));
    label.show();
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("QVR_BENCH_DETAIL"))
        std::fprintf(stderr, "application %.1f ms, label shown %.1f ms\n", appMs, msSince(clock) - appMs);
    const double startMs = msSince(clock);
    QTest::qWait(10 * 200); // the same wall time as ten ticks of the program
    // Peak memory is read after the wait, as the program's is read after its ticks, so both
    // include the same idle time.
    std::printf("start_ms %.3f peak_kib %ld\n", startMs, peakKiB());
    return 0;
}

// Times the program from main's clock to its start window built, shown and painted once, then runs
// ten slide ticks by hand, 200 ms apart, each timed alone; a failed start or an unfilled language
// list returns 1 with nothing printed, so runChild's figures for that run stay 0.
int runProgram(QElapsedTimer& clock)
{
    int argc = 1;
    char name[] = "program";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const double appMs = msSince(clock);
    TestFolder folder; // the built Langues in the current folder
    installTestHooks();
    const double folderMs = msSince(clock);
    if (!startProgram())
        return 1;
    const double openMs = msSince(clock);
    auto* start = findWindow<FrmLanguage>();
    // Lets the shown window be laid out and painted before startMs is taken.
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("QVR_BENCH_DETAIL"))
        std::fprintf(stderr, "application %.1f ms, folder %.1f ms, window built %.1f ms, shown %.1f ms\n",
            appMs, folderMs - appMs, openMs - folderMs, msSince(clock) - openMs);
    const double startMs = msSince(clock);
    // Fewer than two languages means the list was not filled, and a start-up without it would not
    // count.
    if (start->findChild<QComboBox*>(QStringLiteral("Combo1"))->count() < 2)
        return 1;
    // Stopping the window's own timer keeps its ticks out of the waits, so only the calls below
    // run a tick.
    start->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    double worstTickMs = 0, totalTickMs = 0;
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(200); // frames are read in the background between ticks
        QElapsedTimer tick;
        tick.start();
        start->Timer1_Timer();
        const double ms = msSince(tick);
        worstTickMs = std::max(worstTickMs, ms);
        totalTickMs += ms;
    }
    std::printf("start_ms %.3f peak_kib %ld tick_mean_ms %.4f tick_worst_ms %.4f\n", startMs, peakKiB(),
        totalTickMs / 10, worstTickMs);
    return 0;
}

// Figures of one child run; any word the child did not print stays 0, as the tick figures do for
// the minimal run.
struct Figures {
    double startMs = 0, peakKiB = 0, tickMean = 0, tickWorst = 0;
};

Figures runChild(const QString& self, const QString& mode)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(self, {mode});
    p.waitForFinished(60000);
    const QStringList words = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '));
    Figures f;
    // Words are taken in pairs; an odd last word has no value and is dropped.
    for (int i = 0; i + 1 < words.size(); i += 2) {
        const double v = words[i + 1].trimmed().toDouble();
        if (words[i] == QLatin1String("start_ms"))
            f.startMs = v;
        if (words[i] == QLatin1String("peak_kib"))
            f.peakKiB = v;
        if (words[i] == QLatin1String("tick_mean_ms"))
            f.tickMean = v;
        if (words[i] == QLatin1String("tick_worst_ms"))
            f.tickWorst = v;
    }
    return f;
}

} // namespace

int main(int argc, char* argv[])
{
    // Started first, so a child's start_ms includes building its QApplication.
    QElapsedTimer clock;
    clock.start();
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == QLatin1String("minimal"))
        return runMinimal(clock);
    if (mode == QLatin1String("program"))
        return runProgram(clock);

    // Made only after the mode check: a child builds its own QApplication, and one process may
    // hold only one application object.
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> minStart, minPeak, progStart, progPeak, tickMean, tickWorst;
    // Each round runs the minimal program and then the program, so a change in machine load falls
    // on both.
    for (int run = 0; run < 5; ++run) {
        const Figures m = runChild(self, QStringLiteral("minimal"));
        const Figures p = runChild(self, QStringLiteral("program"));
        minStart.push_back(m.startMs);
        minPeak.push_back(m.peakKiB);
        progStart.push_back(p.startMs);
        progPeak.push_back(p.peakKiB);
        tickMean.push_back(p.tickMean);
        tickWorst.push_back(p.tickWorst);
    }
    // Ratios are program over minimal; the figures are only printed, and the exit code is 0
    // whatever they are.
    const double ms = median(minStart), mp = median(minPeak);
    const double ps = median(progStart), pp = median(progPeak);
    std::printf("minimal program : start-up %.1f ms, peak memory %.1f MiB\n", ms, mp / 1024);
    std::printf("QVR start window: start-up %.1f ms, peak memory %.1f MiB\n", ps, pp / 1024);
    std::printf(
        "ratios          : start-up %.2f x, memory %.2f x (goal: at most 1.5 x each)\n", ps / ms, pp / mp);
    std::printf("slide tick      : mean %.3f ms, worst %.3f ms (goal: under 2 ms)\n", median(tickMean),
        median(tickWorst));
    return 0;
}
