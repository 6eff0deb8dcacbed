// The single portal frame report as a document: its lines, sizes, pictures
// and pages, read back without a printer.

#include "singleframe/report.h"

#include <QtTest>

class TstSingleFrameReport : public QObject {
    Q_OBJECT
private slots:
    void pagesPicturesAndFrame();
    void sectionTwoAndThree_data();
    void sectionTwoAndThree();
    void noResultsParagraphsInSection1();
    void samePressSameDocument();

private:
    // Builds the report input from fixed strings and the given numbers. The trailing spaces in
    // several strings are deliberate, because the tests compare whole padded lines.
    static SingleFrameReportTexts texts(double span, double height, const QString& ratio,
        const QString& verdict, const QString& displacement);
    static IntroductionTexts intro();
};

SingleFrameReportTexts TstSingleFrameReport::texts(
    double span, double height, const QString& ratio, const QString& verdict, const QString& displacement)
{
    SingleFrameReportTexts t;
    t.title = QStringLiteral("Single frame report   ");
    t.inputHeading = QStringLiteral("Input data");
    t.resultsHeading = QStringLiteral("Results");
    t.structureType = QStringLiteral("Single portal frame ");
    t.ratio = ratio;
    t.verdict = verdict;
    t.displacement = displacement;
    t.displacementNote = QStringLiteral("Column-head displacement   ");
    t.banner = QStringLiteral("common/small_banner.png");
    t.sketch = QStringLiteral("Form17/Image4.png");
    t.spanMm = span;
    t.heightMm = height;
    return t;
}

// Maps each of the 21 label names to "intro <name>", so a test can tell which introduction
// paragraphs reach the document by searching for their text.
IntroductionTexts TstSingleFrameReport::intro()
{
    IntroductionTexts in;
    for (const char* name : {"Label1", "Label3", "Label4", "Label5", "Label2", "Label9", "Label6", "Label10",
             "Label7", "Label11", "Label8", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17",
             "Label18", "Label19", "Label20", "Label21"})
        in.introduction.insert(
            QString::fromLatin1(name), QStringLiteral("intro %1").arg(QLatin1String(name)));
    in.scopeNote1 = QStringLiteral("note1");
    in.scopeNote2 = QStringLiteral("note2");
    in.scopeNote3 = QStringLiteral("note3");
    return in;
}

void TstSingleFrameReport::pagesPicturesAndFrame()
{
    // No locale is passed here, so the builder's default locale is used.
    const ReportDocument doc = buildSingleFrameReport(texts(20000, 5000, "0.25", "No risk", "100"), intro());
    QVERIFY(doc.ended());
    QCOMPARE(doc.pageCount(), 2);

    // There are three pictures: the banner once on each page, and the sketch on page 1 only.
    const QList<PlacedPicture> pictures = doc.pictures();
    QCOMPARE(pictures.size(), 3);
    auto placed = [](const PlacedPicture& p) {
        return QStringLiteral("%1 %2 %3,%4").arg(p.page).arg(p.file).arg(p.x).arg(p.y);
    };
    QCOMPARE(placed(pictures[0]), QStringLiteral("1 common/small_banner.png 2000,25"));
    QCOMPARE(placed(pictures[1]), QStringLiteral("1 Form17/Image4.png 1000,12500"));
    QCOMPARE(placed(pictures[2]), QStringLiteral("2 common/small_banner.png 2000,25"));

    // The lines cover both pages in one list, in print order. Index 7 is the first line after the
    // page-1 header block of three empty lines, the page number and three more lines.
    const QList<PrintedLine> lines = doc.printedLines();
    // Page 1 opens with three empty lines, then the page number after 194 blanks.
    for (int i = 0; i < 3; ++i)
        QVERIFY(lines[i].empty);
    // The page number is right-placed by a run of 194 spaces before its digit.
    QCOMPARE(lines[3].text(), QString(194, QLatin1Char(' ')) + QLatin1Char('1'));
    // The title is indented by 37 spaces and keeps its three trailing spaces.
    QCOMPARE(lines[7].text(), QString(37, QLatin1Char(' ')) + QStringLiteral("Single frame report   "));
    QCOMPARE(lines[7].font.size, 22.0);
    QVERIFY(lines[7].font.bold);

    // Page 2: three empty lines, page number 2, three empty lines, then section 3.
    int first2 = 0;
    // This relies on every page-1 line coming before the first page-2 line.
    while (lines[first2].page == 1)
        ++first2;
    for (int i = 0; i < 3; ++i)
        QVERIFY(lines[first2 + i].empty);
    QCOMPARE(lines[first2 + 3].text(), QString(194, QLatin1Char(' ')) + QLatin1Char('2'));
    // The page number is 10 pt, unlike the 22 pt title on page 1.
    QCOMPARE(lines[first2 + 3].font.size, 10.0);

    // The document ends with the footer; bold and Arial to the end.
    const int n = int(lines.size());
    // The last three lines are the footer: the text indented by 71 spaces, an empty line, then 255
    // dashes.
    QCOMPARE(
        lines[n - 3].text(), QString(71, QLatin1Char(' ')) + QStringLiteral("Made with the Software ZAVO"));
    QVERIFY(lines[n - 2].empty);
    QCOMPARE(lines[n - 1].text(), QString(255, QLatin1Char('-')));
    // From the title onward, every line is bold Arial, including empty lines and the page-2
    // header.
    for (int i = 7; i < n; ++i) {
        QVERIFY(lines[i].font.bold);
        QCOMPARE(lines[i].font.face, QStringLiteral("Arial"));
    }
}

