#include "printjob.h"

#include "core/background.h"
#include "core/paths.h"
#include "model.h"
#include "printer.h"

#include <QCoreApplication>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

#include <cups/cups.h>
#include <pthread.h>
#include <signal.h>

namespace {

// The print service as the press found it: the work of the press and the
// questions about its job go there, whatever the settings say later.
struct Server {
    QByteArray name; // as CUPS_SERVER gives it: a socket, or a host and its port
    http_encryption_t encryption = HTTP_ENCRYPTION_IF_REQUESTED;

    // The settings now, read afresh.
    static Server now()
    {
        cupsSetServer(nullptr);
        Server out;
        out.name = QByteArray(cupsServer());
        if (!out.name.startsWith('/'))
            out.name = (out.name.contains(':') ? '[' + out.name + ']' : out.name) + ':'
                + QByteArray::number(ippPort());
        out.encryption = cupsEncryption();
        return out;
    }
    // Points this thread's CUPS calls at it (the pool's threads serve one
    // press after another).
    void use() const
    {
        cupsSetServer(name.constData());
        cupsSetEncryption(encryption);
    }
};

} // namespace

// What a press hands to its work, fixed at the press. The layout writes
// `pdf` before its result comes back; it is read only afterwards.
struct Printout {
    ReportDocument doc;
    QByteArray title; // the job's name: the report's title
    QString baseName; // of the PDF written instead
    QString folder; // where that PDF goes: the current folder at the press
    double column = 0; // the language of the press
    bool usePrinter = true;
    Server server;
    QByteArray pdf;
    // Set when the silence was reported or the program ends: no job is
    // created any more, and a wait while none exists is given up. An int:
    // the CUPS connection attempt reads it as its cancel flag.
    std::atomic<int> stop{0};
};

// How a hand-over of the document ended.
struct HandOver {
    enum Kind {
        Sent, // the scheduler has the whole document of job `job`
        NoPrinter, // no printer to use: none defined
        ServiceDown, // nothing answers at the print service's address
        Refused, // the queue refused the job: `why`
        NotReceived, // job `job` lacks its document and was canceled: `why`, empty when the connection broke
        Lost, // the connection was lost before a job existed
        LostWithJob, // the scheduler could not be reached about job `job` for the step limit
        GaveUp, // the press's stop flag or the program's end gave a wait up
    };
    Kind kind = GaveUp;
    QByteArray queue;
    QString why;
    int job = 0;
};

// What the scheduler says about a job; the GUI thread words it.
struct JobNews {
    enum class State {
        Waiting,
        Paused, // the printer's operator paused it
        PrinterFailed, // the printer stopped after a failure: `said`
        Held, // `heldFor`; `said` the job's printer message
        Completed,
        Aborted,
        Canceled,
        WithoutDocument, // created, its document never received whole
    };
    enum class HeldFor { Password, Error, Release };
    State state = State::Waiting;
    HeldFor heldFor = HeldFor::Release;
    QString said; // the printer's own words, possibly empty
};

