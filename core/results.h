#pragma once
// How a result that is not a finite number reaches the user, the same on
// every path: its box or printed value shows "/" and the window says, in its
// language and in the words of its path, that the inputs give no result.

#include <QLocale>
#include <QString>

// The text a result box shows or a report prints: the value rounded half to
// even at `decimals` places in the general format, or "/" when it is infinite
// or not a number.
QString resultText(double value, int decimals, const QLocale& locale = QLocale());

// The three calculations; each names what can leave it without a result.
enum class ResultPath { SolidWeb, Lattice, SingleFrame };

// The window's message when some result it shows is not a finite number:
// French for the French column (1), English for every other column.
QString noResultMessage(ResultPath path, double languageColumn);
