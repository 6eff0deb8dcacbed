#include "printjob.h"

#include "core/program_state.h"
#include "model.h"
#include "printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include <cups/cups.h>
#include <pthread.h>
#include <signal.h>

// What a printout's threads and its window share. The fixed part is set at
// the press; the rest is guarded by `lock`, except `watcher`, which only the
// GUI thread touches.
struct PrintShared {
    ReportDocument doc;
    QByteArray title; // the job's name: the report's title
    QString baseName; // of the PDF written instead
    QString folder; // where that PDF goes: the current folder at the press
    double column = 0; // the language of the press
    bool usePrinter = true;

    std::mutex lock;
    bool laidOut = false; // the report is laid out as `pdf`: the print service may be asked
    QByteArray pdf;
    bool answered = false; // the press has its answer, or the silence was reported

    std::atomic<bool> abandoned{false}; // nobody follows the job any more
    QPointer<PrintJob> watcher;

    // Claims the answer to the press; false when it was given already.
    bool answer()
    {
        std::lock_guard<std::mutex> guard(lock);
        if (answered)
            return false;
        answered = true;
        return true;
    }
    bool isAnswered()
    {
        std::lock_guard<std::mutex> guard(lock);
        return answered;
    }

    // The PDF written instead of printing.
    PdfOutcome writeInstead(const QByteArray& bytes) const { return savePdf(bytes, baseName, folder); }

    // Hands news to the window's job on the GUI thread.
    static void post(const std::shared_ptr<PrintShared>& shared, const PrintOutcome& outcome);
};

namespace {

// The application ends: no more news, and the threads stop waiting for the
// print service.
std::atomic<bool> applicationEnding{false};

// The printouts' threads: a pool of their own, so that a printout waiting
// for the print service holds up neither another printout nor the rest of
// the program. Never destroyed, and its threads never end: a thread that
// ends as the application goes takes the program down with it.
QThreadPool& printouts()
{
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(std::numeric_limits<int>::max()); // each press at once
        threads->setExpiryTimeout(-1);
        return threads;
    }();
    return *pool;
}

// The end of the application: every printout's work is done before the
// application goes (so none hands news to an application that is gone). A
// printout that no printer has taken by then keeps its report as a PDF, as
// when the print service does not answer.
void endPrintouts()
{
    applicationEnding = true;
    printouts().waitForDone();
}

template <class Work> void startThread(Work work)
{
    printouts().start([work] {
        // A print service that goes away in the middle of a document makes
        // a write fail, not the program end.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        work();
    });
}

// One connection to the print service on which each step (the hand-over of a
// job, a question about it) waits `msec` at most, and none once the
// application ends; `silent` tells that a wait was given up.
class Service {
public:
    explicit Service(int msec)
        : limit(msec)
    {
        // Never a password prompt on the terminal: the program has none.
        cupsSetPasswordCB2(
            [](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
            nullptr);
        http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, msec, nullptr);
        // A wait looks at the clock and at the end of the application every
        // quarter of a second.
        if (http)
            httpSetTimeout(http, 0.25, &Service::waited, this);
        nextStep();
    }
    ~Service()
    {
        if (http)
            httpClose(http);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // The next step gets its own `msec`.
    void nextStep() { stepEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit); }

    http_t* http = nullptr;
    bool silent = false; // set on this connection's own thread

private:
    static int waited(http_t*, void* self)
    {
        auto* service = static_cast<Service*>(self);
        if (!applicationEnding && std::chrono::steady_clock::now() < service->stepEnd)
            return 1; // wait on
        service->silent = true;
        return 0; // give up
    }

    int limit;
    std::chrono::steady_clock::time_point stepEnd;
};

// The state of a job, and whether it waits for a stopped printer.
struct JobState {
    int state = 0; // an ipp_jstate_t, 0 when the scheduler did not say
    bool printerStopped = false;
};