namespace {

int serviceWaitMs = 10000;
// How long one step of a printout waits for the print service once the press
// has its answer (a document handed over late, a question about a job): the
// scheduler counts as unreachable only when it has not answered for so long.
constexpr int kStepLimitMs = 120000;
// A question about followed jobs waits this long before it is asked again.
constexpr int kQuestionMs = 10000;
// How often the jobs taken are asked about; while the program ends, more often.
constexpr int kFollowEveryMs = 500;
constexpr int kFollowWhileEndingMs = 100;
// After a document sent whole whose answer was lost, how long the job may
// still show it incoming before it counts as lacking it.
constexpr int kSettleMs = 5000;
// How many documents are handed over at once; more presses wait their turn,
// so that a burst never takes all of the scheduler's connections.
constexpr int kHandOversAtOnce = 4;
// How long the program's end waits for unfinished jobs.
constexpr int kEndWaitMs = 2000;

bool quitting = false; // the program ends: jobs get their last 2 s (GUI thread)

PdfWrite& testWrite()
{
    static PdfWrite write;
    return write;
}

// A print service that goes away in the middle of a document makes a write
// fail, not the program end.
void ignoreBrokenPipes()
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

bool failed(ipp_status_t status)
{
    return status >= IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// Whether a failed step lost the connection, rather than got the
// scheduler's own refusal.
bool connectionLost(ipp_status_t status)
{
    return status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
        || !failed(status);
}

// One connection to a print service. Each step waits `stepMs` at most;
// every wait gives up when the program ends, and while a `stop` flag is
// given, when it is set. `gaveUp` tells that a wait was given up: whatever
// CUPS returned then is not an answer.
class Connection {
public:
    Connection(const Server& server, std::atomic<int>* stopFlag, int stepMs)
        : stop(stopFlag)
        , step(stepMs)
    {
        // Never a password prompt on the terminal: the program has none.
        cupsSetPasswordCB2(
            [](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
            nullptr);
        server.use();
        http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, server.encryption, 1, stepMs,
            reinterpret_cast<int*>(stop ? stop : &backgroundEnding()));
        if (!http) {
            gaveUp = backgroundEnding() != 0 || (stop && *stop != 0);
            return;
        }
        // A wait looks at the clock and at the flags every tenth of a second.
        httpSetTimeout(http, 0.1, &Connection::waited, this);
        nextStep();
    }
    ~Connection()
    {
        if (http)
            httpClose(http);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The next step gets its own time.
    void nextStep() { stepEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(step); }
    // From here on the stop flag no longer ends a wait: a job exists.
    void jobCreated() { stop = nullptr; }

    http_t* http = nullptr;
    bool gaveUp = false;

private:
    static int waited(http_t*, void* self)
    {
        auto* connection = static_cast<Connection*>(self);
        const bool giveUp = backgroundEnding() != 0 || (connection->stop && *connection->stop != 0)
            || std::chrono::steady_clock::now() >= connection->stepEnd;
        if (giveUp)
            connection->gaveUp = true;
        return giveUp ? 0 : 1;
    }

    std::atomic<int>* stop;
    int step;
    std::chrono::steady_clock::time_point stepEnd;
};

// The queue's address on the print service this thread uses.
QByteArray printerUri(const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
        "/printers/%s", queue.constData());
    return QByteArray(uri);
}

// Asks the scheduler for attributes of the queue, of one of its jobs (`job`)
// or of its unfinished jobs, by `operation`; null when it did not answer.
ipp_t* ask(http_t* http, ipp_op_t operation, const QByteArray& queue, int job,
    const std::vector<const char*>& wanted)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).constData());
    if (job > 0)
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(wanted.size()),
        nullptr, wanted.data());
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (response && failed(ippGetStatusCode(response))) {
        ippDelete(response);
        return nullptr;
    }
    return response;
}

