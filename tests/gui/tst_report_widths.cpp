// Every printed line of every report, case and language stays inside the
// printable width of an A4 page, measured with the printer's own fonts. The
// documents come from the real report windows, filled as a user fills them.
// And what a report window says about a printout fits its status label.

#include "tests/support/testsupport.h"

#include "core/program_state.h"
#include "core/translations.h"
#include "lattice/calc.h"
#include "lattice/form13.h"
#include "tests/support/measure.h"
#include "report/model.h"
#include "report/printer.h"
#include "singleframe/form17.h"
#include "solidweb/form4.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <utility>

namespace {

// A report and one of its cases; each report reads the case its own way.
enum Report { SolidWeb, SingleFrame, Lattice };
// The values of these three enums share one int data column and overlap, so MiddleOne, NoRisk and
// Parallel are all 0; only build knows which enum a given row means.
enum SolidWebCase { Parallel, Steep, ComputedMiddle, ComputedEnd, SteepEnd, ComputedNone };
enum SingleFrameCase { NoRisk, Risk, NoFigure };
enum LatticeCase { MiddleOne, MiddleSix, EndOne, EndSix, NoResult };

// What the introduction stores for the reports when it opens.
void scopeNotes(Module1& m)
{
    // Takes the language column from the module, so callers must set dblLanguageColumn first or
    // the notes come out in whatever language was set before.
    const Langues table = readLangues().table;
    m.strScopeNote1 = table.text(179, m.dblLanguageColumn);
    m.strScopeNote2 = table.text(180, m.dblLanguageColumn);
    m.strScopeNote3 = table.text(181, m.dblLanguageColumn);
}

// Wide but plausible values: long section names, seven-digit results.
void fillSolidWeb(int which)
{
    Module1& m = module1();
    m.strBeamSection = QStringLiteral("IPE 750 x 196");
    m.strColumnSection = QStringLiteral("HE 1000 x 393");
    m.dblInertiaBeamTable = 240300.25;
    m.dblInertiaColumnTable = 644700.75;
    m.dblSpanLength = 39.9995;
    m.dblPortalHeight = 19.9995;
    m.dblRidgeRise = 1.2345;
    // The end-fire cases leave no spans to the left; every other case, ComputedNone included,
    // keeps twelve and fires in the middle.
    const bool end = which == ComputedEnd || which == SteepEnd;
    m.intSpansLeft = end ? 0 : 12;
    m.intSpansFire = 3;
    m.dblSpansFire = 3;
    m.intSpansRight = 14;
    m.dblRoofLoad = 12345.6789;
    m.intWallParallel = which == Parallel;
    m.intWallPerpendicular = which != Parallel;
    // Only the two steep cases get the 12.5 slope, so each pair of middle and end rows prints the
    // same figures apart from the fire position.
    m.dblRoofSlope = which == Steep || which == SteepEnd ? 12.5 : 9.875;
    m.intFireMiddle = !end;
    m.intFireEnd = end;
    m.dblCp = 1.125;
    m.dblCth = 1.375;
    m.dblAlpha = 0.12345;
    m.dblCLeft = 1.0625;
    m.dblCRight = 2.0625;
    m.dblStiffnessK = 123456789;
    m.dblStiffnessLeft = which == ComputedNone ? 0 : 234567890; // none: the message prints
    m.dblStiffnessRight = 345678901;
    m.dblEquivalentStiffness = 98765432;
    m.dblPushDisplacementLeft = -123.5;
    m.dblPushDisplacementRight = 234.5;
    m.dblPullForce = 1234567.8;
    m.dblPullDisplacementLeft = -345.5;
    m.dblPullDisplacementRight = 456.5;
}

// The widest values the boxes hold in practice: spans just under the 40 m
// warning with a fraction, seven- and eight-digit stiffnesses and forces.
void fillLattice(int which)
{
    Module1& m = module1();
    // NoResult is a middle-fire case, so it differs from MiddleOne only in the zero K1 stiffness.
    const bool middle = which == MiddleOne || which == MiddleSix || which == NoResult;
    const bool six = which == MiddleSix || which == EndSix;
    m.intWallPerpendicular = 1;
    m.intFireMiddle = middle;
    m.intFireEnd = !middle;
    m.intSpansInFire = six ? 6 : 1;
    m.dblRoofLoad = 123456.789;
    // All six spans are filled even for one-span rows, so the six-span rows can print six of the
    // widest values.
    for (double* span : {&m.dblSpanL1, &m.dblSpanL2, &m.dblSpanL3, &m.dblSpanL4, &m.dblSpanL5, &m.dblSpanL6})
        *span = 39999.75;
    // A zero K1 is how the NoResult row gets the report's no-result branch.
    m.dblStiffnessK1 = which == NoResult ? 0 : 12345678.5;
    m.dblStiffnessK2 = 98765432.5;
    const Langues table = readLangues().table;
    m.strCaptionK1 = table.text(138, m.dblLanguageColumn);
    m.strCaptionK2 = table.text(139, m.dblLanguageColumn);
    m.intInputPictureMiddle = middle;
    m.intInputPictureEnd = !middle;
    // Runs last, after every input and both captions are set, so the report's results come from
    // exactly these values.
    CalculateLatticeResults(m);
}

} // namespace

