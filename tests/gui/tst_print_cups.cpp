// Printing each report the way a user with a printer does: the test starts
// a CUPS scheduler of its own (private configuration folder and socket,
// nothing of the machine's printing setup touched) with two queues: the
// default destination, whose backend keeps each job's document and title,
// and one whose backend always fails. The program finds it through
// CUPS_SERVER like any CUPS program. Each report's row presses its print
// button and checks that the job completed with the report's pages and
// title, and that the window said so. A table of queue states (refusing,
// paused, failing, a scheduler that does not answer) checks that the window
// says what the scheduler answered and that the report is then kept as a
// PDF; and a program quit at once after a press (this test run again as
// the program) still keeps the report. A further report or state is one
// more row.

#include "tests/support/testsupport.h"

#include "core/paths.h"
#include "core/program_state.h"
#include "core/translations.h"
#include "lattice/calc.h"
#include "lattice/form13.h"
#include "report/printer.h"
#include "report/printjob.h"
#include "shell/program.h"
#include "singleframe/form17.h"
#include "solidweb/form4.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace {

const QString kQueue = QStringLiteral("qvrtest");
const QString kFailingQueue = QStringLiteral("qvrfail");

// What a CUPS command says, on either of its outputs.
QString ask(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAll());
}

bool writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return permissions == QFile::Permissions() || f.setPermissions(permissions);
}

// A CUPS scheduler run from a private folder: its configuration, spool,
// logs, socket and the queue's output all live there.
class PrivateCups {
public:
    ~PrivateCups() { stop(); }