QString text(ipp_t* response, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    const char* value = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

QStringList keywords(ipp_t* response, const char* name)
{
    QStringList out;
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
        if (const char* value = ippGetString(attribute, i, nullptr))
            out.append(QString::fromUtf8(value));
    return out;
}

int number(ipp_t* response, const char* name, int otherwise)
{
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    return attribute
            && (ippGetValueTag(attribute) == IPP_TAG_INTEGER || ippGetValueTag(attribute) == IPP_TAG_ENUM)
        ? ippGetInteger(attribute, 0)
        : otherwise;
}

// The queue's state as the scheduler gives it.
struct Printer {
    bool answered = false;
    bool stopped = false;
    QString message; // printer-state-message: the queue's own words
    QStringList reasons; // printer-state-reasons
};

Printer askPrinter(http_t* http, const QByteArray& queue)
{
    Printer out;
    ipp_t* response = ask(http, IPP_OP_GET_PRINTER_ATTRIBUTES, queue, 0,
        {"printer-state", "printer-state-message", "printer-state-reasons"});
    if (!response)
        return out;
    out.answered = true;
    out.stopped = number(response, "printer-state", 0) == IPP_PSTATE_STOPPED;
    out.message = text(response, "printer-state-message");
    out.reasons = keywords(response, "printer-state-reasons");
    ippDelete(response);
    return out;
}

// Whether a job the printer had started waits on the queue because the
// printer stopped at its failure: the scheduler marks that job
// "printer-stopped". An operator's pause marks none (the job it interrupts
// keeps "job-printing", the jobs behind it no reason), whatever words the
// operator typed. A scheduler started again marks every waiting job of a
// stopped queue so, hence "started". Nothing when the scheduler did not answer.
std::optional<bool> startedJobStopped(http_t* http, const QByteArray& queue)
{
    ipp_t* response = ask(http, IPP_OP_GET_JOBS, queue, 0, {"job-state-reasons", "time-at-processing"});
    if (!response)
        return std::nullopt;
    // The jobs come one after the other, each in its own group.
    bool found = false;
    bool started = false;
    bool stopped = false;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a && !found; a = ippNextAttribute(response)) {
        const char* name = ippGetName(a);
        if (!name || ippGetGroupTag(a) != IPP_TAG_JOB) {
            started = stopped = false;
            continue;
        }
        if (std::strcmp(name, "time-at-processing") == 0)
            started = ippGetValueTag(a) == IPP_TAG_INTEGER && ippGetInteger(a, 0) > 0;
        if (std::strcmp(name, "job-state-reasons") == 0)
            for (int i = 0; i < ippGetCount(a); ++i)
                if (const char* reason = ippGetString(a, i, nullptr))
                    stopped = stopped || std::strcmp(reason, "printer-stopped") == 0;
        found = started && stopped;
    }
    ippDelete(response);
    return found;
}

// A stopped printer: stopped by a failure when an error is among its reasons
// or a job it had started waits stopped by it (`jobStopped`); else paused by
// its operator, whose typed words may then be the message. `said` gets the
// failure's words: the printer's message (the backend's, say "paper jam in
// tray 2"), else the errors.
bool stoppedByFailure(const Printer& printer, bool jobStopped, QString* said)
{
    QStringList errors;
    for (const QString& reason : printer.reasons)
        if (reason.endsWith(QLatin1String("-error")))
            errors.append(reason);
    if (!jobStopped && errors.isEmpty())
        return false;
    const bool wordless = printer.message.isEmpty()
        || printer.message.compare(QLatin1String("Paused"), Qt::CaseInsensitive) == 0;
    *said = wordless ? errors.join(QLatin1String(", ")) : printer.message;
    return true;
}

// What the scheduler says about a job; nothing when it did not answer.
std::optional<JobNews> askJob(http_t* http, const QByteArray& queue, int job)
{
    ipp_t* response = ask(http, IPP_OP_GET_JOB_ATTRIBUTES, queue, job,
        {"job-state", "job-state-reasons", "job-printer-state-message", "time-at-processing",
            "number-of-documents"});
    if (!response)
        return std::nullopt;
    const int state = number(response, "job-state", 0);
    const QStringList reasons = keywords(response, "job-state-reasons");
    // A job the printer has started: held afterwards, it was held after an error.
    const bool processed = number(response, "time-at-processing", 0) > 0;
    const int documents = number(response, "number-of-documents", 1);
    const QString jobMessage = text(response, "job-printer-state-message");
    ippDelete(response);

    JobNews news;
    switch (state) {
    case IPP_JSTATE_COMPLETED:
        news.state = JobNews::State::Completed;
        break;
    case IPP_JSTATE_ABORTED:
        news.state = JobNews::State::Aborted;
        break;
    case IPP_JSTATE_CANCELED:
        news.state = JobNews::State::Canceled;
        break;
    case IPP_JSTATE_HELD:
        if (reasons.contains(QLatin1String("job-incoming")) || documents == 0) {
            news.state = JobNews::State::WithoutDocument;
            break;
        }
        news.state = JobNews::State::Held;
        news.heldFor = reasons.contains(QLatin1String("cups-held-for-authentication"))
            ? JobNews::HeldFor::Password
            : processed ? JobNews::HeldFor::Error
                        : JobNews::HeldFor::Release;
        news.said = jobMessage;
        break;
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_PENDING: {
        const Printer printer = askPrinter(http, queue);
        if (!printer.answered)
            return std::nullopt;
        if (printer.stopped) {
            const std::optional<bool> jobStopped = startedJobStopped(http, queue);
            if (!jobStopped)
                return std::nullopt;
            news.state = stoppedByFailure(printer, *jobStopped, &news.said) ? JobNews::State::PrinterFailed
                                                                            : JobNews::State::Paused;
        }
        break;
    }
    default:
        break;
    }
    return news;
}

