// The program's own messages: one wording per language column, arguments by
// number, and the print outcome as the report windows show it.

#include "core/messages.h"

#include <QDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

class TstMessages : public QObject {
    Q_OBJECT
private slots:
    void everyMessageHasTwoWordings();
    void frenchOnlyForColumnOne_data();
    void frenchOnlyForColumnOne();
    void argumentsGoByNumber();
    void printOutcome_data();
    void printOutcome();
    void pdfInsteadFollowsThePrinter_data();
    void pdfInsteadFollowsThePrinter();
};

void TstMessages::everyMessageHasTwoWordings()
{
    // Every integer from 0 to kLastMessageId is cast to a MessageId. Column 1 is French and 61 is
    // English. Wordings that are equal would mean one language was copied into the other.
    for (int id = 0; id <= int(kLastMessageId); ++id) {
        const QString french = message(MessageId(id), 1);
        const QString english = message(MessageId(id), 61);
        QVERIFY2(!french.isEmpty() && !english.isEmpty(), qPrintable(QString::number(id)));
        QVERIFY2(french != english, qPrintable(english));
    }
}

void TstMessages::frenchOnlyForColumnOne_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<bool>("french");
    // Only column exactly 1 gives French. Column 0 before a language is chosen, column 61, column
    // 121 and column 9 all get the non-French wording.
    QTest::newRow("no language yet") << 0.0 << false;
    QTest::newRow("French") << 1.0 << true;
    QTest::newRow("English") << 61.0 << false;
    QTest::newRow("a third language") << 121.0 << false;
    QTest::newRow("a column found among blanks") << 9.0 << false;
}

void TstMessages::frenchOnlyForColumnOne()
{
    QFETCH(double, column);
    QFETCH(bool, french);
    QCOMPARE(frenchMessages(column), french);
    // The French NoResult wording holds "vérifiez", so this checks that the chosen text really
    // follows the column.
    QCOMPARE(message(MessageId::NoResult, column).contains(QStringLiteral("vérifiez")), french);
}

void TstMessages::argumentsGoByNumber()
{
    // The arguments fill the markers by position: %1 the table name, %2 its line count, %3 the
    // window's English name, %4 the lines needed.
    const QStringList args = {QStringLiteral("Langues"), QStringLiteral("120"),
        QStringLiteral("the introduction window"), QStringLiteral("181")};
    // The French wording leaves out the window's English name, yet the line
    // count needed still lands in its place.
    const QString french = message(MessageId::TableTooShort, 1, args);
    QVERIFY2(
        french.contains(QStringLiteral("« Langues » a 120 lignes, mais il en faut 181")), qPrintable(french));
    QVERIFY(!french.contains(QStringLiteral("introduction window")));
    const QString english = message(MessageId::TableTooShort, 61, args);
    QVERIFY2(english.contains(QStringLiteral("has 120 lines, but the introduction window needs 181")),
        qPrintable(english));
    // An argument holding a marker is not read again; a missing one leaves its marker.
    QCOMPARE(message(MessageId::Printed, 61, {QStringLiteral("%2")}), QStringLiteral("Printed on %2."));
    // With no arguments given, the marker stays in the text.
    QCOMPARE(message(MessageId::Printed, 61), QStringLiteral("Printed on %1."));
}

void TstMessages::printOutcome_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("start");
    const QString pdf = QStringLiteral("/tmp/out/QVR-report-2.pdf");
    QTest::newRow("written, French") << int(MessageId::WrittenToPdf) << 1.0
                                     << QStringLiteral(
                                            "Aucune imprimante : le rapport a été enregistré dans ");
    QTest::newRow("written, English") << int(MessageId::WrittenToPdf) << 61.0
                                      << QStringLiteral("No printer found: the report was written to ");
    QTest::newRow("printed, French") << int(MessageId::Printed) << 1.0 << QStringLiteral("Imprimé sur ");
    QTest::newRow("not printed, English")
        << int(MessageId::NotPrinted) << 61.0 << QStringLiteral("Not printed on ");
    QTest::newRow("folder not writable, French")
        << int(MessageId::PdfFolderNotWritable) << 1.0
        << QStringLiteral("Aucune imprimante, et le rapport ne peut pas être enregistré dans ");
    QTest::newRow("no free name, English") << int(MessageId::NoFreePdfName) << 61.0
                                           << QStringLiteral("No printer, and no free file name is left in ");
}

