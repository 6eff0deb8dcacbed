// The printer layer: where lines and pictures land on a page, and writing a
// PDF when there is no printer (new names, unwritable folders, a disk that
// fills up).

#include "tests/support/testsupport.h"

#include "report/frame.h"
#include "report/model.h"
#include "report/printer.h"
#include "core/paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <unistd.h>

namespace {

// A page of 96 dots per inch, so one pixel is 15 twips.
QImage page96(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(3780); // 96.01 dpi
    image.setDotsPerMeterY(3780);
    return image;
}

// The smallest rectangle holding every non-white pixel.
QRect inked(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Writes `doc` as a PDF file in the test folder and returns its path.
QString writePdf(const ReportDocument& doc, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeReportPdf(doc, file).isEmpty())
        return {};
    return path;
}

} // namespace

class TstReportPrinter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pictureAtNaturalSizeAndTwipPosition();
    void linesMoveDownOneLineOfTheirFont();
    void newPageStartsAtTheTop();
    void nothingPastThePrintableArea();
    void pdfNamesAreNewAndNothingIsReplaced();
    void currentFolderNotUtf8TakesThePdf();
    void unwritableFolderGivesAMessage_data();
    void unwritableFolderGivesAMessage();
    void fullDiskLeavesNoReportBehind_data();
    void fullDiskLeavesNoReportBehind();
    void methodSheetPrintsSharpInItsPlace_data();
    void methodSheetPrintsSharpInItsPlace();
    void pixelPrintCopyFillsTheNaturalPlace();
    void copiedTextReadsAsPrinted();
    void sheetWordsKeepTheirBlanks_data();
    void sheetWordsKeepTheirBlanks();
    void reportTitleNamesTheDocument();

private:
    std::unique_ptr<TestFolder> folder;
};

void TstReportPrinter::init()
{
    folder = std::make_unique<TestFolder>();
    setIgnoreDefaultPrinter(true);
}

void TstReportPrinter::cleanup()
{
    folder.reset();
}

void TstReportPrinter::pictureAtNaturalSizeAndTwipPosition()
{
    ReportDocument doc;
    doc.picture(QString::fromLatin1(kSmallBannerPicture), 1500, 750); // 100 px, 50 px
    doc.end();
    QImage image = page96(700, 200);
    QPainter painter(&image);
    QCOMPARE(paintReport(doc, painter, [] { return true; }), QString());
    painter.end();

    const QImage banner(QStringLiteral(APP_DIR "/pictures/common/small_banner.png"));
    QCOMPARE(banner.size(), QSize(443, 62));
    const QRect ink = inked(image);
    const QRect place(100, 50, 443, 62);
    QVERIFY2(place.contains(ink),
        qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                       .arg(ink.x())
                       .arg(ink.y())
                       .arg(ink.width())
                       .arg(ink.height())));
    // Not shrunk: the drawing spans most of the picture's natural width.
    QVERIFY(ink.width() > 443 * 3 / 4);
}

void TstReportPrinter::linesMoveDownOneLineOfTheirFont()
{
    // One line at 10 pt, an empty 22 pt line, then a line that runs past the
    // page edge: it is not wrapped onto a further line.
    ReportDocument doc;
    doc.line({QStringLiteral("X")});
    doc.setSize(22);
    doc.emptyLine();
    doc.setSize(10);
    doc.line({spaces(20), QStringLiteral("X"), QString(400, QLatin1Char('W'))});
    doc.end();
    QImage image = page96(400, 300);
    QPainter painter(&image);
    QCOMPARE(paintReport(doc, painter, [] { return true; }), QString());
    painter.end();

    QFont ten(QString::fromLatin1(ReportDocument::kStartFace));
    ten.setPointSizeF(10);
    QFont big = ten;
    big.setPointSizeF(22);
    const double h10 = QFontMetricsF(ten, &image).height();
    const double h22 = QFontMetricsF(big, &image).height();
    const double spaceWidth = QFontMetricsF(ten, &image).horizontalAdvance(spaces(20));

    const QImage first = image.copy(0, 0, 400, int(h10));
    const QRect firstInk = inked(first);
    QVERIFY(firstInk.isValid());
    QVERIFY(firstInk.left() < 3); // at the left edge
    const QRect secondInk = inked(image.copy(0, int(h10 + h22), 400, int(h10)));
    QVERIFY(secondInk.isValid());
    QVERIFY(qAbs(secondInk.top() - firstInk.top()) <= 1);
    QVERIFY(qAbs(secondInk.left() - (firstInk.left() + spaceWidth)) <= 2);
    // Nothing between the lines, nothing below the second.
    QVERIFY(!inked(image.copy(0, int(h10) + 1, 400, int(h22) - 2)).isValid());
    QVERIFY(!inked(image.copy(0, int(2 * h10 + h22) + 1, 400, 300 - int(2 * h10 + h22) - 1)).isValid());
}