// A reason as the middle of a sentence.
QString withoutFullStop(QString reason)
{
    reason = reason.trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

// Waits `ms`; false when the program ends meanwhile.
bool waitFor(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!backgroundEnding() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !backgroundEnding();
}

// What became of job `job` after the answer to its document was lost (or
// refused): asked on new connections, which only the program's end gives
// up. A job that has its document is followed; one known to lack it is
// canceled, always, since it cannot print. `lacking` tells that it is known
// already; `sentWhole` that every byte went out, so that the scheduler may
// still be reading them for a while.
HandOver settle(const Printout& printout, const QByteArray& queue, int job, bool lacking, bool sentWhole,
    const QString& why)
{
    HandOver out;
    out.queue = queue;
    out.job = job;
    out.why = why;
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };
    do {
        Connection connection(printout.server, nullptr, kQuestionMs);
        if (connection.http && !lacking) {
            const std::optional<JobNews> news = askJob(connection.http, queue, job);
            if (news && news->state != JobNews::State::WithoutDocument) {
                out.kind = HandOver::Sent;
                return out;
            }
            if (news && (!sentWhole || since() >= kSettleMs))
                lacking = true;
        }
        if (connection.http && lacking) {
            const ipp_status_t canceled = cupsCancelJob2(connection.http, queue.constData(), job, 0);
            // Canceled, or the scheduler says it cannot be (it is gone).
            if (!failed(canceled) || !connectionLost(canceled)) {
                out.kind = HandOver::NotReceived;
                return out;
            }
        }
        if (since() >= kStepLimitMs) {
            out.kind = HandOver::LostWithJob;
            return out;
        }
    } while (waitFor(kFollowEveryMs));
    out.kind = HandOver::GaveUp;
    return out;
}

