#pragma once
// Number rules shared by every window: reading typed numbers, 16-bit counts,
// round-half-to-even and the general display format.

#include "core/program_state.h"
#include <QLocale>
#include <QString>
#include <optional>

// What a number box takes: every kind takes finite numbers only.
enum class NumberKind {
    Real, // any finite number
    Count, // a whole number whose 16-bit count exists: no decimal mark, no fraction
    Length, // a number that is not negative
};

// Why a typed text was refused. The reading below gives the first five; a
// number box adds those of its kind (shell/numberbox.h).
enum class NumberFault {
    None,
    // A mark that is not a decimal mark: the locale's group separator (and
    // the other of '.' and ',' where it is that separator), a blank after digits.
    OtherMark,
    SecondMark, // a second decimal mark
    TooLarge, // beyond the largest double
    TooSmall, // so close to zero that no double holds it
    NotANumber, // anything else: letters, a misplaced sign, a second exponent
    Negative, // a negative number where only 0 or more is taken
    AboveCount, // a count above 32767 (halves to even)
    BelowCount, // a count below -32768
    Unfinished, // a box left with a text that never became a number: it is emptied
    NotWhole, // a decimal mark, or a number with a fraction, where only whole numbers are taken
    // Not a refusal: the other of '.' and ',' was taken as the decimal mark
    // and is shown as the desktop's.
    MarkTaken,
};

// How a typed text reads with the decimal separator of `locale` as its
// decimal mark. The other of '.' and ',' is a decimal mark as well where it
// cannot be the locale's group separator (a dot on a French desktop, whose
// thousands are grouped with a space); the group separator itself is
// refused, since a thousands separator read as a decimal mark would change
// the number by a factor of a thousand without a sign ("25,000" on an
// English desktop, "1.000" on a German one). A number is an optional sign,
// digits with at most one decimal mark and an optional exponent ("2e3",
// "1,5E-2"). No blank belongs to a number: one after digits was meant to
// group thousands and is refused as such. The minus sign U+2212 and the
// locale's own signs are signs like '-' and '+'; the locale's digits are digits.
struct TypedNumber {
    enum class Status {
        Number, // `value` holds it (always finite)
        Unfinished, // not a number yet, but typing on may make one: "", "-", ".", "1e-"
        Refused, // never a number by typing on; `fault` says why
    };
    Status status = Status::Unfinished;
    double value = 0;
    bool negative = false; // starts with a minus sign (a number or an unfinished one)
    bool mark = false; // holds a decimal mark (read before any refusal)
    NumberFault fault = NumberFault::None;
};
TypedNumber readTypedNumber(const QString& text, const QLocale& locale = QLocale());

// The other of '.' and ',' where the locale takes it as a decimal mark too
// (a dot on a French desktop); empty where it does not (a comma on an
// English desktop, where it groups thousands).
QString otherDecimalMark(const QLocale& locale = QLocale());

// `text` with every decimal mark written as the locale's own ("12345.6" on a
// French desktop gives "12345,6"); other characters are left as they are.
QString withLocaleDecimalMark(const QString& text, const QLocale& locale = QLocale());

// The value of a text that readTypedNumber reads as a number; empty otherwise.
std::optional<double> parseTypedNumber(const QString& text, const QLocale& locale = QLocale());

// A number as a 16-bit count, halves to even (2.5 -> 2, 3.5 -> 4); empty when
// the rounded value falls outside -32768..32767 or is not a number.
std::optional<Integer> toInteger(double value);

// Rounds half to even at `decimals` places, deciding on the exact binary value
// of the double (5.0625 -> 5.062 at 3 places, 329999.99999999994 -> 330000 at 0).
double roundHalfEven(double value, int decimals);

// Up to 15 significant digits, no trailing zeros, the locale's decimal
// separator. A finite value always gives a text that reads as a finite
// number again: near the largest double the last digit is cut, not rounded up.
QString formatGeneral(double value, const QLocale& locale = QLocale());

// roundHalfEven then formatGeneral: how every result box shows its number.
QString formatRounded(double value, int decimals, const QLocale& locale = QLocale());
