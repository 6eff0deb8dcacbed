// Printing each report the way a user with a printer does: the test starts
// a CUPS scheduler of its own (private configuration folder and socket,
// nothing of the machine's printing setup touched) with two queues: the
// default destination, whose backend keeps each job's document and title,
// and one whose backend always fails. The program finds it through
// CUPS_SERVER like any CUPS program. Each report's row presses its print
// button and checks that the job completed with the report's pages and
// title, and that the window said so, in its own language whatever was
// chosen since. A table of queue states (refusing, paused, failing, a
// scheduler that does not answer, a connection that breaks) checks that the
// window says what the scheduler answered, in order, and that the report is
// then kept as a PDF; fifty presses in a row all end; and a program quit
// after a press (this test run again as the program) still keeps the
// report. A further report or state is one more row.

#include "tests/support/testsupport.h"

#include "core/paths.h"
#include "core/program_state.h"
#include "core/translations.h"
#include "lattice/calc.h"
#include "lattice/form13.h"
#include "report/printer.h"
#include "report/printjob.h"
#include "shell/forms.h"
#include "shell/program.h"
#include "singleframe/form17.h"
#include "solidweb/form4.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kQueue = QStringLiteral("qvrtest");
const QString kFailingQueue = QStringLiteral("qvrfail");
// How long the program waits for the print service here: short, so that a
// row of silence does not last ten seconds.
constexpr int kWaitMs = 1500;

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
        // And printers that fail (CUPS_BACKEND_FAILED), hold the job
        // (CUPS_BACKEND_HOLD) or want a password (CUPS_BACKEND_AUTH_REQUIRED),
        // at once or after a while (2 s, 8 s), and one that prints slowly.
        const auto exiting = [](const char* wait, int code) {
            return QByteArray("#!/bin/sh\n[ $# -eq 0 ] && exit 0\ncat \"${6:--}\" > /dev/null\nsleep ") + wait
                + "\necho 'ERROR: paper jam in tray 2' >&2\nexit " + QByteArray::number(code) + '\n';
        };
        for (const auto& [name, script] : {std::pair<const char*, QByteArray>{"qvrjobs", backend},
                 {"qvrfail", exiting("0", 1)}, {"qvrlate", exiting("2", 1)}, {"qvrhold", exiting("0", 3)},
                 {"qvrauth", exiting("0", 2)}, {"qvrslow", exiting("2", 0)}, {"qvrlong", exiting("8", 1)}})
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
        QByteArray printers = "<DefaultPrinter " + kQueue.toUtf8()
            + ">\nInfo QVR test queue\nDeviceURI qvrjobs:" + path(QStringLiteral("jobs")).toUtf8()
            + "\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n<Printer " + kFailingQueue.toUtf8()
            + ">\nInfo QVR failing queue\nDeviceURI qvrfail:/\nState Idle\nAccepting Yes\nShared No\n"
              "ErrorPolicy abort-job\n</Printer>\n";
        for (const char* extra : {"qvrstop qvrfail stop-printer", "qvrlate qvrlate abort-job",
                 "qvrhold qvrhold stop-printer", "qvrauth qvrauth stop-printer",
                 "qvrslow qvrslow stop-printer", "qvrlong qvrlong abort-job"}) {
            const QList<QByteArray> words = QByteArray(extra).split(' ');
            printers += "<Printer " + words[0] + ">\nDeviceURI " + words[1]
                + ":/\nState Idle\nAccepting Yes\nShared No\nErrorPolicy " + words[2] + "\n</Printer>\n";
        }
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

// A socket listening on a free port of 127.0.0.1 (`port`), or -1.
int loopbackListener(int backlog, quint16* port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, backlog) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener >= 0)
            ::close(listener);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return listener;
}

