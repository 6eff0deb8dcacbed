// The solid-web printout as a document: every line with its size, for the
// three cases and both compartment positions, built without a printer.

#include "tests/support/coresupport.h"
#include "tests/support/reportlines.h"

#include "core/captions.h"
#include "core/translations.h"
#include "core/program_state.h"
#include "report/frame.h"
#include "report/model.h"
#include "solidweb/captions.h"
#include "solidweb/report.h"

#include <QtTest>

#include <memory>

namespace {

// Every control of the report window named in the printout, each holding its
// own name in brackets, so a line reads as the list of what it prints.
const char* const kControls[] = {
    "Label1",
    "Label2",
    "Label3",
    "Label4",
    "Label5",
    "Label6",
    "Label7",
    "Label8",
    "Label10",
    "Label11",
    "Label22",
    "Label23",
    "Label24",
    "Label25",
    "Label26",
    "Label27",
    "Label28",
    "Label29",
    "Label39(0)",
    "Label40(0)",
    "Label39(1)",
    "Label40(1)",
    "Label41",
    "Label44",
    "Label45",
    "Label46",
    "Label12(0)",
    "Label13(0)",
    "Label14",
    "Label15",
    "Label16",
    "Label17(0)",
    "Label30",
    "Label31",
    "Label32",
    "Label33",
    "Label34",
    "Label35",
    "Label36",
    "Label37",
    "Label38",
    "Label42(0)",
    "Label42(3)",
    "Label43",
    "Text1",
    "Text2",
    "Text3",
    "Text4",
    "Text5",
    "Text6",
    "Text7",
    "Text10",
    "Text11",
    "Text12",
    "Text13",
    "Text14",
    "Text15",
    "Text16",
    "Text17",
    "Text18",
    "Text19",
    "Text20",
    "Text21",
    "Text22",
    "Text23",
    "Text24",
    "Text25",
    "Text26",
    "Text27",
};

// Maps each name in kControls to the same name in brackets, e.g. "Label39(0)" to "[Label39(0)]",
// so an expected line such as "[Text5]  :  [Label22]" names the controls it prints. The
// edited-boxes test starts from this set and inserts again under a few keys to change single
// entries.
ControlTexts namedControls()
{
    ControlTexts texts;
    for (const char* name : kControls)
        texts.insert(QString::fromLatin1(name), QStringLiteral("[%1]").arg(QLatin1String(name)));
    return texts;
}

// Selects which of the two compartment flags record sets; exactly one of intFireMiddle and
// intFireEnd becomes 1.
enum Position { Middle, End };
// Parallel sets the parallel-wall flag; Steep and Computed both set the perpendicular one and
// differ only in roof slope.
enum Case { Parallel, Steep, Computed };

// Builds the input record for one case and position; column is the language column of the table
// (1, 61 and 121 are the three used below) and defaults to 1.
Module1 record(Case which, Position where, double column = 1)
{
    Module1 m;
    m.dblLanguageColumn = column;
    // The two wall flags are converted from opposite booleans, so one is always 1 and the other 0.
    m.intWallParallel = which == Parallel;
    m.intWallPerpendicular = which != Parallel;
    // Computed and Parallel both get a slope of exactly 10, so only Steep lies above it; a slope
    // of 10 must therefore still take the computed branch.
    m.dblRoofSlope = which == Steep ? 10.0001 : 10; // 10 % exactly still computes
    // Same pattern as the wall flags: one position flag is 1 and the other 0.
    m.intFireMiddle = where == Middle;
    m.intFireEnd = where == End;
    // Called last, once every flag and the slope are set.
    setScopeNotes(m);
    return m;
}

} // namespace