// The L and H lines print the millimetre inputs in metres with all their decimals: 12345.6 mm
// gives "12.3456 m" and 3999 mm gives "3.999 m".
void TstSingleFrameReport::sectionTwoAndThree_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("displacement");
    QTest::addColumn<QString>("spanLine");
    QTest::addColumn<QString>("heightLine");
    QTest::newRow("20000/5000") << 20000.0 << 5000.0 << "0.25"
                                << "No risk"
                                << "100"
                                << "    L = 20 m "
                                << "    H = 5 m ";
    // The builder prints the verdict and displacement it is handed; the "/" and the risk wording
    // come from the caller, not from any computation here.
    QTest::newRow("risk prints /") << 10000.0 << 4000.0 << "0.4"
                                   << "Caution: risk"
                                   << "/"
                                   << "    L = 10 m "
                                   << "    H = 4 m ";
    QTest::newRow("shown 0.4, no risk") << 10000.0 << 3999.0 << "0.4"
                                        << "No risk"
                                        << "50"
                                        << "    L = 10 m "
                                        << "    H = 3.999 m ";
    QTest::newRow("decimals in L") << 12345.6 << 4000.0 << "0.324"
                                   << "No risk"
                                   << "61.728"
                                   << "    L = 12.3456 m "
                                   << "    H = 4 m ";
}