// A forwarding proxy on 127.0.0.1 in front of the scheduler's socket, on a
// thread of its own: the print service as seen over a network. In Stall mode
// a connection that has sent `limit` bytes gets nothing more forwarded (the
// scheduler waits for the rest of a document) until resume(); in Drop mode
// the first one to get there is closed at that point; in DropAnswer mode the
// first one past it is closed when the scheduler's answer to the document
// starts, so that the scheduler has the whole document and the program
// never gets the answer. cut() closes every connection open.
class Proxy {
public:
    enum Mode { Stall, Drop, DropAnswer };
    Proxy(const QByteArray& socket, Mode mode, qint64 limit)
        : target(socket)
        , mode_(mode)
        , limit_(limit)
    {
        listener = loopbackListener(16, &port);
        if (listener >= 0)
            thread = std::thread([this] { run(); });
    }
    ~Proxy()
    {
        stopped = true;
        if (thread.joinable())
            thread.join();
        for (const Pair& pair : pairs) {
            ::close(pair.client);
            ::close(pair.server);
        }
        if (listener >= 0)
            ::close(listener);
    }
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    void resume() { resumed = true; }
    void cut() { cutting = true; }
    quint16 port = 0;

private:
    struct Pair {
        int client;
        int server;
        qint64 sent = 0;
    };
    bool held(const Pair& pair) const { return mode_ == Stall && !resumed && pair.sent >= limit_; }
    void run()
    {
        char buffer[65536];
        while (!stopped) {
            std::vector<pollfd> fds{{listener, POLLIN, 0}};
            for (const Pair& pair : pairs) {
                fds.push_back({pair.client, short(held(pair) ? 0 : POLLIN), 0});
                fds.push_back({pair.server, POLLIN, 0});
            }
            if (cutting.exchange(false)) {
                for (const Pair& pair : pairs) {
                    ::close(pair.client);
                    ::close(pair.server);
                }
                pairs.clear();
                continue;
            }
            if (::poll(fds.data(), fds.size(), 20) <= 0)
                continue;
            std::vector<Pair> kept;
            if (fds[0].revents & POLLIN) {
                const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::memcpy(address.sun_path, target.constData(), size_t(target.size()));
                if (client >= 0 && server >= 0
                    && ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                    kept.push_back({client, server}); // polled from the next round on
                } else {
                    ::close(client);
                    ::close(server);
                }
            }
            for (size_t i = 0; i < pairs.size(); ++i) {
                Pair pair = pairs[i];
                bool open = true;
                for (const bool up : {true, false}) {
                    const pollfd& from = fds[1 + 2 * i + (up ? 0 : 1)];
                    if (!open || !(from.revents & (POLLIN | POLLHUP | POLLERR)))
                        continue;
                    // Up to the limit exactly, while it holds.
                    const bool limited
                        = up && pair.sent < limit_ && (mode_ == Drop ? !dropped : mode_ == Stall && !resumed);
                    const ssize_t n = ::read(from.fd, buffer,
                        limited ? size_t(std::min<qint64>(limit_ - pair.sent, sizeof buffer))
                                : sizeof buffer);
                    // The scheduler's answer after the document (not a
                    // "100 Continue" before it).
                    const bool answer = !up && mode_ == DropAnswer && !dropped && pair.sent >= limit_ && n > 0
                        && !QByteArray(buffer, int(n)).startsWith("HTTP/1.1 100");
                    if (answer)
                        dropped = true;
                    if (n <= 0 || answer
                        || ::send(up ? pair.server : pair.client, buffer, size_t(n), MSG_NOSIGNAL) != n)
                        open = false;
                    else if (up)
                        pair.sent += n;
                }
                if (open && mode_ == Drop && !dropped && pair.sent >= limit_) {
                    dropped = true;
                    open = false;
                }
                if (open) {
                    kept.push_back(pair);
                } else {
                    ::close(pair.client);
                    ::close(pair.server);
                }
            }
            pairs = kept;
        }
    }

    QByteArray target;
    Mode mode_;
    qint64 limit_;
    int listener = -1;
    std::vector<Pair> pairs; // the proxy's thread only
    bool dropped = false;
    std::atomic<bool> resumed{false};
    std::atomic<bool> cutting{false};
    std::atomic<bool> stopped{false};
    std::thread thread;
};

// A port on 127.0.0.1 that never completes a connection: its listening
// socket's queue is full, so the system drops each new request.
class FullPort {
public:
    FullPort()
    {
        listener = loopbackListener(0, &port);
        if (listener < 0)
            return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        for (int i = 0; i < 4; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
            fillers.push_back(filler);
        }
        QTest::qWait(100);
    }
    ~FullPort()
    {
        for (const int fd : fillers)
            ::close(fd);
        ::close(listener);
    }
    FullPort(const FullPort&) = delete;
    FullPort& operator=(const FullPort&) = delete;
    quint16 port = 0;

private:
    int listener = -1;
    std::vector<int> fillers;
};