// Each slot builds a whole document through build, as the report window would, and compares one
// page's printed lines, or its pictures or fonts, with what the table and the control texts
// predict.
class TstReportSolidWeb : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each one gets a freshly built table folder and a filled
    // table.
    void init();
    void cleanup();

    void pageOneFollowsTheTable();
    void pageTwoFollowsTheTable_data();
    void pageTwoFollowsTheTable();
    void pageThreeFollowsTheTable_data();
    void pageThreeFollowsTheTable();
    void pageFourCarriesTheSheet_data();
    void pageFourCarriesTheSheet();
    void boldFromTheTitleOn();
    void editedAndEmptiedBoxesPrintAsTheyStand();
    void twoPressesGiveTwoIdenticalDocuments();
    void tableTooShortIsAnError();

private:
    // Reads line n of the table in the given language column; the default column 1 matches the
    // default of record.
    QString line(int n, double column = 1) const { return table.text(n, column); }
    // texts defaults to namedControls so an expected line can be written as bracketed control
    // names.
    ReportDocument build(const Module1& m, const ControlTexts& texts = namedControls());

    // Owned here and rebuilt by init for each test; cleanup destroys it.
    std::unique_ptr<TestFolder> folder;
    // Filled by init; line() and the intro lambda in the page-one test read it.
    Langues table;
};

void TstReportSolidWeb::init()
{
    QString error;
    folder = folderWithBuiltTable(&table, &error);
    // A failure here fails the current test before its body runs.
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TstReportSolidWeb::cleanup()
{
    folder.reset();
}

// As the window does: the texts gathered from the table, then the document.
ReportDocument TstReportSolidWeb::build(const Module1& m, const ControlTexts& texts)
{
    // Reading errors are only warned about, so the document is still built from whatever fromTable
    // holds; the table-too-short test checks the error itself.
    SolidWebReportTexts fromTable;
    const QString error = readSolidWebReportTexts(m, &fromTable);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return buildSolidWebReport(texts, fromTable, m);
}

void TstReportSolidWeb::pageOneFollowsTheTable()
{
    // The computed case in the middle position produces all four pages.
    const Module1 m = record(Computed, Middle);
    const ReportDocument doc = build(m);
    QVERIFY(doc.ended());
    QCOMPARE(doc.pageCount(), 4);

    // Looks up a control's caption in kForm9CaptionList and joins its c.count table lines starting
    // at c.line in column 1; a control missing from the list gives an empty string, leaving only
    // the section prefix in that expected line.
    auto intro = [this](const char* control) {
        for (const Caption& c : kForm9CaptionList)
            if (qstrcmp(c.control, control) == 0)
                return table.joined(c.line, c.count, 1);
        return QString();
    };
    QStringList expected;
    // Page one opens with its number "1", then the bracketed Label2, the title line and the
    // section 1 heading.
    expected << E(ReportDocument::kStartSize, 2) << L(10, 194, "1") << E(10, 5) << L(22, 37, "[Label2]")
             << L(22, 41, "QVR") << L(22, 36, "-------------") << E(22, 2)
             << L(14, 8, "1] " + intro("Label1")) << E(14) << L(10, 4, table.text(123, 1)) << E(10)
             << L(12, 14, "1.1] " + intro("Label3")) << E(12) << L(10, 3, intro("Label5")) << E(10)
             << L(10, 3, intro("Label2")) << L(10, 3, intro("Label9")) << E(10) << L(10, 3, intro("Label6"))
             << L(10, 3, intro("Label10")) << E(10) << L(10, 3, intro("Label13")) << E(10);
    // These four intro items each take one entry built the same way.
    for (const char* item : {"Label14", "Label15", "Label16", "Label17"})
        expected << L(10, 3, intro(item));
    expected << L(10, 12, intro("Label18"));
    for (const char* item : {"Label19", "Label20", "Label21"})
        expected << L(10, 3, intro(item));
    // The two note lines, then heading 1.2 and section 2 with its Text1 to Text4 boxes.
    expected << E(10) << L(10, 3, "note one  ") << L(10, 3, "note two note three") << E(10)
             << L(12, 14, "1.2] " + intro("Label4")) << E(12) << L(10, 3, intro("Label7"))
             << L(10, 3, intro("Label11")) << E(10) << L(10, 3, intro("Label8")) << L(10, 3, intro("Label12"))
             << E(10) << L(14, 6, "2] [Label1]") << E(14) << L(12, 14, "2.1] " + line(103) + line(104))
             << E(12) << L(10, 10, "[Label5]") << L(10, 14, "[Text1]") << L(10, 10, "[Label7]")
             << L(10, 14, "[Text2] [Label12(0)][Label13(0)]") << E(6) << L(10, 10, "[Label6]")
             << L(10, 14, "[Text3]") << L(10, 10, "[Label8]") << L(10, 14, "[Text4] [Label12(0)][Label13(0)]")
             << E(10);
    QCOMPARE(page(doc, 1), expected);

    // The first placed picture is expected to be the banner on page one at x 2000, y 25.
    const QList<PlacedPicture> pictures = doc.pictures();
    QCOMPARE(pictures.first().page, 1);
    QCOMPARE(pictures.first().file, QString::fromLatin1(kSmallBannerPicture));
    QCOMPARE(pictures.first().x, 2000);
    QCOMPARE(pictures.first().y, 25);
}

// Only the End position adds the Label38 line, which the row names call the Kt line; the Steep and
// Parallel rows show that the wall case does not change page two.
void TstReportSolidWeb::pageTwoFollowsTheTable_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("where");
    QTest::newRow("computed, middle: no Kt line") << int(Computed) << int(Middle);
    QTest::newRow("computed, end: Kt line") << int(Computed) << int(End);
    QTest::newRow("parallel, end: Kt line too") << int(Parallel) << int(End);
    QTest::newRow("steep, middle") << int(Steep) << int(Middle);
}