void TstSingleFrameReport::sectionTwoAndThree()
{
    QFETCH(double, span);
    QFETCH(double, height);
    QFETCH(QString, ratio);
    QFETCH(QString, verdict);
    QFETCH(QString, displacement);
    // The C locale is passed explicitly, so the metre values use '.' whatever the builder's
    // default is.
    const ReportDocument doc
        = buildSingleFrameReport(texts(span, height, ratio, verdict, displacement), intro(), QLocale::c());
    const QList<PrintedLine> lines = doc.printedLines();

    // Section 2 follows section 1 at once: heading (14 pt), empty, the type (10 pt).
    int s2 = 0;
    // The loop finds section 2 by its exact text; the QVERIFY below stops the test before any
    // out-of-range index is used.
    while (s2 < lines.size() && lines[s2].text() != QStringLiteral("        2] Input data"))
        ++s2;
    QVERIFY(s2 < lines.size());
    QCOMPARE(lines[s2].font.size, 14.0);
    // Section 1 ends with a line whose text is empty, directly before the section 2 heading.
    QCOMPARE(lines[s2 - 1].text(), QString()); // the last empty line of section 1
    // The empty line after the heading keeps the heading's 14 pt size.
    QVERIFY(lines[s2 + 1].empty);
    QCOMPARE(lines[s2 + 1].font.size, 14.0);
    QCOMPARE(lines[s2 + 2].text(), QStringLiteral("   Single portal frame "));
    QCOMPARE(lines[s2 + 2].font.size, 10.0);
    // Nine empty lines, at offsets 3 to 11, separate the structure type from the L line.
    for (int i = 3; i < 12; ++i)
        QVERIFY(lines[s2 + i].empty);
    QTEST(lines[s2 + 12].text(), "spanLine");
    QCOMPARE(lines[s2 + 12].font.size, 10.0);
    QVERIFY(lines[s2 + 13].empty);
    QTEST(lines[s2 + 14].text(), "heightLine");
    // The H line is the last line on page 1, and the page break falls right after it.
    QCOMPARE(lines[s2 + 14].page, 1);
    QCOMPARE(lines[s2 + 15].page, 2);

    // Section 3 on page 2: heading, two empty lines at 14 pt, then the results at 10 pt.
    const int s3 = s2 + 15 + 7;
    QCOMPARE(lines[s3].text(), QStringLiteral("        3] Results"));
    QCOMPARE(lines[s3].font.size, 14.0);
    QVERIFY(lines[s3 + 1].empty && lines[s3 + 2].empty);
    QCOMPARE(lines[s3 + 2].font.size, 14.0);
    // The ratio and the verdict share one line, separated by four spaces.
    QCOMPARE(lines[s3 + 3].text(), QStringLiteral("    H/L = ") + ratio + QStringLiteral("    ") + verdict);
    QCOMPARE(lines[s3 + 3].font.size, 10.0);
    QVERIFY(lines[s3 + 4].empty);
    QCOMPARE(lines[s3 + 5].text(),
        QStringLiteral("    d = ") + displacement + QStringLiteral(" mm    Column-head displacement   "));
    for (int i = 6; i < 9; ++i)
        QVERIFY(lines[s3 + i].empty);
    QCOMPARE(
        lines[s3 + 9].text(), QString(71, QLatin1Char(' ')) + QStringLiteral("Made with the Software ZAVO"));
    // The document ends at s3 + 11: the footer text at +9, an empty line at +10, and the dashes at
    // +11.
    QCOMPARE(lines.size(), s3 + 12);
}

// Of the introduction paragraphs, Label7 and Label11 are printed, while Label8 and Label12 are
// not, even though intro() supplies all four.
void TstSingleFrameReport::noResultsParagraphsInSection1()
{
    const ReportDocument doc = buildSingleFrameReport(texts(20000, 5000, "0.25", "No risk", "100"), intro());
    QStringList all;
    for (const PrintedLine& l : doc.printedLines())
        all.append(l.text());
    QVERIFY(all.contains(QStringLiteral("   intro Label7")));
    QVERIFY(all.contains(QStringLiteral("   intro Label11")));
    QVERIFY(!all.contains(QStringLiteral("   intro Label8")));
    QVERIFY(!all.contains(QStringLiteral("   intro Label12")));
    // The structure type is in section 2, not section 1.
    QCOMPARE(all.count(QStringLiteral("   Single portal frame ")), 1);
    // The single structure-type line comes after the section 2 heading, so it cannot be part of
    // section 1.
    QVERIFY(all.indexOf(QStringLiteral("   Single portal frame "))
        > all.indexOf(QStringLiteral("        2] Input data")));
}

void TstSingleFrameReport::samePressSameDocument()
{
    const SingleFrameReportTexts t = texts(20000, 5000, "0.25", "No risk", "100");
    // Two builds from equal input must compare equal, so the build keeps no state between calls
    // and ReportDocument has an equality operator.
    QCOMPARE(buildSingleFrameReport(t, intro()), buildSingleFrameReport(t, intro()));
}

QTEST_APPLESS_MAIN(TstSingleFrameReport)
#include "tst_singleframe_report.moc"