// The footer's rule, 255 dashes, is longer than the page is wide: on paper it
// ends at the right edge of the printable area, like every other line.
void TstReportPrinter::nothingPastThePrintableArea()
{
    ReportDocument doc;
    doc.setSize(10);
    doc.line({QString(255, QLatin1Char('-'))});
    doc.end();
    const QString pdf = writePdf(doc, folder->filePath(QStringLiteral("rule.pdf")));
    QVERIFY(!pdf.isEmpty());
    const QString png = folder->filePath(QStringLiteral("rule"));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), pdf, png}),
        0);
    const QImage page(png + QStringLiteral(".png"));
    QCOMPARE(page.width(), 595); // A4 at 72 dpi
    const QRect ink = inked(page.copy(0, 0, page.width(), 60));
    // The printable area ends a quarter inch (18 points) before the paper's edge.
    QVERIFY2(ink.right() <= 595 - 18, qPrintable(QString::number(ink.right())));
    QVERIFY(ink.right() >= 595 - 18 - 8); // it does reach that edge
}

void TstReportPrinter::newPageStartsAtTheTop()
{
    ReportDocument doc;
    doc.emptyLine(5);
    doc.newPage();
    doc.line({QStringLiteral("X")});
    doc.end();
    QImage image = page96(100, 200);
    int pages = 1;
    QPainter painter(&image);
    QCOMPARE(paintReport(doc, painter,
                 [&] {
                     ++pages;
                     image.fill(Qt::white); // the next sheet
                     return true;
                 }),
        QString());
    painter.end();
    QCOMPARE(pages, 2);
    QVERIFY(inked(image).top() < 15);

    int refused = 0;
    QImage other = page96(100, 200);
    QPainter p2(&other);
    QVERIFY(!paintReport(doc, p2, [&] {
        ++refused;
        return false;
    }).isEmpty());
    QCOMPARE(refused, 1);
}

