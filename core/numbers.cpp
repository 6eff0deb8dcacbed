#include "numbers.h"

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The pieces a typed number is made of.
enum class Piece { Digit, Mark, OtherMark, Minus, Plus, Exponent, Blank, Other };

// The marks and signs of a locale, some of which may be longer than one
// character (a sign with a direction mark).
struct Marks {
    QString decimal, minus, plus, group;
    // The other of '.' and ',' when it is a decimal mark too: it cannot be
    // the group separator. Empty otherwise.
    QString other;
    char16_t zero = u'0'; // the locale's zero digit, when it is a single character
};

Marks marksOf(const QLocale& locale)
{
    Marks m;
    m.decimal = locale.decimalPoint();
    if (m.decimal.isEmpty())
        m.decimal = QStringLiteral(".");
    m.minus = locale.negativeSign();
    m.plus = locale.positiveSign();
    m.group = locale.groupSeparator();
    const QString dot = QStringLiteral("."), comma = QStringLiteral(",");
    const QString other = m.decimal == dot ? comma : m.decimal == comma ? dot : QString();
    if (other != m.group)
        m.other = other;
    const QString zero = locale.zeroDigit();
    if (zero.size() == 1)
        m.zero = zero.at(0).unicode();
    return m;
}

// The piece at `i` of `text`, its length in `length` and a digit's value in `digit`.
Piece pieceAt(const QString& text, qsizetype i, const Marks& m, qsizetype* length, int* digit)
{
    const QStringView rest = QStringView(text).mid(i);
    *length = 1;
    const auto starts = [&](const QString& s) {
        if (s.isEmpty() || !rest.startsWith(s))
            return false;
        *length = s.size();
        return true;
    };
    if (starts(m.decimal) || starts(m.other))
        return Piece::Mark;
    if (starts(m.minus))
        return Piece::Minus;
    if (starts(m.plus))
        return Piece::Plus;
    if (starts(m.group))
        return Piece::OtherMark;
    const char16_t u = rest.at(0).unicode();
    if (u >= u'0' && u <= u'9') {
        *digit = u - u'0';
        return Piece::Digit;
    }
    if (m.zero != u'0' && u >= m.zero && u <= m.zero + 9) {
        *digit = u - m.zero;
        return Piece::Digit;
    }
    switch (u) {
    case u'.':
    case u',':
    case u'\'':
    case u'\u2019': // right single quotation mark, a group separator in some locales
    case u'\u066B': // Arabic decimal separator
    case u'\u066C': // Arabic thousands separator
        return Piece::OtherMark;
    case u'-':
    case u'\u2212':
        return Piece::Minus;
    case u'+':
        return Piece::Plus;
    case u'e':
    case u'E':
        return Piece::Exponent;
    default:
        break;
    }
    return rest.at(0).isSpace() ? Piece::Blank : Piece::Other;
}

// Within half a unit of the 15th digit of the largest double, "%.15g"
// rounds up past it (1.79769313486232E+308), a text that reads as no finite
// number: writes the value with that digit cut instead (1.79769313486231E+308).
void cutToLargest(char* buf, std::size_t size, double value)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.14e", std::fabs(value)); // d.dddddddddddddde+308
    char* e = std::strchr(digits, 'e');
    // The rounded text is above the value: one less in its last digit is the cut one.
    for (char* d = e - 1; d >= digits; --d) {
        if (*d < '0' || *d > '9')
            continue; // the decimal point, whichever the C library writes
        if (*d != '0') {
            --*d;
            break;
        }
        *d = '9';
    }
    // No trailing zeros, as %g writes.
    char* last = e - 1;
    while (*last == '0')
        --last;
    if (*last < '0' || *last > '9')
        --last;
    std::snprintf(buf, size, "%s%.*s%s", value < 0 ? "-" : "", int(last - digits + 1), digits, e);
}

} // namespace