    // Writes the configuration, starts the scheduler and waits until it
    // answers. Returns an error message, or an empty string.
    QString start()
    {
        const QString cupsd = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (cupsd.isEmpty())
            return QStringLiteral("cupsd (cups-daemon) is needed; setup.sh installs it");
        if (QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty())
            return QStringLiteral("lpstat (cups-client) is needed; setup.sh installs it");
        if (!dir.isValid())
            return QStringLiteral("no private folder for the scheduler");
        for (const char* sub : {"root", "bin/backend", "spool/temp", "log", "cache", "state", "jobs"})
            QDir().mkpath(path(QString::fromLatin1(sub)));
        // The scheduler runs its helpers through cups-exec from its own
        // program folder; the queue's backend is ours.
        QFile::link(QStringLiteral("/usr/lib/cups/daemon"), path(QStringLiteral("bin/daemon")));

        // A backend that keeps each job: its title, then its document, renamed
        // into place when complete. Its owner alone may run it, so the
        // scheduler runs it as that user.
        const QByteArray backend = "#!/bin/sh\n"
                                   "[ $# -eq 0 ] && exit 0\n"
                                   "dir=\"${DEVICE_URI#qvrjobs:}\"\n"
                                   "printf '%s' \"$3\" > \"$dir/job-$1.title\" || exit 1\n"
                                   "cat \"${6:--}\" > \"$dir/job-$1.part\" || exit 1\n"
                                   "mv \"$dir/job-$1.part\" \"$dir/job-$1.out\"\n";
        // And one whose printer always fails.
        const QByteArray failing = "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nexit 1\n";
        for (const auto& [name, script] :
            {std::pair<const char*, QByteArray>{"qvrjobs", backend}, {"qvrfail", failing}})
            if (!writeFile(path(QStringLiteral("bin/backend/") + QLatin1String(name)), script,
                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
                return QStringLiteral("cannot write the test backends");

        const QString socket = path(QStringLiteral("cups.sock"));
        const QByteArray cupsdConf = "Listen " + socket.toUtf8()
            + "\nBrowsing Off\nLogLevel info\nPreserveJobHistory Yes\nPreserveJobFiles No\n"
              "<Policy default>\n<Limit All>\nOrder Allow,Deny\nAllow all\n</Limit>\n</Policy>\n";
        QByteArray filesConf;
        if (geteuid() != 0) {
            // Not root: the scheduler and its helpers run as the user running the test.
            const passwd* user = getpwuid(geteuid());
            const group* grp = getgrgid(getegid());
            if (!user || !grp)
                return QStringLiteral("cannot name the user running the test");
            filesConf += QByteArray("User ") + user->pw_name + "\nGroup " + grp->gr_name + "\nSystemGroup "
                + grp->gr_name + "\n";
        }
        for (const auto& [key, value] : {std::pair<const char*, const char*>{"ServerRoot", "root"},
                 {"StateDir", "state"}, {"CacheDir", "cache"}, {"ServerBin", "bin"}, {"RequestRoot", "spool"},
                 {"TempDir", "spool/temp"}, {"AccessLog", "log/access_log"}, {"ErrorLog", "log/error_log"},
                 {"PageLog", "log/page_log"}, {"Printcap", "state/printcap"}})
            filesConf += QByteArray(key) + ' ' + path(QString::fromLatin1(value)).toUtf8() + '\n';
        // The queues: no driver (the document goes to the backend as sent),
        // accepting; the first is the default destination. The failing
        // one aborts a job its backend fails.
        const QByteArray printers = "<DefaultPrinter " + kQueue.toUtf8()
            + ">\nInfo QVR test queue\nDeviceURI qvrjobs:" + path(QStringLiteral("jobs")).toUtf8()
            + "\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n<Printer " + kFailingQueue.toUtf8()
            + ">\nInfo QVR failing queue\nDeviceURI qvrfail:/\nState Idle\nAccepting Yes\nShared No\n"
              "ErrorPolicy abort-job\n</Printer>\n";
        if (!writeFile(path(QStringLiteral("root/cupsd.conf")), cupsdConf)
            || !writeFile(path(QStringLiteral("root/cups-files.conf")), filesConf)
            || !writeFile(
                path(QStringLiteral("root/printers.conf")), printers, QFile::ReadOwner | QFile::WriteOwner))
            return QStringLiteral("cannot write the scheduler's configuration");

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(cupsd,
            {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("root/cupsd.conf")),
                QStringLiteral("-s"), path(QStringLiteral("root/cups-files.conf"))});
        if (!cupsd_.waitForStarted(10000))
            return QStringLiteral("cupsd does not start: ") + cupsd_.errorString();

        // From here on this process, and what it starts, sees this scheduler
        // only: no client file, option file or default queue of the machine
        // or of the user counts.
        qputenv("CUPS_SERVER", socket.toUtf8());
        qputenv("CUPS_SERVERROOT", path(QStringLiteral("root")).toUtf8());
        qputenv("HOME", dir.path().toUtf8());
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        for (int waited = 0; waited < 20000; waited += 100) {
            if (cupsd_.state() != QProcess::Running)
                return QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(cupsd_.readAll()) + log();
            if (ask(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QLatin1String("is running")))
                return {};
            QTest::qWait(100);
        }
        return QStringLiteral("cupsd does not answer") + log();
    }

    // The scheduler's process: a test stops it for a while (SIGSTOP) to see
    // what the program does when the print service does not answer.
    qint64 pid() const { return cupsd_.processId(); }

    void stop()
    {
        if (cupsd_.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(cupsd_.processId()), SIGCONT); // a scheduler left stopped ends too
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000))
            cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    // The jobs the backend has finished, oldest first.
    QStringList keptJobs() const
    {
        QStringList jobs
            = QDir(path(QStringLiteral("jobs"))).entryList({QStringLiteral("job-*.out")}, QDir::Files);
        std::sort(jobs.begin(), jobs.end(), [](const QString& a, const QString& b) {
            return a.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt()
                < b.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
        });
        return jobs;
    }
    QString log() const
    {
        QFile f(path(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QStringLiteral("\n") + QString::fromUtf8(f.readAll()).right(2000)
                                           : QString();
    }

private:
    QTemporaryDir dir{QStringLiteral("/tmp/qvr-cups-XXXXXX")}; // short: a socket path has a length limit
    QProcess cupsd_;
};

// One report: how to bring its window up ready to print, the button that
// prints, the label that reports where the job went, and what to expect.
struct PrintedReport {
    const char* name;
    std::function<QWidget*()> open;
    const char* printButton;
    const char* statusLabel;
    int pages;
    int titleLine; // the table line of the report's title
};

constexpr double kColumn = 61; // English

QWidget* openSolidWebReport()
{
    // A middle compartment with results: every page of the report is printed.
    Module1& m = module1();
    m.dblLanguageColumn = kColumn;
    m.intWallPerpendicular = 1;
    m.intFireMiddle = 1;
    m.dblRoofSlope = 5;
    return openWindow<Form4>();
}

QWidget* openSingleFrameWindow()
{
    module1().dblLanguageColumn = kColumn;
    QWidget* form = openWindow<Form17>();
    if (form) {
        typeInto(form, "Text1", QStringLiteral("20000"));
        typeInto(form, "Text2", QStringLiteral("5000"));
    }
    return form;
}

QWidget* openLatticeReport()
{
    // A middle compartment of two spans, with its results.
    Module1& m = module1();
    m.dblLanguageColumn = kColumn;
    m.intWallPerpendicular = 1;
    m.intFireMiddle = 1;
    m.intSpansInFire = 2;
    m.dblRoofLoad = 10000;
    m.dblSpanL1 = 20000;
    m.dblSpanL2 = 25000;
    m.dblStiffnessK1 = 1000000;
    m.dblStiffnessK2 = 2000000;
    m.intInputPictureMiddle = 1;
    CalculateLatticeResults(m);
    return openWindow<Form13>();
}

const QList<PrintedReport>& reports()
{
    static const QList<PrintedReport> table = {
        {"solid-web report", openSolidWebReport, "Command1", "lblPrintStatus", 4, 54},
        {"single-frame report", openSingleFrameWindow, "Command3", "lblPrinted", 2, 168},
        {"lattice-girder report", openLatticeReport, "Command1", "lblPrintStatus", 3, 54},
    };
    return table;
}

// What a test does to the scheduler before a press, and how it puts things
// back afterwards.
enum class QueueState { Accepting, Refusing, Paused, FailingPrinter, SchedulerStopped };

// Resumes a scheduler stopped by a test however the test ends.
class StoppedScheduler {
public:
    explicit StoppedScheduler(qint64 pid)
        : pid_(pid)
    {
        ::kill(pid_t(pid_), SIGSTOP);
    }
    ~StoppedScheduler() { resume(); }
    StoppedScheduler(const StoppedScheduler&) = delete;
    StoppedScheduler& operator=(const StoppedScheduler&) = delete;
    void resume()
    {
        if (pid_ > 0)
            ::kill(pid_t(pid_), SIGCONT);
        pid_ = 0;
    }

private:
    qint64 pid_;
};

// The PDFs in a folder.
QStringList pdfsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// This test run again as the program a user quits at once after pressing
// "PRINT" (in the current folder, through the print service of the
// environment, or with none when the variable says "none"), ending as the
// program's main does.
const char* const kPrintAndQuit = "QVR_TEST_PRINT_AND_QUIT";

int printAndQuit(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setProgramFolder(QStringLiteral(APP_DIR));
    setIgnoreDefaultPrinter(qgetenv(kPrintAndQuit) == "none");
    QTimer::singleShot(0, [] {
        const PrintedReport& report = reports().at(1);
        QWidget* window = report.open();
        if (!window) {
            QCoreApplication::exit(3);
            return;
        }
        clickButton(window, report.printButton);
        endProgram();
    });
    const int code = app.exec();
    finishProgram();
    return code;
}

} // namespace

class TstPrintCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void printsOnTheDefaultQueue_data();
    void printsOnTheDefaultQueue();
    void saysWhatTheQueueAnswered_data();
    void saysWhatTheQueueAnswered();
    void quittingWhilePrintingKeepsTheReport_data();
    void quittingWhilePrintingKeepsTheReport();

private:
    PrivateCups cups;
    std::unique_ptr<TestFolder> folder;
};