// Runs its work when it goes.
class Finally {
public:
    explicit Finally(std::function<void()> work)
        : work_(std::move(work))
    {
    }
    ~Finally() { work_(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    std::function<void()> work_;
};

// Points the program at another print service for as long as it lives.
class OtherServer {
public:
    explicit OtherServer(const QByteArray& server)
        : saved(qgetenv("CUPS_SERVER"))
    {
        qputenv("CUPS_SERVER", server);
    }
    ~OtherServer() { qputenv("CUPS_SERVER", saved); }
    OtherServer(const OtherServer&) = delete;
    OtherServer& operator=(const OtherServer&) = delete;

private:
    QByteArray saved;
};

QByteArray loopback(quint16 port)
{
    return "127.0.0.1:" + QByteArray::number(port);
}

// One report: how to bring its window up ready to print, the button that
// prints, the label that reports where the job went, and what to expect.
struct PrintedReport {
    const char* name;
    std::function<QWidget*()> open;
    const char* printButton;
    const char* statusLabel;
    const char* backButton;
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
        {"solid-web report", openSolidWebReport, "Command1", "lblPrintStatus", "Command2", 4, 54},
        {"single-frame report", openSingleFrameWindow, "Command3", "lblPrinted", "Command1", 2, 168},
        {"lattice-girder report", openLatticeReport, "Command1", "lblPrintStatus", "Command2", 3, 54},
    };
    return table;
}

// What a test does to the scheduler before a press, and how it puts things
// back afterwards.
enum class QueueState {
    Accepting,
    Refusing,
    Paused,
    FailingPrinter,
    SchedulerStopped,
    Holding, // the backend holds the job
    NeedsPassword,
    StoppedAfterFailure, // a failure under the stop-printer error policy
    StalledHandOver, // the scheduler stops reading in the middle of the document
    DroppedHandOver, // the connection drops there
    NeverConnects,
    SchedulerNotRunning,
    LateAnswerFullDisk, // the hand-over resumes after the silence; the disk is full
    BackThenFailure, // Back once the job is sent; the printer then fails
    PausedWhileFollowed, // the queue is paused once the job is sent
    TwoPresses, // the status line follows the newer press
    AnswerDropped, // the connection drops as the answer to the whole document comes
    PausedWhilePrinting, // the operator pauses the printer while it prints the job
    TwoPressesStopped, // a second press on a printer stopped by the first one's failure
    StalledThenDropped, // the hand-over stalls past the silence, then the connection drops
    FailsLater, // the printer fails 8 s after it took the job
    PausedWithReason, // the operator pauses the printer and types why
};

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
// environment, or with none when the variable says "none"), or, when it
// says "sent", as soon as the window says "Sent to", ending as the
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
        if (qgetenv(kPrintAndQuit) == "sent"
            && !QTest::qWaitFor(
                [&] {
                    return control<QLabel>(window, report.statusLabel)
                        ->text()
                        .startsWith(QLatin1String("Sent to"));
                },
                20000)) {
            QCoreApplication::exit(4);
            return;
        }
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
    void finishedPrintoutsGiveTheirThreadsBack_data();
    void finishedPrintoutsGiveTheirThreadsBack();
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
    setPrintServiceWaitMs(kWaitMs);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
        "pdfinfo (poppler-utils) is needed; setup.sh installs it");
    const QString error = cups.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TstPrintCups::cleanupTestCase()
{
    // No printout's thread is left waiting for the scheduler.
    QTRY_COMPARE_WITH_TIMEOUT(printoutsAtWork(), 0, 15000);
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
    // Each report; and each again with French chosen in the start window
    // while its window stays open in English: the window's printout and
    // news stay English, page for page the same as before.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("switched");
    for (int i = 0; i < reports().size(); ++i) {
        QTest::newRow(reports().at(i).name) << i << false;
        QTest::addRow("%s, French chosen meanwhile", reports().at(i).name) << i << true;
    }
}