// Hands the laid-out report to the print service as one job of one PDF
// document, each step the scheduler's answer. No job is created once the
// press was answered by the silence.
HandOver handOverDocument(const std::shared_ptr<Printout>& printout)
{
    ignoreBrokenPipes();
    HandOver out;
    auto owner = std::make_unique<Connection>(printout->server, &printout->stop, kStepLimitMs);
    Connection& connection = *owner;
    if (!connection.http) {
        out.kind = connection.gaveUp ? HandOver::GaveUp : HandOver::ServiceDown;
        return out;
    }
    cups_dest_t* dest = cupsGetNamedDest(connection.http, nullptr, nullptr);
    if (!dest) {
        const ipp_status_t status = cupsLastError();
        out.kind = connection.gaveUp                                  ? HandOver::GaveUp
            : status == IPP_STATUS_ERROR_NOT_FOUND || !failed(status) ? HandOver::NoPrinter
                                                                      : HandOver::Lost;
        return out;
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> owned(
        dest, [](cups_dest_t* d) { cupsFreeDests(1, d); });
    out.queue = QByteArray(dest->name);

    cups_dinfo_t* info = printout->stop ? nullptr : cupsCopyDestInfo(connection.http, dest);
    const std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> ownedInfo(info, cupsFreeDestInfo);
    int job = 0;
    const ipp_status_t created = info && !printout->stop
        ? cupsCreateDestJob(connection.http, dest, info, &job, printout->title.constData(), 0, nullptr)
        : IPP_STATUS_ERROR_INTERNAL;
    if (failed(created) || job <= 0) {
        if (connection.gaveUp || printout->stop || backgroundEnding()) {
            out.kind = HandOver::GaveUp;
        } else if (connectionLost(created)) {
            out.kind = HandOver::Lost;
        } else {
            // The queue's own reason when it gave one (a queue that rejects
            // jobs gives it in its state message), else the scheduler's.
            const QString scheduler = QString::fromUtf8(cupsLastErrorString());
            connection.nextStep();
            const Printer printer = askPrinter(connection.http, out.queue);
            out.kind = HandOver::Refused;
            out.why = withoutFullStop(printer.message.isEmpty() ? scheduler : printer.message);
        }
        return out;
    }
    out.job = job;
    connection.jobCreated();
    connection.nextStep();
    const bool sentWhole = cupsStartDestDocument(connection.http, dest, info, job,
                               printout->title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1)
            == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(connection.http, printout->pdf.constData(), size_t(printout->pdf.size()))
            == HTTP_STATUS_CONTINUE;
    // The scheduler's own answer to the document, read here rather than the
    // last status CUPS keeps: a wait given up or a connection closed leaves
    // the previous answer in place.
    ipp_t* answer
        = sentWhole ? cupsGetResponse(connection.http, ("/printers/" + out.queue).constData()) : nullptr;
    const ipp_status_t finished = answer ? ippGetStatusCode(answer) : cupsLastError();
    ippDelete(answer);
    if (answer && !connection.gaveUp && !failed(finished)) {
        out.kind = HandOver::Sent;
        return out;
    }
    // The scheduler refused the document (and said why), or its answer was
    // lost: the job's own state tells whether it has the document.
    const bool refused = answer && !connection.gaveUp && !connectionLost(finished);
    const QString why = refused ? withoutFullStop(QString::fromUtf8(cupsLastErrorString())) : QString();
    owner.reset();
    return settle(*printout, out.queue, job, refused, sentWhole, why);
}

// A job followed, as the questions about it need it.
struct Followed {
    Server server;
    QByteArray queue;
    int job = 0;
};

// Asks about every job followed, on one connection per print service; a
// job the scheduler did not answer about has no news.
std::vector<std::optional<JobNews>> askAbout(const std::vector<Followed>& jobs)
{
    ignoreBrokenPipes();
    std::vector<std::optional<JobNews>> news(jobs.size());
    std::unique_ptr<Connection> connection;
    const Server* on = nullptr;
    bool unreachable = false;
    for (size_t i = 0; i < jobs.size() && !backgroundEnding(); ++i) {
        const Followed& f = jobs[i];
        if (!on || on->name != f.server.name) {
            on = &f.server;
            connection = std::make_unique<Connection>(f.server, nullptr, kQuestionMs);
            unreachable = !connection->http;
        }
        if (unreachable)
            continue;
        connection->nextStep();
        news[i] = askJob(connection->http, f.queue, f.job);
        if (!news[i] && !backgroundEnding()) {
            // Asked again once on a new connection: the one kept may have
            // been closed by the scheduler meanwhile.
            connection = std::make_unique<Connection>(f.server, nullptr, kQuestionMs);
            news[i] = connection->http ? askJob(connection->http, f.queue, f.job) : std::nullopt;
            unreachable = !news[i];
        }
    }
    return news;
}

// Each failure: its words, whether the report is then written as a PDF, and
// whether it is the press's last news.
using Failure = PrintJob::Failure;
struct FailureRule {
    Failure failure;
    MessageId words;
    bool needsPdf;
    bool final;
};
constexpr FailureRule kFailures[] = {
    {Failure::NotLaidOut, MessageId::ReportNotLaidOut, false, true},
    {Failure::NoPrinter, MessageId::WrittenToPdf, true, true}, // the PDF's own words
    {Failure::ServiceDown, MessageId::PrintServiceDown, true, true},
    {Failure::Refused, MessageId::PrintRefused, true, true},
    {Failure::NotReceived, MessageId::PrintNotReceived, true, true},
    {Failure::Lost, MessageId::PrintConnectionLost, true, true},
    {Failure::LostWithJob, MessageId::PrintConnectionLostWithJob, true, true},
    {Failure::Silent, MessageId::PrintServiceSilent, true, false},
    {Failure::Held, MessageId::PrintJobHeld, true, false},
    {Failure::PrinterFailed, MessageId::PrintPrinterFailed, true, false},
    {Failure::Aborted, MessageId::PrintJobAborted, true, true},
    {Failure::Canceled, MessageId::PrintJobCanceled, true, true},
};

const FailureRule& ruleFor(Failure failure)
{
    for (const FailureRule& rule : kFailures)
        if (rule.failure == failure)
            return rule;
    return kFailures[0];
}

} // namespace

