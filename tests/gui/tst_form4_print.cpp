// From the start window to "Imprimer" as a user goes: English, solid-web
// frames, a middle compartment, results, report; then the PDF written (no
// printer here) is read back with pdftotext.

#include "tests/support/testsupport.h"

#include "core/translations.h"
#include "core/program_state.h"
#include "report/printer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

class TstForm4Print : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fromTheStartWindowToThePrintout();
};

void TstForm4Print::initTestCase()
{
    pinTestLocale();
    // Printing ignores the default printer, so "Imprimer" writes a PDF into the test folder
    // instead. That PDF is what the test reads back below.
    setIgnoreDefaultPrinter(true);
    installTestHooks();
    // A failed check in initTestCase stops the whole test case before any test function runs, so a
    // missing pdftotext is reported once and plainly.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
        "pdftotext (poppler-utils) is needed; setup.sh installs it");
}

void TstForm4Print::cleanup()
{
    // closeEverything returns a list of names. Any entry in it fails the test, so each test must
    // leave nothing behind.
    QCOMPARE(closeEverything(), QStringList());
}

void TstForm4Print::fromTheStartWindowToThePrintout()
{
    TestFolder folder;
    QWidget* intro = startAndPickLanguage(1); // English
    QVERIFY(intro);
    clickButton(intro, "Command1");
    QWidget* types = waitForWindow(QStringLiteral("Form10"));
    QVERIFY(types);
    clickMark(types, "Check1");
    clickButton(types, "Command3");

    QWidget* input = waitForWindow(QStringLiteral("Form2"));
    QVERIFY(input);
    chooseEntry(input, "cboType", QStringLiteral("HE"));
    // The profile is picked by its index in the list, not by its text.
    chooseEntry(control<QComboBox>(input, "cboProfile"), 10);
    chooseEntry(input, "cboTypeBeam", QStringLiteral("IPE"));
    chooseEntry(control<QComboBox>(input, "cboProfileBeam"), 10);
    clickMark(input, "Check1"); // fire wall perpendicular to the frames
    clickMark(input, "Option1"); // compartment in the middle
    typeInto(input, "txtLenght", QStringLiteral("20000"));
    typeInto(input, "txtHeight", QStringLiteral("6000"));
    typeInto(input, "Text1", QStringLiteral("1000"));
    typeInto(input, "Text7", QStringLiteral("5000"));
    typeInto(input, "Text4", QStringLiteral("2"));
    typeInto(input, "Text5", QStringLiteral("1"));
    typeInto(input, "Text6", QStringLiteral("1"));
    QVERIFY(control<QPushButton>(input, "cmdNext")->isEnabled());
    clickButton(input, "cmdNext");

    QWidget* results = waitForWindow(QStringLiteral("Form3"));
    QVERIFY(results);
    clickButton(results, "Command3"); // "Report"
    QWidget* report = waitForWindow(QStringLiteral("Form4"));
    QVERIFY(report);
    // Opening the report closes the results window. The wait retries until Form3 is gone, because
    // it does not close at once.
    QTRY_VERIFY(!openWindowByName(QStringLiteral("Form3")));
    const QString pushLeft = control<QLineEdit>(report, "Text23")->text();
    const QString pullForce = control<QLineEdit>(report, "Text25")->text();
    // The push value must be a real number, not blank or "/", because the same text is expected on
    // page 3 of the printout.
    QVERIFY(!pushLeft.isEmpty() && pushLeft != QLatin1String("/"));

    clickButton(report, "Command1"); // "Imprimer"
    // The first report printed into an empty folder is expected to be named with the number 1.
    const QString file = QDir(folder.path()).absoluteFilePath(QStringLiteral("QVR-report-1.pdf"));
    const QString status = waitForPrintAnswer(report, "lblPrintStatus");
    // The status label must name the written file with the platform's separators; the status text
    // is shown if the check fails.
    QVERIFY2(status.contains(QDir::toNativeSeparators(file)), qPrintable(status));
    QVERIFY(report->isVisible());
    // installTestHooks is called again only to read its stops list, which must still be empty
    // after printing.
    QCOMPARE(installTestHooks().stops, QStringList());

    QCOMPARE(pdfPages(file), 4);
    // pdftotext ends each page with a form feed, so the split can leave an empty last part. That
    // is why the check below asks for at least four parts, not exactly four.
    const QStringList pages = pdfText(file).split(QLatin1Char('\f'));
    QVERIFY(pages.size() >= 4);

    const Langues table = readLangues().table;
    // Column 61 of the language table gives the expected words, trimmed so padding in the table
    // cannot break a match.
    auto english = [&table](int line) { return table.text(line, 61).trimmed(); };
    QVERIFY(hasPrintedLine(pages.at(0), english(54))); // the report title
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("QVR")));
    QVERIFY(hasPrintedLine(pages.at(0), english(123))); // the structure type
    QVERIFY(hasPrintedLine(pages.at(0), QStringLiteral("1] ") + english(84)));
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("2.3] ") + english(107)));
    // The 20000 typed into txtLenght is printed in metres: 20000 / 1000 = 20.
    QVERIFY(hasPrintedLine(pages.at(1), QStringLiteral("L = 20 m")));
    QVERIFY(hasPrintedLine(pages.at(2), QStringLiteral("4.1] ") + english(74)));
    QVERIFY(hasPrintedLine(pages.at(2), pushLeft + QStringLiteral(" mm : ") + english(75)));
    QVERIFY(hasPrintedLine(pages.at(2), pullForce + QStringLiteral(" N : ") + english(77)));
    QVERIFY(hasPrintedLine(pages.at(2), QStringLiteral("Made with the Software ZAVO (ver. 1.2)")));
    // On pages 1 to 3, the first non-blank line that pdftotext reads must be the page number.
    for (int p = 0; p < 3; ++p) {
        const QString number = pages.at(p).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
        QCOMPARE(number, QString::number(p + 1));
        // The "Made with the Software" footer must appear only on page 3, the last report page.
        if (p != 2)
            QVERIFY(!pages.at(p).contains(QLatin1String("Made with the Software")));
    }
    // Page 4 carries its number and the English method sheet, drawn with its
    // words (the sheet is turned, so a reader lists its lines apart from the
    // page number), and no report line.
    QVERIFY(pages.at(3).contains(QRegularExpression(QStringLiteral("(^|\n)\\s*4\\s*(\n|$)"))));
    QVERIFY(hasPrintedLine(pages.at(3), QStringLiteral("Method sheet: portal frames of solid-web sections")));
    // The sheet follows the chosen language, so its French title must not appear.
    QVERIFY(!pages.at(3).contains(QLatin1String("Fiche de méthode")));
    QVERIFY(!pages.at(3).contains(QLatin1String("Made with the Software")));
}

QTEST_MAIN(TstForm4Print)
#include "tst_form4_print.moc"