JobState askJobState(http_t* http, const char* printerUri, int job)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"job-state", "job-state-reasons"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    JobState out;
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (!response)
        return out;
    if (ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
        out.state = ippGetInteger(state, 0);
    if (ipp_attribute_t* reasons = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(reasons); ++i)
            if (std::strcmp(ippGetString(reasons, i, nullptr), "printer-stopped") == 0)
                out.printerStopped = true;
    ippDelete(response);
    return out;
}

// Follows a job the scheduler took until it is done, for kFollowJobMs at
// most, while the window is open; `said` is the news given at the hand-over
// and `pdf` the report, written as a file when the job fails.
void followJob(const std::shared_ptr<PrintShared>& shared, Service& service, const QByteArray& queue,
    const QByteArray& pdf, PrintOutcome said)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
        "/printers/%s", queue.constData());
    const auto followed = [&shared] { return !shared->abandoned && !applicationEnding; };
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFollowJobMs);
    while (std::chrono::steady_clock::now() < end) {
        for (int i = 0; i < 10 && followed(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!followed())
            return;
        service.nextStep();
        const JobState job = askJobState(service.http, uri, said.job);
        switch (job.state) {
        case IPP_JSTATE_COMPLETED:
            said.result = MessageId::Printed;
            said.ok = true;
            said.final = true;
            PrintShared::post(shared, said);
            return;
        case IPP_JSTATE_ABORTED:
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_STOPPED:
            said.result = job.state == IPP_JSTATE_ABORTED ? MessageId::PrintJobAborted
                : job.state == IPP_JSTATE_CANCELED        ? MessageId::PrintJobCanceled
                                                          : MessageId::PrintJobStopped;
            said.ok = false;
            said.final = true;
            said.instead = shared->writeInstead(pdf);
            PrintShared::post(shared, said);
            return;
        case IPP_JSTATE_PENDING:
            if (job.printerStopped && said.result != MessageId::SentPrinterPaused) {
                said.result = MessageId::SentPrinterPaused;
                said.ok = false;
                PrintShared::post(shared, said);
            }
            break;
        default:
            break;
        }
    }
    said.final = true; // still on its way: the window says where it went
    PrintShared::post(shared, said);
}

