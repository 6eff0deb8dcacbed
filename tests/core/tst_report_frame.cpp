// The shared report pieces as the three reports use them, and the document
// model's reading back of lines, fonts and pages.

#include "core/translations.h"
#include "core/program_state.h"
#include "report/frame.h"
#include "report/model.h"
#include "singleframe/report.h"
#include "solidweb/report.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The shape of a document, one string per page: runs of text lines ("L3") and
// of empty lines ("e2") and the pictures ("[file x,y]") in the order printed.
QStringList outline(const ReportDocument& doc)
{
    // Starts with one empty page, so steps that come before any NewPage land on page 1.
    QStringList pages{QString()};
    QString run;
    int count = 0;
    // flush writes the current run as kind plus count, for example two Lines then one EmptyLine
    // give "L2 e1 ", and then resets count; run keeps its old kind, but a zero count makes the
    // next flush write nothing.
    auto flush = [&] {
        if (count)
            pages.last() += QStringLiteral("%1%2 ").arg(run).arg(count);
        count = 0;
    };
    // Steps of any other kind are skipped and do not break a run, so a font change between two
    // lines still leaves "L2".
    for (const ReportStep& s : doc.steps()) {
        if (s.kind == ReportStep::Line || s.kind == ReportStep::EmptyLine) {
            const QString kind = s.kind == ReportStep::Line ? QStringLiteral("L") : QStringLiteral("e");
            if (kind != run)
                flush();
            run = kind;
            ++count;
        } else if (s.kind == ReportStep::Picture) {
            // A picture ends the current run, so the lines before and after it are counted on
            // separate sides of it.
            flush();
            pages.last() += QStringLiteral("[%1 %2,%3] ").arg(s.text).arg(s.x).arg(s.y);
        } else if (s.kind == ReportStep::NewPage) {
            // The run is flushed before the new page is opened, so it is counted on the page where
            // it was printed.
            flush();
            pages.append(QString());
        }
    }
    flush();
    // Each entry ends with a blank after its last item; trimming removes it so pages compare as
    // written.
    for (QString& p : pages)
        p = p.trimmed();
    return pages;
}

// Controls holding their own names, as a report window hands them over.
ControlTexts solidWebControls()
{
    // 46 labels and 27 text boxes, each holding its own name, so a printed line shows which
    // control it came from.
    ControlTexts texts;
    for (int n = 1; n <= 46; ++n)
        texts.insert(QStringLiteral("Label%1").arg(n), QStringLiteral("Label%1").arg(n));
    for (int n = 1; n <= 27; ++n)
        texts.insert(QStringLiteral("Text%1").arg(n), QStringLiteral("Text%1").arg(n));
    return texts;
}

// The wall and fire flags are set in opposite pairs, so exactly one of each pair is on.
ReportDocument solidWebReport(bool parallel, double slope, bool middle, double column)
{
    Module1 m;
    m.dblLanguageColumn = column;
    m.intWallParallel = parallel;
    m.intWallPerpendicular = !parallel;
    m.dblRoofSlope = slope;
    m.intFireMiddle = middle;
    m.intFireEnd = !middle;
    // No table: the shape does not depend on the texts.
    return buildSolidWebReport(solidWebControls(), SolidWebReportTexts(), m);
}

ReportDocument singleFrameReport()
{
    SingleFrameReportTexts t;
    t.title = QStringLiteral("Title");
    t.banner = QString::fromLatin1(kSmallBannerPicture);
    t.sketch = QStringLiteral("Form17/Image4.png");
    t.spanMm = 20000;
    t.heightMm = 5000;
    return buildSingleFrameReport(t, IntroductionTexts());
}

} // namespace

class TstReportFrame : public QObject {
    Q_OBJECT
private slots:
    void fontStateCarriesAcrossPages();
    void section1DiffersPerReport_data();
    void section1DiffersPerReport();
    void footerAndPageNumber();
    void sheetChoice_data();
    void sheetChoice();
    void pageHeadsFromFinerPieces();
    void reportShapes_data();
    void reportShapes();
};

