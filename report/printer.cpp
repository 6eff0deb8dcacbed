#include "printer.h"

#include "core/messages.h"
#include "core/paths.h"
#include "core/program_state.h"
#include "model.h"
#include "replay.h"

#include <QBuffer>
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

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool& ignorePrinter()
{
    static bool ignore = false;
    return ignore;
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

} // namespace

QString reportJobTitle(const ReportDocument& doc)
{
    return doc.title().isEmpty() ? QStringLiteral("QVR") : doc.title();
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

QString printCopyOf(const QString& relativePath, PrintCopy kind)
{
    QString base = relativePath;
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > base.lastIndexOf(QLatin1Char('/')))
        base.truncate(dot);
    return base + (kind == PrintCopy::Recorded ? QLatin1String("@print.pic") : QLatin1String("@print.png"));
}

namespace {

QString paintReportIn(
    const ReportDocument& doc, QPainter& painter, const std::function<bool()>& newPage, double column)
{
    QPaintDevice* device = painter.device();
    if (!device)
        return message(MessageId::NothingToPrintOn, column);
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
    // Nothing goes past the printable area: the footer's rule of dashes,
    // longer than the page is wide, ends at its right edge.
    painter.setClipRect(QRectF(0, 0, device->width(), device->height()));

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
                    message(MessageId::MissingPicture, column, {s.text}));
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
                return message(MessageId::PageRefused, column);
            y = 0;
            break;
        case ReportStep::End:
            return {};
        }
    }
    return {};
}

QString renderReportIn(const ReportDocument& doc, QPagedPaintDevice& device, double column)
{
    QPainter painter;
    if (!painter.begin(&device))
        return message(MessageId::PrintNotStarted, column);
    const QString error = paintReportIn(
        doc, painter, [&device] { return device.newPage(); }, column);
    if (!painter.end() && error.isEmpty())
        return message(MessageId::PrintNotFinished, column);
    return error;
}

QString writeReportPdfIn(const ReportDocument& doc, QIODevice& out, double column)
{
    QPdfWriter writer(&out);
    setReportPdfPage(writer);
    writer.setTitle(reportJobTitle(doc));
    return renderReportIn(doc, writer, column);
}

} // namespace

QString paintReport(const ReportDocument& doc, QPainter& painter, const std::function<bool()>& newPage)
{
    return paintReportIn(doc, painter, newPage, module1().dblLanguageColumn);
}

QString writeReportPdf(const ReportDocument& doc, QIODevice& out)
{
    return writeReportPdfIn(doc, out, module1().dblLanguageColumn);
}

QString reportPdf(const ReportDocument& doc, double languageColumn, QByteArray* pdf)
{
    QBuffer buffer(pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return message(MessageId::PrintNotStarted, languageColumn);
    return writeReportPdfIn(doc, buffer, languageColumn);
}

namespace {

// The permissions a new file gets from the process's file-creation mask (read
// without changing it, so that no other thread can see it changed).
mode_t newFileMode()
{
    mode_t mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:"))
                mask = mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
    return 0666 & ~mask;
}

// Gives the file `from` the name `to` unless that name is taken (EEXIST).
int renameWithoutReplacing(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system that cannot rename that way: a second name, then the
    // first one dropped.
    if (::link(from, to) != 0)
        return -1;
    ::unlink(from);
    return 0;
}

PdfOutcome pdfFailure(MessageId result, const QString& where, int error)
{
    PdfOutcome out;
    out.result = result;
    out.where = where;
    out.error = error;
    return out;
}

} // namespace

PdfOutcome savePdf(
    const QByteArray& pdf, const QString& baseName, const QString& folderPath, const PdfWrite& write)
{
    QString named = folderPath;
    if (named.isEmpty()) {
        // The current folder, as the system names it: a folder deeper than
        // the system's path limit has no name, and the report then goes
        // nowhere else.
        int unnamed = 0;
        named = startFolder(&unnamed);
        if (named.isEmpty())
            return pdfFailure(MessageId::PdfCurrentFolderUnnamed, QString(), unnamed);
    }
    const QString folder = QDir(named).absolutePath();
    const QByteArray dir = QFile::encodeName(folder);

    // The temporary file, hidden, in the same folder: the name it takes at the
    // end is on the same disk.
    QByteArray temp = dir + "/." + QFile::encodeName(baseName) + "-XXXXXX.part";
    const int fd = ::mkostemps(temp.data(), 5, O_CLOEXEC);
    if (fd < 0)
        return pdfFailure(MessageId::PdfFolderNotWritable, folder, errno);

    int error = 0;
    const char* data = pdf.constData();
    qsizetype left = pdf.size();
    while (left > 0 && error == 0) {
        const long n = write ? write(fd, data, static_cast<unsigned long>(left))
                             : static_cast<long>(::write(fd, data, static_cast<size_t>(left)));
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = ENOSPC; // a disk that takes nothing more and does not say why
        else if (n > 0) {
            data += n;
            left -= n;
        }
    }
    if (error == 0 && ::fchmod(fd, newFileMode()) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.constData());
        return pdfFailure(MessageId::PdfNotWritten, folder, error);
    }

    for (int n = 1; n < 100000; ++n) {
        const QByteArray name
            = dir + '/' + QFile::encodeName(QStringLiteral("%1-%2.pdf").arg(baseName).arg(n));
        if (renameWithoutReplacing(temp.constData(), name.constData()) == 0) {
            // The new name on the disk too.
            const int dirFd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dirFd >= 0) {
                ::fsync(dirFd);
                ::close(dirFd);
            }
            PdfOutcome out;
            out.result = MessageId::WrittenToPdf;
            out.ok = true;
            out.where = QFile::decodeName(name);
            return out;
        }
        if (errno != EEXIST) {
            error = errno;
            break;
        }
    }
    ::unlink(temp.constData());
    if (error != 0)
        return pdfFailure(MessageId::PdfNotWritten, folder, error);
    PdfOutcome out;
    out.result = MessageId::NoFreePdfName;
    out.where = folder;
    return out;
}

PdfOutcome writeReportPdfFile(const ReportDocument& doc, const QString& baseName, const QString& folder)
{
    QByteArray pdf;
    const QString error = reportPdf(doc, module1().dblLanguageColumn, &pdf);
    if (!error.isEmpty()) {
        PdfOutcome out;
        out.result = MessageId::PdfNotWritten;
        out.where = QDir(folder.isEmpty() ? startFolder() : folder).absolutePath();
        out.why = error;
        return out;
    }
    return savePdf(pdf, baseName, folder);
}

bool ignoreDefaultPrinter()
{
    return ignorePrinter();
}
