#pragma once
// Number rules shared by every window: reading typed numbers, 16-bit counts,
// round-half-to-even and the general display format.

#include "core/program_state.h"
#include <QLocale>
#include <QString>
#include <optional>

// Why a typed text was refused. The reading below gives the first five; a
// number box adds those of its kind (shell/numberbox.h).
enum class NumberFault {
    None,
    // A mark that is not the decimal mark: the other of '.' and ',', a group
    // separator, a space between digits.
    OtherMark,
    SecondMark, // a second decimal mark
    TooLarge, // beyond the largest double
    TooSmall, // so close to zero that no double holds it
    NotANumber, // anything else: letters, a misplaced sign, a second exponent
    Negative, // a negative number where only 0 or more is taken
    AboveCount, // a count above 32767 (halves to even)
    BelowCount, // a count below -32768
};

// How a typed text reads with the decimal separator of `locale`, the only
// decimal mark: the other of '.' and ',' and the locale's group separator
// are refused, since a thousands separator read as a decimal mark would
// change the number without a sign. A number is an optional sign, digits
// with at most one decimal mark and an optional exponent ("2e3", "1,5E-2");
// blanks around it are allowed. The minus sign U+2212 and the locale's own
// signs are signs like '-' and '+'; the locale's digits are digits.
struct TypedNumber {
    enum class Status {
        Number, // `value` holds it (always finite)
        Unfinished, // not a number yet, but typing on may make one: "", "-", ".", "1e-"
        Refused, // never a number by typing on; `fault` says why
    };
    Status status = Status::Unfinished;
    double value = 0;
    bool negative = false; // starts with a minus sign (a number or an unfinished one)
    NumberFault fault = NumberFault::None;
};
TypedNumber readTypedNumber(const QString& text, const QLocale& locale = QLocale());

// The value of a text that readTypedNumber reads as a number; empty otherwise.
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
