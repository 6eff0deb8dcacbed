// The lattice-girder printout as a document: every line with its size and
// every picture with its place, for the middle and end cases in both
// languages, built without a printer.

#include "tests/support/coresupport.h"
#include "tests/support/reportlines.h"

#include "core/captions.h"
#include "core/program_state.h"
#include "core/results.h"
#include "core/translations.h"
#include "lattice/calc.h"
#include "lattice/report.h"
#include "report/frame.h"
#include "report/model.h"

#include <QtTest>

#include <limits>
#include <memory>

namespace {

// The report window's labels and boxes that the printout names, each holding
// its own name in brackets, so a line reads as the list of what it prints.
// Span and force boxes hold numbers, as the window fills them.
ControlTexts windowTexts(const Module1& m)
{
    // Each control that the printout names holds its own name in brackets, for example "[Label1]",
    // so an expected line shows which controls it prints.
    ControlTexts t;
    for (const char* name :
        {"Label1", "Text1(0)", "Label5(0)", "Text4(0)", "Label19(1)", "Label6(0)", "Label7(0)", "Text4(1)",
            "Text5(0)", "Text5(1)", "Label3(2)", "Label4(0)", "Label2(0)", "Label4(1)", "Label5(7)",
            "Text1(1)", "Label6(5)", "Text2(1)", "Label3(1)", "Label8(1)", "Label11", "Text4(2)", "Text5(3)"})
        t.insert(QString::fromLatin1(name), QStringLiteral("[%1]").arg(QLatin1String(name)));
    // The record's six spans in millimetres, in order L1 to L6.
    const double spans[6] = {m.dblSpanL1, m.dblSpanL2, m.dblSpanL3, m.dblSpanL4, m.dblSpanL5, m.dblSpanL6};
    for (int i = 1; i <= 6; ++i) {
        t.insert(QStringLiteral("Label5(%1)").arg(i), QStringLiteral("L%1").arg(i));
        // A span box holds the record's span printed with up to 15 significant digits, so 20000
        // gives "20000"; the report then prints it in metres as "L1 = 20 m".
        t.insert(QStringLiteral("Text6(%1)").arg(i), QString::number(spans[i - 1], 'g', 15));
    }
    // The force boxes hold the computed pull forces at 0 decimals in the C locale, as the results
    // window shows them.
    t.insert(QStringLiteral("Text3(1)"), resultText(m.dblPullForce1, 0, QLocale::c()));
    t.insert(QStringLiteral("Text6(0)"), resultText(m.dblPullForce2, 0, QLocale::c()));
    return t;
}

// Middle1, Middle2 and Middle6 put the fire in the middle with 1, 2 and 6 spans; End1 and End3 put
// it at the end with 1 and 3 spans.
enum Which { Middle1, Middle2, End1, End3, Middle6 };

// The record after the results window computed the case: p = 10000 N/m,
// K1 = 1000000 N/m, K2 = 2000000 N/m, spans from 20000 mm up by 5000 mm.
Module1 computed(Which which, double column)
{
    Module1 m;
    m.dblLanguageColumn = column;
    m.intWallPerpendicular = 1;
    // Both the fire position and the input picture follow the case, and exactly one flag of each
    // pair is on.
    const bool middle = which == Middle1 || which == Middle2 || which == Middle6;
    m.intFireMiddle = middle;
    m.intFireEnd = !middle;
    m.intInputPictureMiddle = middle;
    m.intInputPictureEnd = !middle;
    m.intSpansInFire = which == Middle1 || which == End1 ? 1 : which == Middle2 ? 2 : which == End3 ? 3 : 6;
    // Pointers to the span fields, so the loop fills only the first intSpansInFire of them: 20000,
    // 25000, 30000 mm and so on; the rest keep their values from Module1's construction.
    double* spans[6] = {&m.dblSpanL1, &m.dblSpanL2, &m.dblSpanL3, &m.dblSpanL4, &m.dblSpanL5, &m.dblSpanL6};
    for (int i = 0; i < m.intSpansInFire; ++i)
        *spans[i] = 20000 + 5000 * i;
    m.dblRoofLoad = 10000;
    m.dblStiffnessK1 = 1e6;
    m.dblStiffnessK2 = 2e6;
    setScopeNotes(m);
    // Writes the results into m; windowTexts later reads the pull forces from m.
    CalculateLatticeResults(m);
    return m;
}

// The heights (twips) of the report window's picture boxes that hold the
// sketches, as its control table gives them.
PictureHeights sketchHeights()
{
    // Keyed by control name, heights in twips. The push sketches Image1(1) and Image2(1) are both
    // 1875 high; of the pull sketches Image13, at 2790, is the tallest.
    return {{QStringLiteral("Image5"), 1425}, {QStringLiteral("Image10"), 1215},
        {QStringLiteral("Image1(1)"), 1875}, {QStringLiteral("Image2(1)"), 1875},
        {QStringLiteral("Image11"), 1710}, {QStringLiteral("Image12"), 2085},
        {QStringLiteral("Image13"), 2790}, {QStringLiteral("Image14"), 2055}};
}

// Lists the pictures placed on one page, as "file x,y", in the order they were placed.
QStringList pictures(const ReportDocument& doc, int number)
{
    QStringList out;
    for (const PlacedPicture& p : doc.pictures())
        if (p.page == number)
            out.append(QStringLiteral("%1 %2,%3").arg(p.file).arg(p.x).arg(p.y));
    return out;
}

const QString kBanner = QStringLiteral("common/small_banner.png 2000,25");

} // namespace