// Each row fixes the result and the column. The place and the reason are the same for every row,
// and the test checks which messages carry them.
void TstMessages::printOutcome()
{
    QFETCH(int, result);
    QFETCH(double, column);
    QFETCH(QString, start);
    PrintOutcome outcome;
    outcome.result = MessageId(result);
    outcome.where = QStringLiteral("/tmp/out/QVR-report-2.pdf");
    outcome.why = QStringLiteral("disk full");
    const QString told = printOutcomeMessage(outcome, column);
    QVERIFY2(told.startsWith(start), qPrintable(told));
    // The place is expected in the platform's native separators, so compare with the converted
    // path and not the raw one.
    QVERIFY2(told.contains(QDir::toNativeSeparators(outcome.where)), qPrintable(told));
    const MessageId id = outcome.result;
    // Printed, WrittenToPdf and NoFreePdfName are expected to leave out the reason. Every other
    // result must quote it, here "disk full".
    const bool failed
        = id != MessageId::Printed && id != MessageId::WrittenToPdf && id != MessageId::NoFreePdfName;
    QCOMPARE(told.contains(outcome.why), failed);
}

void TstMessages::pdfInsteadFollowsThePrinter_data()
{
    // What became of the PDF (the system's error number, 0 when it was
    // written) and how its reason reads.
    QTest::addColumn<double>("column");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("written, French") << 1.0 << 0 << QString();
    // For ENOSPC, the English column gives the usual system text, while the French column gives
    // the program's own French wording.
    QTest::newRow("disk full, English") << 61.0 << ENOSPC << QStringLiteral("No space left on device");
    QTest::newRow("disk full, French") << 1.0 << ENOSPC << QStringLiteral("plus de place sur le disque");
    // An errno without its own wording falls back to the local-encoded strerror text.
    QTest::newRow("a rarer fault, English")
        << 61.0 << ENOLINK << QString::fromLocal8Bit(std::strerror(ENOLINK));
}

void TstMessages::pdfInsteadFollowsThePrinter()
{
    QFETCH(double, column);
    QFETCH(int, error);
    QFETCH(QString, reason);
    // The printer aborted the job on printer "office", and instead carries what became of the PDF
    // written in its place.
    PrintOutcome outcome;
    outcome.result = MessageId::PrintJobAborted;
    outcome.where = QStringLiteral("office");
    outcome.job = 17;
    PdfOutcome pdf;
    pdf.ok = error == 0;
    pdf.result = pdf.ok ? MessageId::WrittenToPdf : MessageId::PdfNotWritten;
    pdf.where = pdf.ok ? QStringLiteral("/tmp/out/QVR-report-2.pdf") : QStringLiteral("/tmp/out");
    pdf.error = error;
    outcome.instead = pdf;
    const QString told = printOutcomeMessage(outcome, column);
    // First what the printer did, naming it and the job; then where the report went, or why not.
    const QString printer
        = message(MessageId::PrintJobAborted, column, {outcome.where, {}, QStringLiteral("17")});
    // The message is the printer sentence, then a blank, then where the PDF went or why it could
    // not be written.
    QVERIFY2(told.startsWith(printer + QLatin1Char(' ')), qPrintable(told));
    QVERIFY(printer.contains(QLatin1String("office")) && printer.contains(QLatin1String("17")));
    QVERIFY2(told.contains(QDir::toNativeSeparators(pdf.where)), qPrintable(told));
    if (error != 0)
        QVERIFY2(told.endsWith(reason), qPrintable(told));
    // No '%' may remain, so every marker in both parts must have been filled.
    QVERIFY2(!told.contains(QLatin1Char('%')), qPrintable(told));
}

QTEST_GUILESS_MAIN(TstMessages)
#include "tst_messages.moc"
