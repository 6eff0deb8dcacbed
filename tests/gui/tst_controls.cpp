// Controls declared by table: a table text's padding blanks stay in the
// label's text but take no room when it is drawn or fitted, and a check box
// or option button is never lower than a line of its font.

#include "tests/support/testsupport.h"

#include "shell/controls.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

namespace {

// "Résultats" as a 60-column field of the translation table.
const char* const kPadded = "Résultats                                                   ";
const char* const kWords = "Résultats";

const DesignFont kHeading = {"MS Sans Serif", 13.5, true, true, true};

QImage drawn(QWidget* w)
{
    return w->grab().toImage();
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paddedTextDrawsAsItsWords_data();
    void paddedTextDrawsAsItsWords();
    void paddingTakesNoRoomWhenFitted();
    void buttonsAreALineHigh();
};

void TestControls::initTestCase()
{
    pinTestLocale();
}

void TestControls::paddedTextDrawsAsItsWords_data()
{
    QTest::addColumn<unsigned>("flags");
    QTest::newRow("left, underlined") << unsigned(kPlain);
    QTest::newRow("centred, underlined") << unsigned(kCentred);
    QTest::newRow("right-aligned") << unsigned(kRight);
    QTest::newRow("centred and wrapped") << unsigned(kCentred | kWrap);
}

void TestControls::paddedTextDrawsAsItsWords()
{
    QFETCH(unsigned, flags);
    QWidget window;
    const ControlTable table = {
        {"Padded", ControlKind::Label, 0, 0, 9015, 375, kPadded, kHeading, flags, kInWindow},
        {"Words", ControlKind::Label, 0, 600, 9015, 375, kWords, kHeading, flags, kInWindow},
    };
    buildControls(&window, table, QFont());
    auto* padded = control<QLabel>(&window, "Padded");
    QCOMPARE(padded->text().size(), 60); // the text keeps its field
    const QImage words = drawn(control<QLabel>(&window, "Words"));
    QCOMPARE(drawn(padded), words);
    // And the words are drawn at all.
    padded->setText(QString());
    QVERIFY(drawn(padded) != words);
}

// A title steps its font down only as far as its words need.
void TestControls::paddingTakesNoRoomWhenFitted()
{
    QWidget window;
    const ControlTable table = {
        {"Padded", ControlKind::Label, 0, 0, 1500, 615, kPadded, kStdFont, kCentred, kInWindow},
        {"Words", ControlKind::Label, 0, 700, 1500, 615, kWords, kStdFont, kCentred, kInWindow},
    };
    buildControls(&window, table, QFont());
    const QFont title = designFont("Arial Black", 18, true, true);
    auto* padded = control<QLabel>(&window, "Padded");
    auto* words = control<QLabel>(&window, "Words");
    fitToWidth(padded, title);
    fitToWidth(words, title);
    QCOMPARE(padded->font().pointSizeF(), words->font().pointSizeF());
    QVERIFY(QFontMetrics(padded->font()).horizontalAdvance(QString::fromUtf8(kWords)) <= padded->width());
}

// The design may give a box less height than its caption's font needs; the
// box grows downward so the caption is drawn whole, and stays in its place.
void TestControls::buttonsAreALineHigh()
{
    QWidget window;
    const DesignFont large = {"MS Sans Serif", 13.5};
    const ControlTable table = {
        {"Check1", ControlKind::Check, 600, 2880, 13095, 255, "Portiques en profilés", large, kPlain,
            kInWindow},
        {"Option1", ControlKind::Option, 600, 3600, 5000, 255, "Option", large, kPlain, kInWindow},
        {"Check2", ControlKind::Check, 600, 5040, 14415, 735, "Tall enough", large, kPlain, kInWindow},
    };
    buildControls(&window, table, QFont());
    for (const char* name : {"Check1", "Option1"}) {
        QWidget* w = control(&window, name);
        QVERIFY2(w->height() >= w->fontMetrics().height(), name);
        QCOMPARE(w->pos(), QPoint(tw(600), tw(name == QByteArray("Check1") ? 2880 : 3600)));
    }
    QCOMPARE(control(&window, "Check2")->height(), tw(735));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