class TstReportLattice : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyLine_data();
    void everyLine();
    void sheetByColumn_data();
    void sheetByColumn();
    void sixSpanLinesFromTheRecord();
    void editedAndEmptiedBoxes_data();
    void editedAndEmptiedBoxes();
    void userDecimalSeparator();
    void resultsThatAreNotNumbers();
    void twoPressesGiveTwoIdenticalDocuments();
    void tableTooShortIsAnError();

private:
    // Reads line n of the built table in the given language column.
    QString line(int n, double column) const { return table.text(n, column); }
    ReportDocument build(const Module1& m, const ControlTexts& texts, const QLocale& locale = QLocale::c());

    // init makes a new folder with a freshly built table before each test and cleanup drops it, so
    // the table rewritten by tableTooShortIsAnError does not reach other tests.
    std::unique_ptr<TestFolder> folder;
    Langues table;
};

void TstReportLattice::init()
{
    QString error;
    // Fills table from the folder's built table and reports an error through the string instead of
    // failing itself.
    folder = folderWithBuiltTable(&table, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TstReportLattice::cleanup()
{
    folder.reset();
}

// As the window does: the texts gathered from the table, then the document.
ReportDocument TstReportLattice::build(const Module1& m, const ControlTexts& texts, const QLocale& locale)
{
    // A failure to read the texts is only logged, and the document is still built from whatever
    // texts were read, as the window would build it.
    LatticeReportTexts fromTable;
    const QString error = readLatticeReportTexts(m, &fromTable);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return buildLatticeReport(texts, fromTable, sketchHeights(), m, locale);
}

// Each row gives the case, the language column, the span lines that end page 1, the lines of the
// pull section on page 2, and the pictures of page 2 in order.
void TstReportLattice::everyLine_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("column");
    QTest::addColumn<QStringList>("spanLines");
    QTest::addColumn<QStringList>("pullLines");
    QTest::addColumn<QStringList>("page2Pictures");
    // Empty lines before "3.2] " and before the footer: 8 and 14, and more
    // where the text would run over the push or the pull sketch above it.
    QTest::addColumn<int>("pushGap");
    QTest::addColumn<int>("footerGap");
    // The same rows run in French and English; only the lines taken from the table differ, because
    // the window controls hold their own names.
    for (double column : {1.0, 61.0}) {
        const char* language = column == 1 ? "French" : "English";
        // The pull forces come from the record, for example F1 = 290 KN and F2 = 362.5 KN for two
        // middle spans.
        QTest::addRow("middle, n 2, %s", language)
            << int(Middle2) << column << QStringList{L(10, 3, "L1 = 20 m"), L(10, 3, "L2 = 25 m")}
            << QStringList{L(10, 9, "F1 = 290 KN"), L(10, 9, "F2 = 362.5 KN"), E(10).first(),
                   L(10, 3, "[Label11]"), L(10, 9, "d1 = [Text4(2)] mm"), L(10, 9, "d2 = [Text5(3)] mm")}
            << QStringList{"Form13/Image5.png 1000,1500", kBanner, "Form12/Image1.png 1000,5000",
                   "Form13/Image11.png 1000,9500"}
            << 9 << 14;
        QTest::addRow("middle, n 1, %s", language)
            << int(Middle1) << column << QStringList{L(10, 3, "L1 = 20 m")}
            << QStringList{L(10, 9, "F1 = 290 KN"), E(10).first(), L(10, 3, "[Label11]"),
                   L(10, 9, "d1 = [Text4(2)] mm"), L(10, 9, "d2 = [Text5(3)] mm")}
            << QStringList{"Form13/Image5.png 1000,1500", kBanner, "Form12/Image1.png 1000,5000",
                   "Form13/Image12.png 1000,9500"}
            << 9 << 14;
        // The only row with a footer gap of 17 rather than 14: its pull sketch Image13 is the
        // tallest, at 2790 twips. The push gap stays 9 in every row because both push sketches are
        // 1875 twips high.
        QTest::addRow("end, n 1, %s", language)
            << int(End1) << column << QStringList{L(10, 3, "L1 = 20 m")}
            << QStringList{L(10, 9, "F = 174 KN"), E(10).first(), L(10, 3, "[Label11]"),
                   L(10, 9, "d = [Text4(2)] mm")}
            << QStringList{"Form13/Image10.png 1000,1500", kBanner, "Form12/Image2.png 1000,5000",
                   "Form13/Image13.png 1000,9500"}
            << 9 << 17;
        QTest::addRow("end, n 3, %s", language)
            << int(End3) << column
            << QStringList{L(10, 3, "L1 = 20 m"), L(10, 3, "L2 = 25 m"), L(10, 3, "L3 = 30 m")}
            << QStringList{L(10, 9, "F = 435 KN"), E(10).first(), L(10, 3, "[Label11]"),
                   L(10, 9, "d = [Text4(2)] mm")}
            << QStringList{"Form13/Image10.png 1000,1500", kBanner, "Form12/Image2.png 1000,5000",
                   "Form13/Image14.png 1000,9500"}
            << 9 << 14;
    }
}

void TstReportLattice::everyLine()
{
    QFETCH(int, which);
    QFETCH(double, column);
    QFETCH(QStringList, spanLines);
    QFETCH(QStringList, pullLines);
    QFETCH(QStringList, page2Pictures);
    QFETCH(int, pushGap);
    QFETCH(int, footerGap);
    const Module1 m = computed(Which(which), column);
    const ReportDocument doc = build(m, windowTexts(m));
    QVERIFY(doc.ended());
    QCOMPARE(doc.pageCount(), 3);

    // Looks up the control's caption in kForm9CaptionList and joins its c.count table lines from
    // c.line; a control that is not listed gives an empty string.
    auto intro = [&](const char* control) {
        for (const Caption& c : kForm9CaptionList)
            if (qstrcmp(c.control, control) == 0)
                return table.joined(c.line, c.count, column);
        return QString();
    };
    QStringList expected;
    expected << E(ReportDocument::kStartSize, 3) << L(10, 194, "1") << E(10, 2) << E(10)
             << L(22, 37, line(54, column)) << L(22, 41, "QVR") << L(22, 36, "-------------") << E(22, 2)
             << L(14, 8, "1] " + intro("Label1")) << E(14) << L(12, 14, "1.1] " + intro("Label3")) << E(12)
             << L(10, 2, intro("Label5")) << E(10) << L(10, 2, intro("Label2")) << L(10, 2, intro("Label9"))
             << E(10) << L(10, 2, intro("Label6")) << L(10, 2, intro("Label10")) << E(10)
             << L(10, 3, intro("Label13")) << E(10);
    for (const char* item : {"Label14", "Label15", "Label16", "Label17"})
        expected << L(10, 3, intro(item));
    expected << L(10, 12, intro("Label18"));
    for (const char* item : {"Label19", "Label20", "Label21"})
        expected << L(10, 3, intro(item));
    expected << E(10) << L(10, 3, "note one  ") << L(10, 3, "note two note three") << E(10)
             << L(12, 14, "1.2] " + intro("Label4")) << E(12) << L(10, 2, intro("Label7"))
             << L(10, 2, intro("Label11")) << E(10) << L(10, 2, intro("Label8")) << L(10, 2, intro("Label12"))
             << E(10) << L(14, 8, "2] [Label1]") << E(14) << L(10, 3, table.joined(124, 2, column))
             << L(10, 3, "[Text1(0)] : [Label5(0)]") << L(10, 3, "q = [Text4(0)] N/m  [Label19(1)]")
             << L(10, 3, "[Label6(0)]") << L(10, 3, "[Label7(0)]")
             << L(10, 3, "[Text4(1)] N/m : " + line(138, column))
             << L(10, 3, "[Text5(0)] N/m : " + line(139, column)) << L(10, 3, "[Text5(1)] N/m : [Label3(2)]")
             << spanLines;
    QCOMPARE(page(doc, 1), expected);
    QCOMPARE(pictures(doc, 1), QStringList{kBanner});

    expected.clear();
    // Page 2: the page head with number 2, sections 3.1 and 3.2 with this row's gaps and pull
    // lines, and then the footer.
    expected << E(10, 3) << L(10, 194, "2") << E(10, 10) << L(14, 8, "3] [Label4(0)]") << E(14)
             << L(12, 14, "3.1] [Label2(0)]") << E(12) << L(10, 3, "[Label4(1)]")
             << L(10, 9, "[Label5(7)] = [Text1(1)] mm") << L(10, 9, "[Label6(5)] = [Text2(1)] mm")
             << E(10, pushGap) << L(12, 14, "3.2] [Label3(1)]") << E(12) << L(10, 3, "[Label8(1)]")
             << pullLines << E(10, footerGap) << L(10, 71, "Made with the Software ZAVO") << E(10)
             << L(10, 0, QString(255, QLatin1Char('-')));
    QCOMPARE(page(doc, 2), expected);
    QCOMPARE(pictures(doc, 2), page2Pictures);

    // Page 3 prints only its head; its pictures, the banner and the method sheet, are checked in
    // sheetByColumn.
    QCOMPARE(page(doc, 3), QStringList() << E(10, 3) << L(10, 194, "3") << E(10));

    // Arial bold from the title to the end.
    const QList<PrintedLine> lines = doc.printedLines();
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).font.bold, i >= 7);
        if (i >= 7)
            QCOMPARE(lines.at(i).font.face, QStringLiteral("Arial"));
    }
}

