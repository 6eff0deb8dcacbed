#include "printer.h"

#include "core/messages.h"
#include "core/paths.h"
#include "core/program_state.h"
#include "model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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
    writer.setTitle(QStringLiteral("QVR"));
    writer.setCreator(QStringLiteral("QVR"));
}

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

QString paintReport(const ReportDocument& doc, QPainter& painter,
                    const std::function<bool()>& newPage)
{
    QPaintDevice* device = painter.device();
    if (!device)
        return say(MessageId::NothingToPrintOn);
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();

    ReportFont state{QString::fromLatin1(ReportDocument::kStartFace), ReportDocument::kStartSize, false};
    double y = 0; // device units from the top of the printable area
    QHash<QString, QImage> images; // one image per file, so a PDF embeds it once
    painter.setPen(Qt::black);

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
                painter.drawText(QPointF(0, y + metrics.ascent()), s.pieces.join(QString()));
            }
            y += metrics.height();
            break;
        }
        case ReportStep::Picture: {
            auto it = images.find(s.text);
            if (it == images.end())
                it = images.insert(s.text, QImage(picturePath(s.text)));
            const QPointF at(s.x * dpiX / 1440.0, s.y * dpiY / 1440.0);
            if (it->isNull()) {
                QFont note(QString::fromLatin1(ReportDocument::kStartFace));
                note.setPointSizeF(8);
                painter.setFont(note);
                painter.drawText(at + QPointF(0, QFontMetricsF(note, device).ascent()),
                                 say(MessageId::MissingPicture, {s.text}));
                break;
            }
            // Natural size: 15 twips per picture pixel.
            const QSizeF size(it->width() * 15 * dpiX / 1440.0, it->height() * 15 * dpiY / 1440.0);
            painter.drawImage(QRectF(at, size), *it);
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
    return renderReport(doc, writer);
}

PrintOutcome printReport(const ReportDocument& doc, const QString& baseName,
                         const QString& folderPath)
{
    PrintOutcome outcome;
    const QPrinterInfo info = ignorePrinter() ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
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
