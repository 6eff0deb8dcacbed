#include "report.h"

#include "core/captions.h"
#include "core/numbers.h"
#include "core/program_state.h"
#include "core/results.h"
#include "lattice/captions.h"
#include "lattice/cases.h"
#include "report/frame.h"
#include "report/model.h"

namespace {

// A picture of the report window: its file and its height in pixels.
struct Picture {
    QString file;
    int height = 0;
};

// The push sketches are the results window's own.
Picture overviewPicture(LatticeOverview o)
{
    switch (o) {
    case LatticeOverview::Middle:
        return {QStringLiteral("Form13/Image5.png"), 95};
    case LatticeOverview::End:
        return {QStringLiteral("Form13/Image10.png"), 81};
    case LatticeOverview::None:
        break;
    }
    return {};
}

Picture pushPicture(LatticePushSketch s)
{
    switch (s) {
    case LatticePushSketch::Middle:
        return {QStringLiteral("Form12/Image1.png"), 125};
    case LatticePushSketch::End:
        return {QStringLiteral("Form12/Image2.png"), 125};
    case LatticePushSketch::None:
        break;
    }
    return {};
}

Picture pullPicture(LatticePullSketch s)
{
    switch (s) {
    case LatticePullSketch::MiddleMulti:
        return {QStringLiteral("Form13/Image11.png"), 114};
    case LatticePullSketch::MiddleSingle:
        return {QStringLiteral("Form13/Image12.png"), 139};
    case LatticePullSketch::EndSingle:
        return {QStringLiteral("Form13/Image13.png"), 186};
    case LatticePullSketch::EndMulti:
        return {QStringLiteral("Form13/Image14.png"), 137};
    case LatticePullSketch::None:
        break;
    }
    return {};
}

// Places the picture and returns where its bottom edge lies, in twips (0
// without a picture).
int placePicture(ReportDocument& d, const Picture& picture, int x, int y)
{
    if (picture.file.isEmpty())
        return 0;
    d.picture(picture.file, x, y);
    return y + picture.height * 15;
}

// Pictures do not move the print position, so the text that follows one
// must be kept clear of it by empty lines. How far down the current page the
// print position is, at the least: Arial and the faces that stand in for it
// set their lines 1.117 times their size apart, others wider.
double leastDepth(const ReportDocument& d)
{
    const int page = d.pageCount();
    double twips = 0;
    for (const PrintedLine& l : d.printedLines())
        if (l.page == page)
            twips += l.font.size * 1.117 * 20;
    return twips;
}

// Empty lines in the size in effect until the print position is below `bottom`.
void keepClearOf(ReportDocument& d, int bottom)
{
    while (leastDepth(d) < bottom)
        d.emptyLine();
}

// A span or force box in the printed unit: its number divided by 1000 in the
// general format, then `printedUnit` (m, KN). A box that holds no number
// ("/", an emptied box, text typed over it) is printed as it stands with the
// unit of the box itself (mm, N): its text was never converted.
QString thousandths(
    const QString& text, const QString& boxUnit, const QString& printedUnit, const QLocale& locale)
{
    const std::optional<double> value = parseTypedNumber(text, locale);
    if (!value)
        return text + boxUnit;
    return formatGeneral(*value / 1000, locale) + printedUnit;
}

} // namespace

