// The single portal frame check: ratio, verdict, displacement, range limits.

#include "singleframe/calc.h"
#include "singleframe/input.h"

#include <QLocale>
#include <QtTest>

class TstSingleFrameCalc : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void missingValueGivesNoResult_data();
    void missingValueGivesNoResult();
    void decimalComma();
    void limits();
};

// In every row, risk gives the displacement text "/", and every other row expects L / 200 printed
// to at most three decimals with trailing zeros dropped: 10000 / 200 = 50, 12345 / 200 = 61.725,
// 12345.6 / 200 = 61.728. The ratio text is H / L to three places, so 4000 / 12345 = 0.32402 shows
// as 0.324.
void TstSingleFrameCalc::check_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<bool>("risk");
    QTest::addColumn<QString>("displacement");
    // 4000 / 10000 is the double nearest 0.4 itself: the threshold counts as risk.
    QTest::newRow("ratio exactly 0.4") << 10000.0 << 4000.0 << "0.4" << true << "/";
    // 0.3999 shows as 0.4 but the unrounded ratio decides.
    QTest::newRow("just below, shown 0.4") << 10000.0 << 3999.0 << "0.4" << false << "50";
    QTest::newRow("20000 x 5000") << 20000.0 << 5000.0 << "0.25" << false << "100";
    QTest::newRow("d not rounded") << 12345.0 << 4000.0 << "0.324" << false << "61.725";
    QTest::newRow("decimals in L") << 12345.6 << 4000.0 << "0.324" << false << "61.728";
    // 0.0625 at 3 places: the tie goes to the even digit.
    QTest::newRow("ratio tie to even") << 16000.0 << 1000.0 << "0.062" << false << "80";
    // 12500.5 / 10000 = 1.25005 shows as 1.25 and is above 0.4, so it is a risk. A height beyond
    // the 12500 limit that limits() checks is still computed here: the range warning does not
    // block the check.
    QTest::newRow("tall frame") << 10000.0 << 12500.5 << "1.25" << true << "/";
}

// Each row sets only L and H on a fresh Module1, so the result depends on nothing else in the
// default state.
void TstSingleFrameCalc::check()
{
    QFETCH(double, span);
    QFETCH(double, height);
    Module1 m;
    m.dblSpanLength = span;
    m.dblPortalHeight = height;
    const SingleFrameCheck c = checkSingleFrame(m);
    QVERIFY(c.computed);
    // The stored ratio is H / L itself, unrounded; only ratioText rounds it.
    QCOMPARE(c.ratio, height / span);
    QTEST(c.risk, "risk");
    // The C locale gives '.' as the decimal point and no group separators, which the expected
    // strings rely on.
    QTEST(ratioText(c, QLocale::c()), "ratio");
    QTEST(displacementText(c, QLocale::c()), "displacement");
}

void TstSingleFrameCalc::missingValueGivesNoResult_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("height");
    QTest::newRow("no L") << 0.0 << 4000.0;
    QTest::newRow("no H") << 10000.0 << 0.0;
    QTest::newRow("neither") << 0.0 << 0.0;
}

// A zero span or height counts as missing. The check then reports nothing computed, and both texts
// are empty strings rather than "0" or "/".
void TstSingleFrameCalc::missingValueGivesNoResult()
{
    QFETCH(double, span);
    QFETCH(double, height);
    Module1 m;
    m.dblSpanLength = span;
    m.dblPortalHeight = height;
    const SingleFrameCheck c = checkSingleFrame(m);
    QVERIFY(!c.computed);
    QCOMPARE(ratioText(c, QLocale::c()), QString());
    QCOMPARE(displacementText(c, QLocale::c()), QString());
}

// These are the same numbers as the "d not rounded" row; only the locale changes, so the German
// locale must swap '.' for ',' and leave the digits as they are.
void TstSingleFrameCalc::decimalComma()
{
    Module1 m;
    m.dblSpanLength = 12345;
    m.dblPortalHeight = 4000;
    const QLocale german(QLocale::German, QLocale::Germany);
    const SingleFrameCheck c = checkSingleFrame(m);
    QCOMPARE(ratioText(c, german), QStringLiteral("0,324"));
    QCOMPARE(displacementText(c, german), QStringLiteral("61,725"));
}

namespace {

// Whether the window's box `box` shows its warning for `text`, as its binding decides.
bool warns(const char* box, const char* text)
{
    // Each call starts from a fresh Module1, so one box's value cannot affect another box's
    // warning.
    Module1 m;
    for (const ValueBinding& binding : kForm17ValueBoxes)
        if (qstrcmp(binding.box(), box) == 0)
            return binding.store(m, QString::fromLatin1(text)).aboveLimit;
    // A box name missing from kForm17ValueBoxes aborts the whole test run rather than counting as
    // "no warning".
    qFatal("no binding for %s", box);
}

} // namespace

// Each limit is inclusive: the limit value itself gives no warning, and the limit plus 0.5 does.
void TstSingleFrameCalc::limits()
{
    QVERIFY(!warns("Text1", "30000"));
    QVERIFY(warns("Text1", "30000.5"));
    QVERIFY(!warns("Text2", "12500"));
    QVERIFY(warns("Text2", "12500.5"));
}

// No QApplication is created, so these checks run without a GUI.
QTEST_APPLESS_MAIN(TstSingleFrameCalc)
#include "tst_singleframe_calc.moc"