// Builds each report window's printed document from deliberately wide inputs and measures every
// line against the A4 printable width, then checks that the print status messages fit their label;
// init and cleanup give every row a fresh folder and demand that nothing is left stopped or open.
class TstReportWidths : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helperReportsOnlyInkPastTheEdge();
    void everyLineFitsTheWidth_data();
    void everyLineFitsTheWidth();
    void printStatusFitsItsLabel_data();
    void printStatusFitsItsLabel();

private:
    // Returns an empty string on success and otherwise a reason, which the callers print through
    // QVERIFY2.
    QString build(int report, int which, ReportDocument* doc);

    // Created in init and reset in cleanup, so each data row starts in an empty folder.
    std::unique_ptr<TestFolder> folder;
};

void TstReportWidths::initTestCase()
{
    // initTestCase runs once, before the first row of the first test function.
    pinTestLocale();
    setIgnoreDefaultPrinter(true);
}

void TstReportWidths::init()
{
    folder = std::make_unique<TestFolder>();
    installTestHooks();
}

void TstReportWidths::cleanup()
{
    // A row fails if the hooks recorded any stop during it, or if closeEverything reports anything
    // as it closes the windows.
    QCOMPARE(installTestHooks().stops, QStringList());
    QCOMPARE(closeEverything(), QStringList());
    folder.reset();
}

void TstReportWidths::helperReportsOnlyInkPastTheEdge()
{
    ReportDocument doc;
    doc.setSize(10);
    doc.line({QString(130, QLatin1Char('M'))}); // far past the edge
    doc.line({QStringLiteral("short"), spaces(400)}); // only blanks past it
    doc.line({QString(255, QLatin1Char('-'))}); // the footer's rule
    doc.line({spaces(194), QStringLiteral("4")}); // the page number
    doc.setSize(22);
    doc.line({spaces(37), QStringLiteral("Rapport"), spaces(53)}); // the title
    doc.line({QString(60, QLatin1Char('M'))}); // too wide at 22 pt only
    doc.end();

    // Only two of the six lines may be reported: the trailing blanks, the 255-dash rule, the
    // padded page number and the padded 22 pt title must all count as fitting.
    const QList<OverlongLine> over = linesPastWidth(doc);
    QCOMPARE(over.size(), 2);
    QCOMPARE(over.at(0).line.text(), QString(130, QLatin1Char('M')));
    QCOMPARE(over.at(1).line.font.size, 22.0);
    // A4 less two quarter-inch margins: 197.3 mm.
    QVERIFY(qAbs(over.at(0).printable - 197.3 / 25.4 * 1440) < 15);
    QVERIFY(over.at(0).width > over.at(0).printable);
}

