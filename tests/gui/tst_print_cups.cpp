// Printing each report the way a user with a printer does: the test starts
// a CUPS scheduler of its own (private configuration folder and socket,
// nothing of the machine's printing setup touched) with one queue, the
// default destination, whose backend keeps each job's document and title.
// The program finds it through CUPS_SERVER like any CUPS program. Each row
// presses a report window's print button and checks that the job completed
// with the report's pages and title. A further report is one more row.

#include "tests/support/testsupport.h"

#include "core/program_state.h"
#include "core/translations.h"
#include "lattice/calc.h"
#include "lattice/form13.h"
#include "report/printer.h"
#include "singleframe/form17.h"
#include "solidweb/form4.h"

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
#include <unistd.h>

namespace {

const QString kQueue = QStringLiteral("qvrtest");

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
        if (!writeFile(path(QStringLiteral("bin/backend/qvrjobs")), backend,
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QStringLiteral("cannot write the test backend");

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
        // The queue: no driver (the document goes to the backend as sent),
        // accepting, the default destination.
        const QByteArray printers = "<DefaultPrinter " + kQueue.toUtf8()
            + ">\nInfo QVR test queue\nDeviceURI qvrjobs:" + path(QStringLiteral("jobs")).toUtf8()
            + "\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n";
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

    void stop()
    {
        if (cupsd_.state() == QProcess::NotRunning)
            return;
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
    const QString status = control<QLabel>(window, report.statusLabel)->text();
    QVERIFY2(status.contains(kQueue), qPrintable(status));
    QVERIFY(QDir(folder->path()).entryList({QStringLiteral("*.pdf")}).isEmpty()); // no PDF instead

    // The queue completes the job and keeps what it received.
    QTRY_VERIFY_WITH_TIMEOUT(cups.keptJobs().size() == before.size() + 1, 30000);
    const QString kept = cups.keptJobs().last();
    const QString id = kept.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0);
    const QString job = kQueue + QLatin1Char('-') + id;
    QTRY_VERIFY2_WITH_TIMEOUT(
        ask(QStringLiteral("lpstat"),
            {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), kQueue})
            .contains(
                QRegularExpression(QStringLiteral("^%1\\s").arg(job), QRegularExpression::MultilineOption)),
        qPrintable(cups.log()), 30000);
    QVERIFY(!ask(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue}).contains(job));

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

QTEST_MAIN(TstPrintCups)
#include "tst_print_cups.moc"