void TstReportLattice::sheetByColumn_data()
{
    // Only column 1 takes the French sheet Image16; column 61 and any other column, such as a
    // third language at 121, take Image15.
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("French") << 1.0 << "Form13/Image16.png 0,1000";
    QTest::newRow("English") << 61.0 << "Form13/Image15.png 0,1000";
    QTest::newRow("third language") << 121.0 << "Form13/Image15.png 0,1000";
}

void TstReportLattice::sheetByColumn()
{
    QFETCH(double, column);
    QFETCH(QString, sheet);
    const Module1 m = computed(End1, column);
    const ReportDocument doc = build(m, windowTexts(m));
    // On page 3 the banner comes first and the sheet follows at 0,1000.
    QCOMPARE(pictures(doc, 3), QStringList() << kBanner << sheet);
}

void TstReportLattice::sixSpanLinesFromTheRecord()
{
    const Module1 m = computed(Middle6, 1);
    ControlTexts texts = windowTexts(m);
    // The count box says 2 while the record holds 6 spans; the span lines follow the record, and
    // the box text appears only in the count line.
    texts.insert(QStringLiteral("Text1(0)"), QStringLiteral("2")); // the box does not decide
    const QStringList p1 = page(build(m, texts), 1);
    QCOMPARE(p1.mid(p1.size() - 6),
        QStringList() << L(10, 3, "L1 = 20 m") << L(10, 3, "L2 = 25 m") << L(10, 3, "L3 = 30 m")
                      << L(10, 3, "L4 = 35 m") << L(10, 3, "L5 = 40 m") << L(10, 3, "L6 = 45 m"));
    QVERIFY(p1.contains(L(10, 3, "2 : [Label5(0)]")));

    // A count outside 2 to 6 prints the line of L1 alone.
    for (Integer n : {Integer(0), Integer(-1), Integer(7)}) {
        // A copy of the record with only the count changed, so the spans stay filled.
        Module1 other = m;
        other.intSpansInFire = n;
        const QStringList lines = page(build(other, texts), 1);
        QCOMPARE(lines.last(), L(10, 3, "L1 = 20 m"));
        // The line before it is the last fixed line of section 2, so only one span line follows.
        QCOMPARE(lines.at(lines.size() - 2), L(10, 3, "[Text5(1)] N/m : [Label3(2)]"));
    }
}

