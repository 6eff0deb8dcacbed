#pragma once
// Puts a report document on paper: on the system's default printer, or, when
// there is none, into a new PDF file in the current folder. Positions are
// twips from the top-left corner of the printable area; each line moves the
// print position down one line of its font; pictures are drawn at natural
// size (15 twips per pixel) without moving it, losslessly and from their print
// copies where they have one; nothing is wrapped or trimmed. The document's
// title names the print job and the PDF.

#include "core/messages.h"

#include <QFont>
#include <QString>
#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class ReportDocument;
struct ReportFont;

// The font a line is printed in for a report's font state (face, points, bold).
QFont printFont(const ReportFont& state);

// The page of a report written as PDF: A4 portrait with the quarter-inch
// margins of a usual office printer, the printable area inside them, 600 dpi.
void setReportPdfPage(QPdfWriter& writer);

// The print copies of a picture file, which the printer draws in its place
// and at its natural size instead of it: for "Form4/Image3.png" the recorded
// drawing "Form4/Image3@print.pic" (a QPicture in the picture's pixel space,
// replayed as lines, shapes and text), else "Form4/Image3@print.png" (the
// same drawing with at least 300 pixels per inch of its size on paper). A
// picture without either prints as it is.
enum class PrintCopy { Recorded, Pixels };
QString printCopyOf(const QString& relativePath, PrintCopy kind);

// Paints the document with a painter already active on a page device;
// `newPage` starts the next page and returns false when the device refuses.
// Returns an error message in the user's language, or an empty string.
QString paintReport(const ReportDocument& doc, QPainter& painter, const std::function<bool()>& newPage);

// Begins a painter on `device`, paints the document and ends it.
QString renderReport(const ReportDocument& doc, QPagedPaintDevice& device);

// Writes the document as PDF into an open device.
QString writeReportPdf(const ReportDocument& doc, QIODevice& out);

// The default printer, or a PDF named "<baseName>-N.pdf" with the first N not
// yet taken (an earlier file is never replaced) in `folder`, the current
// folder when empty. printOutcomeMessage() words the outcome for the user.
PrintOutcome printReport(
    const ReportDocument& doc, const QString& baseName, const QString& folder = QString());

// Tests make the program behave as on a machine without a printer.
void setIgnoreDefaultPrinter(bool ignore);
