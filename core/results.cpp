#include "results.h"

#include "messages.h"
#include "numbers.h"

#include <cmath>

QString resultText(double value, int decimals, const QLocale& locale)
{
    if (!std::isfinite(value))
        return QStringLiteral("/");
    return formatRounded(value, decimals, locale);
}

QString noResultMessage(double languageColumn)
{
    return message(MessageId::NoResult, languageColumn);
}