void TstReportSolidWeb::pageTwoFollowsTheTable()
{
    QFETCH(int, which);
    QFETCH(int, where);
    const ReportDocument doc = build(record(Case(which), Position(where)));

    QStringList expected;
    expected << E(12, 2) << L(10, 194, "2") << E(10, 6) << L(12, 14, "2.2] " + line(105) + line(106)) << E(12)
             << L(10, 10, "[Label10]") << E(6) << L(10, 10, "[Label11]") << E(10)
             << L(12, 14, "2.3] " + line(107)) << E(12) << L(10, 10, line(108))
             << L(10, 16, "[Label14]  =  [Text5]  [Label17(0)]") << L(10, 10, line(109))
             << L(10, 16, "[Label15]  =  [Text6]  [Label17(0)]") << L(10, 10, line(110))
             << L(10, 16, "[Label16]  =  [Text7]  [Label17(0)]") << E(10)
             << L(10, 10, "[Text10]  :  [Label22]") << L(10, 10, "[Text11]  :  [Label23]")
             << L(10, 10, "[Text12]  :  [Label24]") << E(10) << L(12, 14, "2.4] [Label29]") << E(12)
             << L(10, 10, "q = [Text15]  N/m") << E(10, 2) << L(14, 6, "3] [Label3]") << E(14)
             << L(12, 14, "3.1] " + line(113) + line(114)) << E(12)
             << L(10, 10, "[Text13] [Label30]  :  [Label27]") << L(10, 10, "[Text14]  :  [Label28]") << E(12)
             << L(12, 14, "3.2] " + line(115)) << E(12) << L(10, 10, "[Label32]  :  [Text16]")
             << L(10, 10, "[Label33]  :  [Text17]") << L(10, 10, "[Label34]  :  [Text18]") << E(10)
             << L(12, 14, "3.3] " + line(116)) << E(12) << L(10, 10, "[Label35]  :  [Text19]  [Label31]")
             << L(10, 10, "[Label36]  :  [Text20]  [Label31]")
             << L(10, 10, "[Label37]  :  [Text21]  [Label31]");
    // The one line that depends on the compartment position.
    if (where == End)
        expected << L(10, 10, "[Label38]  :  [Text22]  [Label31]");
    QCOMPARE(page(doc, 2), expected);
}

