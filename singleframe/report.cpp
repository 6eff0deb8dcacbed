/*
 * Builds the two-page single portal frame report from texts the window has already formatted. Its
 * own work is converting L and H from millimetres to metres and adding the message lines when a
 * figure is not a number.
 */
#include "report.h"

#include "core/numbers.h"

ReportDocument buildSingleFrameReport(
    const SingleFrameReportTexts& t, const IntroductionTexts& intro, const QLocale& locale)
{
    ReportFrame frame = singleFrameReportFrame(t.title);
    frame.banner = t.banner;
    ReportDocument doc;

    // Page 1
    addReportOpening(doc, frame, intro, t.inputHeading);
    doc.setSize(10);
    doc.line({spaces(3), t.structureType});
    doc.picture(t.sketch, 1000, 12500);
    doc.emptyLine(9);
    // The boxes take millimetres; the report gives metres, unrounded.
    doc.setSize(10);
    // For example, a span of 24000 mm becomes 24000 / 1000 = 24 before formatGeneral renders it in
    // `locale`.
    doc.line({QStringLiteral("    L = "), formatGeneral(t.spanMm / 1000, locale), QStringLiteral(" m ")});
    doc.emptyLine();
    doc.line({QStringLiteral("    H = "), formatGeneral(t.heightMm / 1000, locale), QStringLiteral(" m ")});

    // Page 2
    addPageHead(doc, frame, 2, 3, 3);
    doc.setSize(14);
    doc.line(sectionHeading(frame, QStringLiteral("3] "), t.resultsHeading));
    doc.emptyLine(2);
    doc.setSize(10);
    doc.line({QStringLiteral("    H/L = "), t.ratio, QStringLiteral("    "), t.verdict});
    doc.emptyLine();
    doc.line({QStringLiteral("    d = "), t.displacement, QStringLiteral(" mm    "), t.displacementNote});
    // Empty means every figure is a number, so page 2 goes straight from d to the footer.
    if (!t.noResult.isEmpty()) {
        doc.emptyLine();
        addMessageLines(doc, 4, t.noResult);
    }
    doc.emptyLine(3);
    addFooter(doc, frame);
    doc.end();
    return doc;
}
