#include "printer.h"

#include "core/messages.h"
#include "core/paths.h"
#include "core/program_state.h"
#include "model.h"
#include "replay.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

bool& ignorePrinter()
{
    static bool ignore = false;
    return ignore;
}

// The printer's own messages, in the language the user chose.
QString say(MessageId id, const QStringList& args = {})
{
    return message(id, module1().dblLanguageColumn, args);
}

} // namespace

// The printable area of the PDF pages: A4 with the quarter-inch margins of a
// usual office printer.
void setReportPdfPage(QPdfWriter& writer)
{
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("QVR"));
}

namespace {

// A picture as printed: a recorded drawing or the pixels to draw, and the
// natural size (in pixels of the screen copy, 15 twips each) of its place.
struct PrintedPicture {
    QPicture drawing;
    QImage image;
    QSize natural;
    bool missing() const { return drawing.isNull() && image.isNull(); }
};

// The screen copy, or its print copy when the program has one (a recorded
// drawing or more pixels of the same drawing), which fills the screen copy's
// natural place so that it prints sharp at the same size.
PrintedPicture readPrintedPicture(const QString& relativePath)
{
    PrintedPicture out;
    const QString path = picturePath(relativePath);
    out.natural = QImageReader(path).size();
    if (out.natural.isValid()) {
        const QString recorded = picturePath(printCopyOf(relativePath, PrintCopy::Recorded));
        if (QFile::exists(recorded) && out.drawing.load(recorded) && !out.drawing.boundingRect().isEmpty())
            return out;
        out.drawing = QPicture();
        out.image.load(picturePath(printCopyOf(relativePath, PrintCopy::Pixels)));
        if (!out.image.isNull())
            return out;
    }
    out.image.load(path);
    out.natural = out.image.size();
    return out;
}

QString jobTitle(const ReportDocument& doc)
{
    return doc.title().isEmpty() ? QStringLiteral("QVR") : doc.title();
}

} // namespace

void setIgnoreDefaultPrinter(bool ignore)
{
    ignorePrinter() = ignore;
}

QFont printFont(const ReportFont& state)
{
    QFont font(state.face);
    font.setPointSizeF(state.size);
    font.setBold(state.bold);
    return font;
}

QString printCopyOf(const QString& relativePath, PrintCopy kind)
{
    QString base = relativePath;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > base.lastIndexOf(QLatin1Char('/')))
        base.truncate(dot);
    return base + (kind == PrintCopy::Recorded ? QLatin1String("@print.pic") : QLatin1String("@print.png"));
}

QString paintReport(const ReportDocument& doc, QPainter& painter, const std::function<bool()>& newPage)
{
    QPaintDevice* device = painter.device();
    if (!device)
        return say(MessageId::NothingToPrintOn);
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();

    ReportFont state{QString::fromLatin1(ReportDocument::kStartFace), ReportDocument::kStartSize, false};
    double y = 0; // device units from the top of the printable area
    QHash<QString, PrintedPicture> images; // one image per file, so a PDF embeds it once
    painter.setPen(Qt::black);
    // Pictures go to paper as their pixels are, never as lossy approximations:
    // the small print of a method sheet must stay legible.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    for (const ReportStep& s : doc.steps()) {
        switch (s.kind) {
        case ReportStep::Face:
            state.face = s.text;
            break;
        case ReportStep::Size:
            state.size = s.size;
            break;
        case ReportStep::Bold:
            state.bold = s.bold;
            break;
        case ReportStep::Line:
        case ReportStep::EmptyLine: {
            const QFont font = printFont(state);
            const QFontMetricsF metrics(font, device);
            if (s.kind == ReportStep::Line) {
                painter.setFont(font);
                drawWords(painter, metrics, QPointF(0, y + metrics.ascent()), s.pieces.join(QString()));
            }
            y += metrics.height();
            break;
        }
        case ReportStep::Picture: {
            auto it = images.find(s.text);
            if (it == images.end())
                it = images.insert(s.text, readPrintedPicture(s.text));
            const QPointF at(s.x * dpiX / 1440.0, s.y * dpiY / 1440.0);
            if (it->missing()) {
                QFont note(QString::fromLatin1(ReportDocument::kStartFace));
                note.setPointSizeF(8);
                painter.setFont(note);
                const QFontMetricsF noteMetrics(note, device);
                drawWords(painter, noteMetrics, at + QPointF(0, noteMetrics.ascent()),
                    say(MessageId::MissingPicture, {s.text}));
                break;
            }
            // Natural size: 15 twips per picture pixel.
            const QSizeF size(
                it->natural.width() * 15 * dpiX / 1440.0, it->natural.height() * 15 * dpiY / 1440.0);
            if (!it->drawing.isNull())
                drawRecordedPicture(painter, it->drawing, QRectF(at, size));
            else
                painter.drawImage(QRectF(at, size), it->image);
            break;
        }
        case ReportStep::NewPage:
            if (!newPage())
                return say(MessageId::PageRefused);
            y = 0;
            break;
        case ReportStep::End:
            return {};
        }
    }
    return {};
}

QString renderReport(const ReportDocument& doc, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return say(MessageId::PrintNotStarted);
    const QString error = paintReport(doc, painter, [&device] { return device.newPage(); });
    if (!painter.end() && error.isEmpty())
        return say(MessageId::PrintNotFinished);
    return error;
}

QString writeReportPdf(const ReportDocument& doc, QIODevice& out)
{
    QPdfWriter writer(&out);
    setReportPdfPage(writer);
    writer.setTitle(jobTitle(doc));
    return renderReport(doc, writer);
}

PrintOutcome printReport(const ReportDocument& doc, const QString& baseName, const QString& folderPath)
{
    PrintOutcome outcome;
    const QPrinterInfo info = ignorePrinter() ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        // The name the printer's queue shows for the job.
        printer.setDocName(jobTitle(doc));
        printer.setCreator(QStringLiteral("QVR"));
        outcome.where = info.printerName();
        outcome.why = renderReport(doc, printer);
        outcome.ok = outcome.why.isEmpty();
        outcome.result = outcome.ok ? MessageId::Printed : MessageId::NotPrinted;
        return outcome;
    }

    // No printer: a new PDF in the current folder. NewOnly makes sure an
    // earlier report is never replaced, even by a file that appears meanwhile.
    const QDir folder(folderPath.isEmpty() ? QDir::currentPath() : folderPath);
    for (int n = 1; n < 100000; ++n) {
        QFile file(folder.filePath(QStringLiteral("%1-%2.pdf").arg(baseName).arg(n)));
        if (file.exists())
            continue;
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            outcome.result = MessageId::PdfFolderNotWritable;
            outcome.where = QDir::toNativeSeparators(folder.absolutePath());
            outcome.why = file.errorString();
            return outcome;
        }
        const QString error = writeReportPdf(doc, file);
        file.close();
        if (!error.isEmpty() || file.error() != QFileDevice::NoError) {
            const QString why = error.isEmpty() ? file.errorString() : error;
            file.remove();
            outcome.result = MessageId::PdfNotWritten;
            outcome.where = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
            outcome.why = why;
            return outcome;
        }
        outcome.ok = true;
        outcome.result = MessageId::WrittenToPdf;
        outcome.where = QFileInfo(file).absoluteFilePath();
        return outcome;
    }
    outcome.result = MessageId::NoFreePdfName;
    outcome.where = QDir::toNativeSeparators(folder.absolutePath());
    return outcome;
}
