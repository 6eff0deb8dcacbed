#pragma once
// Number rules shared by every window: reading typed numbers, 16-bit counts,
// round-half-to-even and the general display format.

#include "core/program_state.h"
#include <QLocale>
#include <QString>
#include <optional>

// A typed number, read with the locale's decimal separator. Blanks around it
// are allowed; group separators, a lone sign or a lone separator are not.
std::optional<double> parseTypedNumber(const QString& text, const QLocale& locale = QLocale());

// A number as a 16-bit count, halves to even (2.5 -> 2, 3.5 -> 4); empty when
// the rounded value falls outside -32768..32767 or is not a number.
std::optional<Integer> toInteger(double value);

// Rounds half to even at `decimals` places, deciding on the exact binary value
// of the double (5.0625 -> 5.062 at 3 places, 329999.99999999994 -> 330000 at 0).
double roundHalfEven(double value, int decimals);

// Up to 15 significant digits, no trailing zeros, the locale's decimal separator.
QString formatGeneral(double value, const QLocale& locale = QLocale());

// roundHalfEven then formatGeneral: how every result box shows its number.
QString formatRounded(double value, int decimals, const QLocale& locale = QLocale());