void TstReportPrinter::pdfNamesAreNewAndNothingIsReplaced()
{
    ReportDocument doc;
    doc.line({QStringLiteral("first press")});
    doc.end();
    {
        QFile taken(folder->filePath(QStringLiteral("R-1.pdf")));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("keep me");
    }
    const PdfOutcome a = writeReportPdfFile(doc, QStringLiteral("R"));
    const PdfOutcome b = writeReportPdfFile(doc, QStringLiteral("R"));
    QVERIFY(a.ok && b.ok);
    QCOMPARE(a.where, QDir(folder->path()).absoluteFilePath(QStringLiteral("R-2.pdf")));
    QCOMPARE(b.where, QDir(folder->path()).absoluteFilePath(QStringLiteral("R-3.pdf")));
    QVERIFY(printOutcomeMessage(PrintOutcome::fromPdf(a), 61).contains(QDir::toNativeSeparators(a.where)));
    QFile kept(folder->filePath(QStringLiteral("R-1.pdf")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    QFile pdf(a.where);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

void TstReportPrinter::currentFolderNotUtf8TakesThePdf()
{
    // Started from an old archive's folder: the report goes there, not to a
    // folder of a look-alike name, and the message names it by its bytes.
    NonUtf8Folder odd(folder->path());
    QVERIFY(odd.enter());
    ReportDocument doc;
    doc.line({QStringLiteral("x")});
    doc.end();
    const PdfOutcome outcome = writeReportPdfFile(doc, QStringLiteral("R"));
    const QString told = printOutcomeMessage(PrintOutcome::fromPdf(outcome), 61);
    const bool written = ::access((odd.bytes() + "/R-1.pdf").constData(), R_OK) == 0;
    QVERIFY(QDir::setCurrent(folder->path()));
    QVERIFY2(outcome.ok, qPrintable(told));
    QVERIFY(written);
    QVERIFY2(told.contains(
                 NonUtf8Folder::shownName() + QStringLiteral("/R-1.pdf (a folder name that is not UTF-8")),
        qPrintable(told));
}

void TstReportPrinter::unwritableFolderGivesAMessage_data()
{
    // A folder given that does not exist, or a current folder entered step
    // by step deeper than the system's path limit (it cannot name it), and
    // what the window then says.
    QTest::addColumn<bool>("deep");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing folder, English")
        << false << 61.0 << QStringLiteral("No printer, and the report cannot be written into ");
    QTest::newRow("path too long, English")
        << true << 61.0
        << QStringLiteral(
               "No printer, and the report cannot be written into the current folder: the folder's path is "
               "too long.");
    QTest::newRow("path too long, French")
        << true << 1.0
        << QStringLiteral(
               "Aucune imprimante, et le rapport ne peut pas être enregistré dans le dossier courant : le "
               "chemin du dossier est trop long.");
}

void TstReportPrinter::unwritableFolderGivesAMessage()
{
    QFETCH(bool, deep);
    QFETCH(double, column);
    QFETCH(QString, says);
    ReportDocument doc;
    doc.line({QStringLiteral("x")});
    doc.end();
    if (!deep) {
        // A folder that does not exist cannot be written, even by root.
        const QString missing = folder->filePath(QStringLiteral("no/such/folder"));
        const PdfOutcome outcome = writeReportPdfFile(doc, QStringLiteral("R"), missing);
        QVERIFY(!outcome.ok);
        const QString told = printOutcomeMessage(PrintOutcome::fromPdf(outcome), column);
        QVERIFY2(told.startsWith(says), qPrintable(told));
        QVERIFY(told.contains(QDir::toNativeSeparators(missing)));
        QVERIFY(!QDir(missing).exists());
        return;
    }
    // Twenty folders of 250 characters, each entered from the one above:
    // more than 4096 bytes, which only a step-by-step descent reaches.
    const QByteArray step(250, 'd');
    int depth = 0;
    for (; depth < 20; ++depth)
        if (::mkdir(step.constData(), 0700) != 0 || ::chdir(step.constData()) != 0)
            break;
    const auto climb = [&] {
        for (; depth > 0; --depth)
            if (::chdir("..") != 0 || ::rmdir(step.constData()) != 0)
                break;
        QVERIFY(QDir::setCurrent(folder->path()));
    };
    if (depth < 20) {
        climb();
        QFAIL("cannot make the deep folder");
    }
    const PdfOutcome outcome = writeReportPdfFile(doc, QStringLiteral("R"));
    const QString told = printOutcomeMessage(PrintOutcome::fromPdf(outcome), column);
    // Nothing written, here or anywhere else.
    const bool nothingHere = QDir(QStringLiteral(".")).entryList(QDir::Files | QDir::Hidden).isEmpty();
    climb();
    QVERIFY(!outcome.ok);
    QCOMPARE(told, says);
    QVERIFY(nothingHere);
    QVERIFY(!QFile::exists(QStringLiteral("/R-1.pdf")));
}

void TstReportPrinter::fullDiskLeavesNoReportBehind_data()
{
    QTest::addColumn<bool>("tmpfs"); // a real small disk, else a device that fills up
    QTest::addColumn<double>("column");
    QTest::newRow("full device, English") << false << 61.0;
    QTest::newRow("full device, French") << false << 1.0;
    QTest::newRow("small disk, English") << true << 61.0;
}

void TstReportPrinter::fullDiskLeavesNoReportBehind()
{
    QFETCH(bool, tmpfs);
    QFETCH(double, column);
    // A report of some size: a page of lines and the method sheet.
    ReportDocument doc;
    for (int i = 0; i < 40; ++i)
        doc.line({QStringLiteral("Line %1 of the report").arg(i)});
    doc.newPage();
    doc.picture(QStringLiteral("Form4/Image4.png"), 500, 2000);
    doc.end();
    QByteArray pdf;
    QCOMPARE(reportPdf(doc, column, &pdf), QString());
    // Room for the first report and half of the second.
    const qint64 room = (pdf.size() * 3 / 2 + 4095) / 4096 * 4096;

    QString disk = folder->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    qint64 left = room;
    PdfWrite write = [&left](int fd, const char* data, unsigned long size) -> long {
        if (left <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const long n
            = long(::write(fd, data, std::min<unsigned long>(size, static_cast<unsigned long>(left))));
        left -= std::max(n, 0L);
        return n;
    };
    struct Unmount {
        QString at;
        ~Unmount()
        {
            if (!at.isEmpty())
                QProcess::execute(QStringLiteral("umount"), {at});
        }
    } unmount;
    if (tmpfs) {
        if (QProcess::execute(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                    QStringLiteral("size=%1").arg(room), QStringLiteral("tmpfs"), disk})
            != 0)
            QSKIP("no small disk can be mounted here");
        unmount.at = disk;
        write = PdfWrite();
    }

    const PdfOutcome first = savePdf(pdf, QStringLiteral("R"), disk, write);
    QVERIFY(first.ok);
    const PdfOutcome second = savePdf(pdf, QStringLiteral("R"), disk, write);
    QVERIFY(!second.ok);
    QCOMPARE(second.result, MessageId::PdfNotWritten);
    QCOMPARE(second.error, ENOSPC);
    // The first report is whole; nothing else is left, not even a part.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("R-1.pdf")}));
    QFile kept(first.where);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), pdf);
    // The message says the disk is full, in the user's language, and never that the report was written.
    const QString told = printOutcomeMessage(PrintOutcome::fromPdf(second), column);
    QVERIFY2(told.contains(frenchMessages(column) ? QLatin1String("plus de place sur le disque")
                                                  : QLatin1String("No space left on device")),
        qPrintable(told));
    QVERIFY(told.contains(frenchMessages(column) ? QLatin1String("disque") : QLatin1String("disk")));
    QVERIFY(!told.contains(message(MessageId::WrittenToPdf, column).remove(QStringLiteral("%1"))));
}

void TstReportPrinter::methodSheetPrintsSharpInItsPlace_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("title"); // a text of the sheet
    QTest::newRow("French") << "Form4/Image3.png"
                            << "Fiche de méthode";
    QTest::newRow("English") << "Form4/Image4.png"
                             << "Method sheet";
}