void TstPrintCups::printsOnTheDefaultQueue()
{
    QFETCH(int, row);
    QFETCH(bool, switched);
    const PrintedReport& report = reports().at(row);
    QWidget* window = report.open();
    QVERIFY(window);
    QStringList printed; // the text of each document the queue kept
    for (int press = 0; press < (switched ? 2 : 1); ++press) {
        if (press == 1) {
            // French, as the user picks it in the start window (which shows
            // the introduction in French).
            QVERIFY(openWindow<FrmLanguage>());
            chooseEntry(control<QComboBox>(findWindow<FrmLanguage>(), "Combo1"), 0);
            QCOMPARE(module1().dblLanguageColumn, 1.0);
        }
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
        printed.append(runProgram(QStringLiteral("pdftotext"), {document, QStringLiteral("-")}));
    }
    if (switched)
        QCOMPARE(printed.last(), printed.first());
}

void TstPrintCups::saysWhatTheQueueAnswered_data()
{
    // The status the window ends at (a pattern; once the window is gone, the
    // message window's), how many PDFs of the report are then kept, a status
    // shown on the way (the row's next step is taken then), and one never
    // shown.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("says");
    QTest::addColumn<int>("pdfs");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("never");
    const QString written
        = QStringLiteral(" The report was written to /\\S+/QVR-single-frame-report-1\\.pdf$");
    const QString silent = QStringLiteral("^The print service does not answer\\.");
    const auto row = [](const char* name, QueueState state, const QString& says, int pdfs,
                         const QString& seen = QString(), const QString& never = QString()) {
        QTest::newRow(name) << int(state) << says << pdfs << seen << never;
    };
    row("accepting", QueueState::Accepting, QStringLiteral("^Printed on qvrtest\\.$"), false);
    row("refusing", QueueState::Refusing,
        QStringLiteral("^The printer qvrtest refused the report: out of paper\\.") + written, true);
    row("paused", QueueState::Paused,
        QStringLiteral("^Sent to qvrtest \\(job \\d+\\); it waits: the printer is paused\\.$"), false);
    row("failing printer", QueueState::FailingPrinter,
        QStringLiteral("^The printer qvrfail failed: job \\d+ was aborted\\.") + written, true);
    row("held by the printer", QueueState::Holding,
        QStringLiteral("^Job \\d+ on qvrhold is held after a printer error \\(paper jam in tray 2\\)\\.")
            + written,
        true);
    row("held for a password", QueueState::NeedsPassword,
        QStringLiteral("^Job \\d+ on qvrauth is held until a password is given\\.") + written, true);
    row("printer stopped after a failure", QueueState::StoppedAfterFailure,
        QStringLiteral("^The printer qvrstop stopped after a failure: paper jam in tray 2\\. Job \\d+ waits "
                       "until it is restarted\\.")
            + written,
        true, QString(), QStringLiteral("paused"));
    row("hand-over stalls", QueueState::StalledHandOver, silent + written, true, QString(),
        QStringLiteral("Sent to"));
    // A job known to lack its document is canceled; one the scheduler has
    // whole never is, its answer lost or not.
    row("connection dropped in the document", QueueState::DroppedHandOver,
        QStringLiteral(
            "^The printer qvrtest did not receive the whole report \\(the connection broke\\); job "
            "\\d+ was canceled\\.")
            + written,
        true, QString(), QStringLiteral("Sent to|successful-ok|lost"));
    row("hand-over stalls past the silence, then drops", QueueState::StalledThenDropped,
        QStringLiteral(
            "^The printer qvrtest did not receive the whole report \\(the connection broke\\); job "
            "\\d+ was canceled\\.")
            + written,
        true, silent + written, QStringLiteral("Sent to|lost"));
    row("answer to the whole document lost", QueueState::AnswerDropped,
        QStringLiteral("^Printed on qvrtest\\.$"), false,
        QStringLiteral("^Sent to qvrtest \\(job \\d+\\)\\.$"),
        QStringLiteral("canceled|lost|receive|does not answer"));
    row("connection never completes", QueueState::NeverConnects, silent + written, true, QString(),
        QStringLiteral("No printer|not running"));
    row("scheduler not running", QueueState::SchedulerNotRunning,
        QStringLiteral("^The print service is not running\\.") + written, true);
    row("answer after the silence, disk full", QueueState::LateAnswerFullDisk,
        QStringLiteral("^Printed on qvrtest\\.$"), false,
        silent
            + QStringLiteral(
                " Nor could the report be written to the disk in /\\S+: No space left on device$"));
    row("Back once sent, then a failure", QueueState::BackThenFailure,
        QStringLiteral("^The printer qvrlate failed: job \\d+ was aborted\\.") + written, true,
        QStringLiteral("^Sent to qvrlate \\(job \\d+\\)\\.$"));
    row("paused while followed", QueueState::PausedWhileFollowed,
        QStringLiteral("^Sent to qvrslow \\(job \\d+\\); it waits: the printer is paused\\.$"), false,
        QStringLiteral("^Sent to qvrslow \\(job \\d+\\)\\.$"));
    row("two presses", QueueState::TwoPresses, QStringLiteral("^Printed on qvrslow\\.$"), false);
    // A pause is told from a failure by the job the failure stopped, not by
    // whether the job had started.
    row("paused while printing", QueueState::PausedWhilePrinting,
        QStringLiteral("^Sent to qvrslow \\(job \\d+\\); it waits: the printer is paused\\.$"), false,
        QStringLiteral("^Sent to qvrslow \\(job \\d+\\)\\.$"), QStringLiteral("failure|reason"));
    // The operator's typed words take the place of "Paused" in the printer's
    // message; still a pause.
    row("paused with a reason", QueueState::PausedWithReason,
        QStringLiteral("^Sent to qvrtest \\(job \\d+\\); it waits: the printer is paused\\.$"), false,
        QString(), QStringLiteral("failure"));
    row("two presses on a printer stopped by a failure", QueueState::TwoPressesStopped,
        QStringLiteral(
            "^The printer qvrstop stopped after a failure: paper jam in tray 2\\. Job \\d+ waits "
            "until it is restarted\\. The report was written to /\\S+/QVR-single-frame-report-2\\.pdf$"),
        2, QStringLiteral("^The printer qvrstop stopped after a failure: .*-1\\.pdf$"),
        QStringLiteral("paused"));
    // Last: the scheduler is stopped for a while.
    row("scheduler stopped", QueueState::SchedulerStopped, silent + written, true);
}