void TstPrintCups::initTestCase()
{
    pinTestLocale();
    setIgnoreDefaultPrinter(false);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
        "pdfinfo (poppler-utils) is needed; setup.sh installs it");
    const QString error = cups.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TstPrintCups::cleanupTestCase()
{
    // No printout's thread is left waiting for the scheduler.
    QTRY_COMPARE_WITH_TIMEOUT(runningPrintThreads(), 0, 15000);
    cups.stop();
}

void TstPrintCups::init()
{
    folder = std::make_unique<TestFolder>();
    installTestHooks();
}

void TstPrintCups::cleanup()
{
    QCOMPARE(installTestHooks().stops, QStringList());
    QCOMPARE(closeEverything(), QStringList());
    folder.reset();
}

void TstPrintCups::printsOnTheDefaultQueue_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < reports().size(); ++i)
        QTest::newRow(reports().at(i).name) << i;
}

void TstPrintCups::printsOnTheDefaultQueue()
{
    QFETCH(int, row);
    const PrintedReport& report = reports().at(row);
    QWidget* window = report.open();
    QVERIFY(window);
    const QStringList before = cups.keptJobs();

    clickButton(window, report.printButton);
    const QLabel* status = control<QLabel>(window, report.statusLabel);
    // The scheduler took the job: the window says so, and not yet that it printed.
    const QString sent = waitForPrintAnswer(window, report.statusLabel);
    const QRegularExpressionMatch job
        = QRegularExpression(QStringLiteral("^Sent to %1 \\(job (\\d+)\\)\\.$").arg(kQueue)).match(sent);
    QVERIFY2(job.hasMatch() || sent == QStringLiteral("Printed on %1.").arg(kQueue), qPrintable(sent));
    // Once the scheduler reports it completed, the window says it printed.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Printed on %1.").arg(kQueue), 30000);
    QVERIFY(pdfsIn(folder->path()).isEmpty()); // no PDF instead

    // The queue completed the job and kept what it received.
    QCOMPARE(cups.keptJobs().size(), before.size() + 1);
    const QString kept = cups.keptJobs().last();
    const QString id = kept.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0);
    if (job.hasMatch())
        QCOMPARE(job.captured(1), id);
    const QString name = kQueue + QLatin1Char('-') + id;
    QVERIFY2(ask(QStringLiteral("lpstat"),
                 {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), kQueue})
                 .contains(QRegularExpression(
                     QStringLiteral("^%1\\s").arg(name), QRegularExpression::MultilineOption)),
        qPrintable(cups.log()));
    QVERIFY(!ask(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue}).contains(name));

    const QString document = cups.path(QStringLiteral("jobs/") + kept);
    const QString info = runProgram(QStringLiteral("pdfinfo"), {document});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(report.pages))),
        qPrintable(info));
    // The queue shows the job under the report's title.
    QFile title(cups.path(QStringLiteral("jobs/job-%1.title").arg(id)));
    QVERIFY(title.open(QIODevice::ReadOnly));
    const QString expected = readLangues().table.text(report.titleLine, kColumn).trimmed();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(QString::fromUtf8(title.readAll()), expected);
}