void TstReportWidths::everyLineFitsTheWidth_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("column");

    const struct {
        const char* name;
        int which;
    } solidWeb[] = {{"parallel wall", Parallel}, {"steep roof, middle", Steep}, {"steep roof, end", SteepEnd},
        {"results, middle", ComputedMiddle}, {"results, end", ComputedEnd}, {"no result", ComputedNone}};
    const struct {
        const char* name;
        int which;
    } singleFrame[] = {{"no risk", NoRisk}, {"risk", Risk}, {"no result", NoFigure}};
    const struct {
        const char* name;
        int which;
    } lattice[] = {{"middle, one span", MiddleOne}, {"middle, six spans", MiddleSix},
        {"end, one span", EndOne}, {"end, six spans", EndSix}, {"no result", NoResult}};
    const struct {
        const char* name;
        double column;
    } languages[] = {{"French", 1}, {"English", 61}};

    // Language is the outer loop, so the 14 report cases appear once in French and once in
    // English, 28 rows in all.
    for (const auto& language : languages) {
        for (const auto& c : solidWeb)
            QTest::addRow("solid web, %s, %s", c.name, language.name)
                << int(SolidWeb) << c.which << language.column;
        for (const auto& c : singleFrame)
            QTest::addRow("single frame, %s, %s", c.name, language.name)
                << int(SingleFrame) << c.which << language.column;
        for (const auto& c : lattice)
            QTest::addRow("lattice, %s, %s", c.name, language.name)
                << int(Lattice) << c.which << language.column;
    }
}

void TstReportWidths::everyLineFitsTheWidth()
{
    QFETCH(int, report);
    QFETCH(int, which);
    QFETCH(double, column);
    // Must come before scopeNotes, which reads this column.
    module1().dblLanguageColumn = column;
    scopeNotes(module1());

    ReportDocument doc;
    const QString error = build(report, which, &doc);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A document that was never ended would have an unfinished last page, so its lines would not
    // all be measured.
    QVERIFY(doc.ended());

    QStringList past;
    // Every overlong line goes into one message, so a failing row lists all its offenders at once
    // with page, point size, width and limit.
    for (const OverlongLine& o : linesPastWidth(doc))
        past << QStringLiteral("page %1, %2 pt, %3 of %4 twips: \"%5\"")
                    .arg(o.line.page)
                    .arg(o.line.font.size)
                    .arg(qRound(o.width))
                    .arg(qRound(o.printable))
                    .arg(o.line.text().trimmed());
    QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1Char('\n'))));
}

void TstReportWidths::printStatusFitsItsLabel_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<double>("column");
    // Same two language columns as the width test, one row per report and language.
    for (const auto& [language, column] : {std::pair<const char*, double>{"French", 1}, {"English", 61}}) {
        QTest::addRow("solid web, %s", language) << int(SolidWeb) << column;
        QTest::addRow("single frame, %s", language) << int(SingleFrame) << column;
        QTest::addRow("lattice, %s", language) << int(Lattice) << column;
    }
}