// Each row replaces one box's text after the calculation and gives the page and the line expected.
// Force boxes hold newtons and print in kN, so "1500" prints as 1.5 KN.
void TstReportLattice::editedAndEmptiedBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("printed");
    QTest::newRow("force 1500") << "Text3(1)"
                                << "1500" << 2 << L(10, 9, "F1 = 1.5 KN");
    // Blanks around the number do not stop it being read: " 362500 " prints as 362.5 KN.
    QTest::newRow("force with blanks") << "Text6(0)"
                                       << " 362500 " << 2 << L(10, 9, "F2 = 362.5 KN");
    // An emptied box prints nothing between "=" and the unit N.
    QTest::newRow("force emptied") << "Text6(0)"
                                   << "" << 2 << L(10, 9, "F2 =  N");
    QTest::newRow("force not a number") << "Text3(1)"
                                        << "about 3e5" << 2 << L(10, 9, "F1 = about 3e5 N");
    QTest::newRow("force shown as /") << "Text3(1)"
                                      << "/" << 2 << L(10, 9, "F1 = / N");
    // A pasted "12\n34" that the box keeps as "12 34": its own unit, no metres.
    QTest::newRow("span holding no number") << "Text6(1)"
                                            << "12 34" << 1 << L(10, 3, "L1 = 12 34 mm");
    QTest::newRow("force holding no number") << "Text3(1)"
                                             << "12 34" << 2 << L(10, 9, "F1 = 12 34 N");
    // A span read as a number is converted from millimetres to metres: 7500.5 gives 7.5005 m.
    QTest::newRow("span 7500.5") << "Text6(2)"
                                 << "7500.5" << 1 << L(10, 3, "L2 = 7.5005 m");
    QTest::newRow("span emptied") << "Text6(1)"
                                  << "" << 1 << L(10, 3, "L1 =  mm");
    // In the C locale a comma is not a decimal mark and parsing refuses it, so the text prints as
    // typed, with mm.
    QTest::newRow("span with a thousands separator") << "Text6(2)"
                                                     << "25,000" << 1 << L(10, 3, "L2 = 25,000 mm");
    QTest::newRow("displacement edited") << "Text4(2)"
                                         << "12 by hand" << 2 << L(10, 9, "d1 = 12 by hand mm");
    QTest::newRow("count edited") << "Text1(0)"
                                  << "5" << 1 << L(10, 3, "5 : [Label5(0)]");
}

