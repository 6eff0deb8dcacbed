// Every picture the windows and the reports use is in the app folder, at its
// exact pixel size, and actually drawn.

#include <QImage>
#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // Each row of sizeAndContent_data names a picture path and its expected pixel size, and
    // sizeAndContent runs once per row; slideShowMoves needs no data.
    void sizeAndContent_data();
    void sizeAndContent();
    void slideShowMoves();
};

// APP_DIR is pasted next to a string literal at compile time, so it must itself be a
// string-literal macro; the result is an absolute path under its pictures folder.
static QString picture(const QString& rel)
{
    return QStringLiteral(APP_DIR "/pictures/") + rel;
}

// Scans row by row and returns as soon as `enough` distinct colours are seen, so a drawing ends
// early. A blank image costs a full scan: an all-white 10x10 picture reads all 100 pixels and
// returns 1.
static int colourCount(const QImage& image, int enough)
{
    QList<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (!seen.contains(c)) {
                seen.push_back(c);
                if (seen.size() >= enough)
                    return int(seen.size());
            }
        }
    }
    return int(seen.size());
}

void TestPictures::sizeAndContent_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // The path doubles as the row name, so a path listed twice would give two rows with the same
    // name.
    const struct {
        const char* path;
        int w, h;
    } table[] = {
        {"FrmLanguage/Image4.png", 125, 73},
        {"common/partners.png", 568, 80},
        {"common/emblem.png", 616, 209},
        {"Form8/Image1.png", 420, 497},
        {"Form10/Image3.png", 752, 94},
        {"Form10/Image1.png", 618, 107},
        {"Form10/Image2.png", 590, 99},
        {"Form2/Image1.png", 415, 108},
        {"common/banner.png", 933, 121},
        {"Form3/Image2.png", 776, 192},
        {"Form3/Image3.png", 767, 192},
        {"common/small_banner.png", 443, 62},
        {"Form17/Image1.png", 720, 240},
        {"Form17/Image4.png", 598, 98},
        {"Form6/Image1.png", 962, 605},
        {"Form7/Image1.png", 892, 572},
        {"Form4/Image3.png", 485, 726},
        {"Form4/Image4.png", 489, 737},
        {"common/sheet_logo.png", 607, 272},
        {"Form11/Image1.png", 801, 129},
        {"Form11/Image2.png", 687, 109},
        {"Form12/Image1.png", 583, 125},
        {"Form12/Image2.png", 579, 125},
        {"Form12/Image6.png", 785, 144},
        {"Form12/Image7.png", 805, 195},
        {"Form12/Image8.png", 581, 188},
        {"Form12/Image9.png", 807, 191},
        {"Form13/Image5.png", 608, 95},
        {"Form13/Image10.png", 606, 81},
        {"Form13/Image6.png", 1040, 183},
        {"Form13/Image11.png", 606, 114},
        {"Form13/Image12.png", 606, 139},
        {"Form13/Image13.png", 606, 186},
        {"Form13/Image14.png", 606, 137},
        {"Form16/Image1.png", 704, 784},
        {"Form14/Picture.png", 867, 878},
        {"Form13/Image16.png", 720, 793},
        {"Form13/Image15.png", 750, 760},
    };
    for (const auto& row : table)
        QTest::newRow(row.path) << QString::fromLatin1(row.path) << QSize(row.w, row.h);
    // Frames 5 through 22 (18 frames) all share one size, so their rows are generated rather than
    // listed.
    for (int i = 5; i <= 22; ++i) {
        const QString path = QStringLiteral("FrmLanguage/Image%1.png").arg(i);
        QTest::newRow(qPrintable(path)) << path << QSize(1761, 647);
    }
}

void TestPictures::sizeAndContent()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // The QImage is null when the file is absent or cannot be decoded, which the next check turns
    // into a named failure.
    const QImage image(picture(path));
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" is missing or unreadable")));
    QCOMPARE(image.size(), size);
    // A drawing has ink on its background: more than one colour.
    QVERIFY2(colourCount(image, 2) > 1, qPrintable(path + QStringLiteral(" is blank")));
}

// The slide frames form an animation: each differs from the one before, and
// the first and last (straight frames and hanging chains) differ too.
void TestPictures::slideShowMoves()
{
    // Starting from the last frame makes the first comparison frame 5 against frame 22, so the
    // loop's wrap-around is checked too.
    QImage previous(picture(QStringLiteral("FrmLanguage/Image22.png")));
    QVERIFY(!previous.isNull());
    for (int i = 5; i <= 22; ++i) {
        const QImage current(picture(QStringLiteral("FrmLanguage/Image%1.png").arg(i)));
        QVERIFY(!current.isNull());
        // Both sides are converted to one format so that only the pixels are compared, not how
        // each file happens to store them.
        QVERIFY2(
            current.convertToFormat(QImage::Format_RGB32) != previous.convertToFormat(QImage::Format_RGB32),
            qPrintable(QStringLiteral("slide %1 repeats the one before").arg(i)));
        previous = current;
    }
}

// The moc include below is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
