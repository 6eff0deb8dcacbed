/*
 * Builds the printed solid-web report as a ReportDocument from texts looked up by control name,
 * lines from the translation texts, and the record's case and fire flags. Pages 1 and 2 copy the
 * input and intermediate captions and box values as the window shows them. Page 3 depends on the
 * case chosen once from the record. Page 4 is the method sheet in the record's language column.
 * The document is closed only after all four pages are added.
 */
#include "report.h"

#include "core/program_state.h"
#include "report/frame.h"
#include "report/model.h"
#include "solidweb/cases.h"

ReportDocument buildSolidWebReport(
    const ControlTexts& controls, const SolidWebReportTexts& texts, const Module1& m)
{
    const double column = m.dblLanguageColumn;
    // The case is taken once here; page 3 below branches on it, and no other page depends on it.
    const SolidWebCase which = solidWebCase(m);
    const IntroductionTexts& intro = texts.intro;

    // Every printed value goes through c and t, so the report shows the window's current text, not
    // numbers recomputed from the record.
    auto c = [&controls](const char* name) { return controls.value(QString::fromLatin1(name)); };
    auto t = [&texts](const char* name) { return texts.line(name); };
    const QString eq = QStringLiteral("  =  ");
    const QString colon = QStringLiteral("  :  ");
    const QString unit = QStringLiteral("  ");
    const QString one = QStringLiteral(" ");
    // Indents are built with spaces(n): 10 for body lines, 14 for subheadings, and 16 or 21 for
    // the deeper result lines.
    const QString s10 = spaces(10), s14 = spaces(14), s16 = spaces(16), s21 = spaces(21);

    // One frame, built from the Label2 caption, is shared by the opening, page heads, section
    // headings, the footer and the method sheet.
    const ReportFrame frame = solidWebReportFrame(c("Label2"));
    ReportDocument d;

    // Page 1: title, introduction, sections.
    addReportOpening(d, frame, intro, c("Label1"));
    d.setSize(12);
    d.line({s14, QStringLiteral("2.1] "), t("Sections")});
    d.emptyLine();
    d.setSize(10);
    d.line({s10, c("Label5")});
    d.line({s14, c("Text1")});
    d.line({s10, c("Label7")});
    d.line({s14, c("Text2"), one, c("Label12(0)"), c("Label13(0)")});
    // An empty line at size 6 leaves a smaller gap than one at size 10; the size is set back to 10
    // before the next text.
    d.setSize(6);
    d.emptyLine();
    d.setSize(10);
    d.line({s10, c("Label6")});
    d.line({s14, c("Text3")});
    d.line({s10, c("Label8")});
    d.line({s14, c("Text4"), one, c("Label12(0)"), c("Label13(0)")});
    d.emptyLine();
    d.setSize(12);

    // Page 2: fire situation, geometry, load, intermediate results.
    addPageHead(d, frame, 2, 2, 6);
    // The text size is set again after each page head instead of relying on whatever size the page
    // head left.
    d.setSize(12);
    d.line({s14, QStringLiteral("2.2] "), t("FireSituation")});
    d.emptyLine();
    d.setSize(10);
    d.line({s10, c("Label10")});
    d.setSize(6);
    d.emptyLine();
    d.setSize(10);
    d.line({s10, c("Label11")});
    d.emptyLine();
    d.setSize(12);
    d.line({s14, QStringLiteral("2.3] "), t("Geometry")});
    d.emptyLine();
    d.setSize(10);
    d.line({s10, t("Span")});
    d.line({s16, c("Label14"), eq, c("Text5"), unit, c("Label17(0)")});
    d.line({s10, t("Height")});
    d.line({s16, c("Label15"), eq, c("Text6"), unit, c("Label17(0)")});
    d.line({s10, t("Rise")});
    d.line({s16, c("Label16"), eq, c("Text7"), unit, c("Label17(0)")});
    d.emptyLine();
    d.line({s10, c("Text10"), colon, c("Label22")});
    d.line({s10, c("Text11"), colon, c("Label23")});
    d.line({s10, c("Text12"), colon, c("Label24")});
    d.emptyLine();
    d.setSize(12);
    d.line({s14, QStringLiteral("2.4] "), c("Label29")});
    d.emptyLine();
    d.setSize(10);
    d.line({s10, QStringLiteral("q = "), c("Text15"), unit, QStringLiteral("N/m")});
    d.emptyLine(2);
    d.setSize(14);
    d.line(sectionHeading(frame, QStringLiteral("3] "), c("Label3")));
    d.emptyLine();
    d.setSize(12);
    d.line({s14, QStringLiteral("3.1] "), t("Slope")});
    d.emptyLine();
    d.setSize(10);
    d.line({s10, c("Text13"), one, c("Label30"), colon, c("Label27")});
    d.line({s10, c("Text14"), colon, c("Label28")});
    d.setSize(12);
    d.emptyLine();
    d.line({s14, QStringLiteral("3.2] "), t("StiffnessRatio")});
    d.emptyLine();
    d.setSize(10);
    d.line({s10, c("Label32"), colon, c("Text16")});
    d.line({s10, c("Label33"), colon, c("Text17")});
    d.line({s10, c("Label34"), colon, c("Text18")});
    d.emptyLine();
    d.setSize(12);
    d.line({s14, QStringLiteral("3.3] "), t("Stiffnesses")});
    d.emptyLine();
    d.setSize(10);
    d.line({s10, c("Label35"), colon, c("Text19"), unit, c("Label31")});
    d.line({s10, c("Label36"), colon, c("Text20"), unit, c("Label31")});
    d.line({s10, c("Label37"), colon, c("Text21"), unit, c("Label31")});
    // The fourth stiffness line (Label38, Text22) is printed only when the fire is at the end.
    if (m.intFireEnd == 1)
        d.line({s10, c("Label38"), colon, c("Text22"), unit, c("Label31")});

    // Page 3: the results, or the window's message.
    addPageHead(d, frame, 3, 2, 6);
    d.setSize(14);
    d.line(sectionHeading(frame, QStringLiteral("4] "), c("Label4")));
    d.emptyLine();
    // Parallel and Steep print only the window's one message line. A case other than the three
    // tested prints only the page heading. The footer is added only in the Computed branch.
    if (which == SolidWebCase::Parallel) {
        d.setSize(12);
        d.line({s10, c("Label45")});
    } else if (which == SolidWebCase::Steep) {
        d.setSize(12);
        d.line({s10, c("Label46")});
    } else if (which == SolidWebCase::Computed) {
        d.setSize(12);
        // The window's word that the figures below, all "/", are no results.
        if (!c("lblNoResult").isEmpty()) {
            addMessageLines(d, 10, c("lblNoResult"));
            d.emptyLine();
        }
        d.line({s10, QStringLiteral("4.1] "), c("Label25")});
        d.emptyLine();
        d.setSize(11);
        d.line({s14, t("Displacements")});
        d.setSize(6);
        d.emptyLine();
        d.setSize(10);
        d.line({s21, c("Text23"), unit, c("Label42(0)"), colon, c("Label39(0)")});
        d.line({s21, c("Text24"), unit, c("Label42(0)"), colon, c("Label40(0)")});
        d.emptyLine();
        d.setSize(12);
        d.line({s10, QStringLiteral("4.2] "), c("Label26")});
        d.emptyLine();
        d.setSize(11);
        d.line({s14, t("PullForce")});
        d.setSize(6);
        d.emptyLine();
        d.setSize(10);
        d.line({s21, c("Text25"), unit, c("Label43"), colon, c("Label41")});
        d.emptyLine();
        d.setSize(11);
        d.line({s14, t("Displacements")});
        d.setSize(6);
        d.emptyLine();
        d.setSize(10);
        // Fire in the middle prints two displacement lines at indent 21. Otherwise fire at the end
        // prints one line at indent 16 labelled Label44. With neither flag set, nothing follows
        // the heading.
        if (m.intFireMiddle == 1) {
            d.line({s21, c("Text26"), unit, c("Label42(3)"), colon, c("Label39(1)")});
            d.line({s21, c("Text27"), unit, c("Label42(3)"), colon, c("Label40(1)")});
        } else if (m.intFireEnd == 1) {
            d.line({s16, c("Text26"), unit, c("Label42(3)"), colon, c("Label44")});
        }
        d.emptyLine(4);
        addFooter(d, frame);
    }

    // Page 4: the method sheet.
    addPageHead(d, frame, 4, 3, 2);
    // The sheet is chosen by the language column read from the record at the start.
    addMethodSheet(d, frame, column);
    // end() comes after the last line, so no line may be added past this point.
    d.end();
    return d;
}