// Every row starts from the two-span middle case in French and changes a single box.
void TstReportLattice::editedAndEmptiedBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, page);
    QFETCH(QString, printed);
    const Module1 m = computed(Middle2, 1);
    ControlTexts texts = windowTexts(m);
    texts.insert(box, text);
    const ReportDocument doc = build(m, texts);
    QVERIFY(doc.ended());
    QCOMPARE(doc.pageCount(), 3);
    // The leading :: calls the page helper, because the fetched int page hides it in this
    // function.
    QVERIFY2(::page(doc, page).contains(printed), qPrintable(::page(doc, page).join('\n')));
    // The span lines stay the record's two.
    QCOMPARE(::page(doc, 1).last().left(6), QStringLiteral("10|   "));
    QVERIFY(::page(doc, 1).last().contains(QLatin1String("L2 = ")));
}

// The locale passed to build is used to read the boxes and to write the numbers: "7500,5" reads as
// 7500.5 mm and prints 7,5005 m, and the record's 362500 N prints 362,5 KN.
void TstReportLattice::userDecimalSeparator()
{
    const Module1 m = computed(Middle2, 1);
    ControlTexts texts = windowTexts(m);
    texts.insert(QStringLiteral("Text6(2)"), QStringLiteral("7500,5"));
    const ReportDocument doc = build(m, texts, QLocale(QLocale::French, QLocale::France));
    QVERIFY(page(doc, 2).contains(L(10, 9, "F2 = 362,5 KN")));
    QVERIFY(page(doc, 1).contains(L(10, 3, "L2 = 7,5005 m")));
}

