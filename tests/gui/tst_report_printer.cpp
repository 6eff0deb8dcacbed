// The printer layer: where lines and pictures land on a page, and writing a
// PDF when there is no printer (new names, unwritable folders).

#include "tests/support/testsupport.h"

#include "report/frame.h"
#include "report/model.h"
#include "report/printer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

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

} // namespace

class TstReportPrinter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pictureAtNaturalSizeAndTwipPosition();
    void linesMoveDownOneLineOfTheirFont();
    void newPageStartsAtTheTop();
    void pdfNamesAreNewAndNothingIsReplaced();
    void unwritableFolderGivesAMessage();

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
    QVERIFY2(place.contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                 .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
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
    QCOMPARE(paintReport(doc, painter, [&] {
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
    QVERIFY(!paintReport(doc, p2, [&] { ++refused; return false; }).isEmpty());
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
    const PrintOutcome a = printReport(doc, QStringLiteral("R"));
    const PrintOutcome b = printReport(doc, QStringLiteral("R"));
    QVERIFY(a.ok && b.ok);
    QCOMPARE(a.where, QDir(folder->path()).absoluteFilePath(QStringLiteral("R-2.pdf")));
    QCOMPARE(b.where, QDir(folder->path()).absoluteFilePath(QStringLiteral("R-3.pdf")));
    QVERIFY(printOutcomeMessage(a, 61).contains(QDir::toNativeSeparators(a.where)));
    QFile kept(folder->filePath(QStringLiteral("R-1.pdf")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    QFile pdf(a.where);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

void TstReportPrinter::unwritableFolderGivesAMessage()
{
    ReportDocument doc;
    doc.line({QStringLiteral("x")});
    doc.end();
    // A folder that does not exist cannot be written, even by root.
    const QString missing = folder->filePath(QStringLiteral("no/such/folder"));
    const PrintOutcome outcome = printReport(doc, QStringLiteral("R"), missing);
    QVERIFY(!outcome.ok);
    const QString told = printOutcomeMessage(outcome, 61);
    QVERIFY2(told.contains(QLatin1String("cannot be written")), qPrintable(told));
    QVERIFY(told.contains(QDir::toNativeSeparators(missing)));
    QVERIFY(!QDir(missing).exists());
}

QTEST_MAIN(TstReportPrinter)
#include "tst_report_printer.moc"