void TstPrintCups::saysWhatTheQueueAnswered_data()
{
    // The status the window ends at (a pattern), and whether the report is
    // then kept as a PDF.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("pdf");
    const QString written
        = QStringLiteral(" The report was written to /\\S+/QVR-single-frame-report-1\\.pdf$");
    QTest::newRow("accepting") << int(QueueState::Accepting) << QStringLiteral("^Printed on qvrtest\\.$")
                               << false;
    QTest::newRow("refusing") << int(QueueState::Refusing)
                              << QStringLiteral("^The printer qvrtest refused the report: \\S.*") + written
                              << true;
    QTest::newRow("paused") << int(QueueState::Paused)
                            << QStringLiteral(
                                   "^Sent to qvrtest \\(job \\d+\\); it waits: the printer is paused\\.$")
                            << false;
    QTest::newRow("failing printer") << int(QueueState::FailingPrinter)
                                     << QStringLiteral("^The printer qvrfail failed: job \\d+ was aborted\\.")
            + written << true;
    // Last: the scheduler is stopped for a while.
    QTest::newRow("scheduler stopped")
        << int(QueueState::SchedulerStopped)
        << QStringLiteral("^The print service does not answer\\.") + written << true;
}

void TstPrintCups::saysWhatTheQueueAnswered()
{
    QFETCH(int, state);
    QFETCH(QString, says);
    QFETCH(bool, pdf);
    const PrintedReport& report = reports().at(1); // the single-frame report: two pages

    // The state, and what puts it back at the end of the row.
    std::function<void()> restore = [] {};
    std::unique_ptr<StoppedScheduler> stopped;
    switch (QueueState(state)) {
    case QueueState::Accepting:
        break;
    case QueueState::Refusing:
        ask(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("out of paper"), kQueue});
        restore = [] { ask(QStringLiteral("cupsaccept"), {kQueue}); };
        break;
    case QueueState::Paused:
        ask(QStringLiteral("cupsdisable"), {kQueue});
        restore = [] {
            ask(QStringLiteral("cancel"), {QStringLiteral("-a"), kQueue});
            ask(QStringLiteral("cupsenable"), {kQueue});
        };
        break;
    case QueueState::FailingPrinter:
        ask(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kFailingQueue});
        restore = [] { ask(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue}); };
        break;
    case QueueState::SchedulerStopped:
        stopped = std::make_unique<StoppedScheduler>(cups.pid());
        break;
    }

    // Neither opening the window nor a press waits for the scheduler, and
    // the window goes on answering while it thinks: a timer of the test keeps
    // firing.
    QElapsedTimer clock;
    clock.start();
    QWidget* window = report.open();
    QVERIFY(window);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    const QLabel* status = control<QLabel>(window, report.statusLabel);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(100);
    clock.start();
    clickButton(window, report.printButton);
    const qint64 pressed = clock.elapsed();
    const QRegularExpression expected(says);
    QTRY_VERIFY2_WITH_TIMEOUT(
        expected.match(status->text()).hasMatch(), qPrintable(status->text() + cups.log()), 20000);
    const qint64 answered = clock.elapsed();
    QVERIFY2(answered < kPrintServiceWaitMs + 2000, qPrintable(QString::number(answered)));
    QVERIFY2(ticks >= answered / 100 / 2,
        qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(answered)));
    QVERIFY2(pressed < 1000, qPrintable(QString::number(pressed))); // not a benchmark: just never a wait
    if (stopped)
        stopped->resume();
    restore();

    // The report is kept whole as a PDF where the window says, or not at all.
    const QStringList pdfs = pdfsIn(folder->path());
    QCOMPARE(pdfs.size(), pdf ? 1 : 0);
    if (pdf) {
        const QString file = folder->filePath(pdfs.first());
        QVERIFY(status->text().contains(QDir::toNativeSeparators(file)));
        QCOMPARE(pdfPages(file), report.pages);
    }
    QVERIFY(
        QDir(folder->path()).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden).isEmpty());
}

