/*
 * Builds the three report frames and writes the shared report pieces as steps on a ReportDocument.
 * Each add function only appends steps, so the order of calls is the order on the page. Frames
 * differ only in field values; the single-frame frame starts from the lattice one and overrides a
 * few fields. addReportOpening chains the page-1 head, the title block, section 1 and the "2] "
 * heading, and a report adds its own lines after it.
 */
#include "frame.h"

#include <cstdlib>

ReportFrame solidWebReportFrame(const QString& title)
{
    ReportFrame f;
    f.title = title;
    f.banner = QString::fromLatin1(kSmallBannerPicture);
    f.firstPageEmptyBefore = 2;
    f.firstPageEmptyBeforeBanner = 0;
    f.firstPageEmptyAfter = 5;
    f.structureTypeInSection1 = true;
    f.structureTypeControl = QStringLiteral("Check1");
    f.paragraphIndent = 3;
    f.resultsParagraphs = true;
    f.headingIndent = 6;
    f.footerText = QString::fromLatin1(kFooterSolidWeb);
    f.frenchSheet = QStringLiteral("Form4/Image3.png");
    f.englishSheet = QStringLiteral("Form4/Image4.png");
    f.sheetX = 500;
    f.sheetY = 2000;
    return f;
}

ReportFrame latticeReportFrame(const QString& title)
{
    ReportFrame f;
    f.title = title;
    f.banner = QString::fromLatin1(kSmallBannerPicture);
    // Lattice page 1: three empty lines, the page number, two empty lines, the banner, then one
    // line, against 2, 0 and 5 for solid web.
    f.firstPageEmptyBefore = 3;
    f.firstPageEmptyBeforeBanner = 2;
    f.firstPageEmptyAfter = 1;
    f.structureTypeInSection1 = false;
    f.structureTypeControl = QStringLiteral("Check2");
    f.paragraphIndent = 2;
    f.resultsParagraphs = true;
    f.headingIndent = 8;
    f.footerText = QString::fromLatin1(kFooterOthers);
    // Both sheet files stay empty here; buildLatticeReport sets them after calling this.
    f.sheetX = 0;
    f.sheetY = 1000;
    return f;
}

ReportFrame singleFrameReportFrame(const QString& title)
{
    // Shares the lattice banner, page-1 spacing, heading indent, footer and sheet position.
    // Clearing both sheet files makes addMethodSheet place nothing.
    ReportFrame f = latticeReportFrame(title);
    f.structureTypeControl = QStringLiteral("Check3");
    f.paragraphIndent = 3;
    f.resultsParagraphs = false;
    f.frenchSheet.clear();
    f.englishSheet.clear();
    return f;
}

void startPage(ReportDocument& doc, int page)
{
    // Page 1 needs no break because the document starts there; any page number of 1 or less adds
    // nothing.
    if (page > 1)
        doc.newPage();
}

void addPageNumberLine(ReportDocument& doc, int page)
{
    doc.setSize(10);
    // This size stays in effect after the line, which is why the empty lines after it in
    // addPageNumberBlock are at 10 pt.
    doc.line({spaces(194), QString::number(page)});
}

void addPageNumberBlock(ReportDocument& doc, int page, int emptyBefore, int emptyAfter)
{
    // These lines use the size in effect before the call, since the switch to 10 pt happens only
    // in addPageNumberLine.
    doc.emptyLine(emptyBefore);
    addPageNumberLine(doc, page);
    doc.emptyLine(emptyAfter);
}

void addBanner(ReportDocument& doc, const ReportFrame& frame)
{
    addPicture(doc, frame.banner, 2000, 25);
}

void addPicture(ReportDocument& doc, const QString& file, int x, int y)
{
    if (!file.isEmpty())
        doc.picture(file, x, y);
}

void addFirstPageHead(ReportDocument& doc, const ReportFrame& frame)
{
    startPage(doc, 1);
    // On page 1 the number block comes before the banner; addPageHead puts the banner first on
    // later pages.
    addPageNumberBlock(doc, 1, frame.firstPageEmptyBefore, frame.firstPageEmptyBeforeBanner);
    addBanner(doc, frame);
    doc.emptyLine(frame.firstPageEmptyAfter);
}

void addPageHead(ReportDocument& doc, const ReportFrame& frame, int page, int emptyBefore, int emptyAfter)
{
    startPage(doc, page);
    addBanner(doc, frame);
    addPageNumberBlock(doc, page, emptyBefore, emptyAfter);
}

void addTitleBlock(ReportDocument& doc, const ReportFrame& frame)
{
    // Only the document name is trimmed; the printed title keeps its padding blanks after the 37
    // spaces.
    doc.setTitle(frame.title.trimmed());
    doc.setFace(QStringLiteral("Arial"));
    doc.setSize(22);
    doc.setBold(true);
    doc.line({spaces(37), frame.title});
    doc.line({spaces(41), QStringLiteral("QVR")});
    doc.line({spaces(36), QString(13, QLatin1Char('-'))});
    doc.emptyLine(2);
}

