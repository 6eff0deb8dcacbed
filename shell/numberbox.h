#pragma once
// Number boxes: a single-line box that refuses any text that is not a
// number as core/numbers.h reads it (a dot or a comma as the decimal mark,
// '-' or U+2212 as the minus sign).
//
// While typing, a keystroke that cannot lead to a number is refused; a text
// that may still become one (a lone sign, a lone separator, "1e", blanks)
// is kept while the user types but stores nothing, and when the box loses
// focus or Enter is pressed it goes back to the last number (or empty text)
// the box held. A count box also refuses numbers whose count, halves to
// even, falls outside -32768..32767; a length box refuses a negative number,
// whatever sign character it is written with. Text set from code is not
// checked.

#include <QValidator>

class QLineEdit;

enum class NumberKind {
    Real, // any finite number
    Count, // a number whose 16-bit count (halves to even) exists
    Length, // a finite number that is not negative
};

class NumberValidator : public QValidator {
    Q_OBJECT
public:
    explicit NumberValidator(NumberKind kind, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    // Puts back the last acceptable text of the box.
    void fixup(QString& input) const override;

    // The text the box last held that was acceptable (a number or empty).
    QString lastAcceptable() const { return last; }
    void noteText(const QString& text);

private:
    NumberKind kind;
    QString last;
};

// Makes `box` a number box of the given kind.
NumberValidator* installNumberBox(QLineEdit* box, NumberKind kind = NumberKind::Real);

// True when `text` would be accepted as it stands (empty counts as accepted).
bool isAcceptableNumberText(const QString& text, NumberKind kind);
