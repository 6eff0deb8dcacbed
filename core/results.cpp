#include "results.h"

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
    return languageColumn == 1
        ? QStringLiteral("Ces données ne donnent pas de résultat (partie sans raideur ou "
                         "division impossible) : vérifiez les valeurs entrées.")
        : QStringLiteral("These inputs give no result (a part without stiffness or a "
                         "division that fails): check the values entered.");
}
