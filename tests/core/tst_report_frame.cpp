// The shared report pieces as the three reports use them, and the document
// model's reading back of lines, fonts and pages.

#include "tests/support/coresupport.h"

#include "core/translations.h"
#include "core/program_state.h"
#include "report/frame.h"
#include "report/model.h"

#include <QtTest>

#include <memory>

class TstReportFrame : public QObject {
    Q_OBJECT
private slots:
    void fontStateCarriesAcrossPages();
    void section1DiffersPerReport_data();
    void section1DiffersPerReport();
    void footerAndPageNumber();
    void sheetChoice_data();
    void sheetChoice();
};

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
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0).font.size, ReportDocument::kStartSize);
    QCOMPARE(lines.at(0).font.bold, false);
    QCOMPARE(lines.at(1).text(), QStringLiteral("a b c"));
    QCOMPARE(lines.at(2).page, 2);
    QCOMPARE(lines.at(2).font.size, 14.0);
    QCOMPARE(lines.at(2).font.bold, true);
    QVERIFY(lines.at(2).empty);
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.pictures().size(), 1);
    QCOMPARE(doc.pictures().first().page, 1);
}

void TstReportFrame::section1DiffersPerReport_data()
{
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

    const ReportFrame frame = report == 0   ? solidWebReportFrame(QStringLiteral("T"))
                              : report == 1 ? latticeReportFrame(QStringLiteral("T"))
                                            : singleFrameReportFrame(QStringLiteral("T"));
    IntroductionTexts t;
    for (const char* name : {"Label1", "Label3", "Label5", "Label2", "Label9", "Label6", "Label10",
                             "Label13", "Label14", "Label15", "Label16", "Label17", "Label18",
                             "Label19", "Label20", "Label21", "Label4", "Label7", "Label11",
                             "Label8", "Label12"})
        t.introduction.insert(QString::fromLatin1(name), QString::fromLatin1(name));
    t.structureTypes.insert(QStringLiteral("Check1"), QStringLiteral("solid web"));
    t.scopeNote1 = QStringLiteral("n1");

    ReportDocument doc;
    addSection1Block(doc, frame, t);
    QStringList texts;
    for (const PrintedLine& l : doc.printedLines())
        texts.append(l.text());

    QCOMPARE(texts.contains(QStringLiteral("    solid web")), structureLine);
    QCOMPARE(texts.at(structureLine ? 4 : 2), spaces(14) + QStringLiteral("1.1] Label3"));
    QVERIFY(texts.contains(spaces(indent) + QStringLiteral("Label5")));
    QVERIFY(texts.contains(spaces(12) + QStringLiteral("Label18")));
    QVERIFY(texts.contains(spaces(3) + QStringLiteral("Label13")));
    QCOMPARE(texts.contains(spaces(indent) + QStringLiteral("Label12")), lastParagraphs);
    // An empty note prints its indentation alone.
    QVERIFY(texts.contains(spaces(3)));
    QCOMPARE(texts.last(), QString()); // the block ends with an empty line
}

void TstReportFrame::footerAndPageNumber()
{
    ReportDocument doc;
    addPageNumberLine(doc, 3);
    addFooter(doc, latticeReportFrame(QString()));
    const QList<PrintedLine> lines = doc.printedLines();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0).text(), spaces(194) + QLatin1Char('3'));
    QCOMPARE(lines.at(0).font.size, 10.0);
    QCOMPARE(lines.at(1).text(), spaces(71) + QLatin1String("Made with the Software ZAVO"));
    QVERIFY(lines.at(2).empty);
    QCOMPARE(lines.at(3).text(), QString(255, QLatin1Char('-')));
}

void TstReportFrame::sheetChoice_data()
{
    QTest::addColumn<double>("column");
    QTest::addColumn<bool>("french");
    QTest::newRow("French") << 1.0 << true;
    QTest::newRow("English") << 61.0 << false;
    QTest::newRow("third language") << 121.0 << false;
    QTest::newRow("near 1 is not 1") << 1.0000001 << false;
}

void TstReportFrame::sheetChoice()
{
    QFETCH(double, column);
    QFETCH(bool, french);
    QCOMPARE(frenchMethodSheet(column), french);
}

QTEST_GUILESS_MAIN(TstReportFrame)
#include "tst_report_frame.moc"