void TstPrintCups::quittingWhilePrintingKeepsTheReport_data()
{
    // Whether the program has a printer, the state of its print service,
    // and whether the report must then be a PDF (else on paper or a PDF).
    QTest::addColumn<bool>("printer");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("pdf");
    QTest::newRow("no printer") << false << int(QueueState::Accepting) << true;
    QTest::newRow("accepting") << true << int(QueueState::Accepting) << false;
    QTest::newRow("scheduler stopped") << true << int(QueueState::SchedulerStopped) << true;
}

void TstPrintCups::quittingWhilePrintingKeepsTheReport()
{
    QFETCH(bool, printer);
    QFETCH(int, state);
    QFETCH(bool, pdf);
    std::unique_ptr<StoppedScheduler> stopped;
    if (QueueState(state) == QueueState::SchedulerStopped)
        stopped = std::make_unique<StoppedScheduler>(cups.pid());
    const int before = int(cups.keptJobs().size());

    // The program ends normally, without waiting out the print service.
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(folder->path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(
        QString::fromLatin1(kPrintAndQuit), printer ? QStringLiteral("cups") : QStringLiteral("none"));
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(program.readAll());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(said));
    QVERIFY2(clock.elapsed() < kPrintServiceWaitMs / 2, qPrintable(QString::number(clock.elapsed())));
    if (stopped)
        stopped->resume();

    // The report is kept: a whole PDF, or the job the queue took.
    const QStringList pdfs = pdfsIn(folder->path());
    if (pdf || !pdfs.isEmpty()) {
        QCOMPARE(pdfs.size(), 1);
        QCOMPARE(pdfPages(folder->filePath(pdfs.first())), reports().at(1).pages);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(int(cups.keptJobs().size()), before + 1, 30000);
    }
    QVERIFY(
        QDir(folder->path()).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden).isEmpty());
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(kPrintAndQuit))
        return printAndQuit(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstPrintCups test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_print_cups.moc"