void addSection1Block(ReportDocument& doc, const ReportFrame& frame, const IntroductionTexts& t)
{
    // Paragraphs use the frame's indent, while the list items below always take three spaces.
    const QString p = spaces(frame.paragraphIndent);
    const QString three = spaces(3);

    doc.setSize(14);
    doc.line({spaces(8), QStringLiteral("1] "), t.intro("Label1")});
    doc.emptyLine();
    if (frame.structureTypeInSection1) {
        doc.setSize(10);
        doc.line({spaces(4), t.structureType(frame.structureTypeControl)});
        doc.emptyLine();
    }
    doc.setSize(12);
    doc.line({spaces(14), QStringLiteral("1.1] "), t.intro("Label3")});
    doc.emptyLine();
    doc.setSize(10);
    doc.line({p, t.intro("Label5")});
    doc.emptyLine();
    doc.line({p, t.intro("Label2")});
    doc.line({p, t.intro("Label9")});
    doc.emptyLine();
    doc.line({p, t.intro("Label6")});
    doc.line({p, t.intro("Label10")});
    doc.emptyLine();
    // Label18 is indented 12 spaces, between two runs of three-space items.
    doc.line({three, t.intro("Label13")});
    doc.emptyLine();
    for (const char* item : {"Label14", "Label15", "Label16", "Label17"})
        doc.line({three, t.intro(item)});
    doc.line({spaces(12), t.intro("Label18")});
    for (const char* item : {"Label19", "Label20", "Label21"})
        doc.line({three, t.intro(item)});
    doc.emptyLine();
    doc.line({three, t.scopeNote1});
    doc.line({three, t.scopeNote2, t.scopeNote3});
    doc.emptyLine();
    doc.setSize(12);
    doc.line({spaces(14), QStringLiteral("1.2] "), t.intro("Label4")});
    doc.emptyLine();
    doc.setSize(10);
    doc.line({p, t.intro("Label7")});
    doc.line({p, t.intro("Label11")});
    doc.emptyLine();
    // Off for the single-frame report, which drops Label8 and Label12.
    if (frame.resultsParagraphs) {
        doc.line({p, t.intro("Label8")});
        doc.line({p, t.intro("Label12")});
        doc.emptyLine();
    }
}

QStringList sectionHeading(const ReportFrame& frame, const QString& number, const QString& text)
{
    return {spaces(frame.headingIndent), number, text};
}

void addMessageLines(ReportDocument& doc, int indent, const QString& message)
{
    const QString text = message.trimmed();
    // The blank nearest the middle wins, and ties keep the earlier one because the test is strict.
    // For "ab cd ef", size 8 and middle 4, the blanks at 2 and 5 lie 2 and 1 away, so the cut is
    // 5, giving "ab cd" and "ef".
    const int middle = int(text.size() / 2);
    int cut = -1;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' ') && (cut < 0 || std::abs(i - middle) < std::abs(cut - middle)))
            cut = i;
    }
    // A message with no blank prints whole on one line.
    if (cut < 0) {
        doc.line({spaces(indent), text});
        return;
    }
    doc.line({spaces(indent), text.left(cut)});
    doc.line({spaces(indent), text.mid(cut + 1)});
}

void addFooter(ReportDocument& doc, const ReportFrame& frame)
{
    doc.line({spaces(71), frame.footerText});
    doc.emptyLine();
    doc.line({QString(255, QLatin1Char('-'))});
}

bool frenchMethodSheet(double languageColumn)
{
    // An exact test on the double: 61 and every column but 1 give the English sheet.
    return languageColumn == 1;
}

MethodSheetWindow methodSheetWindow(double languageColumn)
{
    if (languageColumn == 1)
        return MethodSheetWindow::French;
    if (languageColumn == 61)
        return MethodSheetWindow::English;
    // A column other than 1 or 61, such as 31, lets the user choose.
    return MethodSheetWindow::Chooser;
}

void addMethodSheet(ReportDocument& doc, const ReportFrame& frame, double languageColumn)
{
    // An empty sheet file places nothing through addPicture, so a frame without sheets leaves no
    // step.
    addPicture(doc, frenchMethodSheet(languageColumn) ? frame.frenchSheet : frame.englishSheet, frame.sheetX,
        frame.sheetY);
}

void addReportOpening(
    ReportDocument& doc, const ReportFrame& frame, const IntroductionTexts& texts, const QString& heading)
{
    addFirstPageHead(doc, frame);
    addTitleBlock(doc, frame);
    addSection1Block(doc, frame, texts);
    doc.setSize(14);
    doc.line(sectionHeading(frame, QStringLiteral("2] "), heading));
    doc.emptyLine();
}