void TstReportLattice::resultsThatAreNotNumbers()
{
    // K1 = 0 in the middle: the boxes show "/", page 2 says why, an empty
    // line of the message's size under it, and carries no push or pull
    // sketch; the document is completed all the same.
    for (double column : {1.0, 61.0}) {
        Module1 m = computed(Middle2, column);
        // K1 is set to zero and the results are recalculated, so the boxes that windowTexts fills
        // show "/".
        m.dblStiffnessK1 = 0;
        CalculateLatticeResults(m);
        ControlTexts texts = windowTexts(m);
        const ReportDocument doc = build(m, texts);
        QVERIFY(doc.ended());
        QCOMPARE(doc.pageCount(), 3);
        const QStringList p2 = page(doc, 2);
        // Indexes 14 and 15 are the section 3 heading and the empty line under it; the message
        // starts at 16.
        QCOMPARE(p2.mid(14, 2), QStringList() << L(14, 8, "3] [Label4(0)]") << E(14).first());
        // The message on two lines, as a printed line holds only half of it.
        const QString first = p2.at(16), second = p2.at(17);
        QVERIFY(first.startsWith(L(10, 3, "")) && second.startsWith(L(10, 3, "")));
        // mid(6) drops the same prefix that the startsWith checks matched; the two halves, joined
        // by one blank, must give the whole message for the lattice path in this language.
        QCOMPARE(
            first.mid(6) + QLatin1Char(' ') + second.mid(6), noResultMessage(ResultPath::Lattice, column));
        QCOMPARE(p2.at(18), E(10).first());
        QCOMPARE(p2.at(19), L(12, 14, "3.1] [Label2(0)]"));
        QVERIFY(p2.contains(L(10, 9, "F1 = 290 KN")));
        // Only the first sketch and the banner are placed on page 2; there is no push or pull
        // sketch.
        QCOMPARE(pictures(doc, 2), QStringList() << "Form13/Image5.png 1000,1500" << kBanner);
    }
}

void TstReportLattice::twoPressesGiveTwoIdenticalDocuments()
{
    const Module1 m = computed(End3, 61);
    const ControlTexts texts = windowTexts(m);
    const ReportDocument first = build(m, texts);
    const ReportDocument second = build(m, texts);
    QVERIFY(first.ended());
    // Equal documents show that build keeps no state between calls.
    QVERIFY(first == second);
}

void TstReportLattice::tableTooShortIsAnError()
{
    // The built table is split at CRLF, cut to 170 lines and written back; that is too short for
    // the lattice texts, and the error must name the Langues file.
    QStringList lines = QString::fromLatin1(builtLangues()).split(QStringLiteral("\r\n"));
    while (lines.size() > 170)
        lines.removeLast();
    folder->writeLangues(makeLangues(lines));
    LatticeReportTexts texts;
    const QString error = readLatticeReportTexts(computed(Middle1, 1), &texts);
    QVERIFY2(error.contains(QLatin1String("Langues")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TstReportLattice)
#include "tst_report_lattice.moc"
