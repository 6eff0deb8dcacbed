// From the start window to "Imprimer" as a user goes: French, lattice-girder
// frames, an end compartment of three spans, results, report; then the PDF
// written (no printer here) is read back with pdftotext.

#include "tests/support/testsupport.h"

#include "core/program_state.h"
#include "core/translations.h"
#include "report/printer.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QtTest>

class TstForm13Print : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fromTheStartWindowToThePrintout();
};

// Pins the locale, makes printing skip the default printer so the report is written as a PDF
// instead, and installs the test hooks. It fails before any window opens if pdftotext is absent,
// because the last checks read the PDF back through it.
void TstForm13Print::initTestCase()
{
    pinTestLocale();
    setIgnoreDefaultPrinter(true);
    installTestHooks();
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
        "pdftotext (poppler-utils) is needed; setup.sh installs it");
}

// Each test must leave nothing behind: the list that closeEverything returns has to be empty for
// the run to pass.
void TstForm13Print::cleanup()
{
    QCOMPARE(closeEverything(), QStringList());
}

void TstForm13Print::fromTheStartWindowToThePrintout()
{
    // The PDF name checked below is resolved inside this folder's path, so the printout is
    // expected to land in it.
    TestFolder folder;
    QVERIFY(openPathFromStart(0, "Check2")); // French
    QWidget* input = waitForWindow(QStringLiteral("Form11"));
    QVERIFY(input);
    // The entries are typed as a user would, and the last one, Command2, leads to the results
    // window Form12. Text1=3 is the three spans of the end compartment.
    runSteps(input,
        {"click:Check1", "click:Option2", "Text2=10000", "Text1=3", "Text5=2000000", "Text6=20000",
            "Text7=25000", "Text8=30000", "click:Command2"});
    QWidget* results = waitForWindow(QStringLiteral("Form12"));
    QVERIFY(results);
    runSteps(results, {"click:Command3"}); // "Rapport"
    QWidget* report = waitForWindow(QStringLiteral("Form13"));
    QVERIFY(report);
    // Opening the report closes the results window, which may happen only after the event loop
    // runs, hence the retrying check.
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form12")));
    // The 435000 here reappears on page 2 as "F = 435 KN", the same figure in thousands.
    QCOMPARE(control<QLineEdit>(report, "Text3(1)")->text(), QStringLiteral("435000"));

    runSteps(report, {"click:Command1"}); // "Imprimer"
    const QString file = QDir(folder.path()).absoluteFilePath(QStringLiteral("QVR-lattice-report-1.pdf"));
    // The status text must name the written file with the platform's separators, or the assertion
    // prints the status as it was.
    const QString status = waitForPrintAnswer(report, "lblPrintStatus");
    QVERIFY2(status.contains(QDir::toNativeSeparators(file)), qPrintable(status));
    QVERIFY(report->isVisible());
    // No stop of the program may have been recorded during the whole walk.
    QCOMPARE(installTestHooks().stops, QStringList());

    QCOMPARE(pdfPages(file), 3);
    // pdftotext puts a form feed between pages, and a trailing one can leave an extra piece, so
    // only a lower bound is checked.
    const QStringList pages = pdfText(file).split(QLatin1Char('\f'));
    QVERIFY(pages.size() >= 3);

    const Langues table = readLangues().table;
    // The expected words come from the French column of the table as it is, trimmed, rather than
    // from fixed strings, so the checks follow the table.
    auto french = [&table](int line) { return table.text(line, 1).trimmed(); };
    QVERIFY(hasPrintedLine(pages.at(0), french(54))); // the solid-web report's title
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("1] ") + french(84)));
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("2] ") + french(156)));
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("3 : ") + french(128)));
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("q = 10000 N/m ") + french(157)));
    QVERIFY(hasPrintedLine(pages.at(0), french(134)));
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("600000 N/m : ") + french(138)));
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("L3 = 30 m")));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("3] ") + french(143)));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("d1 = 519 mm")));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("F = 435 KN")));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("d = 218 mm")));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("Made with the Software ZAVO")));
    // Each page's first non-blank line must be its page number, 1 to 3 in order.
    for (int p = 0; p < 3; ++p) {
        const QString number = pages.at(p).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
        QCOMPARE(number, QString::number(p + 1));
    }
    // Page 3 carries the French method sheet, drawn with its words, and
    // nothing of the report.
    QVERIFY(pages.at(2).contains(QStringLiteral("Phase de poussée")));
    QVERIFY(!pages.at(2).contains(QLatin1String("Expansion phase")));
    QVERIFY(!pages.at(2).contains(QLatin1String("Made with the Software")));
}

QTEST_MAIN(TstForm13Print)
#include "tst_form13_print.moc"
