// Number rules: typed numbers, 16-bit counts, half-to-even rounding, display format.

#include "core/numbers.h"

#include <QtTest>

#include <cmath>
#include <limits>

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void counts_data();
    void counts();
    void rounding_data();
    void rounding();
    void general_data();
    void general();
};

// Fills one row per case with the locale name, the typed text, whether parseTypedNumber should
// accept it, and the value expected; the value is only compared when the row expects acceptance,
// so refused rows carry 0.0.
void NumbersTest::parse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "C"
                             << "24000" << true << 24000.0;
    QTest::newRow("point decimal") << "C"
                                   << "2.5" << true << 2.5;
    QTest::newRow("negative") << "C"
                              << "-12.25" << true << -12.25;
    // No blank belongs to a number: one after digits would end it early.
    QTest::newRow("blanks around") << "C"
                                   << " 7 " << false << 0.0;
    QTest::newRow("blank after digits") << "C"
                                        << "25 " << false << 0.0;
    // The locale's decimal separator is a decimal mark; the other of '.' and
    // ',' is one too unless it is the locale's group separator, which is refused.
    QTest::newRow("comma in C locale") << "C"
                                       << "6000,5" << false << 0.0;
    // In fr_FR the comma is the locale's decimal mark, so "2,5" reads as 2.5.
    QTest::newRow("comma in French locale") << "fr_FR"
                                            << "2,5" << true << 2.5;
    // The point is also taken as a decimal mark in fr_FR, because it is not the group separator
    // there, so "12345.6" reads as 12345.6.
    QTest::newRow("point in French locale") << "fr_FR"
                                            << "12345.6" << true << 12345.6;
    QTest::newRow("point and comma in French locale") << "fr_FR"
                                                      << "1.000,5" << false << 0.0;
    QTest::newRow("comma in English locale") << "en_US"
                                             << "1,000" << false << 0.0;
    QTest::newRow("two marks") << "en_US"
                               << "1,000.5" << false << 0.0;
    // In de_DE the point is the group separator, so "1.000" is refused rather than read as 1 or
    // 1000.
    QTest::newRow("point in German locale") << "de_DE"
                                            << "1.000" << false << 0.0;
    QTest::newRow("comma in German locale") << "de_DE"
                                            << "1,5" << true << 1.5;
    QTest::newRow("comma in Swiss German locale") << "de_CH"
                                                  << "1,5" << true << 1.5;
    // The narrow no-break space between the digits is refused, just as a plain blank is in the
    // next row.
    QTest::newRow("French group separator") << "fr_FR"
                                            << "1\u202F000" << false << 0.0;
    QTest::newRow("blank inside") << "fr_FR"
                                  << "1 000" << false << 0.0;
    // U+2212 is accepted wherever '-' would be: before the number, after a French comma number and
    // inside the exponent.
    QTest::newRow("U+2212 minus") << "C"
                                  << "\u221220000" << true << -20000.0;
    QTest::newRow("U+2212 minus, French") << "fr_FR"
                                          << "\u22122,5" << true << -2.5;
    QTest::newRow("U+2212 in the exponent") << "C"
                                            << "2e\u22123" << true << 0.002;
    QTest::newRow("Arabic-Indic digits and mark") << "ar_EG"
                                                  << "\u0661\u0662\u066B\u0665" << true << 12.5;
    QTest::newRow("empty") << "C"
                           << "" << false << 0.0;
    QTest::newRow("lone minus") << "C"
                                << "-" << false << 0.0;
    QTest::newRow("lone plus") << "C"
                               << "+" << false << 0.0;
    QTest::newRow("lone separator") << "C"
                                    << "." << false << 0.0;
    QTest::newRow("letters") << "C"
                             << "12a" << false << 0.0;
    QTest::newRow("lone U+2212") << "C"
                                 << "\u2212" << false << 0.0;
    // 1e999 overflows a double; the parser refuses it instead of returning infinity.
    QTest::newRow("infinite") << "C"
                              << "1e999" << false << 0.0;
}

// Builds the locale from its name, so "C", "fr_FR" and "ar_EG" each select that locale's
// separators and digits.
void NumbersTest::parse()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto v = parseTypedNumber(text, QLocale(locale));
    QCOMPARE(v.has_value(), ok);
    if (ok)
        QCOMPARE(*v, value);
}

