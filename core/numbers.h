#pragma once
// Number rules shared by every window: reading typed numbers, 16-bit counts,
// round-half-to-even and the general display format.

#include "core/program_state.h"
#include <QLocale>
#include <QString>
#include <optional>

// A typed number. Since no group separator is allowed, a dot and a comma
// both mean the decimal mark in every locale, as does the locale's own
// separator; the minus sign U+2212 (and the locale's own signs) are signs like
// '-' and '+'. Blanks around the number are allowed; a lone sign or a lone
// separator is not a number.
std::optional<double> parseTypedNumber(const QString& text, const QLocale& locale = QLocale());

// `text` with the marks parseTypedNumber accepts put in their C form: every
// decimal mark as '.', every minus sign as '-', every plus sign as '+', the
// locale's digits as ASCII digits. Anything else is left as it is.
QString normalizedNumberText(const QString& text, const QLocale& locale = QLocale());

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