// The printouts of the program, on the GUI thread: the jobs not yet at
// their last news, the turns of the hand-overs, and the follow of the jobs
// the scheduler has, all asked about together every kFollowEveryMs.
class Printouts : public QObject {
public:
    static Printouts& instance()
    {
        static Printouts* all = new Printouts; // lives as long as the program
        return *all;
    }

    QList<QPointer<PrintJob>> live;

    // Hands the job's document over when a turn is free.
    void handOverWhenFree(PrintJob* job)
    {
        waiting.push_back(job);
        startHandOvers();
    }

    void follow(PrintJob* job)
    {
        followed.append(job);
        if (!tick.isActive())
            tick.start(quitting ? kFollowWhileEndingMs : kFollowEveryMs);
    }

    void quickly() { tick.setInterval(kFollowWhileEndingMs); }

private:
    Printouts() { connect(&tick, &QTimer::timeout, this, &Printouts::ask); }

    void startHandOvers()
    {
        while (handingOver < kHandOversAtOnce && !waiting.empty()) {
            const QPointer<PrintJob> job = waiting.front();
            waiting.pop_front();
            if (!job)
                continue;
            ++handingOver;
            const bool started = runInBackground(
                this, [printout = job->printout] { return handOverDocument(printout); },
                [this, job](const HandOver& result) {
                    --handingOver;
                    if (job)
                        job->handedOver(result);
                    startHandOvers();
                });
            if (!started)
                --handingOver; // the program ends: its report is written then
        }
    }

    void ask()
    {
        followed.removeIf(
            [](const QPointer<PrintJob>& job) { return !job || job->state == PrintJob::State::Final; });
        if (followed.isEmpty()) {
            tick.stop();
            return;
        }
        if (asking)
            return;
        std::vector<Followed> jobs;
        for (const QPointer<PrintJob>& job : std::as_const(followed))
            jobs.push_back({job->printout->server, job->queue.toUtf8(), job->jobNumber});
        const QList<QPointer<PrintJob>> asked = followed;
        asking = runInBackground(
            this, [jobs] { return askAbout(jobs); },
            [this, asked](const std::vector<std::optional<JobNews>>& news) {
                asking = false;
                for (qsizetype i = 0; i < asked.size(); ++i)
                    if (asked[i] && asked[i]->state != PrintJob::State::Final)
                        asked[i]->followed(news[size_t(i)]);
            });
    }

    QTimer tick;
    bool asking = false;
    QList<QPointer<PrintJob>> followed;
    int handingOver = 0;
    std::deque<QPointer<PrintJob>> waiting;
};

int printServiceWaitMs()
{
    return serviceWaitMs;
}

void setPrintServiceWaitMs(int ms)
{
    serviceWaitMs = ms;
}

void setPrintPdfWrite(const PdfWrite& write)
{
    testWrite() = write;
}

PrintJob::PrintJob(const ReportDocument& doc, const QString& pdfBaseName, double languageColumn)
    : printout(std::make_shared<Printout>())
{
    printout->doc = doc;
    printout->title = reportJobTitle(doc).toUtf8();
    printout->baseName = pdfBaseName;
    printout->folder = startFolder(); // empty when the system cannot name it
    printout->column = languageColumn;
    printout->usePrinter = !ignoreDefaultPrinter();
    printout->server = Server::now();
    Printouts::instance().live.append(this);

    current.result = MessageId::PrintSending;
    current.ok = true;
    current.final = false;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, &PrintJob::serviceSilent);
}

