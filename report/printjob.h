#pragma once
// One press of a print button, from the press to the paper. The report is
// laid out as PDF and handed to the default CUPS destination off the GUI
// thread (core/background.h), so the window goes on painting and answering
// while the print service thinks; the job is then followed to its end, for
// as long as the program runs. The work only reports what the print service
// said; the PrintJob, on the GUI thread, alone decides what the news is and
// when the report is written as a PDF instead, against one deadline of its
// own:
//   - "Sent to <queue> (job N)." once the scheduler has the whole document
//     (it confirmed it, or, its answer lost, the job shows it has it), or
//     that it waits because the operator paused the printer;
//   - "Printed on <queue>." once the scheduler reports the job completed;
//   - a refusal (with the queue's own reason), a print service that is not
//     running, a document not received (that job is canceled: it cannot
//     print), a job held, aborted or canceled, a printer stopped after a
//     failure (told from a pause by the printer's own state message and
//     reasons), a connection lost (the printer may still print a job it
//     has), or a print service that has not answered within
//     printServiceWaitMs(): the report is then written as a new PDF file
//     (once per press), as when there is no printer at all, and the news
//     says where it went. A job the scheduler has is never canceled by the
//     program: when the answer comes after the silence was reported, the
//     news says so.
// Every sentence is in the language of the window pressed.
//
//     auto* job = new PrintJob(doc, QStringLiteral("QVR-report"), column);
//     QObject::connect(job, &PrintJob::changed, statusLabel, [=](const PrintOutcome& o) { ... });
//     job->start();
//
// The work owns copies of everything it needs and never touches a widget.
// A burst of presses shares the print service's connections: a few hand
// over their documents at a time, and every job followed is asked about on
// one connection. The job lives until its last news (`final`), whatever
// becomes of the window that printed it. When the program ends,
// finishPrintouts() gives unfinished jobs 2 s, then writes the report of
// each one not completed as a PDF.

#include "core/messages.h"
#include "report/printer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class ReportDocument;
struct Printout;
struct HandOver;
struct JobNews;

// How long the print service may take to answer a press before the report is
// written as a PDF (10 s; tests shorten it).
int printServiceWaitMs();
void setPrintServiceWaitMs(int ms);

class PrintJob : public QObject {
    Q_OBJECT
public:
    // The document is copied: the job goes on whatever becomes of it.
    // `pdfBaseName` names the PDF written instead of printing; the news and
    // the pages are in the language of `languageColumn`.
    PrintJob(const ReportDocument& doc, const QString& pdfBaseName, double languageColumn);
    ~PrintJob() override;

    // Starts the printout; the news comes with changed().
    void start();
    // The latest news: PrintSending until the print service has answered.
    const PrintOutcome& outcome() const { return current; }

    // Where the press stands: no answer yet; the silence reported and no
    // answer since; the scheduler has the job (followed), or took it only
    // after the silence; the last news said.
    enum class State { Sending, Silent, Answered, AnsweredLate, Final };
    // The PDF written instead: not asked, being written, written (or failed).
    enum class Pdf { None, Asked, Written };
    // Why a report may not reach paper; a table in printjob.cpp gives each
    // its words, whether it needs the PDF and whether it is the last news.
    enum class Failure {
        NotLaidOut,
        NoPrinter,
        ServiceDown,
        Refused,
        NotReceived,
        Lost,
        LostWithJob,
        Silent,
        Held,
        PrinterFailed,
        Aborted,
        Canceled,
    };

signals:
    // Each piece of news; the last one has `final` set, and the job then
    // deletes itself.
    void changed(const PrintOutcome& outcome);

private:
    friend class Printouts;
    friend void finishPrintouts();
    void laidOut(const QString& error);
    void handedOver(const HandOver& result);
    void followed(const std::optional<JobNews>& news);
    void serviceSilent();
    // Says `failure` (unless said already) as its table row says.
    void fail(Failure failure, const QString& why = QString());
    // Says `outcome`, a PDF written first when `needsPdf`; the job ends
    // once `outcome` is final (and the PDF, if any, written).
    void decide(PrintOutcome outcome, bool needsPdf);
    // Ends with the news said last.
    void endAsSaid();
    void writePdf();
    void pdfWritten(const PdfOutcome& written);
    void announce();
    bool onPaper() const { return current.result == MessageId::Printed; }

    std::shared_ptr<Printout> printout;
    PrintOutcome current;
    State state = State::Sending;
    Pdf pdf = Pdf::None;
    std::optional<PdfOutcome> written;
    QString queue; // the destination, once the print service named it
    int jobNumber = 0;
    QTimer deadline;
    QElapsedTimer lastAnswer; // since the scheduler last answered about the job
};

// The end of the program, before the windows left are deleted: unfinished
// jobs get 2 s to complete; then every wait is given up, the work still
// running ends, and the report of each job not completed is written as a PDF
// here, on the GUI thread. When this returns no thread of the printouts is
// left and none starts again.
void finishPrintouts();
// True from then on: news is no longer for the user.
bool printoutsEnding();

// Printouts still at work: a job not at its last news, or work of theirs
// still running (tests wait until there is none before they end).
int printoutsAtWork();

// Tests put a disk that fills up in the place of the PDF's writes.
void setPrintPdfWrite(const PdfWrite& write);