// A printout's thread: lays the report out, hands it to the print service
// and follows the job; or writes the PDF instead.
void runPrintout(const std::shared_ptr<PrintShared>& shared)
{
    QByteArray pdf;
    const QString layoutError = reportPdf(shared->doc, shared->column, &pdf);
    PrintOutcome outcome;
    if (!layoutError.isEmpty()) {
        outcome.result = MessageId::ReportNotLaidOut;
        outcome.why = layoutError;
        if (shared->answer())
            PrintShared::post(shared, outcome);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        shared->pdf = pdf;
        shared->laidOut = true;
    }
    const auto noPrinter = [&shared, &pdf] {
        if (shared->answer())
            PrintShared::post(shared, PrintOutcome::fromPdf(shared->writeInstead(pdf)));
    };
    if (!shared->usePrinter) {
        noPrinter();
        return;
    }

    Service service(kPrintServiceWaitMs);
    if (!service.http) {
        noPrinter(); // no print service on this machine
        return;
    }
    cups_dest_t* dest = cupsGetNamedDest(service.http, nullptr, nullptr);
    if (!dest) {
        if (!service.silent) {
            noPrinter();
            return;
        }
        if (shared->answer()) {
            outcome.result = MessageId::PrintServiceSilent;
            outcome.instead = shared->writeInstead(pdf);
            PrintShared::post(shared, outcome);
        }
        return;
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> owned(
        dest, [](cups_dest_t* d) { cupsFreeDests(1, d); });
    const QByteArray queue(dest->name);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const bool paused = state && std::strcmp(state, "5") == 0; // IPP_PSTATE_STOPPED
    outcome.where = QString::fromUtf8(queue);
    if (shared->isAnswered())
        return; // the print service was too slow: the PDF is written already

    // One job of one PDF document; each step is the scheduler's answer.
    cups_dinfo_t* info = cupsCopyDestInfo(service.http, dest);
    int job = 0;
    const bool sent = info
        && cupsCreateDestJob(service.http, dest, info, &job, shared->title.constData(), 0, nullptr)
            < IPP_STATUS_REDIRECTION_OTHER_SITE
        && job > 0
        && cupsStartDestDocument(
               service.http, dest, info, job, shared->title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1)
            == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(service.http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE
        && cupsFinishDestDocument(service.http, dest, info) < IPP_STATUS_REDIRECTION_OTHER_SITE;
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    if (info)
        cupsFreeDestInfo(info);
    if (!sent) {
        const bool silent = service.silent;
        if (job > 0) {
            service.nextStep();
            cupsCancelDestJob(service.http, dest, job);
        }
        if (!shared->answer())
            return;
        outcome.result = silent ? MessageId::PrintServiceSilent : MessageId::PrintRefused;
        outcome.why = reason;
        outcome.instead = shared->writeInstead(pdf);
        PrintShared::post(shared, outcome);
        return;
    }
    if (!shared->answer()) {
        // Taken after the silence was reported and the PDF written: one
        // copy is enough.
        service.nextStep();
        cupsCancelDestJob(service.http, dest, job);
        return;
    }
    outcome.result = paused ? MessageId::SentPrinterPaused : MessageId::SentToPrinter;
    outcome.ok = !paused;
    outcome.final = false;
    outcome.job = job;
    PrintShared::post(shared, outcome);
    followJob(shared, service, queue, pdf, outcome);
}

} // namespace

void PrintShared::post(const std::shared_ptr<PrintShared>& shared, const PrintOutcome& outcome)
{
    // The application is there: it waits for every printout before it goes.
    QCoreApplication* application = QCoreApplication::instance();
    if (applicationEnding || !application)
        return;
    QMetaObject::invokeMethod(
        application,
        [shared, outcome] {
            if (PrintJob* job = shared->watcher)
                job->take(outcome);
        },
        Qt::QueuedConnection);
}

PrintJob::PrintJob(const ReportDocument& doc, const QString& pdfBaseName, QObject* parent)
    : QObject(parent)
    , shared(std::make_shared<PrintShared>())
{
    static const bool registered = [] {
        qAddPostRoutine(endPrintouts);
        return true;
    }();
    Q_UNUSED(registered);

    shared->doc = doc;
    shared->title = reportJobTitle(doc).toUtf8();
    shared->baseName = pdfBaseName;
    shared->folder = QDir::currentPath();
    shared->column = module1().dblLanguageColumn;
    shared->usePrinter = !ignoreDefaultPrinter();
    shared->watcher = this;

    current.result = MessageId::PrintSending;
    current.ok = true;
    current.final = false;
    silence.setSingleShot(true);
    silence.setInterval(kPrintServiceWaitMs);
    connect(&silence, &QTimer::timeout, this, &PrintJob::serviceSilent);
}

PrintJob::~PrintJob()
{
    shared->abandoned = true;
}

void PrintJob::start()
{
    silence.start();
    startThread([shared = shared] { runPrintout(shared); });
}

void PrintJob::take(const PrintOutcome& outcome)
{
    silence.stop(); // the press has its answer
    current = outcome;
    emit changed(current);
    if (current.final)
        deleteLater();
}

void PrintJob::serviceSilent()
{
    QByteArray pdf;
    {
        std::lock_guard<std::mutex> guard(shared->lock);
        if (shared->answered)
            return; // the answer is on its way
        if (!shared->laidOut) {
            // The print service has not been asked yet: it gets its time
            // once the report is laid out (a layout that fails says so).
            silence.start();
            return;
        }
        shared->answered = true;
        pdf = shared->pdf;
    }
    // The report is written on a thread of its own too: a disk can be slow.
    startThread([shared = shared, pdf] {
        PrintOutcome outcome;
        outcome.result = MessageId::PrintServiceSilent;
        outcome.instead = shared->writeInstead(pdf);
        PrintShared::post(shared, outcome);
    });
}

int runningPrintThreads()
{
    return printouts().activeThreadCount();
}