PrintJob::~PrintJob()
{
    Printouts::instance().live.removeAll(this);
    Printouts::instance().live.removeAll(nullptr);
}

void PrintJob::start()
{
    runInBackground(
        this, [printout = printout] { return reportPdf(printout->doc, printout->column, &printout->pdf); },
        [this](const QString& error) { laidOut(error); });
}

void PrintJob::laidOut(const QString& error)
{
    if (!error.isEmpty()) {
        fail(Failure::NotLaidOut, error);
        return;
    }
    if (!printout->usePrinter) {
        fail(Failure::NoPrinter);
        return;
    }
    // The print service is asked from now on; it gets its time.
    deadline.start(printServiceWaitMs());
    Printouts::instance().handOverWhenFree(this);
}

void PrintJob::serviceSilent()
{
    if (state != State::Sending)
        return;
    state = State::Silent;
    printout->stop = 1; // no job is created any more; a connection attempt is given up
    fail(Failure::Silent);
}

void PrintJob::handedOver(const HandOver& result)
{
    deadline.stop();
    if (!result.queue.isEmpty())
        queue = QString::fromUtf8(result.queue);
    if (result.job > 0)
        jobNumber = result.job;
    if (result.kind == HandOver::Sent) {
        state = state == State::Silent ? State::AnsweredLate : State::Answered;
        lastAnswer.start();
        JobNews waiting;
        followed(waiting);
        Printouts::instance().follow(this);
        return;
    }
    if (result.kind == HandOver::GaveUp) {
        // Given up by the silence (said already) or by the program's end
        // (which writes the report).
        if (state == State::Silent)
            endAsSaid();
        return;
    }
    if (state == State::Silent && jobNumber == 0) {
        // No job came of the press: the silence said all there is to say.
        endAsSaid();
        return;
    }
    switch (result.kind) {
    case HandOver::NoPrinter:
        fail(Failure::NoPrinter);
        return;
    case HandOver::ServiceDown:
        fail(Failure::ServiceDown);
        return;
    case HandOver::Refused:
        fail(Failure::Refused, result.why);
        return;
    case HandOver::NotReceived:
        fail(Failure::NotReceived,
            result.why.isEmpty() ? message(MessageId::PrintConnectionBroke, printout->column) : result.why);
        return;
    case HandOver::Lost:
        fail(Failure::Lost);
        return;
    case HandOver::LostWithJob:
        fail(Failure::LostWithJob);
        return;
    case HandOver::Sent:
    case HandOver::GaveUp:
        return;
    }
}

void PrintJob::followed(const std::optional<JobNews>& news)
{
    if (!news) {
        // Asked again at the next tick; lost only once unreachable for the step limit.
        if (lastAnswer.elapsed() >= kStepLimitMs)
            fail(Failure::LostWithJob);
        return;
    }
    lastAnswer.restart();
    const double column = printout->column;
    PrintOutcome next;
    next.where = queue;
    next.job = jobNumber;
    next.final = false;
    switch (news->state) {
    case JobNews::State::Waiting:
    case JobNews::State::WithoutDocument:
        next.ok = state != State::AnsweredLate;
        next.result = next.ok ? MessageId::SentToPrinter : MessageId::PrintAnsweredLate;
        break;
    case JobNews::State::Paused:
        next.result = MessageId::SentPrinterPaused;
        break;
    case JobNews::State::Completed:
        next.result = MessageId::Printed;
        next.ok = true;
        next.final = true;
        break;
    case JobNews::State::PrinterFailed:
        fail(Failure::PrinterFailed,
            news->said.isEmpty() ? message(MessageId::NoReasonGiven, column) : news->said);
        return;
    case JobNews::State::Held: {
        const QString said
            = news->said.isEmpty() ? QString() : QStringLiteral(" (") + news->said + QLatin1Char(')');
        fail(Failure::Held,
            news->heldFor == JobNews::HeldFor::Password    ? message(MessageId::HeldForPassword, column)
                : news->heldFor == JobNews::HeldFor::Error ? message(MessageId::HeldAfterError, column) + said
                                                           : message(MessageId::HeldUntilReleased, column));
        return;
    }
    case JobNews::State::Aborted:
        fail(Failure::Aborted);
        return;
    case JobNews::State::Canceled:
        fail(Failure::Canceled);
        return;
    }
    if (next.result != current.result || next.final || current.result == MessageId::PrintSending)
        decide(next, false);
}

