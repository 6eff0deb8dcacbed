#include "printjob.h"

#include "core/paths.h"
#include "core/program_state.h"
#include "model.h"
#include "printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <cups/cups.h>
#include <pthread.h>
#include <signal.h>

// What a printout's thread reports to its PrintJob: what the print service
// said, and nothing the job decides.
struct PrintFact {
    enum Kind {
        LaidOut, // the report is laid out as PDF: the print service may be asked
        LayoutFailed, // `why`
        NoPrinter, // no printer to use: none defined, or the program is told to use none
        ServiceDown, // nothing answers at the print service's address
        Refused, // the queue refused the job: `why`
        NotReceived, // job `job` was created but did not get its whole document: `why`
        Lost, // the connection to the print service was lost
        GaveUp, // a wait was given up: the silence was reported, or the program ends
        Sent, // the scheduler confirmed the whole document of job `job`
        JobNews, // job `job` is now `state`
        PdfWritten, // `pdf`
        Done, // the thread ends: nothing more comes
    };
    enum class Job { Waiting, Paused, PrinterFailed, Held, Completed, Aborted, Canceled };

    Kind kind = Done;
    QString queue;
    QString why;
    int job = 0;
    Job state = Job::Waiting;
    PdfOutcome pdf;
};

// What a printout's thread and its job share. The fixed part is set at the
// press; `pdf` is set before LaidOut is posted and read only afterwards.
struct PrintShared {
    ReportDocument doc;
    QByteArray title; // the job's name: the report's title
    QString baseName; // of the PDF written instead
    QString folder; // where that PDF goes: the current folder at the press
    double column = 0; // the language of the press
    bool usePrinter = true;
    QByteArray pdf;

    // Set when the silence was reported or the program ends: a connection
    // attempt, and a wait while no job exists yet, are given up. An int:
    // the CUPS connection attempt reads it as its cancel flag.
    std::atomic<int> stop{0};
    QPointer<PrintJob> owner; // touched on the GUI thread only

    // Hands a fact to the job on the GUI thread.
    static void post(const std::shared_ptr<PrintShared>& shared, const PrintFact& fact);
};

namespace {

int serviceWaitMs = 10000;
// How long one step of a printout waits for the print service once the press
// has its answer (a job being handed over late, a question about a job):
// beyond it the connection counts as lost.
constexpr int kStepLimitMs = 120000;
// How often a job taken is asked about; while the program ends, more often.
constexpr int kFollowEveryMs = 500;
constexpr int kFollowWhileEndingMs = 100;
// How long the program's end waits for unfinished jobs.
constexpr int kEndWaitMs = 2000;

std::atomic<bool> quitting{false}; // the program ends: jobs get their last 2 s
std::atomic<bool> ending{false}; // every wait is given up
std::atomic<bool> applicationGone{false}; // no news is handed over any more

PdfWrite& testWrite()
{
    static PdfWrite write;
    return write;
}

// The jobs not yet at their last news (GUI thread only).
QList<QPointer<PrintJob>>& liveJobs()
{
    static QList<QPointer<PrintJob>> jobs;
    return jobs;
}

// The printouts' threads: one each, joined once its work is done, so that a
// printout waiting for the print service holds up neither another printout
// nor the rest of the program, and a finished one leaves no thread behind.
class Threads {
public:
    template <class Work> void start(Work work)
    {
        reap();
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::lock_guard<std::mutex> guard(lock);
        threads.emplace_back(std::thread([work, done] {
            // A print service that goes away in the middle of a document
            // makes a write fail, not the program end.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            work();
            *done = true;
        }),
            done);
    }
    // Joins the threads whose work is done; returns how many are left.
    int reap()
    {
        std::lock_guard<std::mutex> guard(lock);
        for (auto it = threads.begin(); it != threads.end();) {
            if (*it->second) {
                it->first.join();
                it = threads.erase(it);
            } else {
                ++it;
            }
        }
        return int(threads.size());
    }
    void joinAll()
    {
        std::list<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> all;
        {
            std::lock_guard<std::mutex> guard(lock);
            all.swap(threads);
        }
        for (auto& entry : all)
            entry.first.join();
    }

private:
    std::mutex lock;
    std::list<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> threads;
};

Threads& threads()
{
    static Threads* all = new Threads; // never destroyed: joined at the end
    return *all;
}

// A test program that never calls finishPrintouts() still ends with no
// printout's thread running.
void endPrintoutThreads()
{
    ending = true; // every wait gives up
    threads().joinAll();
    applicationGone = true;
}

// One connection to the print service. Until a job exists, every wait gives
// up as soon as the press was answered by the silence; afterwards a step
// waits kStepLimitMs at most. Every wait gives up when the program ends.
// `gaveUp` tells that a wait was given up: whatever CUPS returned then is
// not an answer.
class Service {
public:
    explicit Service(PrintShared& printout)
        : shared(printout)
    {
        // Never a password prompt on the terminal: the program has none.
        cupsSetPasswordCB2(
            [](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
            nullptr);
        http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kStepLimitMs,
            reinterpret_cast<int*>(&shared.stop));
        if (!http) {
            gaveUp = shared.stop != 0 || ending;
            return;
        }
        // A wait looks at the clock and at the flags every tenth of a second.
        httpSetTimeout(http, 0.1, &Service::waited, this);
        nextStep();
    }
    ~Service()
    {
        if (http)
            httpClose(http);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // The next step gets its own kStepLimitMs.
    void nextStep() { stepEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepLimitMs); }