// toInteger rounds half to even and then accepts only results in the signed 16-bit range, -32768
// to 32767.
void NumbersTest::counts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::newRow("2.5 to even 2") << 2.5 << true << 2;
    QTest::newRow("3.5 to even 4") << 3.5 << true << 4;
    QTest::newRow("-2.5 to even -2") << -2.5 << true << -2;
    QTest::newRow("2.51 up") << 2.51 << true << 3;
    QTest::newRow("top of range") << 32767.0 << true << 32767;
    // 32767.5 is a tie and goes to the even 32768, which is one past the top, so it is refused.
    QTest::newRow("32767.5 rounds out of range") << 32767.5 << false << 0;
    QTest::newRow("bottom of range") << -32768.0 << true << -32768;
    // -32768.5 is a tie and goes to the even -32768, the bottom of the range, so it is kept.
    QTest::newRow("-32768.5 rounds to even inside") << -32768.5 << true << -32768;
    QTest::newRow("-32769") << -32769.0 << false << 0;
    // NaN has no integer value and is refused.
    QTest::newRow("nan") << std::nan("") << false << 0;
}

void NumbersTest::counts()
{
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(int, count);
    const auto c = toInteger(value);
    QCOMPARE(c.has_value(), ok);
    if (ok)
        QCOMPARE(int(*c), count);
}

// formatRounded is checked against the C locale only; the expected text drops trailing zeros and
// never shows a minus sign on zero.
void NumbersTest::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    // 5.0625 is exactly 81/16 in binary, so at three decimals it is a true tie, and it rounds to
    // the even last digit, giving 5.062.
    QTest::newRow("5.0625 at 3 (exact tie, to even)") << 5.0625 << 3 << "5.062";
    QTest::newRow("217.5 at 0") << 217.5 << 0 << "218";
    QTest::newRow("216.5 at 0") << 216.5 << 0 << "216";
    // Stored values just under a half-unit still show rounded up at 0 decimals: 329999.99999999994
    // shows 330000.
    QTest::newRow("329999.99999999994 at 0") << 329999.99999999994 << 0 << "330000";
    QTest::newRow("82499.99999999999 at 0") << 82499.99999999999 << 0 << "82500";
    // 2.675 is stored just below 2.675, so it rounds down whatever the tie rule.
    QTest::newRow("2.675 at 2 (binary below the tie)") << 2.675 << 2 << "2.67";
    // At 3 decimals 0.4 shows "0.4", not "0.400".
    QTest::newRow("0.4 at 3") << 0.4 << 3 << "0.4";
    QTest::newRow("-0.4 at 0 shows 0, not -0") << -0.4 << 0 << "0";
    // -2.5 ties to the even -2, the same rule that toInteger follows.
    QTest::newRow("-2.5 at 0") << -2.5 << 0 << "-2";
}

void NumbersTest::rounding()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QCOMPARE(formatRounded(value, decimals, QLocale::c()), shown);
}

// formatGeneral keeps at most 15 significant digits, drops trailing zeros, switches to "E+"
// notation for large magnitudes and uses the locale's decimal mark.
void NumbersTest::general_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no trailing zeros") << 61.725 << "C"
                                       << "61.725";
    QTest::newRow("whole") << 50.0 << "C"
                           << "50";
    QTest::newRow("15 significant digits") << 329999.99999999994 << "C"
                                           << "330000";
    // One third shows exactly 15 significant digits after "0.".
    QTest::newRow("one third") << 1.0 / 3.0 << "C"
                               << "0.333333333333333";
    QTest::newRow("decimal comma") << 0.4 << "fr_FR"
                                   << "0,4";
    QTest::newRow("large") << 1e16 << "C"
                           << "1E+16";
    QTest::newRow("zero") << 0.0 << "C"
                          << "0";
    // Rounded up at 15 digits it would read as no finite number.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "C"
                                    << "1.79769313486231E+308";
    QTest::newRow("lowest double, decimal comma") << std::numeric_limits<double>::lowest() << "fr_FR"
                                                  << "-1,79769313486231E+308";
}

// Besides the exact text, each shown string must parse back in the same locale, which includes the
// exponent form and the French decimal comma.
void NumbersTest::general()
{
    QFETCH(double, value);
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QCOMPARE(formatGeneral(value, QLocale(locale)), shown);
    // What the program shows reads back as a number.
    QVERIFY(parseTypedNumber(shown, QLocale(locale)));
}

QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