// The font state is changed after the first empty line, and nothing resets it at the page break.
void TstReportFrame::fontStateCarriesAcrossPages()
{
    ReportDocument doc;
    doc.emptyLine();
    doc.setSize(14);
    doc.setBold(true);
    doc.line({QStringLiteral("a"), QStringLiteral(" b "), QStringLiteral("c")});
    doc.picture(QStringLiteral("x.png"), 10, 20);
    doc.newPage();
    doc.emptyLine();
    doc.end();

    const QList<PrintedLine> lines = doc.printedLines();
    // The picture is not a printed line, so three lines remain: the empty one, "a b c", and the
    // empty line on page 2.
    QCOMPARE(lines.size(), 3);
    // The first line was printed before setSize and setBold, so it has the starting size and is
    // not bold.
    QCOMPARE(lines.at(0).font.size, ReportDocument::kStartSize);
    QCOMPARE(lines.at(0).font.bold, false);
    // The three pieces are joined as given: "a" + " b " + "c" gives "a b c".
    QCOMPARE(lines.at(1).text(), QStringLiteral("a b c"));
    QCOMPARE(lines.at(2).page, 2);
    // The line on page 2 still carries 14 pt bold from page 1.
    QCOMPARE(lines.at(2).font.size, 14.0);
    QCOMPARE(lines.at(2).font.bold, true);
    QVERIFY(lines.at(2).empty);
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.pictures().size(), 1);
    // The picture was placed before newPage, so it belongs to page 1.
    QCOMPARE(doc.pictures().first().page, 1);
}

void TstReportFrame::section1DiffersPerReport_data()
{
    // Each row gives the report, whether the structure-type line prints, the indentation used for
    // the Label5 and Label12 paragraphs, and whether the closing paragraphs print.
    QTest::addColumn<int>("report"); // 0 solid-web, 1 lattice, 2 single frame
    QTest::addColumn<bool>("structureLine");
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("lastParagraphs");
    QTest::newRow("solid-web") << 0 << true << 3 << true;
    QTest::newRow("lattice") << 1 << false << 2 << true;
    QTest::newRow("single frame") << 2 << false << 3 << false;
}

void TstReportFrame::section1DiffersPerReport()
{
    QFETCH(int, report);
    QFETCH(bool, structureLine);
    QFETCH(int, indent);
    QFETCH(bool, lastParagraphs);

    // The same title "T" for every frame, so only the report's own frame makes the difference.
    const ReportFrame frame = report == 0 ? solidWebReportFrame(QStringLiteral("T"))
        : report == 1                     ? latticeReportFrame(QStringLiteral("T"))
                                          : singleFrameReportFrame(QStringLiteral("T"));
    IntroductionTexts t;
    // Each introduction label holds its own name, so the printed lines can be looked up by label.
    for (const char* name : {"Label1", "Label3", "Label5", "Label2", "Label9", "Label6", "Label10", "Label13",
             "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21", "Label4",
             "Label7", "Label11", "Label8", "Label12"})
        t.introduction.insert(QString::fromLatin1(name), QString::fromLatin1(name));
    t.structureTypes.insert(QStringLiteral("Check1"), QStringLiteral("solid web"));
    t.scopeNote1 = QStringLiteral("n1");

    ReportDocument doc;
    addSection1Block(doc, frame, t);
    QStringList texts;
    for (const PrintedLine& l : doc.printedLines())
        texts.append(l.text());

    QCOMPARE(texts.contains(QStringLiteral("    solid web")), structureLine);
    // The "1.1]" heading sits at index 4 when the structure line prints and at index 2 otherwise.
    QCOMPARE(texts.at(structureLine ? 4 : 2), spaces(14) + QStringLiteral("1.1] Label3"));
    QVERIFY(texts.contains(spaces(indent) + QStringLiteral("Label5")));
    QVERIFY(texts.contains(spaces(12) + QStringLiteral("Label18")));
    QVERIFY(texts.contains(spaces(3) + QStringLiteral("Label13")));
    // The Label12 paragraph appears only in the reports whose row sets lastParagraphs.
    QCOMPARE(texts.contains(spaces(indent) + QStringLiteral("Label12")), lastParagraphs);
    // An empty note prints its indentation alone.
    QVERIFY(texts.contains(spaces(3)));
    QCOMPARE(texts.last(), QString()); // the block ends with an empty line
}