void TstReportPrinter::methodSheetPrintsSharpInItsPlace()
{
    QFETCH(QString, sheet);
    QFETCH(QString, title);
    ReportDocument doc;
    doc.picture(sheet, 1500, 750); // 100 px, 50 px at 96 dots per inch
    doc.end();

    // On a page of 96 dots per inch it fills the screen copy's natural place.
    const QImage screen(QStringLiteral(APP_DIR "/pictures/") + sheet);
    QVERIFY(!screen.isNull());
    QImage page = page96(screen.width() + 200, screen.height() + 100);
    QPainter painter(&page);
    QCOMPARE(paintReport(doc, painter, [] { return true; }), QString());
    painter.end();
    const QRect ink = inked(page);
    QVERIFY2(QRect(100, 50, screen.width(), screen.height()).adjusted(-1, -1, 1, 1).contains(ink),
        qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                       .arg(ink.x())
                       .arg(ink.y())
                       .arg(ink.width())
                       .arg(ink.height())));
    QVERIFY(ink.width() > screen.width() * 9 / 10 && ink.height() > screen.height() * 9 / 10);

    // In a PDF it is drawn, not a picture of itself: no pixels that could blur
    // or be compressed with losses, and its words are words.
    const QString pdf = writePdf(doc, folder->filePath(QStringLiteral("sheet.pdf")));
    QVERIFY(!pdf.isEmpty());
    const QStringList images = runProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2); // the heading lines of the list only
    QVERIFY(runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(title));
}

void TstReportPrinter::pixelPrintCopyFillsTheNaturalPlace()
{
    // A picture of 20 x 10 pixels with a copy of four times as many pixels
    // each way: the copy goes to paper, losslessly, in the picture's place.
    const QString pictures = folder->filePath(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(pictures + QStringLiteral("/F")));
    QImage natural(20, 10, QImage::Format_RGB32);
    natural.fill(Qt::black);
    QVERIFY(natural.save(pictures + QStringLiteral("/F/P.png")));
    QImage sharp(80, 40, QImage::Format_RGB32);
    sharp.fill(Qt::white);
    for (int x = 0; x < 80; x += 2)
        for (int y = 0; y < 40; ++y)
            sharp.setPixel(x, y, qRgb(0, 0, 255));
    QVERIFY(sharp.save(pictures + QStringLiteral("/F/P@print.png")));
    setProgramFolder(folder->path());

    ReportDocument doc;
    doc.picture(QStringLiteral("F/P.png"), 0, 0);
    doc.end();
    const QString pdf = writePdf(doc, folder->filePath(QStringLiteral("copy.pdf")));
    setProgramFolder(QStringLiteral(APP_DIR));
    QVERIFY(!pdf.isEmpty());
    const QStringList list = runProgram(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(list.size(), 3);
    const QStringList row = list.at(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi
    QCOMPARE(row.mid(3, 2), QStringList({QStringLiteral("80"), QStringLiteral("40")}));
    QVERIFY2(row.at(8) != QLatin1String("jpeg"), qPrintable(list.at(2)));
    QCOMPARE(row.at(12), QStringLiteral("384")); // 80 pixels over the 20 of 96 per inch
}

void TstReportPrinter::copiedTextReadsAsPrinted()
{
    // Blanks in a line, leading and between words, in the report's lines and
    // on the method sheet, come out of the PDF as blanks.
    ReportDocument doc;
    doc.setSize(10);
    doc.line({spaces(14), QStringLiteral("2.3] Geometry of"), QStringLiteral(" the frame")});
    doc.line({spaces(10), QStringLiteral("q = "), QStringLiteral("1234.5"), QStringLiteral("  N/m")});
    doc.newPage();
    doc.picture(QStringLiteral("Form4/Image4.png"), 500, 2000);
    doc.end();
    const QString pdf = writePdf(doc, folder->filePath(QStringLiteral("text.pdf")));
    QVERIFY(!pdf.isEmpty());

    const QString text
        = runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("2.3] Geometry of the frame")), qPrintable(text.left(300)));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("q = 1234.5 +N/m"))));
    QVERIFY(!text.contains(QLatin1Char('\t')));
    // What a viewer copies: the text map of every font of the document maps
    // no glyph to a tab.
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QRegularExpression maps(
        QStringLiteral("begin(bfrange|bfchar)(.*?)end\\1"), QRegularExpression::DotMatchesEverythingOption);
    int count = 0;
    for (const QRegularExpressionMatch& m : maps.globalMatch(QString::fromLatin1(bytes))) {
        ++count;
        QVERIFY2(!m.captured(2).contains(QLatin1String("<0009>")), qPrintable(m.captured(2).left(200)));
    }
    QVERIFY(count >= 2); // the report's font and the sheet's
}

