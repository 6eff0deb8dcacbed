#pragma once
// One press of a print button, from the press to the paper. The report is
// laid out as PDF and handed to the default CUPS destination on a thread of
// its own, so the window goes on painting and answering while the print
// service thinks; the job is then followed to its end, for as long as the
// program runs. The thread only reports what the print service said; the
// PrintJob, on the GUI thread, alone decides what the news is and when the
// report is written as a PDF instead, against one deadline of its own:
//   - "Sent to <queue> (job N)." once the scheduler has confirmed the whole
//     document, or that it waits because the printer is paused;
//   - "Printed on <queue>." once the scheduler reports the job completed;
//   - a refusal (with the queue's own reason), a print service that is not
//     running, a connection lost, a document not received, a job held,
//     aborted or canceled, a printer stopped after a failure, or a print
//     service that has not answered within printServiceWaitMs(): the report
//     is then written as a new PDF file (once per press), as when there is no
//     printer at all, and the news says where it went. A job the scheduler
//     took is never canceled by the program: when the answer comes after the
//     silence was reported, the news says so.
//
//     auto* job = new PrintJob(doc, QStringLiteral("QVR-report"));
//     QObject::connect(job, &PrintJob::changed, statusLabel, [=](const PrintOutcome& o) { ... });
//     job->start();
//
// The thread owns copies of everything it needs and never touches a widget.
// The job lives until its last news (`final`), whatever becomes of the window
// that printed it. When the program ends, finishPrintouts() gives unfinished
// jobs 2 s, then writes the report of each one still not completed as a PDF.

#include "core/messages.h"
#include "report/printer.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class ReportDocument;
struct PrintShared;
struct PrintFact;

// How long the print service may take to answer a press before the report is
// written as a PDF (10 s; tests shorten it).
int printServiceWaitMs();
void setPrintServiceWaitMs(int ms);

class PrintJob : public QObject {
    Q_OBJECT
public:
    // The document is copied: the job goes on whatever becomes of it.
    // `pdfBaseName` names the PDF written instead of printing.
    PrintJob(const ReportDocument& doc, const QString& pdfBaseName);
    ~PrintJob() override;

    // Starts the printout on its thread; the news comes with changed().
    void start();
    // The latest news: PrintSending until the print service has answered.
    const PrintOutcome& outcome() const { return current; }

signals:
    // Each piece of news; the last one has `final` set, and the job then
    // deletes itself.
    void changed(const PrintOutcome& outcome);

private:
    friend struct PrintShared;
    friend void finishPrintouts();
    void take(const PrintFact& fact);
    void serviceSilent();
    // Says `outcome`; when `needsPdf`, once the report is written as a PDF.
    void decide(const PrintOutcome& outcome, bool needsPdf);
    void announce();
    void writePdf();

    std::shared_ptr<PrintShared> shared;
    PrintOutcome current;
    QTimer deadline;
    QString queue; // the destination, once the print service named it
    int jobNumber = 0;
    bool answered = false; // the press has its answer (the silence included)
    bool silenced = false; // the silence was reported
    bool laidOut = false; // the report is laid out: the silence may be reported
    bool pdfAsked = false; // the report is being written, or was, as a PDF
    bool pdfIsTheOutcome = false; // no printer: the PDF is all there is to say
    bool workerDone = false; // the thread has ended: the next news is the last
    bool waitingForPdf = false; // `current` is said once the PDF is written
    std::optional<PdfOutcome> pdf;
};

// The end of the program, before the windows left are deleted: unfinished
// jobs get 2 s to complete; a job still not completed then has its report
// written as a PDF, every connection attempt and wait is given up, and every
// printout's thread has ended when this returns.
void finishPrintouts();
// True from then on: news is no longer for the user.
bool printoutsEnding();

// Threads of printouts that are still running (tests wait until there are
// none before they end).
int runningPrintThreads();

// Tests put a disk that fills up in the place of the PDF's writes.
void setPrintPdfWrite(const PdfWrite& write);
