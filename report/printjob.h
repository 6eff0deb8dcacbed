#pragma once
// One press of a print button, from the press to the paper. The report is
// laid out as PDF and handed to the default CUPS destination on a thread of
// its own, so the window goes on painting and answering while the print
// service thinks; the job is then followed while the window is open. What the
// window shows is what the print service answered:
//   - "Sent to <queue> (job N)." once the scheduler has taken the job, or that
//     it waits because the printer is paused;
//   - "Printed on <queue>." once the scheduler reports the job completed;
//   - a refusal (with the scheduler's reason), a job aborted, canceled or
//     stopped, or a print service that does not answer within
//     kPrintServiceWaitMs: the same PDF is then written as a new file, as when
//     there is no printer at all, and the outcome says where it went.
//
//     auto* job = new PrintJob(doc, QStringLiteral("QVR-report"), statusLabel);
//     QObject::connect(job, &PrintJob::changed, statusLabel, [=](const PrintOutcome& o) { ... });
//     job->start();
//
// The thread owns copies of everything it needs and never touches a widget;
// a window closed meanwhile only stops the following of its job. When the
// application ends, the threads stop waiting for the print service (a report
// no printer has taken yet is kept as a PDF) and end before it does.

#include "core/messages.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class ReportDocument;
struct PrintShared;

// How long the print service may take to answer a press before the report is
// written as a PDF; how long a job taken is followed afterwards.
constexpr int kPrintServiceWaitMs = 10000;
constexpr int kFollowJobMs = 60000;

class PrintJob : public QObject {
    Q_OBJECT
public:
    // The document is copied: the job goes on whatever becomes of it.
    // `pdfBaseName` names the PDF written instead of printing.
    PrintJob(const ReportDocument& doc, const QString& pdfBaseName, QObject* parent);
    ~PrintJob() override;

    // Starts the printout on its thread; the outcome comes with changed().
    void start();
    // The latest news: PrintSending until the print service has answered.
    const PrintOutcome& outcome() const { return current; }

signals:
    // Each piece of news; the last one has `final` set, and the job then
    // deletes itself.
    void changed(const PrintOutcome& outcome);

private:
    friend struct PrintShared;
    void take(const PrintOutcome& outcome);
    void serviceSilent();

    std::shared_ptr<PrintShared> shared;
    PrintOutcome current;
    QTimer silence;
};

// Threads of printouts that are still running (tests wait until there are
// none before they end).
int runningPrintThreads();