TypedNumber readTypedNumber(const QString& text, const QLocale& locale)
{
    // Where the reading stands: before the number, after its sign, in the
    // digits before the mark, after the mark, after the 'e', after the
    // exponent's sign, in the exponent's digits.
    enum class At { Start, Sign, Whole, Fraction, Exponent, ExponentSign, ExponentDigits };
    const Marks m = marksOf(locale);
    TypedNumber r;
    QString c; // the number in C form
    At at = At::Start;
    bool digits = false; // the mantissa has a digit
    const auto refuse = [&r](NumberFault fault) {
        r.status = TypedNumber::Status::Refused;
        r.fault = fault;
        return r;
    };
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        int digit = 0;
        const Piece p = pieceAt(text, i, m, &length, &digit);
        i += length;
        switch (p) {
        case Piece::OtherMark:
            return refuse(NumberFault::OtherMark);
        case Piece::Blank: {
            // A space after the mantissa's digits can only be meant to group
            // thousands; it must not end the number there.
            const bool grouping
                = digits && at != At::ExponentDigits && text.at(i - 1).category() == QChar::Separator_Space;
            return refuse(grouping ? NumberFault::OtherMark : NumberFault::NotANumber);
        }
        case Piece::Digit:
            c += QLatin1Char(char('0' + digit));
            if (at == At::Start || at == At::Sign)
                at = At::Whole;
            else if (at == At::Exponent || at == At::ExponentSign)
                at = At::ExponentDigits;
            if (at == At::Whole || at == At::Fraction)
                digits = true;
            break;
        case Piece::Mark:
            if (at == At::Fraction)
                return refuse(NumberFault::SecondMark);
            if (at != At::Start && at != At::Sign && at != At::Whole)
                return refuse(NumberFault::NotANumber);
            c += QLatin1Char('.');
            r.mark = true;
            at = At::Fraction;
            break;
        case Piece::Minus:
        case Piece::Plus: {
            const QLatin1Char sign(p == Piece::Minus ? '-' : '+');
            if (at == At::Start) {
                r.negative = p == Piece::Minus;
                at = At::Sign;
            } else if (at == At::Exponent) {
                at = At::ExponentSign;
            } else {
                return refuse(NumberFault::NotANumber);
            }
            c += sign;
            break;
        }
        case Piece::Exponent:
            if (!digits || (at != At::Whole && at != At::Fraction))
                return refuse(NumberFault::NotANumber);
            c += QLatin1Char('e');
            at = At::Exponent;
            break;
        case Piece::Other:
            return refuse(NumberFault::NotANumber);
        }
    }
    const bool complete = at == At::Whole || at == At::ExponentDigits || (at == At::Fraction && digits);
    if (!complete)
        return r; // unfinished
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v))
        return refuse(std::isinf(v) ? NumberFault::TooLarge : NumberFault::TooSmall);
    r.status = TypedNumber::Status::Number;
    r.value = v;
    return r;
}

QString otherDecimalMark(const QLocale& locale)
{
    return marksOf(locale).other;
}

QString withLocaleDecimalMark(const QString& text, const QLocale& locale)
{
    const Marks m = marksOf(locale);
    if (m.other.isEmpty() || !text.contains(m.other))
        return text;
    QString out = text;
    out.replace(m.other, m.decimal);
    return out;
}

std::optional<double> parseTypedNumber(const QString& text, const QLocale& locale)
{
    const TypedNumber r = readTypedNumber(text, locale);
    if (r.status != TypedNumber::Status::Number)
        return std::nullopt;
    return r.value;
}

std::optional<Integer> toInteger(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint follows the current rounding mode, which is to-nearest-even.
    const double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<Integer>(r);
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // glibc's printf converts the exact binary value and rounds ties to even,
    // which is the rule we want, including for values such as 5.0625.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    double r = std::strtod(buf, nullptr);
    if (r == 0.0)
        r = 0.0; // no "-0" on screen
    return r;
}

QString formatGeneral(double value, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    if (std::isinf(std::strtod(buf, nullptr)))
        cutToLargest(buf, sizeof buf, value);
    QString s = QString::fromLatin1(buf);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    // printf writes the C library's separator (the process locale's); the
    // text takes the separator of the locale asked for.
    const QString written = QString::fromLatin1(std::localeconv()->decimal_point);
    const QString sep = locale.decimalPoint();
    if (written != sep)
        s.replace(written, sep);
    return s;
}

QString formatRounded(double value, int decimals, const QLocale& locale)
{
    return formatGeneral(roundHalfEven(value, decimals), locale);
}