// The rows cover all three cases and both positions for the computed case, the only case whose
// page three depends on the position.
void TstReportSolidWeb::pageThreeFollowsTheTable_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("where");
    QTest::newRow("parallel") << int(Parallel) << int(Middle);
    QTest::newRow("steep") << int(Steep) << int(End);
    QTest::newRow("computed, middle") << int(Computed) << int(Middle);
    QTest::newRow("computed, end") << int(Computed) << int(End);
}

void TstReportSolidWeb::pageThreeFollowsTheTable()
{
    QFETCH(int, which);
    QFETCH(int, where);
    const ReportDocument doc = build(record(Case(which), Position(where)));

    QStringList expected;
    expected << E(10, 2) << L(10, 194, "3") << E(10, 6) << L(14, 6, "4] [Label4]") << E(14);
    // Parallel and Steep print a single heading line after section 4 and nothing else on the page,
    // neither 4.1 nor 4.2 nor the closing lines.
    if (which == Parallel) {
        expected << L(12, 10, "[Label45]");
    } else if (which == Steep) {
        expected << L(12, 10, "[Label46]");
    } else {
        expected << L(12, 10, "4.1] [Label25]") << E(12) << L(11, 14, line(117)) << E(6)
                 << L(10, 21, "[Text23]  [Label42(0)]  :  [Label39(0)]")
                 << L(10, 21, "[Text24]  [Label42(0)]  :  [Label40(0)]") << E(10)
                 << L(12, 10, "4.2] [Label26]") << E(12) << L(11, 14, line(118)) << E(6)
                 << L(10, 21, "[Text25]  [Label43]  :  [Label41]") << E(10) << L(11, 14, line(117)) << E(6);
        // In the middle position two lines follow, using the (1) copies of Label39 and Label40; at
        // the end one line follows, using Label44 and 16 where those two use 21.
        if (where == Middle)
            expected << L(10, 21, "[Text26]  [Label42(3)]  :  [Label39(1)]")
                     << L(10, 21, "[Text27]  [Label42(3)]  :  [Label40(1)]");
        else
            expected << L(10, 16, "[Text26]  [Label42(3)]  :  [Label44]");
        // The closing credit line, then a rule of 255 dashes.
        expected << E(10, 4) << L(10, 71, "Made with the Software ZAVO (ver. 1.2)") << E(10)
                 << L(10, 0, QString(255, QLatin1Char('-')));
    }
    QCOMPARE(page(doc, 3), expected);
}

// The rows change the case and the language column together, so this test does not tell which of
// the two picks the sheet picture or the opening gap size.
void TstReportSolidWeb::pageFourCarriesTheSheet_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("column");
    QTest::addColumn<double>("gapSize");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("computed, French") << int(Computed) << 1.0 << 10.0 << "Form4/Image3.png";
    QTest::newRow("parallel, English") << int(Parallel) << 61.0 << 12.0 << "Form4/Image4.png";
    QTest::newRow("steep, third language") << int(Steep) << 121.0 << 12.0 << "Form4/Image4.png";
}

void TstReportSolidWeb::pageFourCarriesTheSheet()
{
    QFETCH(int, which);
    QFETCH(double, column);
    QFETCH(double, gapSize);
    QFETCH(QString, sheet);
    const ReportDocument doc = build(record(Case(which), Middle, column));
    QStringList expected;
    // Page four holds no text beyond its opening gap, its number "4" and a closing gap.
    expected << E(gapSize, 3) << L(10, 194, "4") << E(10, 2);
    QCOMPARE(page(doc, 4), expected);

    // Keeps the page-four pictures in document order: the banner first, then the sheet at x 500, y
    // 2000.
    QList<PlacedPicture> onPage4;
    for (const PlacedPicture& p : doc.pictures())
        if (p.page == 4)
            onPage4.append(p);
    QCOMPARE(onPage4.size(), 2);
    QCOMPARE(onPage4.at(0).file, QString::fromLatin1(kSmallBannerPicture));
    QCOMPARE(onPage4.at(1).file, sheet);
    QCOMPARE(onPage4.at(1).x, 500);
    QCOMPARE(onPage4.at(1).y, 2000);
    // Every page carries the banner at the same place.
    int banners = 0;
    for (const PlacedPicture& p : doc.pictures())
        if (p.file == QLatin1String(kSmallBannerPicture) && p.x == 2000 && p.y == 25)
            ++banners;
    // Four banners at the banner position, one for each of the four pages.
    QCOMPARE(banners, 4);
}