void TstReportFrame::footerAndPageNumber()
{
    ReportDocument doc;
    // Prints the page number 3 after 194 blanks, at 10 pt.
    addPageNumberLine(doc, 3);
    // The footer adds three lines: the credit line after 71 blanks, an empty line, and a rule of
    // 255 dashes.
    addFooter(doc, latticeReportFrame(QString()));
    const QList<PrintedLine> lines = doc.printedLines();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0).text(), spaces(194) + QLatin1Char('3'));
    QCOMPARE(lines.at(0).font.size, 10.0);
    QCOMPARE(lines.at(1).text(), spaces(71) + QLatin1String("Made with the Software ZAVO"));
    QVERIFY(lines.at(2).empty);
    QCOMPARE(lines.at(3).text(), QString(255, QLatin1Char('-')));
}

// Only a column of exactly 1 prints the French sheet; exactly 61 gives the English button, and any
// other value, including values very close to 1 or 61 and 0, gives the chooser.
void TstReportFrame::sheetChoice_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<bool>("french"); // the sheet printed
    QTest::addColumn<QString>("window"); // what the report window's button shows
    QTest::newRow("French") << 1.0 << true << "French";
    QTest::newRow("English") << 61.0 << false << "English";
    QTest::newRow("third language") << 121.0 << false << "chooser";
    QTest::newRow("near 1 is not 1") << 1.0000001 << false << "chooser";
    QTest::newRow("near 61 is not 61") << 60.999999 << false << "chooser";
    QTest::newRow("no column yet") << 0.0 << false << "chooser";
}

void TstReportFrame::sheetChoice()
{
    QFETCH(double, column);
    QFETCH(bool, french);
    QCOMPARE(frenchMethodSheet(column), french);
    const MethodSheetWindow shown = methodSheetWindow(column);
    // QTEST compares the mapped name with the "window" column of the current row.
    QTEST(shown == MethodSheetWindow::French      ? QStringLiteral("French")
            : shown == MethodSheetWindow::English ? QStringLiteral("English")
                                                  : QStringLiteral("chooser"),
        "window");
}

// Builds three pages from the separate pieces and compares their outline; startPage opens page 2
// without a banner, so pictures can be placed before it.
void TstReportFrame::pageHeadsFromFinerPieces()
{
    const ReportFrame frame = latticeReportFrame(QStringLiteral("T"));
    const QString banner = QStringLiteral("[common/small_banner.png 2000,25]");
    ReportDocument doc;
    addFirstPageHead(doc, frame);
    // A page that places pictures before and after its banner.
    startPage(doc, 2);
    addPicture(doc, QStringLiteral("overview.png"), 1000, 1500);
    addBanner(doc, frame);
    // An empty file name adds no picture: the expected outline for page 2 has nothing between the
    // banner and push.png.
    addPicture(doc, QString(), 1000, 5000); // no picture in this case
    addPicture(doc, QStringLiteral("push.png"), 1000, 5000);
    addPageNumberBlock(doc, 2, 3, 10);
    addPageHead(doc, frame, 3, 3, 1);
    // The first-page head gives "e3 L1 e2", the banner and "e1"; the page-number block gives "e3
    // L1 e10"; and the head of page 3 gives the banner followed by "e3 L1 e1".
    QCOMPARE(outline(doc),
        QStringList({QStringLiteral("e3 L1 e2 ") + banner + QStringLiteral(" e1"),
            QStringLiteral("[overview.png 1000,1500] ") + banner
                + QStringLiteral(" [push.png 1000,5000] e3 L1 e10"),
            banner + QStringLiteral(" e3 L1 e1")}));
    // The page-number line sets 10 pt: the empty lines after it are 10 pt high.
    const QList<PrintedLine> lines = doc.printedLines();
    QCOMPARE(lines.last().font.size, 10.0);
}