void TstReportPrinter::sheetWordsKeepTheirBlanks_data()
{
    // Each printed method sheet at its place in its report, and phrases of its
    // headings and text whose words a blank too narrow on paper would join.
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("solid-web, French")
        << "Form4/Image3.png" << 500 << 2000
        << QStringList{"Fiche de méthode : portiques en profilés à âme pleine",
               "Mur coupe-feu perpendiculaire aux portiques",
               "Cas 1 : cellule en feu au milieu de l'entrepôt",
               "Cas 2 : cellule en feu à une extrémité de l'entrepôt", "Rigidités (communes aux deux cas)",
               "rigidité de la partie froide i", "Portique à deux travées"};
    QTest::newRow("solid-web, English")
        << "Form4/Image4.png" << 500 << 2000
        << QStringList{"Method sheet: portal frames of solid-web sections",
               "Fire wall perpendicular to the frames",
               "Case 1: fire compartment in the middle of the warehouse",
               "Case 2: fire compartment at an end of the warehouse", "Stiffnesses (both cases)",
               "stiffness of cold part i", "Two-span frame"};
    QTest::newRow("lattice, French")
        << "Form13/Image16.png" << 0 << 1000
        << QStringList{"Phase de poussée : déplacement à l'extrémité du compartiment",
               "Phase de traction : stabilité de la partie froide et déplacement à l'extrémité du "
               "compartiment",
               "a) Compartiment à une extrémité du bâtiment",
               "Une seule travée chauffée au milieu du bâtiment : force de traction horizontale",
               "Compartiment d'extrémité, une travée chauffée :"};
    QTest::newRow("lattice, English")
        << "Form13/Image15.png" << 0 << 1000
        << QStringList{"Expansion phase: Displacement at the fire compartment ends",
               "Collapsing phase: Stability of cold parts of the structure and displacement at the fire "
               "compartment ends",
               "a) Fire compartment at one end of the building",
               "A single heated span in the middle of the building: horizontal pull force",
               "End compartment, one heated span:"};
}

void TstReportPrinter::sheetWordsKeepTheirBlanks()
{
    QFETCH(QString, sheet);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QStringList, phrases);
    ReportDocument doc;
    doc.picture(sheet, x, y);
    doc.end();
    const QString pdf = writePdf(doc, folder->filePath(QStringLiteral("sheet.pdf")));
    QVERIFY(!pdf.isEmpty());

    // In reading order; a heading broken over two lines reads as one.
    const QString text = runProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(!text.contains(QLatin1Char('\t')));
    const QString read = text.simplified();
    for (const QString& phrase : phrases)
        QVERIFY2(read.contains(phrase), qPrintable(phrase));
}

void TstReportPrinter::reportTitleNamesTheDocument()
{
    ReportDocument doc;
    ReportFrame frame = latticeReportFrame(QStringLiteral("Rapport de calcul      "));
    addTitleBlock(doc, frame);
    doc.end();
    QCOMPARE(doc.title(), QStringLiteral("Rapport de calcul"));
    const QString pdf = writePdf(doc, folder->filePath(QStringLiteral("title.pdf")));
    QVERIFY(!pdf.isEmpty());
    QVERIFY(runProgram(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("Title:\\s+Rapport de calcul\\n"))));
}

QTEST_MAIN(TstReportPrinter)
#include "tst_report_printer.moc"
