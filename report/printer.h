#pragma once
// Lays a report document out on pages: a PDF sent to the printer (see
// printjob.h) or, when there is none, kept as a new PDF file. Positions are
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

// The name of the document's print job and of its PDF: the report's title.
QString reportJobTitle(const ReportDocument& doc);

// Writes the document as PDF into an open device.
QString writeReportPdf(const ReportDocument& doc, QIODevice& out);

// The document as PDF in memory, as the printer gets it and a PDF file holds
// it. Usable on any thread: the messages (and the note of a missing picture)
// are in the language of `languageColumn`. Returns an error message, or an
// empty string.
QString reportPdf(const ReportDocument& doc, double languageColumn, QByteArray* pdf);

// How savePdf writes: like write(2), returning the bytes written or -1 with
// errno set. Tests put a disk that fills up in its place.
using PdfWrite = std::function<long(int fd, const char* data, unsigned long size)>;

// Keeps `pdf` as "<baseName>-N.pdf" in `folder` (the current folder when
// empty; when the system cannot name the current folder, see startFolder(),
// nothing is written and the outcome says why) with the first N not yet
// taken; an earlier file is never replaced, even by one that appears
// meanwhile. The bytes go to a temporary file in the
// same folder, every write, the flush to the disk and the close checked, and
// only a whole file takes the report's name; on any failure the temporary
// file is removed and the outcome says what failed (the folder or the disk)
// and why. Usable on any thread.
PdfOutcome savePdf(const QByteArray& pdf, const QString& baseName, const QString& folder = QString(),
    const PdfWrite& write = PdfWrite());

// The document written as a new PDF file, as when there is no printer:
// reportPdf() then savePdf(), messages in the user's language.
PdfOutcome writeReportPdfFile(
    const ReportDocument& doc, const QString& baseName, const QString& folder = QString());

// Tests make the program behave as on a machine without a printer.
void setIgnoreDefaultPrinter(bool ignore);
bool ignoreDefaultPrinter();