void PrintJob::fail(Failure failure, const QString& why)
{
    const FailureRule& rule = ruleFor(failure);
    if (rule.words == current.result && why == current.why)
        return; // said already
    PrintOutcome next;
    next.result = rule.words;
    next.final = rule.final;
    next.where = queue;
    next.why = why;
    next.job = jobNumber;
    decide(next, rule.needsPdf);
}

void PrintJob::decide(PrintOutcome outcome, bool needsPdf)
{
    current = outcome;
    current.instead.reset();
    if (current.final)
        state = State::Final;
    if (needsPdf && pdf == Pdf::None)
        writePdf();
    if (pdf == Pdf::Asked)
        return; // said once the PDF is written
    announce();
}

void PrintJob::endAsSaid()
{
    PrintOutcome last = current;
    last.final = true;
    decide(last, false);
}

void PrintJob::writePdf()
{
    pdf = Pdf::Asked;
    // A disk can be slow. When the program ends meanwhile, finishPrintouts()
    // writes it.
    runInBackground(
        this,
        [printout = printout, write = testWrite()] {
            return savePdf(printout->pdf, printout->baseName, printout->folder, write);
        },
        [this](const PdfOutcome& outcome) { pdfWritten(outcome); });
}

void PrintJob::pdfWritten(const PdfOutcome& outcome)
{
    written = outcome;
    pdf = Pdf::Written;
    announce();
}

void PrintJob::announce()
{
    if (written) {
        if (current.result == ruleFor(Failure::NoPrinter).words) {
            // No printer: the PDF is all there is to say.
            const bool final = current.final;
            current = PrintOutcome::fromPdf(*written);
            current.final = final;
        } else if (written->ok || !onPaper()) {
            current.instead = written; // a PDF that failed is no news once the job printed
        }
    }
    emit changed(current);
    if (current.final) {
        state = State::Final;
        Printouts::instance().live.removeAll(this);
        deleteLater();
    }
}

void finishPrintouts()
{
    if (quitting)
        return;
    quitting = true;
    Printouts& all = Printouts::instance();
    all.quickly();
    const auto unfinished = [&all] {
        for (const QPointer<PrintJob>& job : std::as_const(all.live))
            if (job && (job->state != PrintJob::State::Final || job->pdf == PrintJob::Pdf::Asked))
                return true;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    while (unfinished() && clock.elapsed() < kEndWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Every wait is given up; the work still running ends, and none starts again.
    for (const QPointer<PrintJob>& job : std::as_const(all.live))
        if (job)
            job->printout->stop = 1;
    finishBackgroundWork();
    QCoreApplication::processEvents(); // the results of the work that ended
    // A job not completed, whatever it said last: its report is kept as a PDF,
    // written here.
    const QList<QPointer<PrintJob>> left = all.live;
    for (const QPointer<PrintJob>& job : left) {
        if (!job || (job->state == PrintJob::State::Final && job->pdf != PrintJob::Pdf::Asked))
            continue;
        if (!job->onPaper() && job->pdf != PrintJob::Pdf::Written && !job->printout->pdf.isEmpty()) {
            const Printout& p = *job->printout;
            job->written = savePdf(p.pdf, p.baseName, p.folder, testWrite());
            job->pdf = PrintJob::Pdf::Written;
        }
        job->current.final = true;
        job->announce();
    }
}

bool printoutsEnding()
{
    return quitting;
}

int printoutsAtWork()
{
    return int(Printouts::instance().live.size()) + backgroundWorkRunning();
}