// Each report's pages as the frame and the report lay them out; a new report
// is one more row.
struct ReportShape {
    // Used as the QtTest row name.
    const char* name;
    // Builds the report afresh each time it is called.
    std::function<ReportDocument()> build;
    // The expected outline, one string per page.
    QStringList pages;
};

// The expected pages; %B stands for the banner at its place.
QStringList page(const QStringList& pages)
{
    // QString(p) copies the entry, because replace changes its string in place and p is const.
    QStringList out;
    for (const QString& p : pages)
        out.append(
            QString(p).replace(QStringLiteral("%B"), QStringLiteral("[common/small_banner.png 2000,25]")));
    return out;
}

const QList<ReportShape>& reportShapeTable()
{
    // Built once on the first call; reportShapes_data and reportShapes both index into it, so the
    // rows carry only an int index rather than the std::function.
    static const QList<ReportShape> table = {
        {"solid-web, computed, middle", [] { return solidWebReport(false, 5, true, 1); },
            page({"e2 L1 %B e5 L3 e2 L1 e1 L1 e1 L1 e1 L1 e1 L2 e1 L2 e1 L1 e1 L8 e1 L2 e1 L1 e1 L2 e1 "
                  "L2 e1 L1 e1 L1 e1 L4 e1 L4 e1",
                "%B e2 L1 e6 L1 e1 L1 e1 L1 e1 L1 e1 L6 e1 L3 e1 L1 e1 L1 e2 L1 e1 L1 e1 L2 e1 L1 e1 "
                "L3 e1 L1 e1 L3",
                "%B e2 L1 e6 L1 e1 L1 e1 L1 e1 L2 e1 L1 e1 L1 e1 L1 e1 L1 e1 L2 e4 L1 e1 L1",
                "%B e3 L1 e2 [Form4/Image3.png 500,2000]"})},
        {"solid-web, steep", [] { return solidWebReport(false, 12, true, 61); },
            page({"e2 L1 %B e5 L3 e2 L1 e1 L1 e1 L1 e1 L1 e1 L2 e1 L2 e1 L1 e1 L8 e1 L2 e1 L1 e1 L2 e1 "
                  "L2 e1 L1 e1 L1 e1 L4 e1 L4 e1",
                "%B e2 L1 e6 L1 e1 L1 e1 L1 e1 L1 e1 L6 e1 L3 e1 L1 e1 L1 e2 L1 e1 L1 e1 L2 e1 L1 e1 "
                "L3 e1 L1 e1 L3",
                "%B e2 L1 e6 L1 e1 L1", "%B e3 L1 e2 [Form4/Image4.png 500,2000]"})},
        {"single frame", singleFrameReport,
            page({"e3 L1 e2 %B e1 L3 e2 L1 e1 L1 e1 L1 e1 L2 e1 L2 e1 L1 e1 L8 e1 L2 e1 L1 e1 L2 e1 L1 "
                  "e1 L1 [Form17/Image4.png 1000,12500] e9 L1 e1 L1",
                "%B e3 L1 e3 L1 e2 L1 e1 L1 e3 L1 e1 L1"})},
    };
    return table;
}

void TstReportFrame::reportShapes_data()
{
    QTest::addColumn<int>("row");
    // Each row is named after its table entry and holds the entry's index.
    for (int i = 0; i < reportShapeTable().size(); ++i)
        QTest::newRow(reportShapeTable().at(i).name) << i;
}

void TstReportFrame::reportShapes()
{
    QFETCH(int, row);
    const ReportShape& shape = reportShapeTable().at(row);
    const ReportDocument doc = shape.build();
    // The report must have been ended, and its page count must match before the outlines are
    // compared page by page.
    QVERIFY(doc.ended());
    QCOMPARE(doc.pageCount(), shape.pages.size());
    QCOMPARE(outline(doc), shape.pages);
}

QTEST_GUILESS_MAIN(TstReportFrame)
#include "tst_report_frame.moc"
