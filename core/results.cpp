/*
 * Turns a calculation result into the text a box or report shows, using "/" for infinity or
 * not-a-number. It also picks the window's no-result message by calculation path.
 */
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

QString noResultMessage(ResultPath path, double languageColumn)
{
    switch (path) {
    case ResultPath::Lattice:
        return message(MessageId::NoResultLattice, languageColumn);
    case ResultPath::SingleFrame:
        return message(MessageId::NoResultSingleFrame, languageColumn);
    // SolidWeb has no message of its own, so it falls through to the general one.
    case ResultPath::SolidWeb:
        break;
    }
    return message(MessageId::NoResult, languageColumn);
}