void TstPrintCups::saysWhatTheQueueAnswered()
{
    QFETCH(int, state);
    QFETCH(QString, says);
    QFETCH(int, pdfs);
    QFETCH(QString, seen);
    QFETCH(QString, never);
    const PrintedReport& report = reports().at(1); // the single-frame report: two pages

    // The state, and what puts it back at the end of the row.
    const auto useQueue = [](const QString& queue) {
        ask(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue});
        return [queue] {
            ask(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
            ask(QStringLiteral("cupsenable"), {queue});
            ask(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue});
        };
    };
    std::function<void()> restore = [] {};
    std::unique_ptr<StoppedScheduler> stopped;
    std::unique_ptr<Proxy> proxy;
    std::unique_ptr<FullPort> fullPort;
    std::unique_ptr<OtherServer> server;
    std::function<void()> next = [] {}; // the row's step once `seen` shows
    const QByteArray socket = cups.path(QStringLiteral("cups.sock")).toUtf8();
    switch (QueueState(state)) {
    case QueueState::Accepting:
    case QueueState::TwoPresses:
        break;
    case QueueState::Refusing:
        ask(QStringLiteral("cupsreject"), {QStringLiteral("-r"), QStringLiteral("out of paper"), kQueue});
        restore = [] { ask(QStringLiteral("cupsaccept"), {kQueue}); };
        break;
    case QueueState::Paused:
        ask(QStringLiteral("cupsdisable"), {kQueue});
        restore = useQueue(kQueue);
        break;
    case QueueState::PausedWithReason:
        ask(QStringLiteral("cupsdisable"),
            {QStringLiteral("-r"), QStringLiteral("maintenance until noon"), kQueue});
        restore = useQueue(kQueue);
        break;
    case QueueState::FailingPrinter:
        restore = useQueue(kFailingQueue);
        break;
    case QueueState::Holding:
        restore = useQueue(QStringLiteral("qvrhold"));
        break;
    case QueueState::NeedsPassword:
        restore = useQueue(QStringLiteral("qvrauth"));
        break;
    case QueueState::StoppedAfterFailure:
        restore = useQueue(QStringLiteral("qvrstop"));
        break;
    case QueueState::StalledHandOver:
    case QueueState::DroppedHandOver:
    case QueueState::LateAnswerFullDisk:
    case QueueState::StalledThenDropped:
    case QueueState::AnswerDropped:
        // The requests before the document are a few hundred bytes each.
        proxy = std::make_unique<Proxy>(socket,
            QueueState(state) == QueueState::DroppedHandOver     ? Proxy::Drop
                : QueueState(state) == QueueState::AnswerDropped ? Proxy::DropAnswer
                                                                 : Proxy::Stall,
            6000);
        QVERIFY(proxy->port != 0);
        server = std::make_unique<OtherServer>(loopback(proxy->port));
        restore = [] { ask(QStringLiteral("cancel"), {QStringLiteral("-a"), kQueue}); };
        if (QueueState(state) == QueueState::LateAnswerFullDisk) {
            setPrintPdfWrite([](int, const char*, unsigned long) -> long {
                errno = ENOSPC;
                return -1;
            });
            next = [&proxy] { proxy->resume(); };
        }
        if (QueueState(state) == QueueState::StalledThenDropped)
            next = [&proxy] { proxy->cut(); };
        break;
    case QueueState::NeverConnects:
        fullPort = std::make_unique<FullPort>();
        QVERIFY(fullPort->port != 0);
        server = std::make_unique<OtherServer>(loopback(fullPort->port));
        break;
    case QueueState::SchedulerNotRunning:
        server = std::make_unique<OtherServer>(cups.path(QStringLiteral("nobody.sock")).toUtf8());
        break;
    case QueueState::BackThenFailure:
        restore = useQueue(QStringLiteral("qvrlate"));
        break;
    case QueueState::PausedWhileFollowed:
        restore = useQueue(QStringLiteral("qvrslow"));
        // A job ahead of the report's: the report's waits its turn.
        ask(QStringLiteral("lp"),
            {QStringLiteral("-d"), QStringLiteral("qvrslow"), cups.path(QStringLiteral("root/cupsd.conf"))});
        next = [] { ask(QStringLiteral("cupsdisable"), {QStringLiteral("qvrslow")}); };
        break;
    case QueueState::SchedulerStopped:
        stopped = std::make_unique<StoppedScheduler>(cups.pid());
        break;
    case QueueState::PausedWhilePrinting:
        restore = useQueue(QStringLiteral("qvrslow"));
        // Paused by its operator once the printer is at work on the job.
        next = [] {
            (void)QTest::qWaitFor(
                [] {
                    return ask(QStringLiteral("lpstat"), {QStringLiteral("-p"), QStringLiteral("qvrslow")})
                        .contains(QLatin1String("now printing"));
                },
                10000);
            ask(QStringLiteral("cupsdisable"), {QStringLiteral("qvrslow")});
        };
        break;
    case QueueState::TwoPressesStopped:
        restore = useQueue(QStringLiteral("qvrstop"));
        break;
    case QueueState::FailsLater:
        break;
    }
    if (QueueState(state) == QueueState::TwoPresses)
        restore = useQueue(QStringLiteral("qvrslow"));
    // Back as it was however the row ends; the printouts end, and their
    // message windows go.
    const Finally back([&] {
        if (stopped)
            stopped->resume();
        // A hand-over still stalled breaks; the printouts end on the print
        // service they started on, the proxy included.
        if (proxy)
            proxy->cut();
        server.reset();
        restore();
        (void)QTest::qWaitFor([] { return printoutsAtWork() == 0; }, 15000);
        proxy.reset();
        fullPort.reset();
        setPrintPdfWrite(PdfWrite());
        QTest::qWait(50);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("PrintNews"))
                delete w;
    });

    // A press never waits for the scheduler, and the window goes on
    // answering while it thinks: a timer of the test keeps firing.
    QElapsedTimer clock;
    QWidget* window = report.open();
    QVERIFY(window);
    const QPointer<QLabel> status = control<QLabel>(window, report.statusLabel);
    // What the user reads: the window's status line, or once the window is
    // gone, the message window.
    const auto shown = [&status]() -> QString {
        if (status)
            return status->text();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("PrintNews") && w->isVisible())
                return static_cast<QMessageBox*>(w)->text();
        return {};
    };
    if (QueueState(state) == QueueState::BackThenFailure)
        next = [window, &report] { clickButton(window, report.backButton); };
    if (QueueState(state) == QueueState::TwoPressesStopped)
        next = [window, &report] { clickButton(window, report.printButton); };
    QStringList texts;
    qint64 firstAnswer = -1;
    bool newestFollowed = true;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const QString text = shown();
        if (texts.isEmpty() || texts.last() != text) {
            texts.append(text);
            if (firstAnswer < 0 && !text.startsWith(QLatin1String("Sending")))
                firstAnswer = clock.elapsed();
            if (!seen.isEmpty() && QRegularExpression(seen).match(text).hasMatch()) {
                next();
                next = [] {};
            }
        }
    });
    tick.start(10);
    clock.start();
    clickButton(window, report.printButton);
    // The press returned before any answer.
    QVERIFY2(shown().startsWith(QLatin1String("Sending")), qPrintable(shown()));
    int firstJob = 0;
    if (QueueState(state) == QueueState::TwoPresses) {
        QTRY_VERIFY(shown().startsWith(QLatin1String("Sent to")));
        firstJob = shown().section(QLatin1String("job "), 1).section(QLatin1Char(')'), 0, 0).toInt();
        clickButton(window, report.printButton);
        // The line follows the second press: no news of the first shows,
        // and it says "Printed" only once the second job completed.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (texts.last().startsWith(QLatin1String("Printed"))
                && !ask(QStringLiteral("lpstat"),
                    {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"),
                        QStringLiteral("qvrslow")})
                        .contains(QStringLiteral("qvrslow-%1 ").arg(firstJob + 1)))
                newestFollowed = false;
        });
    }
    const QRegularExpression expected(says);
    QTRY_VERIFY2_WITH_TIMEOUT(
        expected.match(shown()).hasMatch(), qPrintable(texts.join(QLatin1Char('\n')) + cups.log()), 20000);
    tick.stop();
    const QString final = shown();
    // The silence is said once the wait is over, never before, and the
    // window went on answering meanwhile: the timer saw it still sending.
    if (QRegularExpression(QStringLiteral("^The print service does not answer"))
            .match(texts.value(1))
            .hasMatch()) {
        QVERIFY2(firstAnswer >= kWaitMs, qPrintable(QString::number(firstAnswer)));
        QVERIFY2(
            texts.first().startsWith(QLatin1String("Sending")), qPrintable(texts.join(QLatin1Char('\n'))));
    }
    if (!seen.isEmpty())
        QVERIFY2(
            texts.filter(QRegularExpression(seen)).size() > 0, qPrintable(texts.join(QLatin1Char('\n'))));
    if (!never.isEmpty())
        QVERIFY2(
            texts.filter(QRegularExpression(never)).isEmpty(), qPrintable(texts.join(QLatin1Char('\n'))));
    if (firstJob > 0) {
        QVERIFY2(newestFollowed, qPrintable(texts.join(QLatin1Char('\n'))));
        QVERIFY2(texts.filter(QStringLiteral("job %1)").arg(firstJob)).size() == 1,
            qPrintable(texts.join(QLatin1Char('\n'))));
    }

    // The report is kept whole as a PDF where the window says, or not at all.
    const QStringList kept = pdfsIn(folder->path());
    QCOMPARE(kept.size(), qsizetype(pdfs));
    for (const QString& pdf : kept)
        QCOMPARE(pdfPages(folder->filePath(pdf)), report.pages);
    if (pdfs > 0)
        QVERIFY(final.contains(QDir::toNativeSeparators(folder->filePath(kept.last()))));
    // No job is left on a queue without its document (before any clean-up
    // of the test), but while the hand-over still goes on. Asked of the
    // scheduler itself, whatever the program was pointed at.
    if (stopped)
        stopped->resume();
    const QString queued = ask(
        QStringLiteral("lpstat"), {QStringLiteral("-h"), QString::fromUtf8(socket), QStringLiteral("-o")});
    if (QueueState(state) != QueueState::StalledHandOver) {
        QVERIFY2(!queued.contains(QRegularExpression(
                     QStringLiteral("^\\S+-\\d+\\s+\\S+\\s+0\\s"), QRegularExpression::MultilineOption)),
            qPrintable(queued));
    }
    // A job the program canceled is no longer on the queue (before any
    // clean-up of the test).
    const QRegularExpressionMatch canceled
        = QRegularExpression(QStringLiteral("job (\\d+) was canceled")).match(final);
    if (canceled.hasMatch())
        QVERIFY2(!queued.contains(QStringLiteral("-%1 ").arg(canceled.captured(1))), qPrintable(queued));
    QVERIFY(
        QDir(folder->path()).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden).isEmpty());
}