QString buildLatticeReport(
    const ControlTexts& controls, const Module1& m, ReportDocument* doc, const QLocale& locale)
{
    const double column = m.dblLanguageColumn;
    IntroductionTexts intro;
    QString error = readIntroductionTexts(column, m, &intro);
    if (!error.isEmpty())
        return error;
    const auto title = closedWindowTexts(
        kForm4TitleCaptions, column, &error, QStringLiteral("the title of the lattice report"));
    if (!error.isEmpty())
        return error;
    const auto input = closedWindowTexts(
        kForm11Captions, column, &error, QStringLiteral("the input captions of the lattice report"));
    if (!error.isEmpty())
        return error;

    auto c = [&controls](const char* name) { return controls.value(QString::fromLatin1(name)); };
    const QString s3 = spaces(3), s9 = spaces(9), s14 = spaces(14);
    const QString nm = QStringLiteral(" N/m"), colon = QStringLiteral(" : ");
    const QString mm = QStringLiteral(" mm");
    auto force = [&](const char* box) {
        return thousandths(c(box), QStringLiteral(" N"), QStringLiteral(" KN"), locale);
    };

    ReportFrame frame = latticeReportFrame(title.value(QStringLiteral("Label2")));
    frame.frenchSheet = QStringLiteral("Form13/Image16.png");
    frame.englishSheet = QStringLiteral("Form13/Image15.png");
    // Results that are not numbers show as "/" in their boxes: the push and
    // pull sketches would illustrate figures there are none of, so page 2
    // says why instead. The overview shows only the inputs and stays.
    const bool results = latticeHasResults(m);

    ReportDocument& d = *doc;
    d = ReportDocument();

    // Page 1: title, introduction, input data.
    addReportOpening(d, frame, intro, c("Label1"));
    d.setSize(10);
    d.line({s3, intro.structureType(frame.structureTypeControl)});
    d.line({s3, c("Text1(0)"), colon, c("Label5(0)")});
    d.line({s3, QStringLiteral("q = "), c("Text4(0)"), QStringLiteral(" N/m  "), c("Label19(1)")});
    d.line({s3, c("Label6(0)")});
    d.line({s3, c("Label7(0)")});
    d.line({s3, c("Text4(1)"), nm, colon, input.value(QStringLiteral("Label2(0)"))});
    d.line({s3, c("Text5(0)"), nm, colon, input.value(QStringLiteral("Label3(1)"))});
    d.line({s3, c("Text5(1)"), nm, colon, c("Label3(2)")});
    // The span count of the record, not the box, decides the lines; L1 always.
    const Integer n = m.intSpansInFire;
    const int spanLines = n >= 2 && n <= 6 ? n : 1;
    for (int i = 1; i <= spanLines; ++i) {
        const QByteArray label = QStringLiteral("Label5(%1)").arg(i).toLatin1();
        const QByteArray box = QStringLiteral("Text6(%1)").arg(i).toLatin1();
        d.line({s3, c(label.constData()), QStringLiteral(" = "),
            thousandths(c(box.constData()), mm, QStringLiteral(" m"), locale)});
    }

    // Page 2: overview, push and pull results, footer. The overview comes
    // before the banner, so this page starts by hand rather than with
    // addPageHead. The empty lines under each picture are lengthened where
    // the text after them would otherwise run over the picture.
    d.newPage();
    const int overviewBottom = placePicture(d, overviewPicture(latticeOverview(m)), 1000, 1500);
    addBanner(d, frame);
    int pushBottom = 0;
    if (results)
        pushBottom = placePicture(d, pushPicture(latticePushSketch(m)), 1000, 5000);
    d.emptyLine(3);
    addPageNumberLine(d, 2);
    d.emptyLine(10);
    keepClearOf(d, overviewBottom);
    d.setSize(14);
    d.line(sectionHeading(frame, QStringLiteral("3] "), c("Label4(0)")));
    d.emptyLine();
    if (!results) {
        // The message stands apart from the section under it.
        d.setSize(10);
        addMessageLines(d, 3, noResultMessage(ResultPath::Lattice, column));
        d.emptyLine();
    }
    d.setSize(12);
    d.line({s14, QStringLiteral("3.1] "), c("Label2(0)")});
    d.emptyLine();
    d.setSize(10);
    d.line({s3, c("Label4(1)")});
    d.line({s9, c("Label5(7)"), QStringLiteral(" = "), c("Text1(1)"), mm});
    d.line({s9, c("Label6(5)"), QStringLiteral(" = "), c("Text2(1)"), mm});
    d.emptyLine(8);
    keepClearOf(d, pushBottom);
    d.setSize(12);
    d.line({s14, QStringLiteral("3.2] "), c("Label3(1)")});
    d.emptyLine();
    d.setSize(10);
    d.line({s3, c("Label8(1)")});
    if (m.intFireMiddle == 1) {
        d.line({s9, QStringLiteral("F1 = "), force("Text3(1)")});
        if (n > 1)
            d.line({s9, QStringLiteral("F2 = "), force("Text6(0)")});
        d.emptyLine();
        d.line({s3, c("Label11")});
        d.line({s9, QStringLiteral("d1 = "), c("Text4(2)"), mm});
        d.line({s9, QStringLiteral("d2 = "), c("Text5(3)"), mm});
    } else {
        d.line({s9, QStringLiteral("F = "), force("Text3(1)")});
        d.emptyLine();
        d.line({s3, c("Label11")});
        d.line({s9, QStringLiteral("d = "), c("Text4(2)"), mm});
    }
    int pullBottom = 0;
    if (results)
        pullBottom = placePicture(d, pullPicture(latticePullSketch(m)), 1000, 9500);
    d.emptyLine(14);
    keepClearOf(d, pullBottom);
    addFooter(d, frame);

    // Page 3: the method sheet.
    addPageHead(d, frame, 3, 3, 1);
    addMethodSheet(d, frame, column);
    d.end();
    return {};
}
