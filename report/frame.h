#pragma once
// The pieces every printed report is built from: the page-number line, the
// small logo banner, the title block, section 1 (the introduction reprinted),
// the footer and the choice of method sheet. A report fills a ReportDocument
// with these pieces and its own lines; the per-report differences live in a
// ReportFrame.

#include "model.h"

#include "core/captions.h" // IntroductionTexts, the texts section 1 reprints

#include <QHash>
#include <QString>

// Texts of a report window's labels and boxes by objectName ("Text5",
// "Label39(1)"): a label by its caption, a box by its text, shown or hidden,
// as they stand when printing starts (the window collects them with
// collectControlTexts, report/windowtexts.h).
using ControlTexts = QHash<QString, QString>;

// What differs between the reports inside the shared pieces.
struct ReportFrame {
    QString title; // printed by the title block
    QString banner; // picture file of the window's banner copy
    // Page 1 up to the title block: empty lines, page-number line, empty
    // lines, banner, empty lines.
    int firstPageEmptyBefore = 2;
    int firstPageEmptyBeforeBanner = 0;
    int firstPageEmptyAfter = 5;
    // Section 1 carries the structure-type line (solid-web report only).
    bool structureTypeInSection1 = false;
    QString structureTypeControl; // the structure-type window's box of this report
    int paragraphIndent = 3; // P of section 1
    bool resultsParagraphs = true; // the last two paragraphs of "1.2] "
    int headingIndent = 6; // "2] ", "3] ", "4] "
    QString footerText;
    // Method-sheet page; both files empty for a report without one.
    QString frenchSheet;
    QString englishSheet;
    int sheetX = 0, sheetY = 0;
};

// The solid-web report's parameters (the title and sheet pictures are the window's).
ReportFrame solidWebReportFrame(const QString& title);
// The lattice-girder report's parameters; its sheet pictures are its window's own.
ReportFrame latticeReportFrame(const QString& title);
// The single portal frame report's parameters.
ReportFrame singleFrameReportFrame(const QString& title);

// The picture file every report window's banner copy shows.
inline constexpr const char* kSmallBannerPicture = "common/small_banner.png";
inline constexpr const char* kFooterSolidWeb = "Made with the Software ZAVO (ver. 1.2)";
inline constexpr const char* kFooterOthers = "Made with the Software ZAVO";

// The finer pieces. A page head that the composites below do not cover is
// written with them in the order of its page, for instance a page that
// places two pictures around its banner:
//
//     startPage(doc, 2);
//     addPicture(doc, overview, 1000, 1500);
//     addBanner(doc, frame);
//     addPicture(doc, push, 1000, 5000);
//     addPageNumberBlock(doc, 2, 3, 10);

// Page start: page 1 starts with the document, every later page with a page
// break (the print position returns to the top, the font state stays).
void startPage(ReportDocument& doc, int page);
// 10 pt, then 194 spaces and the page number.
void addPageNumberLine(ReportDocument& doc, int page);
// Page-number block: `emptyBefore` empty lines in the size in effect, the
// page-number line, `emptyAfter` empty lines at 10 pt.
void addPageNumberBlock(ReportDocument& doc, int page, int emptyBefore, int emptyAfter);
// The banner at X 2000, Y 25.
void addBanner(ReportDocument& doc, const ReportFrame& frame);
// A picture of the report window at natural size, top-left corner at x, y
// (twips); the print position stays. An empty file places nothing, for a
// case that has no picture there.
void addPicture(ReportDocument& doc, const QString& file, int x, int y);

// Compositions of those pieces.
// Page 1 up to the title block (empty lines, page number 1, banner).
void addFirstPageHead(ReportDocument& doc, const ReportFrame& frame);
// A later page: new page, banner, empty lines, page-number line, empty lines.
void addPageHead(ReportDocument& doc, const ReportFrame& frame, int page, int emptyBefore, int emptyAfter);
// Arial 22 pt bold, the title, "QVR", the dashes, two empty lines. Bold stays
// on. The title without its padding blanks also names the document.
void addTitleBlock(ReportDocument& doc, const ReportFrame& frame);
// Section 1: the introduction reprinted ("1] ", "1.1] ", "1.2] ").
void addSection1Block(ReportDocument& doc, const ReportFrame& frame, const IntroductionTexts& texts);
// The pieces of a later section heading: indentation, number ("2] "), text.
QStringList sectionHeading(const ReportFrame& frame, const QString& number, const QString& text);
// Page 1 of every report up to its input data: the head, the title block,
// section 1, then 14 pt and the heading "2] " with `heading`, and an empty line.
void addReportOpening(
    ReportDocument& doc, const ReportFrame& frame, const IntroductionTexts& texts, const QString& heading);
// In the size in effect, after `indent` spaces: a window's message (such as
// "no result") on two lines, cut at the blank nearest its middle, since a
// message is longer than a printed line holds.
void addMessageLines(ReportDocument& doc, int indent, const QString& message);
// In the size in effect: the footer text after 71 spaces, an empty line, 255 dashes.
void addFooter(ReportDocument& doc, const ReportFrame& frame);

// The French sheet for column 1 exactly, the English one for every other column.
bool frenchMethodSheet(double languageColumn);

// What a report window's "Aperçu du Code de calcul" button shows: the French
// sheet window for column 1 exactly, the English one for 61 exactly, the
// language chooser for any other column.
enum class MethodSheetWindow { French, English, Chooser };
MethodSheetWindow methodSheetWindow(double languageColumn);
// The method sheet picture placed at the frame's position.
void addMethodSheet(ReportDocument& doc, const ReportFrame& frame, double languageColumn);