void TstReportSolidWeb::boldFromTheTitleOn()
{
    const ReportDocument doc = build(record(Computed, End));
    const QList<PrintedLine> lines = doc.printedLines();
    // Finds the line of 41 spaces followed by "QVR"; the title is the line just before it, and the
    // loop keeps the last match.
    int title = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).text() == spaces(41) + QLatin1String("QVR"))
            title = i - 1;
    QCOMPARE(title, 8);
    // Every line before the title is expected to be plain, and the title and every line after it
    // bold and in Arial.
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).font.bold, i >= title);
        if (i >= title)
            QCOMPARE(lines.at(i).font.face, QStringLiteral("Arial"));
    }
}

void TstReportSolidWeb::editedAndEmptiedBoxesPrintAsTheyStand()
{
    ControlTexts texts = namedControls();
    // A typed text replaces the whole box text, e.g. "12 345 typed by hand" stands where
    // "[Text25]" stood.
    texts.insert(QStringLiteral("Text25"), QStringLiteral("12 345 typed by hand"));
    // An emptied box leaves its spacing: "[Label14]  =  " + "" + "  [Label17(0)]" gives four
    // blanks between "=" and "[".
    texts.insert(QStringLiteral("Text5"), QString());
    // The emptied Label2 still prints its line on page one, with empty text at the same size.
    texts.insert(QStringLiteral("Label2"), QString());
    const ReportDocument doc = build(record(Computed, Middle), texts);
    QVERIFY(doc.ended());
    QCOMPARE(doc.pageCount(), 4);
    QVERIFY(page(doc, 3).contains(L(10, 21, "12 345 typed by hand  [Label43]  :  [Label41]")));
    QVERIFY(page(doc, 2).contains(L(10, 16, "[Label14]  =    [Label17(0)]")));
    QVERIFY(page(doc, 1).contains(L(22, 37, QString())));
}

void TstReportSolidWeb::twoPressesGiveTwoIdenticalDocuments()
{
    // Column 61 selects the English texts, as the final check shows.
    const Module1 m = record(Computed, End, 61);
    const ReportDocument first = build(m);
    const ReportDocument second = build(m);
    QVERIFY(first.ended());
    // Both documents come from one record and one table, so building twice must give equal
    // documents.
    QVERIFY(first == second);
    // The English column prints the English texts of the table.
    QVERIFY(page(first, 2).contains(L(12, 14, "3.2] " + line(115, 61))));
}

void TstReportSolidWeb::tableTooShortIsAnError()
{
    // Splits the built table on CRLF and keeps its first 117 entries, i.e. entries 0 to 116.
    QStringList lines = QString::fromLatin1(builtLangues()).split(QStringLiteral("\r\n"));
    while (lines.size() > 117)
        lines.removeLast();
    // The shortened table replaces the one init wrote in this test's folder.
    folder->writeLangues(makeLangues(lines));
    SolidWebReportTexts texts;
    // The steep case reads no further than line 116 itself, but section 1
    // needs the introduction's lines up to 181.
    const QString error = readSolidWebReportTexts(record(Steep, End), &texts);
    QVERIFY(!error.isEmpty());
    // The message must name the Langues table.
    QVERIFY2(error.contains(QLatin1String("Langues")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TstReportSolidWeb)
#include "tst_report_solidweb.moc"
