#include "numbers.h"

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

QString normalizedNumberText(const QString& text, const QLocale& locale)
{
    QString t = text;
    // The locale's own signs and separator may be longer than one character
    // (a sign with a direction mark), so they are replaced as strings first.
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    const QString decimal = locale.decimalPoint();
    if (!minus.isEmpty() && minus != QLatin1String("-"))
        t.replace(minus, QStringLiteral("-"));
    if (!plus.isEmpty() && plus != QLatin1String("+"))
        t.replace(plus, QStringLiteral("+"));
    if (!decimal.isEmpty() && decimal != QLatin1String(".") && decimal != QLatin1String(","))
        t.replace(decimal, QStringLiteral("."));
    // Digits of a script other than Latin, when the locale writes them.
    const QString zero = locale.zeroDigit();
    const char16_t zeroUnit = zero.size() == 1 ? zero.at(0).unicode() : u'0';
    for (QChar& c : t) {
        const char16_t u = c.unicode();
        if (u == u',')
            c = QLatin1Char('.');
        else if (u == u'\u2212')
            c = QLatin1Char('-');
        else if (zeroUnit != u'0' && u >= zeroUnit && u <= zeroUnit + 9)
            c = QLatin1Char(char('0' + (u - zeroUnit)));
    }
    return t;
}

std::optional<double> parseTypedNumber(const QString& text, const QLocale& locale)
{
    const QString t = normalizedNumberText(text.trimmed(), locale);
    if (t.isEmpty())
        return std::nullopt;
    QLocale strict = QLocale::c();
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = strict.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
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