    http_t* http = nullptr;
    bool jobCreated = false; // from here on, the silence no longer ends a wait
    bool gaveUp = false;

private:
    static int waited(http_t*, void* self)
    {
        auto* service = static_cast<Service*>(self);
        const bool giveUp = ending || (!service->jobCreated && service->shared.stop != 0)
            || std::chrono::steady_clock::now() >= service->stepEnd;
        if (giveUp)
            service->gaveUp = true;
        return giveUp ? 0 : 1;
    }

    PrintShared& shared;
    std::chrono::steady_clock::time_point stepEnd;
};

QByteArray printerUri(const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
        "/printers/%s", queue.constData());
    return QByteArray(uri);
}

// Asks the scheduler for attributes of the queue (job 0) or of one of its
// jobs; null when it did not answer.
ipp_t* ask(http_t* http, const QByteArray& queue, int job, const std::vector<const char*>& wanted)
{
    ipp_t* request = ippNewRequest(job > 0 ? IPP_OP_GET_JOB_ATTRIBUTES : IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).constData());
    if (job > 0)
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(wanted.size()),
        nullptr, wanted.data());
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (response && ippGetStatusCode(response) >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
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

bool hasKeyword(ipp_t* response, const char* name, const char* keyword)
{
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
        if (const char* value = ippGetString(attribute, i, nullptr);
            value && std::strcmp(value, keyword) == 0)
            return true;
    return false;
}

// The queue's state as the scheduler gives it.
struct Printer {
    bool answered = false;
    bool stopped = false;
    QString message; // printer-state-message: the queue's own words
};

Printer askPrinter(http_t* http, const QByteArray& queue)
{
    Printer out;
    ipp_t* response = ask(http, queue, 0, {"printer-state", "printer-state-message"});
    if (!response)
        return out;
    out.answered = true;
    if (ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
        out.stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    out.message = text(response, "printer-state-message");
    ippDelete(response);
    return out;
}

// The news of a job, in the language of the press; false when the scheduler
// did not answer.
bool askJob(http_t* http, const QByteArray& queue, int job, double column, PrintFact* news)
{
    ipp_t* response = ask(http, queue, job,
        {"job-state", "job-state-reasons", "job-printer-state-message", "time-at-processing"});
    if (!response)
        return false;
    ipp_attribute_t* stateAttribute = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
    const int state = stateAttribute ? ippGetInteger(stateAttribute, 0) : 0;
    // A job the printer has started: a stop or hold afterwards follows a failure.
    ipp_attribute_t* started = ippFindAttribute(response, "time-at-processing", IPP_TAG_INTEGER);
    const bool processed = started && ippGetInteger(started, 0) > 0;
    const QString jobMessage = text(response, "job-printer-state-message");
    const bool forPassword = hasKeyword(response, "job-state-reasons", "cups-held-for-authentication");
    ippDelete(response);

    const auto withMessage = [column](MessageId words, const QString& said) {
        const QString plain = message(words, column);
        return said.isEmpty() ? plain : plain + QStringLiteral(" (") + said + QLatin1Char(')');
    };
    news->why.clear();
    switch (state) {
    case IPP_JSTATE_COMPLETED:
        news->state = PrintFact::Job::Completed;
        break;
    case IPP_JSTATE_ABORTED:
        news->state = PrintFact::Job::Aborted;
        break;
    case IPP_JSTATE_CANCELED:
        news->state = PrintFact::Job::Canceled;
        break;
    case IPP_JSTATE_HELD:
        news->state = PrintFact::Job::Held;
        news->why = forPassword ? message(MessageId::HeldForPassword, column)
            : processed         ? withMessage(MessageId::HeldAfterError, jobMessage)
                                : message(MessageId::HeldUntilReleased, column);
        break;
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_PENDING: {
        const Printer printer = askPrinter(http, queue);
        if (!printer.answered)
            return false;
        if (state == IPP_JSTATE_STOPPED || (printer.stopped && processed)) {
            news->state = PrintFact::Job::PrinterFailed;
            const QString said = printer.message.isEmpty() ? jobMessage : printer.message;
            news->why = said.isEmpty() ? message(MessageId::NoReasonGiven, column) : said;
        } else {
            news->state = printer.stopped ? PrintFact::Job::Paused : PrintFact::Job::Waiting;
        }
        break;
    }
    default:
        news->state = PrintFact::Job::Waiting;
        break;
    }
    return true;
}

// A reason as the middle of a sentence.
QString withoutFullStop(QString reason)
{
    reason = reason.trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

// Whether a failed step lost the connection, rather than got the
// scheduler's own refusal.
bool connectionLost(ipp_status_t status)
{
    return status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
        || status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// Cancels a job that cannot print (it did not get its whole document), on a
// connection of its own: the one it was created on may be broken.
void cancelJob(PrintShared& shared, const QByteArray& queue, int job)
{
    Service service(shared);
    service.jobCreated = true;
    if (service.http)
        cupsCancelJob2(service.http, queue.constData(), job, 0);
}

// Sleeps until the next question about a job; false when the program ends.
bool pause()
{
    QElapsedTimer clock;
    clock.start();
    while (!ending && clock.elapsed() < (quitting ? kFollowWhileEndingMs : kFollowEveryMs))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !ending;
}

// Follows a job the scheduler took until it completes or fails, for as long
// as the program runs. A connection that breaks is opened again; when it
// cannot be, the connection is lost.
void followJob(const std::shared_ptr<PrintShared>& shared, std::unique_ptr<Service> service,
    const QByteArray& queue, int job)
{
    PrintFact said;
    said.kind = PrintFact::JobNews;
    said.queue = QString::fromUtf8(queue);
    said.job = job;
    bool first = true;
    do {
        service->nextStep();
        PrintFact news = said;
        if (!askJob(service->http, queue, job, shared->column, &news)) {
            if (ending)
                return;
            service = std::make_unique<Service>(*shared);
            service->jobCreated = true;
            if (service->http && askJob(service->http, queue, job, shared->column, &news)) {
                // Answered again on a new connection.
            } else {
                if (ending)
                    return;
                PrintFact lost = said;
                lost.kind = PrintFact::Lost;
                PrintShared::post(shared, lost);
                return;
            }
        }
        if (first || news.state != said.state || news.why != said.why) {
            said = news;
            PrintShared::post(shared, said);
        }
        first = false;
        switch (said.state) {
        case PrintFact::Job::Completed:
        case PrintFact::Job::Aborted:
        case PrintFact::Job::Canceled:
            return;
        default:
            break;
        }
    } while (pause());
}

// A printout's thread: lays the report out, hands it to the print service
// and follows the job, telling its PrintJob what happens.
void runPrintout(const std::shared_ptr<PrintShared>& shared)
{
    const auto tell = [&shared](PrintFact::Kind kind, const QString& queue = QString(),
                          const QString& why = QString(), int job = 0) {
        PrintFact fact;
        fact.kind = kind;
        fact.queue = queue;
        fact.why = why;
        fact.job = job;
        PrintShared::post(shared, fact);
    };
    const QString layoutError = reportPdf(shared->doc, shared->column, &shared->pdf);

    if (!layoutError.isEmpty()) {
        tell(PrintFact::LayoutFailed, QString(), layoutError);
        return;
    }
    tell(PrintFact::LaidOut);
    if (!shared->usePrinter) {
        tell(PrintFact::NoPrinter);
        return;
    }

    auto service = std::make_unique<Service>(*shared);
    if (!service->http) {
        tell(service->gaveUp ? PrintFact::GaveUp : PrintFact::ServiceDown);
        return;
    }
    cups_dest_t* dest = cupsGetNamedDest(service->http, nullptr, nullptr);
    if (!dest) {
        const ipp_status_t status = cupsLastError();
        tell(service->gaveUp ? PrintFact::GaveUp
                : status == IPP_STATUS_ERROR_NOT_FOUND || status < IPP_STATUS_REDIRECTION_OTHER_SITE
                ? PrintFact::NoPrinter
                : PrintFact::Lost);
        return;
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> owned(
        dest, [](cups_dest_t* d) { cupsFreeDests(1, d); });
    const QByteArray queue(dest->name);
    const QString queueName = QString::fromUtf8(queue);

    // One job of one PDF document; each step is the scheduler's answer. No
    // job is created once the press was answered by the silence.
    cups_dinfo_t* info = shared->stop ? nullptr : cupsCopyDestInfo(service->http, dest);
    const std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> ownedInfo(info, cupsFreeDestInfo);
    int job = 0;
    const ipp_status_t created = info && !shared->stop
        ? cupsCreateDestJob(service->http, dest, info, &job, shared->title.constData(), 0, nullptr)
        : IPP_STATUS_ERROR_INTERNAL;
    if (created >= IPP_STATUS_REDIRECTION_OTHER_SITE || job <= 0) {
        if (service->gaveUp || shared->stop || ending) {
            tell(PrintFact::GaveUp, queueName);
            return;
        }
        if (connectionLost(created)) {
            tell(PrintFact::Lost, queueName);
            return;
        }
        // The queue's own reason when it gave one (a queue that rejects jobs
        // gives it in its state message), else the scheduler's.
        const QString scheduler = QString::fromUtf8(cupsLastErrorString());
        service->nextStep();
        const Printer printer = askPrinter(service->http, queue);
        const QString reason = !printer.message.isEmpty() ? printer.message
            : !scheduler.isEmpty()                        ? scheduler
                                                          : message(MessageId::NoReasonGiven, shared->column);
        tell(PrintFact::Refused, queueName, withoutFullStop(reason));
        return;
    }
    service->jobCreated = true;
    service->nextStep();
    const bool handed = cupsStartDestDocument(service->http, dest, info, job, shared->title.constData(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1)
            == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(service->http, shared->pdf.constData(), size_t(shared->pdf.size()))
            == HTTP_STATUS_CONTINUE;
    // The whole document counts as received only when the scheduler's own
    // answer to it came and no wait was given up meanwhile: a wait given up
    // or a connection closed leaves CUPS's previous answer in place, so the
    // answer is read here rather than the last status CUPS keeps.
    ipp_t* answer = handed ? cupsGetResponse(service->http, ("/printers/" + queue).constData()) : nullptr;
    const ipp_status_t finished = answer ? ippGetStatusCode(answer) : cupsLastError();
    ippDelete(answer);
    const bool received = answer && !service->gaveUp && finished < IPP_STATUS_REDIRECTION_OTHER_SITE;
    if (!received) {
        const bool lost = service->gaveUp || connectionLost(finished);
        const QString why = withoutFullStop(QString::fromUtf8(cupsLastErrorString()));
        service.reset();
        cancelJob(*shared, queue, job); // without its whole document it cannot print
        if (ending)
            return;
        tell(lost ? PrintFact::Lost : PrintFact::NotReceived, queueName, why, job);
        return;
    }
    tell(PrintFact::Sent, queueName, QString(), job);
    followJob(shared, std::move(service), queue, job);
}

} // namespace

void PrintShared::post(const std::shared_ptr<PrintShared>& shared, const PrintFact& fact)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (applicationGone || !application)
        return;
    QMetaObject::invokeMethod(
        application,
        [shared, fact] {
            if (PrintJob* job = shared->owner)
                job->take(fact);
        },
        Qt::QueuedConnection);
}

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

PrintJob::PrintJob(const ReportDocument& doc, const QString& pdfBaseName)
    : shared(std::make_shared<PrintShared>())
{
    static const bool registered = [] {
        qAddPostRoutine(endPrintoutThreads);
        return true;
    }();
    Q_UNUSED(registered);

    shared->doc = doc;
    shared->title = reportJobTitle(doc).toUtf8();
    shared->baseName = pdfBaseName;
    shared->folder = startFolder(); // empty when the system cannot name it
    shared->column = module1().dblLanguageColumn;
    shared->usePrinter = !ignoreDefaultPrinter();
    shared->owner = this;
    liveJobs().append(this);

    current.result = MessageId::PrintSending;
    current.ok = true;
    current.final = false;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, &PrintJob::serviceSilent);
}

PrintJob::~PrintJob()
{
    liveJobs().removeAll(this);
    liveJobs().removeAll(nullptr);
}

void PrintJob::start()
{
    deadline.start(printServiceWaitMs());
    threads().start([shared = shared] {
        runPrintout(shared);
        PrintFact done;
        PrintShared::post(shared, done);
    });
}

void PrintJob::take(const PrintFact& fact)
{
    if (current.final && !waitingForPdf)
        return; // the last news was said
    const auto answer = [this] {
        answered = true;
        deadline.stop();
    };
    // Once the silence was reported, a press that no job came of has nothing
    // more to say: the report is kept as a PDF already.
    const bool failure = fact.kind == PrintFact::NoPrinter || fact.kind == PrintFact::ServiceDown
        || fact.kind == PrintFact::Refused || fact.kind == PrintFact::NotReceived
        || fact.kind == PrintFact::Lost || fact.kind == PrintFact::GaveUp;
    if (silenced && jobNumber == 0 && failure)
        return;
    PrintOutcome next = current;
    next.where = fact.queue.isEmpty() ? queue : fact.queue;
    next.why = fact.why;
    next.ok = false;
    next.final = true;
    switch (fact.kind) {
    case PrintFact::LaidOut:
        laidOut = true;
        return;
    case PrintFact::LayoutFailed:
        answer();
        next.result = MessageId::ReportNotLaidOut;
        decide(next, false);
        return;
    case PrintFact::NoPrinter:
        answer();
        pdfIsTheOutcome = true;
        decide(next, true);
        return;
    case PrintFact::ServiceDown:
    case PrintFact::Refused:
    case PrintFact::NotReceived:
    case PrintFact::Lost:
    case PrintFact::GaveUp:
        // The report does not reach paper: said, with the PDF written instead.
        answer();
        next.result = fact.kind == PrintFact::ServiceDown ? MessageId::PrintServiceDown
            : fact.kind == PrintFact::Refused             ? MessageId::PrintRefused
            : fact.kind == PrintFact::NotReceived         ? MessageId::PrintNotReceived
            : fact.kind == PrintFact::Lost                ? MessageId::PrintConnectionLost
                                                          : MessageId::PrintServiceSilent;
        next.job = fact.job > 0 ? fact.job : jobNumber;
        decide(next, true);
        return;
    case PrintFact::Sent:
        answer();
        queue = fact.queue;
        jobNumber = fact.job;
        next.job = jobNumber;
        next.final = false;
        next.ok = !silenced;
        next.result = silenced ? MessageId::PrintAnsweredLate : MessageId::SentToPrinter;
        decide(next, false);
        return;
    case PrintFact::JobNews:
        next.job = fact.job;
        next.final = false;
        switch (fact.state) {
        case PrintFact::Job::Waiting:
            next.ok = !silenced;
            next.result = silenced ? MessageId::PrintAnsweredLate : MessageId::SentToPrinter;
            decide(next, false);
            return;
        case PrintFact::Job::Paused:
            next.result = MessageId::SentPrinterPaused;
            decide(next, false);
            return;
        case PrintFact::Job::PrinterFailed:
            next.result = MessageId::PrintPrinterFailed;
            decide(next, true);
            return;
        case PrintFact::Job::Held:
            next.result = MessageId::PrintJobHeld;
            decide(next, true);
            return;
        case PrintFact::Job::Completed:
            next.result = MessageId::Printed;
            next.ok = true;
            next.final = true;
            decide(next, false);
            return;
        case PrintFact::Job::Aborted:
        case PrintFact::Job::Canceled:
            next.result = fact.state == PrintFact::Job::Aborted ? MessageId::PrintJobAborted
                                                                : MessageId::PrintJobCanceled;
            next.final = true;
            decide(next, true);
            return;
        }
        return;
    case PrintFact::PdfWritten:
        pdf = fact.pdf;
        if (waitingForPdf)
            announce();
        return;
    case PrintFact::Done:
        threads().reap();
        workerDone = true;
        if (!waitingForPdf)
            announce();
        return;
    }
}

void PrintJob::serviceSilent()
{
    if (answered)
        return;
    if (!laidOut) {
        // The print service has not been asked yet: it gets its time once
        // the report is laid out (a layout that fails says so).
        deadline.start(printServiceWaitMs());
        return;
    }
    answered = true;
    silenced = true;
    shared->stop = 1; // no job is created any more; a connection attempt is given up
    PrintOutcome next;
    next.result = MessageId::PrintServiceSilent;
    next.ok = false;
    next.final = false;
    decide(next, true);
}

void PrintJob::decide(const PrintOutcome& outcome, bool needsPdf)
{
    current = outcome;
    current.instead.reset();
    if (needsPdf && !pdfAsked) {
        pdfAsked = true;
        writePdf();
    }
    if (pdfAsked && !pdf) {
        waitingForPdf = true; // said once the PDF is written
        return;
    }
    announce();
}

void PrintJob::announce()
{
    waitingForPdf = false;
    if (workerDone)
        current.final = true;
    if (pdf) {
        if (pdfIsTheOutcome) {
            const bool final = current.final;
            current = PrintOutcome::fromPdf(*pdf);
            current.final = final;
        } else if (pdf->ok || current.result != MessageId::Printed) {
            current.instead = pdf; // a PDF that failed is no news once the job printed
        }
    }
    emit changed(current);
    if (current.final) {
        liveJobs().removeAll(this);
        deleteLater();
    }
}

void PrintJob::writePdf()
{
    // The report is written on a thread of its own: a disk can be slow. It
    // is laid out before the print service is asked anything.
    threads().start([shared = shared, write = testWrite()] {
        PrintFact written;
        written.kind = PrintFact::PdfWritten;
        written.pdf = savePdf(shared->pdf, shared->baseName, shared->folder, write);
        PrintShared::post(shared, written);
    });
}

void finishPrintouts()
{
    if (quitting.exchange(true))
        return;
    const auto unfinished = [] {
        for (const QPointer<PrintJob>& job : liveJobs())
            if (job && (!job->current.final || job->waitingForPdf))
                return true;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    while (unfinished() && clock.elapsed() < kEndWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ending = true;
    for (const QPointer<PrintJob>& job : liveJobs())
        if (job)
            job->shared->stop = 1;
    threads().joinAll();
    QCoreApplication::processEvents(); // the facts the threads left
    // A job still not completed: its report is kept as a PDF, written here.
    const QList<QPointer<PrintJob>> left = liveJobs();
    for (const QPointer<PrintJob>& job : left) {
        if (!job || (job->current.final && !job->waitingForPdf))
            continue;
        if (!job->pdfAsked && job->laidOut) {
            job->pdfAsked = true;
            const PrintShared& s = *job->shared;
            job->pdf = savePdf(s.pdf, s.baseName, s.folder, testWrite());
        }
        job->workerDone = true;
        job->announce();
    }
    applicationGone = true;
}

bool printoutsEnding()
{
    return quitting;
}

int runningPrintThreads()
{
    return threads().reap();
}