void TstReportWidths::printStatusFitsItsLabel()
{
    QFETCH(int, report);
    QFETCH(double, column);
    module1().dblLanguageColumn = column;
    scopeNotes(module1());
    ReportDocument doc;
    // For solid web MiddleOne is 0, which is its Parallel case; the document is built only to open
    // and fill the window, and its lines are not checked here.
    QCOMPARE(build(report, report == SingleFrame ? int(NoRisk) : int(MiddleOne), &doc), QString());
    // Taken as the window that build just opened, since the previous row's cleanup closed
    // everything.
    QWidget* window = openWindows().last();
    auto* label = control<QLabel>(window, report == SingleFrame ? "lblPrinted" : "lblPrintStatus");
    const QString base = report == SolidWeb ? QStringLiteral("QVR-report")
        : report == Lattice                 ? QStringLiteral("QVR-lattice-report")
                                            : QStringLiteral("QVR-single-frame-report");
    // A usual folder, queue and job number, and the longest outcomes: the
    // label shows each whole, neither cut off nor past its box.
    const QString home = QStringLiteral("/home/marie-christine/Documents/QVR");
    const QString pdf = home + QLatin1Char('/') + base + QStringLiteral("-12.pdf");
    const QString queue = QStringLiteral("Office-Laser-2");
    QList<PrintOutcome> outcomes;
    PrintOutcome o;
    o.where = queue;
    o.job = 1234;
    o.result = MessageId::SentPrinterPaused;
    outcomes << o;
    o.result = MessageId::PrintRefused;
    o.why = QStringLiteral("Destination \"%1\" is not accepting jobs.").arg(queue);
    o.instead = PdfOutcome{MessageId::WrittenToPdf, true, pdf, {}, 0};
    outcomes << o;
    // ENOSPC is the standard errno for no space left on the device.
    o.instead = PdfOutcome{MessageId::PdfNotWritten, false, home, {}, ENOSPC};
    outcomes << o;
    o.why.clear();
    o.result = MessageId::PrintJobAborted;
    o.instead = PdfOutcome{MessageId::WrittenToPdf, true, pdf, {}, 0};
    outcomes << o;
    o.result = MessageId::PrintServiceSilent;
    outcomes << o;
    o.result = MessageId::PrintConnectionLostWithJob;
    outcomes << o;
    // The last outcome carries only a failed PDF and never goes through a print queue.
    outcomes << PrintOutcome::fromPdf(PdfOutcome{MessageId::PdfNotWritten, false, home, {}, ENOSPC});

    for (const PrintOutcome& outcome : outcomes) {
        // Each outcome replaces the label's text in the current language before it is measured.
        showPrintOutcome(label, outcome, column);
        const QString text = label->text();
        // The measuring box is the label's width and 10000 units tall, with wrapping only if the
        // label wraps, so text that would overflow shows up as a bigger width or height rather
        // than being clipped.
        const QRect need = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
            int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0), text);
        QVERIFY2(need.width() <= label->width() && need.height() <= label->height(),
            qPrintable(QStringLiteral("%1x%2 needed, %3x%4 there: %5")
                           .arg(need.width())
                           .arg(need.height())
                           .arg(label->width())
                           .arg(label->height())
                           .arg(text)));
        // Keeps the label from passing by shrinking its font below 7.5 pt.
        QVERIFY2(label->font().pointSizeF() >= 7.5, qPrintable(text)); // and still readable
    }
}

QString TstReportWidths::build(int report, int which, ReportDocument* doc)
{
    switch (report) {
    case SolidWeb: {
        // The module is filled before the window opens, so the window finds the values already in
        // place.
        fillSolidWeb(which);
        Form4* form = openWindow<Form4>();
        // A window that fails to open gives a message rather than a null dereference in
        // buildReport.
        if (!form)
            return QStringLiteral("the report window did not open");
        return form->buildReport(doc);
    }
    case SingleFrame: {
        // This window is opened first and filled afterwards by typing into its boxes, as a user
        // would.
        Form17* form = openWindow<Form17>();
        if (!form)
            return QStringLiteral("the single portal frame window did not open");
        // Long numbers; a ratio from 0.4 on is a risk, below it a displacement.
        typeInto(form, "Text1", which == NoFigure ? QStringLiteral("1e308") : QStringLiteral("29999.5"));
        typeInto(form, "Text2", which == Risk ? QStringLiteral("12499.5") : QStringLiteral("11999.5"));
        return form->buildReport(doc);
    }
    case Lattice: {
        // As with solid web, the values and the computed results exist before the window opens.
        fillLattice(which);
        Form13* form = openWindow<Form13>();
        if (!form)
            return QStringLiteral("the lattice report window did not open");
        return form->buildReport(doc);
    }
    }
    // Reached only for a report value outside the enum.
    return QStringLiteral("no such report");
}

QTEST_MAIN(TstReportWidths)
#include "tst_report_widths.moc"
