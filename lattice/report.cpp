#include "report.h"

#include "core/numbers.h"
#include "core/program_state.h"
#include "core/results.h"
#include "lattice/cases.h"
#include "report/frame.h"
#include "report/model.h"

namespace {

// A picture of the report window: the box that holds it there, whose height
// the window's control table gives, and its file.
struct Picture {
    QString box;
    QString file;
};

Picture picture(const char* box, const char* file)
{
    return {QString::fromLatin1(box), QString::fromLatin1(file)};
}

Picture overviewPicture(LatticeOverview o)
{
    switch (o) {
    case LatticeOverview::Middle:
        return picture("Image5", "Form13/Image5.png");
    case LatticeOverview::End:
        return picture("Image10", "Form13/Image10.png");
    case LatticeOverview::None:
        break;
    }
    return {};
}

// The push sketches are the results window's own.
Picture pushPicture(LatticePushSketch s)
{
    switch (s) {
    case LatticePushSketch::Middle:
        return picture("Image1(1)", "Form12/Image1.png");
    case LatticePushSketch::End:
        return picture("Image2(1)", "Form12/Image2.png");
    case LatticePushSketch::None:
        break;
    }
    return {};
}

Picture pullPicture(LatticePullSketch s)
{
    switch (s) {
    case LatticePullSketch::MiddleMulti:
        return picture("Image11", "Form13/Image11.png");
    case LatticePullSketch::MiddleSingle:
        return picture("Image12", "Form13/Image12.png");
    case LatticePullSketch::EndSingle:
        return picture("Image13", "Form13/Image13.png");
    case LatticePullSketch::EndMulti:
        return picture("Image14", "Form13/Image14.png");
    case LatticePullSketch::None:
        break;
    }
    return {};
}

// Where the bottom edge of a picture placed at `top` lies, in twips (0
// without a picture).
int bottomOf(const Picture& p, int top, const PictureHeights& heights)
{
    return p.file.isEmpty() ? 0 : top + heights.value(p.box);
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
    const std::optional<double> value = parseTypedNumber(text.trimmed(), locale);
    if (!value)
        return text + boxUnit;
    return formatGeneral(*value / 1000, locale) + printedUnit;
}

} // namespace

ReportDocument buildLatticeReport(const ControlTexts& controls, const LatticeReportTexts& texts,
    const PictureHeights& pictures, const Module1& m, const QLocale& locale)
{
    const double column = m.dblLanguageColumn;
    const IntroductionTexts& intro = texts.intro;

    auto c = [&controls](const char* name) { return controls.value(QString::fromLatin1(name)); };
    const QString s3 = spaces(3), s9 = spaces(9), s14 = spaces(14);
    const QString nm = QStringLiteral(" N/m"), colon = QStringLiteral(" : ");
    const QString mm = QStringLiteral(" mm");
    auto force = [&](const char* box) {
        return thousandths(c(box), QStringLiteral(" N"), QStringLiteral(" KN"), locale);
    };

    ReportFrame frame = latticeReportFrame(texts.title);
    frame.frenchSheet = QStringLiteral("Form13/Image16.png");
    frame.englishSheet = QStringLiteral("Form13/Image15.png");
    // Results that are not numbers show as "/" in their boxes: the push and
    // pull sketches would illustrate figures there are none of, so page 2
    // says why instead. The overview shows only the inputs and stays.
    const bool results = latticeHasResults(m);

    ReportDocument d;

    // Page 1: title, introduction, input data.
    addReportOpening(d, frame, intro, c("Label1"));
    d.setSize(10);
    d.line({s3, intro.structureType(frame.structureTypeControl)});
    d.line({s3, c("Text1(0)"), colon, c("Label5(0)")});
    d.line({s3, QStringLiteral("q = "), c("Text4(0)"), QStringLiteral(" N/m  "), c("Label19(1)")});
    d.line({s3, c("Label6(0)")});
    d.line({s3, c("Label7(0)")});
    d.line({s3, c("Text4(1)"), nm, colon, texts.captionK1});
    d.line({s3, c("Text5(0)"), nm, colon, texts.captionK2});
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
    // before the banner. The empty lines under each picture are lengthened
    // where the text after them would otherwise run over the picture.
    const int left = 1000, overviewTop = 1500, pushTop = 5000, pullTop = 9500;
    const Picture overview = overviewPicture(latticeOverview(m));
    const Picture push = results ? pushPicture(latticePushSketch(m)) : Picture();
    const Picture pull = results ? pullPicture(latticePullSketch(m)) : Picture();
    startPage(d, 2);
    addPicture(d, overview.file, left, overviewTop);
    addBanner(d, frame);
    addPicture(d, push.file, left, pushTop);
    addPageNumberBlock(d, 2, 3, 10);
    keepClearOf(d, bottomOf(overview, overviewTop, pictures));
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
    keepClearOf(d, bottomOf(push, pushTop, pictures));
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
    addPicture(d, pull.file, left, pullTop);
    d.emptyLine(14);
    keepClearOf(d, bottomOf(pull, pullTop, pictures));
    addFooter(d, frame);

    // Page 3: the method sheet.
    addPageHead(d, frame, 3, 3, 1);
    addMethodSheet(d, frame, column);
    d.end();
    return d;
}