void TstPrintCups::finishedPrintoutsGiveTheirThreadsBack_data()
{
    // Fifty presses in a row with no printer (each written as a PDF), or on
    // a healthy queue (each printed: none is lost, none written as a PDF,
    // however many connections the burst would take).
    QTest::addColumn<bool>("printer");
    QTest::newRow("no printer") << false;
    QTest::newRow("healthy queue") << true;
}

void TstPrintCups::finishedPrintoutsGiveTheirThreadsBack()
{
    // Once all are done, the program holds no thread of theirs.
    QFETCH(bool, printer);
    constexpr int kPresses = 50;
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    setIgnoreDefaultPrinter(!printer);
    const Finally back([] { setIgnoreDefaultPrinter(false); });
    const PrintedReport& report = reports().at(1);
    QWidget* window = report.open();
    QVERIFY(window);
    const qsizetype before = threads();
    const qsizetype jobs = cups.keptJobs().size();
    QStringList failures; // every news of a press that did not print
    const QPointer<QLabel> status = control<QLabel>(window, report.statusLabel);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (status && printer && !status->text().startsWith(QLatin1String("Sen"))
            && !status->text().startsWith(QLatin1String("Printed")) && !failures.contains(status->text()))
            failures.append(status->text());
    });
    tick.start(5);
    for (int press = 0; press < kPresses; ++press)
        clickButton(window, report.printButton);
    if (printer)
        QTRY_COMPARE_WITH_TIMEOUT(cups.keptJobs().size(), jobs + kPresses, 60000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(pdfsIn(folder->path()).size(), qsizetype(kPresses), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(printoutsAtWork(), 0, 30000);
    tick.stop();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    if (printer) {
        QCOMPARE(status->text(), QStringLiteral("Printed on %1.").arg(kQueue));
        QCOMPARE(pdfsIn(folder->path()).size(), qsizetype(0));
    }
    // The pool lets its idle threads go soon after.
    QTRY_VERIFY2_WITH_TIMEOUT(threads() <= before + 2,
        qPrintable(QStringLiteral("%1 threads, %2 before").arg(threads()).arg(before)), 10000);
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
    QTest::newRow("connection never completes") << true << int(QueueState::NeverConnects) << true;
    QTest::newRow("scheduler stopped") << true << int(QueueState::SchedulerStopped) << true;
    // Quit once the window says "Sent to", the printer failing 8 s later:
    // whatever its follow said last, the job had not completed.
    QTest::newRow("sent, the printer fails later") << true << int(QueueState::FailsLater) << true;
}

void TstPrintCups::quittingWhilePrintingKeepsTheReport()
{
    QFETCH(bool, printer);
    QFETCH(int, state);
    QFETCH(bool, pdf);
    std::unique_ptr<StoppedScheduler> stopped;
    if (QueueState(state) == QueueState::SchedulerStopped)
        stopped = std::make_unique<StoppedScheduler>(cups.pid());
    std::unique_ptr<FullPort> fullPort;
    std::unique_ptr<OtherServer> server;
    if (QueueState(state) == QueueState::NeverConnects) {
        fullPort = std::make_unique<FullPort>();
        server = std::make_unique<OtherServer>(loopback(fullPort->port));
    }
    const bool failsLater = QueueState(state) == QueueState::FailsLater;
    if (failsLater)
        ask(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("qvrlong")});
    const Finally back([failsLater] {
        if (!failsLater)
            return;
        ask(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("qvrlong")});
        ask(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue});
    });
    const int before = int(cups.keptJobs().size());

    // The program ends normally, without waiting out the print service: an
    // unfinished job gets 2 s, then its report is written.
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(folder->path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPrintAndQuit),
        failsLater    ? QStringLiteral("sent")
            : printer ? QStringLiteral("cups")
                      : QStringLiteral("none"));
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(program.readAll());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(said));
    // It ended without waiting out the print service (10 s there).
    QVERIFY2(clock.elapsed() < 9000, qPrintable(QString::number(clock.elapsed())));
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
